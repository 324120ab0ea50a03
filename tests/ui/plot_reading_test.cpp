// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the plot on the real window: the grid and the numbers with their keys, the wheel's
// zoom about the pointer, the plot's menu from the mouse and the keys, and the points it finds,
// with their marker, their read-out and Ans.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "common/number_text.h"
#include "plot/curve_features.h"
#include "ui/window_fixture.h"

namespace {

QStringList RangeTexts(const WindowParts& w) {
  return {w.text[0]->text(), w.text[1]->text(), w.text[2]->text(), w.text[3]->text()};
}

QMenu* OpenMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// An item of the menu or of one of its submenus.
QAction* ActionOf(QMenu* menu, const QString& name) {
  for (QAction* a : menu->actions()) {
    if (a->objectName() == name) return a;
    if (QMenu* sub = a->menu())
      for (QAction* b : sub->actions())
        if (b->objectName() == name) return b;
  }
  qFatal("no action %s", qPrintable(name));
}

// Pixels of the grid's dim grey inside the plot.
int GridPixels(const QImage& picture) {
  int n = 0;
  for (int y = 32; y <= 512; ++y)
    for (int x = 34; x <= 754; ++x) n += picture.pixel(x, y) == qRgb(56, 56, 56);
  return n;
}

// Pixels that are neither black nor white, nor the grid's: the antialiased edges of letters.
int LetterPixels(const QImage& picture) {
  int n = 0;
  for (int y = 32; y <= 512; ++y)
    for (int x = 34; x <= 754; ++x) {
      const QRgb p = picture.pixel(x, y);
      n += p != kBlack && p != kWhite && p != qRgb(56, 56, 56);
    }
  return n;
}

}  // namespace

class PlotReadingTest : public WindowTest {
  Q_OBJECT
 private slots:
  void KeysSwitchGridAndNumbers();
  void WheelZoomsAboutThePointer();
  void WheelRunSavesUndoOnce();
  void TouchpadPartsOfANotchAddUp();
  void WheelRefusesARangeTheFieldsCannotHold();
  void RightClickInPlaceOpensTheMenu();
  void RightDragStaysTheZoomBox();
  void RightDragThatReturnsOpensNoMenu();
  void KeysOpenTheMenuAtTheTraceCross();
  void MenuKeyInATextBoxOpensThePlotMenu_data();
  void MenuKeyInATextBoxOpensThePlotMenu();
  void MenuSwitchesAndUndo();
  void FoundPointGetsMarkerReadOutAndAns_data();
  void FoundPointGetsMarkerReadOutAndAns();
  void NoPointInViewSaysSoAndChangesNothing();
  void FindSearchesThePlottedTRange();
  void FindSpendsOneBudgetOverAllCurves_data();
  void FindSpendsOneBudgetOverAllCurves();

 private:
  void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pos) {
    GraphBox* graph = W().Graph;
    QMouseEvent event(type, pos, graph->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(graph, &event);
  }
  void RightClick(QPointF pos) {
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, pos);
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, pos);
  }
  // A turn 10 ms after the one before, as the windowing system times it: a run of turns is
  // one whatever the machine's load makes of the replots between them.
  void Wheel(QPointF pos, int delta) {
    GraphBox* graph = W().Graph;
    QWheelEvent event(pos, graph->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheelTime_ += 10;
    event.setTimestamp(wheelTime_);
    QApplication::sendEvent(graph, &event);
  }
  void PauseWheel(ulong ms) { wheelTime_ += ms; }
  ulong wheelTime_ = 1000;
  // Graph's pixel of graph point (x, y).
  QPointF GraphPixel(double x, double y) {
    const PixelPoint p = GraphToPixel(W().State, x, y);
    return QPointF(p.x, p.y) - QPointF(W().Graph->pos());
  }
  void CloseMenu() {
    if (QMenu* menu = OpenMenu()) menu->hide();
  }
};

void PlotReadingTest::KeysSwitchGridAndNumbers() {
  W().EqFrame->hide();  // the whole plot in view
  const QImage plain = Grab();
  QCOMPARE(GridPixels(plain), 0);

  QTest::keyClick(&Window(), Qt::Key_G, Qt::ControlModifier);
  QCOMPARE(W().routine.GridAndNumbersShown(), (GridAndNumbers{true, false}));
  const QImage grid = Grab();
  // 19 columns and 13 rows, less what the axes cover.
  QVERIFY(GridPixels(grid) > 17 * 470);
  QCOMPARE(grid.pixel(434, 100), qRgb(56, 56, 56));  // x = 1
  QCOMPARE(grid.pixel(394, 100), kWhite);            // the y axis lies above the grid
  QCOMPARE(LetterPixels(grid), 0);

  QTest::keyClick(&Window(), Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(W().routine.GridAndNumbersShown(), (GridAndNumbers{true, true}));
  const QImage both = Grab();
  QVERIFY(LetterPixels(both) > 100);
  // The numbers of the x axis stand below it, those of the y axis left of it.
  int belowXAxis = 0, leftOfYAxis = 0;
  for (int y = 278; y < 300; ++y)
    for (int x = 420; x < 450; ++x) belowXAxis += both.pixel(x, y) != both.pixel(x, 200);
  for (int y = 225; y < 250; ++y)
    for (int x = 360; x < 390; ++x) leftOfYAxis += both.pixel(x, y) != kBlack;
  QVERIFY(belowXAxis > 10);
  QVERIFY(leftOfYAxis > 10);

  // Both off again, the keys typed where the focus is, in the equation box, which keeps its
  // text: the picture is the one without them, pixel for pixel.
  W().EqFrame->show();
  W().EqText->setPlainText("x");
  W().EqText->setFocus();
  QTest::keyClick(W().EqText, Qt::Key_G, Qt::ControlModifier);
  QTest::keyClick(W().EqText, Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(W().EqText->toPlainText(), QString("x"));
  W().EqFrame->hide();
  QCOMPARE(W().routine.GridAndNumbersShown(), GridAndNumbers{});
  QCOMPARE(Grab(), plain);
}

void PlotReadingTest::WheelZoomsAboutThePointer() {
  const QPointF pointer(182, 362);  // (-4.5, -3)
  const GraphPoint before = PointerToGraph(W().State, pointer.x(), pointer.y());
  Wheel(pointer, 120);
  QCOMPARE(RangeTexts(W()), QStringList({"-8.1", "6.3", "-5.4", "4.2"}));
  const GraphPoint after = PointerToGraph(W().State, pointer.x(), pointer.y());
  QCOMPARE(after.x, before.x);
  QCOMPARE(after.y, before.y);
  Wheel(pointer, -120);
  QCOMPARE(RangeTexts(W()), QStringList({"-9", "9", "-6", "6"}));
  // The fields are the plot's: the last plot drew them.
  QCOMPARE(W().State.XMin, -9.0);
}

void PlotReadingTest::WheelRunSavesUndoOnce() {
  const QPointF centre(362, 242);
  for (int i = 0; i < 3; ++i) Wheel(centre, 120);
  QCOMPARE(W().text[1]->text(), QString("4.608"));
  QCOMPARE(W().Undo.Saved().Texts[1], QString("9"));
  RunOption(W().UndoOption);
  QCOMPARE(RangeTexts(W()), QStringList({"-9", "9", "-6", "6"}));

  // A pause ends the run: the next step saves the range it starts from.
  Wheel(centre, 120);
  PauseWheel(600);
  Wheel(centre, 120);
  QCOMPARE(W().Undo.Saved().Texts[1], QString("7.2"));
}

void PlotReadingTest::TouchpadPartsOfANotchAddUp() {
  const QPointF centre(362, 242);
  // Less than an eighth of a notch waits for more.
  Wheel(centre, 10);
  QCOMPARE(W().text[1]->text(), QString("9"));
  Wheel(centre, 5);
  for (int i = 0; i < 7; ++i) Wheel(centre, 15);
  QVERIFY(qAbs(LeadingNumber(W().text[1]->text().toStdString()) - 7.2) < 1e-12);
}

void PlotReadingTest::WheelRefusesARangeTheFieldsCannotHold() {
  W().text[0]->setText("1");
  W().text[1]->setText("1.00000000000001");
  W().routine.DrawGraph();
  const QImage picture = Grab();
  Wheel(QPointF(2, 242), 1200);
  QCOMPARE(RangeTexts(W()), QStringList({"1", "1.00000000000001", "-6", "6"}));
  QCOMPARE(Grab(), picture);
}

void PlotReadingTest::RightClickInPlaceOpensTheMenu() {
  const QStringList fields = RangeTexts(W());
  RightClick(QPointF(100, 100));
  QMenu* menu = OpenMenu();
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->objectName(), QString("PlotMenu"));
  QStringList items;
  // The shown items, a submenu's after its title.
  for (QAction* a : menu->actions()) {
    if (!a->isVisible()) continue;
    items << (a->isSeparator() ? "-" : a->text());
    if (QMenu* sub = a->menu())
      for (QAction* b : sub->actions()) items << "  " + b->text();
  }
  QCOMPARE(items, QStringList({"Find &zero",
                               "Find m&inimum",
                               "Find m&aximum",
                               "Find &crossing",
                               "-",
                               "Ca&lculus",
                               "  Add &derivative",
                               "  &Area\u2026",
                               "  &Value at\u2026",
                               "  &Table of values\u2026",
                               "&Parameters\u2026",
                               "&Relations",
                               "-",
                               "&View",
                               "  Show &grid",
                               "  Show &numbers",
                               "  Logarithmic &x",
                               "  Logarithmic &y",
                               "  &Paper look",
                               "&File",
                               "  &Open\u2026",
                               "  &Save",
                               "  Save &As\u2026",
                               "  &Export picture\u2026",
                               "  Copy &picture",
                               "  P&rint\u2026",
                               "&Keys\u2026",
                               "-",
                               "&Undo last plot"}));
  QVERIFY(ActionOf(menu, "ShowGridAction")->isCheckable());
  QVERIFY(ActionOf(menu, "ShowNumbersAction")->isCheckable());
  // At the pointer.
  QCOMPARE(menu->pos(), W().Graph->mapToGlobal(QPoint(100, 100)));
  CloseMenu();
  QCOMPARE(RangeTexts(W()), fields);
}

void PlotReadingTest::RightDragStaysTheZoomBox() {
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPointF(100, 100));
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, QPointF(200, 200));
  Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPointF(200, 200));
  QVERIFY(OpenMenu() == nullptr);
  QVERIFY(W().text[0]->text() != "-9");
}

// Only a press and release without movement between is a click: a drag that comes back to its
// start is the zoom box's refused gesture, and the read-out goes on following the pointer.
void PlotReadingTest::RightDragThatReturnsOpensNoMenu() {
  if (W().TraceCheck->isChecked()) QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  const QStringList fields = RangeTexts(W());
  const QPointF start(300, 250);
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, start);
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, start + QPointF(106, 50));
  QVERIFY(W().Rectangle->isVisible());
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, start);
  Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, start);
  QVERIFY(OpenMenu() == nullptr);
  QVERIFY(!W().Rectangle->isVisible());
  QCOMPARE(RangeTexts(W()), fields);
  const QString before = W().CursorPosition->text();
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(500, 100));
  QVERIFY(W().CursorPosition->text() != before);
  // A click in place after it still opens the menu.
  RightClick(start);
  QVERIFY(OpenMenu() != nullptr);
  CloseMenu();
}

void PlotReadingTest::KeysOpenTheMenuAtTheTraceCross() {
  // Without a trace cross: at the plot's centre.
  QTest::keyClick(&Window(), Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = OpenMenu();
  QVERIFY(menu != nullptr);
  // The plot's centre, (0, 0) at the default range.
  const QPoint centre = W().Graph->mapToGlobal(QPoint(362, 242));
  QCOMPARE(menu->pos(), centre);
  CloseMenu();

  // Tracing x-1 at x = 0: the Menu key opens at the cross, and the zero is searched from there.
  PlotEquations("x-1");
  QVERIFY(W().TraceCheck->isChecked());
  QTest::keyClick(&Window(), Qt::Key_Menu);
  menu = OpenMenu();
  QVERIFY(menu != nullptr);
  const QPoint cross(static_cast<int>(W().TraceVLine->X1()),
                     static_cast<int>(W().TraceHLine->Y1()));
  QCOMPARE(menu->pos(), Window().mapToGlobal(cross));
  ActionOf(menu, "FindZeroAction")->trigger();
  CloseMenu();
  QCOMPARE(W().CursorPosition->text(), QString("Zero of equation 1: x = 1 y = 0"));
}

// The Menu key also reaches the focused control as a context menu request, on which a text box
// would open its own edit menu over the plot's.
void PlotReadingTest::MenuKeyInATextBoxOpensThePlotMenu_data() {
  QTest::addColumn<QString>("box");
  QTest::newRow("equation box") << "EqText";
  QTest::newRow("calculator line") << "CalcText";
}

void PlotReadingTest::MenuKeyInATextBoxOpensThePlotMenu() {
  QFETCH(QString, box);
  RunOption(W().CalcOption);
  auto* focused = Find<QWidget>(Window(), box);
  focused->setFocus();
  QTest::keyClick(focused, Qt::Key_Menu);
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            focused->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(focused, &request);
  QWidget* popup = QApplication::activePopupWidget();
  QVERIFY(popup != nullptr);
  QCOMPARE(popup->objectName(), QString("PlotMenu"));
  CloseMenu();
  QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void PlotReadingTest::MenuSwitchesAndUndo() {
  RightClick(QPointF(100, 100));
  ActionOf(OpenMenu(), "ShowNumbersAction")->trigger();
  QCOMPARE(W().routine.GridAndNumbersShown(), (GridAndNumbers{false, true}));
  CloseMenu();
  // The keys and the menu share the switch: its check follows.
  QTest::keyClick(&Window(), Qt::Key_L, Qt::ControlModifier);
  RightClick(QPointF(100, 100));
  QVERIFY(!ActionOf(OpenMenu(), "ShowNumbersAction")->isChecked());
  CloseMenu();

  // The right click that opens the menu saves the undo record, as every press does; its undo
  // still goes back to before the wheel's zoom.
  Wheel(QPointF(362, 242), 120);
  RightClick(QPointF(100, 100));
  ActionOf(OpenMenu(), "PlotMenuUndoAction")->trigger();
  CloseMenu();
  QCOMPARE(RangeTexts(W()), QStringList({"-9", "9", "-6", "6"}));
}

void PlotReadingTest::FoundPointGetsMarkerReadOutAndAns_data() {
  QTest::addColumn<QString>("equations");
  QTest::addColumn<QString>("item");
  QTest::addColumn<double>("nearX");
  QTest::addColumn<double>("nearY");
  QTest::addColumn<QString>("readOut");
  QTest::newRow("zero") << "sin(x)"
                        << "FindZeroAction" << 3.0 << 0.0
                        << "Zero of equation 1: x = 3.14159265358979 y = 0";
  // At x = 3 the sine is nearer in y than x+5: the read-out names the curve searched.
  QTest::newRow("zero of the second curve")
      << "x+5\nsin(x)"
      << "FindZeroAction" << 3.0 << 0.0 << "Zero of equation 2: x = 3.14159265358979 y = 0";
  QTest::newRow("minimum") << "(x-1)^2+2"
                           << "FindMinimumAction" << 0.0 << 3.0
                           << "Minimum of equation 1: x = 1 y = 2";
  QTest::newRow("maximum") << "x+5\nsin(x)"
                           << "FindMaximumAction" << 1.0 << 1.0
                           << "Maximum of equation 2: x = 1.5707963267949 y = 1";
  // The curve nearest in y is cos; the other is sin.
  QTest::newRow("crossing")
      << "sin(x)\ncos(x)"
      << "FindCrossingAction" << 1.0 << 0.5
      << "Crossing of equations 1 and 2: x = 0.785398163397448 y = 0.707106781186548";
  // Nearest is cos, equation 3, and the nearest other is sin, equation 1: the lower first.
  QTest::newRow("crossing of the first and third")
      << "sin(x)\nx+5\ncos(x)"
      << "FindCrossingAction" << 1.0 << 0.5
      << "Crossing of equations 1 and 3: x = 0.785398163397448 y = 0.707106781186548";
  QTest::newRow("tan past its pole")
      << "tan(x)"
      << "FindZeroAction" << 1.6 << 0.0 << "Zero of equation 1: x = 3.14159265358979 y = 0";
}

void PlotReadingTest::FoundPointGetsMarkerReadOutAndAns() {
  QFETCH(QString, equations);
  QFETCH(QString, item);
  QFETCH(double, nearX);
  QFETCH(double, nearY);
  QFETCH(QString, readOut);
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);  // the read-out is the pointer's again
  PlotEquations(equations);
  RightClick(GraphPixel(nearX, nearY));
  ActionOf(OpenMenu(), item)->trigger();
  CloseMenu();
  QCOMPARE(W().CursorPosition->text(), readOut);

  const auto* marker = Find<RectangleOverlay>(Window(), "FeatureMarker");
  QVERIFY(IsShown(marker));
  const QString x = readOut.section(QStringLiteral("x = "), 1).section(' ', 0, 0);
  const QString y = readOut.section(QStringLiteral("y = "), 1);
  const PixelPoint at =
      GraphToPixel(W().State, LeadingNumber(x.toStdString()), LeadingNumber(y.toStdString()));
  QCOMPARE(marker->geometry().center(), QPoint(qRound(at.x), qRound(at.y)));

  // Its x is Ans for the calculator.
  RunOption(W().CalcOption);
  W().CalcText->setText("ans");
  QTest::mouseClick(W().CalcGoButton, Qt::LeftButton);
  QCOMPARE(W().CalcResText->text(), " " + x);

  // It follows its point through a zoom, and a new parse takes it away.
  Wheel(QPointF(362, 242), 120);
  const PixelPoint zoomed =
      GraphToPixel(W().State, LeadingNumber(x.toStdString()), LeadingNumber(y.toStdString()));
  QCOMPARE(marker->geometry().center(), QPoint(qRound(zoomed.x), qRound(zoomed.y)));
  PlotEquations("x");
  QVERIFY(!IsShown(marker));
}

void PlotReadingTest::NoPointInViewSaysSoAndChangesNothing() {
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  PlotEquations("1/x");
  W().State.Ans = 5;
  const QString readOut = W().CursorPosition->text();
  RightClick(GraphPixel(0.1, 5));
  ActionOf(OpenMenu(), "FindZeroAction")->trigger();
  CloseMenu();
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages().front().text, QString("No zero of this curve lies in view."));
  QCOMPARE(W().CursorPosition->text(), readOut);
  QCOMPARE(W().State.Ans, 5.0);
  QVERIFY(!IsShown(Find<RectangleOverlay>(Window(), "FeatureMarker")));
}

// A t range typed after the plot and not plotted is not the curve that is shown.
void PlotReadingTest::FindSearchesThePlottedTRange() {
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  ChooseKind(1);
  PlotEquations("t; t-1");
  W().text[6]->setText("5");
  RightClick(GraphPixel(1, 0));
  ActionOf(OpenMenu(), "FindZeroAction")->trigger();
  CloseMenu();
  QCOMPARE(W().CursorPosition->text(), QString("Zero of equation 1: x = 1 y = 0"));
}

// Each curve is a sum whose factorials spend the whole work of an evaluation. One search of
// the menu has one budget for all the curves it looks at: the first curve spends it, and the
// search says so instead of going on to spend as much again on every further curve (which
// ended in "No curve has a value in view." after twice the work, twenty times for twenty).
void PlotReadingTest::FindSpendsOneBudgetOverAllCurves_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("equations");
  QTest::addColumn<QString>("action");
  const QString sum = QStringLiteral("sum(1,1000000,fac(170)/fac(170)+fac(170)/fac(170)+%1)");
  QTest::newRow("explicit, zero") << 0 << sum.arg(1) + "\n" + sum.arg(2) << "FindZeroAction";
  QTest::newRow("parametric, maximum")
      << 1 << "t; " + sum.arg(1) + "\nt; " + sum.arg(2) << "FindMaximumAction";
}

void PlotReadingTest::FindSpendsOneBudgetOverAllCurves() {
  QFETCH(int, kind);
  QFETCH(QString, equations);
  QFETCH(QString, action);
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  if (kind != 0) ChooseKind(kind);
  PlotEquations(equations);
  const std::size_t afterPlot = Messages().size();  // the plot's own note on its work
  RightClick(GraphPixel(1, 0));
  ActionOf(OpenMenu(), action)->trigger();
  CloseMenu();
  QCOMPARE(Messages().size(), afterPlot + 1);
  QCOMPARE(Messages().back().text, QString::fromStdString(SearchWorkSpentText()));
}

QTEST_MAIN(PlotReadingTest)
#include "plot_reading_test.moc"
