// SPDX-License-Identifier: GPL-3.0-or-later
// Logarithmic axes on the real window: the plot menu's two switches, refused without a range
// above 0; the fields that then refuse an end not above 0; the read-out, the trace, panning,
// the wheel and Undo in the mapped coordinates; and the axes and the paper look kept in a
// session file.
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "common/number_text.h"
#include "tools/plot_menu.h"
#include "tools/session_tool.h"
#include "ui/dialog_hooks.h"
#include "ui/window_fixture.h"

namespace {

QStringList RangeTexts(const WindowParts& w) {
  return {w.text[0]->text(), w.text[1]->text(), w.text[2]->text(), w.text[3]->text()};
}

QString Text(double v) {
  return QString::fromStdString(NumberText(v));
}

}  // namespace

class LogAxesTest : public WindowTest {
  Q_OBJECT
 private slots:
  void SwitchNeedsARangeAboveZero();
  void SwitchesReplotAndUndoGoesBack();
  void FieldsRefuseAnEndNotAboveZero_data();
  void FieldsRefuseAnEndNotAboveZero();
  void ReadOutTraceAndPanInMappedCoordinates();
  void WheelZoomsAboutThePointersLogarithm();
  void ZoomPanelAndAutoScaleOnALogarithmicAxis();
  void SessionKeepsTheAxes();

 private:
  // The plot rectangle alone: the controls around it show what ran it (a focused button).
  QImage Plot() { return Grab().copy(34, 32, 721, 481); }
  QAction* Action(const char* name) { return Find<QAction>(Window(), name); }
  void SetRange(const QStringList& range) {
    for (int i = 0; i < 4; ++i) W().text[static_cast<std::size_t>(i)]->setText(range[i]);
  }
  void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pos) {
    GraphBox* graph = W().Graph;
    QMouseEvent event(type, pos, graph->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(graph, &event);
  }
  // Plots x on 1..1000 both ways, then switches both axes to logarithmic from the menu.
  void PlotOnLogAxes() {
    SetRange({"1", "1000", "1", "1000"});
    PlotEquations("x");
    Action("LogXAction")->trigger();
    Action("LogYAction")->trigger();
    QCOMPARE(W().routine.LogAxesShown(), (LogAxes{true, true}));
  }
};

void LogAxesTest::SwitchNeedsARangeAboveZero() {
  PlotEquations("x");
  const QImage before = Grab();
  QAction* logX = Action("LogXAction");
  QVERIFY(logX->isCheckable());
  // In the plot menu's View group.
  QMenu* view = Find<PlotMenu>(Window(), "PlotMenuTool")->Menu()->findChild<QMenu*>("PlotMenuView");
  QVERIFY(view != nullptr);
  QVERIFY(view->actions().contains(logX));
  logX->trigger();
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("A logarithmic x axis needs a range above 0, not -9 to "
                                       "9. Change the range first."));
  QVERIFY(!logX->isChecked());
  QCOMPARE(W().routine.LogAxesShown(), LogAxes{});
  QCOMPARE(Grab(), before);
  // The y range 0 to 6 is not above 0 either.
  W().text[2]->setText("0");
  Action("LogYAction")->trigger();
  QCOMPARE(Messages().size(), std::size_t{2});
  QVERIFY(Messages()[1].text.startsWith("A logarithmic y axis needs a range above 0, not 0 to 6."));
  QVERIFY(!Action("LogYAction")->isChecked());
}

void LogAxesTest::SwitchesReplotAndUndoGoesBack() {
  SetRange({"1", "1000", "1", "1000"});
  PlotEquations("x");
  W().EqFrame->hide();
  const QImage linear = Plot();
  Action("LogXAction")->trigger();
  QVERIFY(Action("LogXAction")->isChecked());
  QVERIFY(W().State.LogX);
  const QImage logX = Plot();
  QVERIFY(logX != linear);
  Action("LogYAction")->trigger();
  // y = x on two logarithmic axes: the diagonal, from the bottom left to the top right.
  const QImage both = Plot();
  const QRgb curve = qRgb(0, 255, 195);
  QCOMPARE(both.pixel(120, 480 - 80), curve);
  QCOMPARE(both.pixel(600, 480 - 400), curve);
  // Undo goes back to before the last switch: x logarithmic, y linear, the same picture.
  RunOption(W().UndoOption);
  QCOMPARE(W().routine.LogAxesShown(), (LogAxes{true, false}));
  QVERIFY(!Action("LogYAction")->isChecked());
  QCOMPARE(Plot(), logX);
  // Both off again: today's picture, bit for bit.
  Action("LogXAction")->trigger();
  QCOMPARE(Plot(), linear);
  // The settings' Default writes -9 to 9, which no logarithmic axis can show: the next plot
  // draws that axis linear.
  Action("LogXAction")->trigger();
  W().Menu.RunItem(3);
  QTest::mouseClick(W().PlotDefault, Qt::LeftButton);
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(W().routine.LogAxesShown(), LogAxes{});
  QVERIFY(!Action("LogXAction")->isChecked());
}

void LogAxesTest::FieldsRefuseAnEndNotAboveZero_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  QTest::newRow("-5 as the lowest x") << 0 << "-5"
                                      << "";
  QTest::newRow("0 as the highest x") << 1 << "1-1"
                                      << "";
  QTest::newRow("a small positive x") << 0 << "1/1000"
                                      << "0.001";
  QTest::newRow("-5 as the lowest y, linear") << 2 << "-5"
                                              << "-5";
}

void LogAxesTest::FieldsRefuseAnEndNotAboveZero() {
  QFETCH(int, field);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  SetRange({"1", "1000", "-6", "6"});
  W().routine.DrawGraph();
  Action("LogXAction")->trigger();
  W().Menu.RunItem(3);  // Change Plot Settings
  TextField* box = W().text[static_cast<std::size_t>(field)];
  box->setFocus();
  box->setText(typed);
  W().Axes->setFocus();
  QCOMPARE(box->text(), expected);
  QCOMPARE(QApplication::focusWidget(), expected.isEmpty() ? static_cast<QWidget*>(box) : W().Axes);
  QVERIFY(Messages().empty());
}

void LogAxesTest::ReadOutTraceAndPanInMappedCoordinates() {
  PlotOnLogAxes();
  // The trace at its middle position: x = 10^1.5 on the middle column.
  QCOMPARE(W().Trace->value(), 360);
  const QString middle = Text(std::pow(10, 1.5)).prepend(' ');
  QCOMPARE(W().CursorPosition->text(), "Position :   X  : " + middle + "    Y  : " + middle);
  QCOMPARE(W().TraceVLine->X1(), 32 + 2 + 360.0);
  QCOMPARE(W().TraceHLine->Y1(), 30 + 2 + 240.0);
  // The read-out follows the pointer in graph units: a third of the way across is 10, a sixth
  // of the way down is 10^2.5.
  W().TraceCheck->click();
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(242, 82));
  QCOMPARE(W().CursorPosition->text(), "Position :   X  :  10    Y  :  " + Text(std::pow(10, 2.5)));
  // A pan a decade right and half a decade down divides x by 10 and multiplies y by 10^0.5.
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(242, 82));
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(482, 162));
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(482, 162));
  QCOMPARE(RangeTexts(W()),
           QStringList({"0.1", "100", Text(std::pow(10, 0.5)), Text(std::pow(10, 3.5))}));
  // A zoom box of the middle third of both axes' decades.
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPointF(242, 162));
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, QPointF(482, 322));
  Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPointF(482, 322));
  QCOMPARE(RangeTexts(W()),
           QStringList({"1", "10", Text(std::pow(10, 1.5)), Text(std::pow(10, 2.5))}));
}

void LogAxesTest::WheelZoomsAboutThePointersLogarithm() {
  PlotOnLogAxes();
  const QPointF pointer(242, 162);  // (10, 100)
  GraphBox* graph = W().Graph;
  QWheelEvent event(pointer, graph->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(graph, &event);
  QCOMPARE(RangeTexts(W()),
           QStringList({Text(std::pow(10, 1 - 0.8)), Text(std::pow(10, 1 + 1.6)),
                        Text(std::pow(10, 2 - 1.6)), Text(std::pow(10, 2 + 0.8))}));
  const GraphPoint still = PointerToGraph(W().State, pointer.x(), pointer.y());
  QVERIFY(std::abs(still.x - 10) < 1e-9);
  QVERIFY(std::abs(still.y - 100) < 1e-9);
}

void LogAxesTest::ZoomPanelAndAutoScaleOnALogarithmicAxis() {
  SetRange({"1", "10000", "-6", "6"});
  PlotEquations("x-100");
  Action("LogXAction")->trigger();
  // In by 4 about the middle of the four decades: 10^1.5 to 10^2.5; y as before.
  W().Menu.RunItem(2);
  QTest::mouseClick(W().ZoomOK, Qt::LeftButton);
  QCOMPARE(RangeTexts(W()), QStringList({"31.6227766016838", "316.227766016838", "-1.5", "1.5"}));
  // AutoScale on a logarithmic y axis fits the values above 0: x-100 from its first sample
  // past 100 to its last.
  Action("LogYAction")->trigger();
  QCOMPARE(Messages().size(), std::size_t{1});  // -1.5 to 1.5 is not above 0
  W().text[2]->setText("1");
  W().text[3]->setText("2");
  Action("LogYAction")->trigger();
  RunOption(W().AutoScaleOption);
  const double low = LeadingNumber(W().text[2]->text().toStdString());
  const double high = LeadingNumber(W().text[3]->text().toStdString());
  QVERIFY(low > 0 && low < 0.5);
  QVERIFY(high > 210 && high <= 216.227766016838);
  QCOMPARE(W().routine.LogAxesShown(), (LogAxes{true, true}));
}

void LogAxesTest::SessionKeepsTheAxes() {
  PlotOnLogAxes();
  Action("PaperLookAction")->trigger();
  QVERIFY(W().routine.PaperLook());
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath("log.plotwise");
  SessionTool& tool = *Find<SessionTool>(Window(), "SessionTool");
  const ScopedFileDialogHook answer{[&file](const FileDialogRequest&) { return file; }};
  QVERIFY(tool.SaveAs());
  Action("LogXAction")->trigger();
  Action("LogYAction")->trigger();
  Action("PaperLookAction")->trigger();
  QCOMPARE(W().routine.LogAxesShown(), LogAxes{});
  QVERIFY(tool.OpenFile(file));
  QVERIFY(W().routine.PaperLook());
  QVERIFY(Action("PaperLookAction")->isChecked());
  QCOMPARE(W().routine.LogAxesShown(), (LogAxes{true, true}));
  QVERIFY(Action("LogXAction")->isChecked());
  QVERIFY(W().State.LogY);
  // Switching counts as a change of the window: the title says so.
  Action("LogYAction")->trigger();
  QVERIFY(Window().windowTitle().contains('*'));
}

QTEST_MAIN(LogAxesTest)
#include "log_axes_test.moc"
