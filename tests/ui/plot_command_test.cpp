// SPDX-License-Identifier: GPL-3.0-or-later
// The PLOT and AutoScale commands on the real window: typed equations drawn in their colours,
// a syntax error that leaves the picture alone, parsing only when the equations changed, the
// trace started by a parse, and the range fields written by AutoScale.
#include <QTest>
#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "ui/message_box.h"
#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

const QRgb kColour1 = qRgb(0, 255, 195);
const QRgb kColour2 = qRgb(255, 0, 255);

}  // namespace

class PlotCommandTest : public WindowTest {
  Q_OBJECT
 private slots:
  void PlotDrawsTypedEquationsInTheirColours();
  void SyntaxErrorLeavesThePictureAndReopensThePanel();
  void ErrorInALaterLineSelectsInTheRebuiltText();
  void PlotWithTraceOnParsesOnce();
  void PlotWithTraceOffParsesEveryTime();
  void EmptyEquationsDrawEmptyAxes();
  void AutoScaleFitsTheRangeAndDraws();
  void AutoScaleWithASyntaxErrorDrawsNothing();
  void StartTraceSelectsEquationOne_data();
  void StartTraceSelectsEquationOne();
  void StartTraceSelectsEquationOneWhenTheValueStaysPut();
  void StartTraceDoesNothingWithTracingOff();

 private:
  // Whether `colour` lies on the pixel of graph point (x, y) or within two pixels of it: the
  // curve is a chain of lines between samples, so its pixel may sit one row off.
  bool ColourNear(const QImage& image, double x, double y, QRgb colour);
  void TypeEquations(const QStringList& lines);
  void ClickPlot() { QTest::mouseClick(W().PlotButton, Qt::LeftButton); }
};

bool PlotCommandTest::ColourNear(const QImage& image, double x, double y, QRgb colour) {
  const PixelPoint p = GraphToPixel(W().State, x, y);
  const int px = qRound(p.x), py = qRound(p.y);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (image.pixel(px + dx, py + dy) == colour) return true;
  return false;
}

void PlotCommandTest::TypeEquations(const QStringList& lines) {
  W().EqText->setFocus();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(W().EqText, Qt::Key_Return);
    QTest::keyClicks(W().EqText, lines[i]);
  }
}

void PlotCommandTest::PlotDrawsTypedEquationsInTheirColours() {
  TypeEquations({"x^2", "sin(x)"});
  const QImage before = Grab();
  QVERIFY(!ColourNear(before, 1, 1, kColour1));
  ClickPlot();

  QVERIFY(Messages().empty());
  QVERIFY(!IsShown(W().EqFrame));
  QCOMPARE(W().State.EqCount, 2);
  QCOMPARE(W().EqText->toPlainText(), QString("x^2\nsin(x)\n"));
  const PixelPoint one = GraphToPixel(W().State, 1, 1);
  QCOMPARE(one.x, 434.0);
  QCOMPARE(one.y, 232.0);

  const QImage image = Grab();
  QCOMPARE(image.pixel(434, 232), kColour1);
  QVERIFY(ColourNear(image, 2, 4, kColour1));
  QVERIFY(ColourNear(image, -2, 4, kColour1));
  QVERIFY(ColourNear(image, M_PI / 2, 1, kColour2));
  QVERIFY(ColourNear(image, -M_PI / 2, -1, kColour2));
  QVERIFY(ColourNear(image, 3 * M_PI / 2, -1, kColour2));
  // Nowhere near a curve: the plot stays black.
  QCOMPARE(image.pixel(594, 432), qRgb(0, 0, 0));  // (5, -4)
}

void PlotCommandTest::SyntaxErrorLeavesThePictureAndReopensThePanel() {
  TypeEquations({"x^2"});
  ClickPlot();
  QCOMPARE(W().State.EqCount, 1);
  const QImage picture = W().routine.Canvas().Image().copy();

  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  QVERIFY(IsShown(W().EqFrame));
  QTest::keyClick(W().EqText, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(W().EqText, "+2 sin x");
  // A plot drawn now would show the new range: the error must stop the command before that.
  W().text[1]->setText("5");
  W().OptionsFrame->show();  // the report brings EqFrame in front of the other panels
  ClickPlot();

  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Parenthesis required after 'sin'"));
  QCOMPARE(Messages()[0].icon, MessageIcon::None);
  QCOMPARE(W().routine.Canvas().Image(), picture);
  QCOMPARE(W().State.EqCount, 1);
  QVERIFY(W().State.EqChanged);
  QVERIFY(IsShown(W().EqFrame));
  QCOMPARE(W().Roles.CancelButton(), W().EqCancel);
  QWidget* top = nullptr;
  for (QObject* child : Window().children())
    if (child->isWidgetType() && !static_cast<QWidget*>(child)->isHidden())
      top = static_cast<QWidget*>(child);
  QCOMPARE(top, W().EqFrame);
  QVERIFY(W().EqText->hasFocus());
  QCOMPARE(W().EqText->textCursor().selectedText(), QString("x"));

  // Esc presses EqCancel: the panel closes and the text of its opening comes back.
  QTest::keyClick(W().EqText, Qt::Key_Escape);
  QVERIFY(!IsShown(W().EqFrame));
  QCOMPARE(W().EqText->toPlainText(), QString("x^2\n"));
}

void PlotCommandTest::ErrorInALaterLineSelectsInTheRebuiltText() {
  TypeEquations({"2x", "1.2.3"});
  ClickPlot();
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Second decimal point in the same number"));
  const QTextCursor cursor = W().EqText->textCursor();
  QCOMPARE(W().EqText->toPlainText().left(9), QString("2*x\n1.2.3"));
  QCOMPARE(cursor.selectionStart(), 7);
  QCOMPARE(cursor.selectionEnd(), 8);
  QCOMPARE(W().State.EqCount, 0);
}

void PlotCommandTest::PlotWithTraceOnParsesOnce() {
  QVERIFY(W().TraceCheck->isChecked());
  TypeEquations({"x^2"});
  ClickPlot();
  QVERIFY(!W().State.EqChanged);

  // Written by the program with the panel closed: not an edit, so PLOT keeps the old trees.
  W().EqText->setPlainText("x");
  QVERIFY(!W().State.EqChanged);
  W().text[3]->setText("5");  // so that the second PLOT visibly draws
  ClickPlot();
  QCOMPARE(W().EqText->toPlainText(), QString("x"));  // never rewritten: not parsed
  const QImage image = Grab();
  QVERIFY(ColourNear(image, 2, 4, kColour1));
  QVERIFY(!ColourNear(image, 3, 3, kColour1));
  QCOMPARE(qRound(GraphToPixel(W().State, 0, 5).y), 32);  // the new range was drawn
}

void PlotCommandTest::PlotWithTraceOffParsesEveryTime() {
  W().TraceCheck->setChecked(false);
  TypeEquations({"x^2"});
  ClickPlot();
  QCOMPARE(W().State.EqCount, 1);
  QVERIFY(W().State.EqChanged);
  QVERIFY(!IsShown(W().TraceNum));

  W().EqText->setPlainText("x");
  ClickPlot();
  const QImage image = Grab();
  QVERIFY(ColourNear(image, 3, 3, kColour1));
  QVERIFY(!ColourNear(image, 2, 4, kColour1));
  QVERIFY(W().State.EqChanged);
}

void PlotCommandTest::EmptyEquationsDrawEmptyAxes() {
  // The plot rectangle only: what a curve drew under the frame's border stays there, hidden.
  const QRect plot(34, 32, 721, 481);
  const QImage empty = W().routine.Canvas().Image().copy(plot);
  TypeEquations({"x^2"});
  ClickPlot();
  QVERIFY(IsShown(W().TraceNum));
  QVERIFY(W().routine.Canvas().Image().copy(plot) != empty);

  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  QTest::mouseClick(W().EqClear, Qt::LeftButton);
  ClickPlot();
  QVERIFY(Messages().empty());
  QCOMPARE(W().State.EqCount, 0);
  QCOMPARE(W().routine.Canvas().Image().copy(plot), empty);
  QVERIFY(!IsShown(W().TraceNum));
  QVERIFY(!IsShown(W().TraceScroll));
}

void PlotCommandTest::AutoScaleFitsTheRangeAndDraws() {
  TypeEquations({"x"});
  W().OptionsFrame->show();
  W().AutoScaleOption->SetTextColour(QColor(255, 255, 255));
  W().AutoScaleOption->SetBackground(QColor(0, 0, 255));
  W().Menu.RunItem(1);

  QVERIFY(!IsShown(W().OptionsFrame));
  QVERIFY(!IsShown(W().EqFrame));
  QCOMPARE(W().AutoScaleOption->TextColour(), QColor(0, 0, 255));
  QCOMPARE(W().AutoScaleOption->Background(), std::optional<QColor>(QColor(255, 192, 255)));
  QCOMPARE(W().State.EqCount, 1);
  QCOMPARE(W().text[2]->text(), QString("-9"));
  QCOMPARE(W().text[3]->text(), QString("8.97500000000012"));
  QCOMPARE(W().text[0]->text(), QString("-9"));  // x is the sampled axis: left alone
  QCOMPARE(W().text[1]->text(), QString("9"));
  // Drawn in the new range: the line y = x runs from corner to corner.
  QCOMPARE(W().State.YMax, 8.97500000000012);
  const QImage image = Grab();
  QVERIFY(ColourNear(image, 0, 0, kColour1));
  QVERIFY(ColourNear(image, 8, 8, kColour1));

  // Parametric pairs give x as well.
  W().State.CurEqKind = 1;
  W().EqText->setPlainText("2cos(t);sin(t)");
  W().State.EqChanged = true;
  W().routine.AutoScaleCommand();
  QVERIFY(std::abs(LeadingNumber(W().text[0]->text().toStdString()) + 2) < 1e-3);
  QVERIFY(std::abs(LeadingNumber(W().text[1]->text().toStdString()) - 2) < 1e-3);
  QVERIFY(std::abs(LeadingNumber(W().text[2]->text().toStdString()) + 1) < 1e-3);
}

void PlotCommandTest::AutoScaleWithASyntaxErrorDrawsNothing() {
  TypeEquations({"x", "2+y"});
  const QImage picture = W().routine.Canvas().Image().copy();
  W().routine.AutoScaleCommand();
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(W().text[2]->text(), QString("-6"));
  QCOMPARE(W().text[3]->text(), QString("6"));
  QCOMPARE(W().routine.Canvas().Image(), picture);
  QVERIFY(IsShown(W().EqFrame));
  QVERIFY(!IsShown(W().OptionsFrame));
}

void PlotCommandTest::StartTraceSelectsEquationOne_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("equations");
  QTest::addColumn<int>("maximum");
  QTest::newRow("three explicit") << 0 << "x\nx^2\nx^3" << 3;
  QTest::newRow("two parametric pairs") << 1 << "cos(t);sin(t)\nt;t^2" << 2;
  QTest::newRow("one polar") << 2 << "t" << 1;
}

void PlotCommandTest::StartTraceSelectsEquationOne() {
  QFETCH(int, kind);
  QFETCH(QString, equations);
  QFETCH(int, maximum);
  W().State.CurEqKind = kind;
  W().EqText->setPlainText(equations);
  const std::array<QWidget*, 6> controls = {W().TraceScroll, W().TraceLabel, W().Trace,
                                            W().TraceNum,    W().TraceHLine, W().TraceVLine};
  for (QWidget* control : controls) QVERIFY(!IsShown(control));
  ClickPlot();

  QCOMPARE(W().TraceScroll->maximum(), maximum);
  QCOMPARE(W().TraceScroll->value(), maximum);
  QCOMPARE(W().TraceNum->text(), QString("1"));
  for (QWidget* control : controls) QVERIFY(IsShown(control));
  QVERIFY(!W().State.EqChanged);

  // The selector runs upwards: the value 1 is the last equation.
  W().TraceScroll->setValue(1);
  QCOMPARE(W().TraceNum->text(), QString::number(maximum));
}

void PlotCommandTest::StartTraceSelectsEquationOneWhenTheValueStaysPut() {
  W().EqText->setPlainText("x\nx^2\nx^3");
  ClickPlot();
  W().TraceScroll->setValue(2);
  QCOMPARE(W().TraceNum->text(), QString("2"));

  // Two equations: the maximum becomes 2, where the value already stands; Qt reports no change.
  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  W().EqText->setPlainText("x\nx^2");
  ClickPlot();
  QCOMPARE(W().TraceScroll->maximum(), 2);
  QCOMPARE(W().TraceScroll->value(), 2);
  QCOMPARE(W().TraceNum->text(), QString("1"));

  // The maximum drops below the value: Qt moves the value itself.
  W().traceTool.StartTrace(1);
  QCOMPARE(W().TraceScroll->value(), 1);
  QCOMPARE(W().TraceNum->text(), QString("1"));
}

void PlotCommandTest::StartTraceDoesNothingWithTracingOff() {
  W().TraceCheck->setChecked(false);
  W().traceTool.StartTrace(3);
  QCOMPARE(W().TraceScroll->maximum(), 1);
  QVERIFY(!IsShown(W().TraceNum));
  QVERIFY(W().State.EqChanged);
  W().TraceCheck->setChecked(true);
  W().traceTool.StartTrace(0);
  QVERIFY(!IsShown(W().TraceNum));
  QVERIFY(W().State.EqChanged);
}

QTEST_MAIN(PlotCommandTest)
#include "plot_command_test.moc"
