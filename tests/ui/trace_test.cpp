// SPDX-License-Identifier: GPL-3.0-or-later
// The trace on the real window: the cross and the read-out at the traced point of each kind,
// the ways the trace position changes, the equation chosen by the selector or typed in the
// field, switching the trace off and on, and the cross standing above an untouched plot.
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <map>

#include "plot/position_text.h"
#include "plot/sampling.h"
#include "ui/window_fixture.h"

namespace {

const QString kReadOutOrigin = "Position :   X  :  0    Y  :  0";

// The middle of a part of a scroll bar (its trough right of the thumb, its right arrow).
QPoint PartOf(QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

}  // namespace

class TraceTest : public WindowTest {
  Q_OBJECT
 private slots:
  void ExplicitCrossAndReadOut_data();
  void ExplicitCrossAndReadOut();
  void TracePositionChanges_data();
  void TracePositionChanges();
  void ParametricPairTracesItsTwoSlots();
  void PolarWithoutAValueGoesToTheOrigin();
  void TraceAfterAPlotSpendsWhatItsRunLeft_data();
  void TraceAfterAPlotSpendsWhatItsRunLeft();
  void TypedNumberSelectsAnEquation_data();
  void TypedNumberSelectsAnEquation();
  void EnterSelectsAlthoughAPanelHasTheDefaultButton_data();
  void EnterSelectsAlthoughAPanelHasTheDefaultButton();
  void LeavingTheFieldSelectsToo();
  void FieldTextIsSelectedOnFocus();
  void OffAndOnAgainWithoutPlotting();
  void NewParseGoesBackToEquationOne();
  void CrossLiesAboveAnUntouchedPlot();

 private:
  // The centre of the cross, read back from its two lines.
  QPointF CrossCentre();
};

QPointF TraceTest::CrossCentre() {
  const LineOverlay* h = W().TraceHLine;
  const LineOverlay* v = W().TraceVLine;
  // Each arm is 16 pixels long, crossing the other in its middle.
  [&] {
    QCOMPARE(h->X2() - h->X1(), 16.0);
    QCOMPARE(h->Y1(), h->Y2());
    QCOMPARE(v->Y2() - v->Y1(), 16.0);
    QCOMPARE(v->X1(), v->X2());
    QCOMPARE(v->X1(), h->X1() + 8);
    QCOMPARE(h->Y1(), v->Y1() + 8);
  }();
  return {v->X1(), h->Y1()};
}

void TraceTest::ExplicitCrossAndReadOut_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("readOut");
  QTest::addColumn<QPointF>("centre");
  // y = -9 and 9 lie beyond the range -6..6: the cross is not clipped to the plot.
  QTest::newRow("first position") << 0 << "Position :   X  : -9    Y  : -9" << QPointF(34, 632);
  QTest::newRow("middle") << 360 << kReadOutOrigin << QPointF(394, 272);
  QTest::newRow("last position") << 720 << "Position :   X  :  9    Y  :  9" << QPointF(754, -88);
  QTest::newRow("top row") << 600 << "Position :   X  :  6    Y  :  6" << QPointF(634, 32);
}

void TraceTest::ExplicitCrossAndReadOut() {
  QFETCH(int, position);
  QFETCH(QString, readOut);
  QFETCH(QPointF, centre);
  PlotEquations("x");
  QVERIFY(IsShown(W().Trace) && IsShown(W().TraceHLine) && IsShown(W().TraceVLine));
  W().Trace->setValue(position);
  QCOMPARE(W().CursorPosition->text(), readOut);
  QCOMPARE(CrossCentre(), centre);
  QCOMPARE(*W().State.CurX, W().State.XMin + W().State.XScale * position);
}

void TraceTest::TracePositionChanges_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("position");
  QTest::newRow("right arrow key") << "right" << 361;
  QTest::newRow("left arrow key") << "left" << 359;
  QTest::newRow("page down key") << "pagedown" << 380;
  QTest::newRow("trough click") << "page" << 380;
  QTest::newRow("arrow button") << "step" << 361;
  QTest::newRow("thumb dragged") << "drag" << 500;
}

void TraceTest::TracePositionChanges() {
  QFETCH(QString, how);
  QFETCH(int, position);
  PlotEquations("x");
  QCOMPARE(W().Trace->value(), 360);
  QScrollBar* bar = W().Trace;
  const std::map<QString, Qt::Key> keys = {
      {"right", Qt::Key_Right}, {"left", Qt::Key_Left}, {"pagedown", Qt::Key_PageDown}};
  if (keys.count(how)) {
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, keys.at(how));
  } else if (how == "page") {
    QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddPage));
  } else if (how == "step") {
    QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddLine));
  } else {
    // Every position the thumb passes is traced, not only where it is let go.
    bar->setSliderDown(true);
    bar->setSliderPosition(450);
    const double x = W().State.XMin + W().State.XScale * 450;
    QCOMPARE(W().CursorPosition->text().toStdString(), PositionText(x, x));
    bar->setSliderPosition(position);
  }
  QCOMPARE(bar->value(), position);
  const double x = W().State.XMin + W().State.XScale * position;
  QCOMPARE(W().CursorPosition->text().toStdString(), PositionText(x, x));
  const PixelPoint centre = GraphToPixel(W().State, x, x);
  QCOMPARE(CrossCentre(), QPointF(static_cast<float>(centre.x), static_cast<float>(centre.y)));
  if (how == "drag") bar->setSliderDown(false);
}

void TraceTest::ParametricPairTracesItsTwoSlots() {
  ChooseKind(1);
  PlotEquations("t;t\nt+1;2t");
  QCOMPARE(W().State.EqCount, 4);
  QCOMPARE(W().TraceScroll->maximum(), 2);
  QCOMPARE(W().TraceNum->text(), QString("1"));
  // The selector's up arrow goes to the next equation.
  W().TraceScroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(W().TraceNum->text(), QString("2"));
  W().Trace->setValue(720);
  QCOMPARE(*W().State.CurT, W().State.TMax);
  QCOMPARE(*W().State.CurT, 12.0);
  QCOMPARE(W().CursorPosition->text(), QString("Position :   X  :  13    Y  :  24"));
  QCOMPARE(CrossCentre(), QPointF(34 + 22 * 40, 32 - 18 * 40));
}

void TraceTest::PolarWithoutAValueGoesToTheOrigin() {
  ChooseKind(2);
  W().text[8]->setText("-1");  // t from -1: sqrt(t) has no value at the first positions
  PlotEquations("sqrt(t)");
  W().Trace->setValue(0);
  QCOMPARE(*W().State.CurT, -1.0);
  QCOMPARE(W().CursorPosition->text(), QString("Position :   X  :  Undefined    Y  :  Undefined"));
  QCOMPARE(CrossCentre(), QPointF(394, 272));
  // Where r has a value the cross leaves the origin.
  W().Trace->setValue(720);
  QVERIFY(CrossCentre() != QPointF(394, 272));
  QVERIFY(!W().CursorPosition->text().contains("Undefined"));
}

// The trace's evaluation after a plot belongs to the plot's run: with the run's work spent the
// traced point has no value (and the note follows), while a step of the cross on its own has a
// bound of its own.
void TraceTest::TraceAfterAPlotSpendsWhatItsRunLeft_data() {
  QTest::addColumn<long long>("work");
  QTest::addColumn<QString>("readOut");
  QTest::newRow("a run's work") << kMaxWorkPerRun << "Position :   X  :  0    Y  :  5050";
  QTest::newRow("spent by the plot") << 0LL << "Position :   X  :  0    Y  :  Undefined";
}

void TraceTest::TraceAfterAPlotSpendsWhatItsRunLeft() {
  QFETCH(long long, work);
  QFETCH(QString, readOut);
  ExpectMessages();
  PlotEquations("sum(1,100,n)");
  RunBudget budget;
  budget.workLeft = work;
  W().routine.DrawGraph(budget);
  QCOMPARE(W().CursorPosition->text(), readOut);
  W().Trace->setValue(W().Trace->value() + 1);
  W().Trace->setValue(W().Trace->value() - 1);
  QCOMPARE(W().CursorPosition->text(), QString("Position :   X  :  0    Y  :  5050"));
}

void TraceTest::TypedNumberSelectsAnEquation_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("equation");
  QTest::newRow("above the last") << "7"
                                  << "3" << 3;
  QTest::newRow("an equation") << "2"
                               << "2" << 2;
  QTest::newRow("rounded") << "2.6"
                           << "3" << 3;
  // Not an equation number: the traced one stays and its number comes back.
  QTest::newRow("zero") << "0"
                        << "1" << 1;
  QTest::newRow("negative") << "-2"
                            << "1" << 1;
  QTest::newRow("letters") << "abc"
                           << "1" << 1;
  QTest::newRow("empty") << ""
                         << "1" << 1;
}

void TraceTest::TypedNumberSelectsAnEquation() {
  QFETCH(QString, typed);
  QFETCH(QString, field);
  QFETCH(int, equation);
  PlotEquations("x\n10\n20");
  W().TraceNum->setFocus(Qt::TabFocusReason);
  W().TraceNum->selectAll();
  QTest::keyClicks(W().TraceNum, typed);
  if (typed.isEmpty()) QTest::keyClick(W().TraceNum, Qt::Key_Backspace);
  QTest::keyClick(W().TraceNum, Qt::Key_Return);
  QCOMPARE(W().TraceNum->text(), field);
  QCOMPARE(W().TraceScroll->value(), 3 - equation + 1);
  const QString y[] = {" 0", " 10", " 20"};
  QCOMPARE(W().CursorPosition->text(), "Position :   X  :  0    Y  : " + y[equation - 1]);
  // The focus stays, with the whole text selected for the next number.
  QCOMPARE(QApplication::focusWidget(), W().TraceNum);
  QCOMPARE(W().TraceNum->selectedText(), field);
}

void TraceTest::EnterSelectsAlthoughAPanelHasTheDefaultButton_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("defaultButton");
  QTest::newRow("calculator") << "CalcOption"
                              << "CalcGoButton";
  QTest::newRow("plot settings") << "PlotSetOption"
                                 << "PlotSetOK";
}

// Enter in the equation number is the field's own: it selects the equation and leaves the
// button of the open panel unpressed.
void TraceTest::EnterSelectsAlthoughAPanelHasTheDefaultButton() {
  QFETCH(QString, option);
  QFETCH(QString, defaultButton);
  PlotEquations("x\n10\n20");
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QTest::mouseClick(Find<TextLabel>(Window(), option), Qt::LeftButton);
  QCOMPARE(W().Roles.DefaultButton(), Find<QPushButton>(Window(), defaultButton));
  int presses = 0;
  connect(W().Roles.DefaultButton(), &QPushButton::clicked, this, [&] { ++presses; });
  W().TraceNum->setFocus(Qt::TabFocusReason);
  W().TraceNum->selectAll();
  QTest::keyClicks(W().TraceNum, "2");
  QTest::keyClick(W().TraceNum, Qt::Key_Return);
  QCOMPARE(presses, 0);
  QCOMPARE(W().TraceScroll->value(), 2);
  QCOMPARE(W().CursorPosition->text(), QString("Position :   X  :  0    Y  :  10"));
  QCOMPARE(QApplication::focusWidget(), W().TraceNum);
  QCOMPARE(W().TraceNum->selectedText(), QString("2"));
}

void TraceTest::LeavingTheFieldSelectsToo() {
  PlotEquations("x\n10\n20");
  W().TraceNum->setFocus(Qt::TabFocusReason);
  W().TraceNum->selectAll();
  QTest::keyClicks(W().TraceNum, "2");
  QCOMPARE(W().TraceScroll->value(), 3);  // typing alone selects nothing
  QTest::keyClick(W().TraceNum, Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != W().TraceNum);
  QCOMPARE(W().TraceScroll->value(), 2);
  QCOMPARE(W().TraceNum->text(), QString("2"));
  QCOMPARE(W().CursorPosition->text(), QString("Position :   X  :  0    Y  :  10"));
}

void TraceTest::FieldTextIsSelectedOnFocus() {
  PlotEquations("x\n10\n20");
  W().TraceScroll->setValue(1);
  QCOMPARE(W().TraceNum->text(), QString("3"));
  W().TraceCheck->setFocus(Qt::TabFocusReason);
  QTest::keyClick(W().TraceCheck, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), W().TraceNum);
  QCOMPARE(W().TraceNum->selectedText(), QString("3"));
}

void TraceTest::OffAndOnAgainWithoutPlotting() {
  PlotEquations("x\n10");
  W().TraceScroll->setValue(1);  // equation 2
  W().Trace->setValue(100);
  const QPointF centre = CrossCentre();
  const std::array<QWidget*, 6> controls = {W().Trace,      W().TraceScroll, W().TraceNum,
                                            W().TraceLabel, W().TraceHLine,  W().TraceVLine};

  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  QVERIFY(!W().TraceCheck->isChecked());
  QCOMPARE(W().TraceCheck->text(), QString("Trace"));
  for (QWidget* c : controls) QVERIFY(!IsShown(c));

  // Moved while hidden: the selector and the position are as the user left them.
  W().text[1]->setText("1");
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  QVERIFY(W().TraceCheck->isChecked());
  QCOMPARE(W().TraceCheck->text(), QString("Don't Trace"));
  for (QWidget* c : controls) QVERIFY(IsShown(c));
  QCOMPARE(CrossCentre(), centre);  // nothing traced anew
  QCOMPARE(W().TraceNum->text(), QString("2"));

  // The next plot traces the same equation at the same position, in the new range.
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(W().TraceNum->text(), QString("2"));
  QCOMPARE(W().Trace->value(), 100);
  const double x = -9 + 10.0 / 720 * 100;
  QCOMPARE(W().CursorPosition->text().toStdString(), PositionText(x, 10));
}

void TraceTest::NewParseGoesBackToEquationOne() {
  PlotEquations("x\n10\n20");
  W().TraceScroll->setValue(1);
  W().Trace->setValue(100);
  PlotEquations("x\n30\n20");
  QVERIFY(!W().State.EqChanged);
  QCOMPARE(W().TraceScroll->value(), 3);
  QCOMPARE(W().TraceNum->text(), QString("1"));
  QCOMPARE(W().Trace->value(), 100);
  const double x = -9 + 0.025 * 100;
  QCOMPARE(W().CursorPosition->text().toStdString(), PositionText(x, x));
}

void TraceTest::CrossLiesAboveAnUntouchedPlot() {
  PlotEquations("0");
  const QImage canvas = W().routine.Canvas().Image();
  const QRgb grey = qRgb(128, 128, 128);
  // The centre lies on the white x axis; the arms' ends on black.
  QCOMPARE(Grab().pixel(394 + 6, 272 + 6), kBlack);
  QCOMPARE(Grab().pixel(394, 272 - 6), grey);

  W().Trace->setValue(0);
  QCOMPARE(CrossCentre(), QPointF(34, 272));
  QCOMPARE(W().routine.Canvas().Image(), canvas);
  const QImage image = Grab();
  QCOMPARE(image.pixel(34 + 6, 272), grey);
  QCOMPARE(image.pixel(34, 272 + 6), grey);
  QCOMPARE(image.pixel(394, 272 - 6), kWhite);  // the tick where the cross stood
  QCOMPARE(image.pixel(394 + 20, 272 - 6), kBlack);
}

QTEST_MAIN(TraceTest)
#include "trace_test.moc"
