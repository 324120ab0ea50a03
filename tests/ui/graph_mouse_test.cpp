// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse over the plot on the real window: the pointer read-out, and the zoom box and
// panning, from the events of Graph to the range fields, the undo record and the picture.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "common/number_text.h"
#include "ui/window_fixture.h"

namespace {

// Where the plot rectangle starts inside Graph.
constexpr int kPlotLeft = 2, kPlotTop = 2;

QStringList RangeTexts(const WindowParts& w) {
  return {w.text[0]->text(), w.text[1]->text(), w.text[2]->text(), w.text[3]->text()};
}

}  // namespace

class GraphMouseTest : public WindowTest {
  Q_OBJECT
 private slots:
  void ReadOutFollowsThePointer_data();
  void ReadOutFollowsThePointer();
  void ReadOutIsFrozenWhileAButtonIsHeld();
  void ReadOutIsUntouchedWhileTracing();
  void ReleaseSetsTheRange_data();
  void ReleaseSetsTheRange();
  void PressSavesTheFieldsForUndo();
  void OutlineFollowsTheDrag();
  void PanMovesThePicture();
  void BoxTooSmallForTheDigitsIsRefused();
  void PointerShapes();

 private:
  // A mouse event on Graph at (mx, my) in its own pixels, with `buttons` held after it.
  void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pos);
  void Move(Qt::MouseButtons buttons, QPointF pos) {
    Mouse(QEvent::MouseMove, Qt::NoButton, buttons, pos);
  }
  void Drag(Qt::MouseButton button, QPointF from, QPointF to);
  void TraceOff() { QTest::mouseClick(W().TraceCheck, Qt::LeftButton); }
};

void GraphMouseTest::Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                           QPointF pos) {
  GraphBox* graph = W().Graph;
  QMouseEvent event(type, pos, graph->mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(graph, &event);
}

void GraphMouseTest::Drag(Qt::MouseButton button, QPointF from, QPointF to) {
  Mouse(QEvent::MouseButtonPress, button, button, from);
  Move(button, (from + to) / 2);
  Move(button, to);
  Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, to);
}

void GraphMouseTest::ReadOutFollowsThePointer_data() {
  QTest::addColumn<QPointF>("pointer");
  QTest::addColumn<QString>("readOut");
  QTest::newRow("plot centre") << QPointF(362, 242) << "Position :   X  :  0    Y  :  0";
  QTest::newRow("left edge column, top row") << QPointF(2, 2) << "Position :   X  : -9    Y  :  6";
  QTest::newRow("right outer border")
      << QPointF(724, 484) << "Position :   X  :  9.05    Y  : -6.05";
  QTest::newRow("a point") << QPointF(182, 362) << "Position :   X  : -4.5    Y  : -3";
}

void GraphMouseTest::ReadOutFollowsThePointer() {
  QFETCH(QPointF, pointer);
  QFETCH(QString, readOut);
  TraceOff();
  Move(Qt::NoButton, pointer);
  QCOMPARE(W().CursorPosition->text(), readOut);
  // The pointer's x is the evaluator's until something else sets it.
  QVERIFY(W().State.CurX.has_value());
  QCOMPARE(*W().State.CurX, PointerToGraph(W().State, pointer.x(), pointer.y()).x);
}

void GraphMouseTest::ReadOutIsFrozenWhileAButtonIsHeld() {
  TraceOff();
  Move(Qt::NoButton, {362, 242});
  const QString centre = W().CursorPosition->text();
  for (Qt::MouseButtons held : {Qt::MouseButtons(Qt::LeftButton), Qt::MouseButtons(Qt::RightButton),
                                Qt::LeftButton | Qt::RightButton}) {
    Move(held, {2, 2});
    QCOMPARE(W().CursorPosition->text(), centre);
    QCOMPARE(*W().State.CurX, -9.0);  // the current point follows all the same
  }
  Move(Qt::NoButton, {2, 2});
  QCOMPARE(W().CursorPosition->text(), QString("Position :   X  : -9    Y  :  6"));
}

void GraphMouseTest::ReadOutIsUntouchedWhileTracing() {
  QVERIFY(W().TraceCheck->isChecked());
  const QString design = W().CursorPosition->text();
  Move(Qt::NoButton, {362, 242});
  QCOMPARE(W().CursorPosition->text(), design);
  QCOMPARE(*W().State.CurX, 0.0);

  // With equations the label is the trace's.
  W().EqText->setPlainText("x");
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  const QString traced = W().CursorPosition->text();
  Move(Qt::NoButton, {2, 2});
  QCOMPARE(W().CursorPosition->text(), traced);
  // Switched off, the next move shows the pointer.
  TraceOff();
  QCOMPARE(W().CursorPosition->text(), traced);
  Move(Qt::NoButton, {2, 2});
  QCOMPARE(W().CursorPosition->text(), QString("Position :   X  : -9    Y  :  6"));
}

void GraphMouseTest::ReleaseSetsTheRange_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QPointF>("from");
  QTest::addColumn<QPointF>("to");
  QTest::addColumn<QStringList>("range");
  QTest::addColumn<bool>("replot");
  const QStringList unchanged = {"-9", "9", "-6", "6"};
  const QPointF a(kPlotLeft + 180, kPlotTop + 120), b(kPlotLeft + 540, kPlotTop + 360);
  QTest::newRow("zoom box") << int(Qt::RightButton) << a << b
                            << QStringList{"-4.5", "4.5", "-3", "3"} << true;
  QTest::newRow("zoom box drawn backwards")
      << int(Qt::RightButton) << b << a << QStringList{"-4.5", "4.5", "-3", "3"} << true;
  QTest::newRow("pan right and up") << int(Qt::LeftButton) << a << a + QPointF(90, -60)
                                    << QStringList{"-11.25", "6.75", "-7.5", "4.5"} << true;
  QTest::newRow("pan along a row")
      << int(Qt::LeftButton) << a << a + QPointF(90, 0) << unchanged << true;
  QTest::newRow("zoom box in one direction")
      << int(Qt::RightButton) << a << a + QPointF(0, 50) << unchanged << true;
  QTest::newRow("middle button") << int(Qt::MiddleButton) << a << b << unchanged << true;
  QTest::newRow("right click in place") << int(Qt::RightButton) << a << a << unchanged << false;
}

void GraphMouseTest::ReleaseSetsTheRange() {
  QFETCH(int, button);
  QFETCH(QPointF, from);
  QFETCH(QPointF, to);
  QFETCH(QStringList, range);
  QFETCH(bool, replot);
  W().EqText->setPlainText("x");
  QSignalSpy plotted(&W().routine, &PlotRoutine::Plotted);
  Drag(static_cast<Qt::MouseButton>(button), from, to);
  QCOMPARE(RangeTexts(W()), range);
  QCOMPARE(plotted.count(), replot ? 1 : 0);
  QVERIFY(!IsShown(W().Rectangle));
  if (!replot) return;
  // PLOT ran: the equation panel closed, the equations parsed, the fields' range drawn.
  QVERIFY(!IsShown(W().EqFrame));
  QCOMPARE(W().State.EqCount, 1);
  QCOMPARE(NumberText(W().State.XMin), range[0].toStdString());
  QCOMPARE(NumberText(W().State.YMax), range[3].toStdString());
}

void GraphMouseTest::PressSavesTheFieldsForUndo() {
  // Whatever the fields hold at the press, also unplotted texts; the Axes check is not saved.
  const QStringList typed = {"-1", "2", "-3", "4", "2"};
  for (int i = 0; i < 5; ++i) W().text[i]->setText(typed[i]);
  W().Axes->setChecked(false);
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {100, 100});
  Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {100, 100});
  const RangeSnapshot& saved = W().Undo.Saved();
  for (int i = 0; i < 5; ++i) QCOMPARE(saved.Texts[static_cast<std::size_t>(i)], typed[i]);
  QVERIFY(saved.Axes);
}

void GraphMouseTest::OutlineFollowsTheDrag() {
  const QRect graph = W().Graph->geometry();  // 32, 30, 725 x 485
  // The zoom box, one pixel at the press, both end pixels inside in every direction.
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {100, 100});
  QVERIFY(IsShown(W().Rectangle));
  QCOMPARE(W().Rectangle->geometry(), QRect(132, 130, 1, 1));
  Move(Qt::RightButton, {150, 120});
  QCOMPARE(W().Rectangle->geometry(), QRect(132, 130, 51, 21));
  Move(Qt::RightButton, {90, 60});
  QCOMPARE(W().Rectangle->geometry(), QRect(122, 90, 11, 41));
  Move(Qt::LeftButton | Qt::RightButton, {300, 300});  // two buttons: nothing follows
  QCOMPARE(W().Rectangle->geometry(), QRect(122, 90, 11, 41));
  Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {100, 100});
  QVERIFY(!IsShown(W().Rectangle));

  // The pan outline: the whole graph, displaced by the pointer, also beyond the window.
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
  QVERIFY(IsShown(W().Rectangle));
  QCOMPARE(W().Rectangle->geometry(), graph);
  Move(Qt::LeftButton, {190, 40});
  QCOMPARE(W().Rectangle->geometry(), graph.translated(90, -60));
  Move(Qt::LeftButton, {-400, 100});
  QCOMPARE(W().Rectangle->geometry(), graph.translated(-500, 0));
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {100, 100});
  QVERIFY(!IsShown(W().Rectangle));

  // Other buttons show nothing.
  Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {100, 100});
  QVERIFY(!IsShown(W().Rectangle));
}

void GraphMouseTest::PanMovesThePicture() {
  // The y axis stands on column 394 for x from -9; a pan of 90 pixels to the right moves it.
  QCOMPARE(Grab().pixel(394, 100), kWhite);
  QCOMPARE(Grab().pixel(484, 100), kBlack);
  Drag(Qt::LeftButton, {200, 200}, {290, 140});
  QCOMPARE(W().text[0]->text(), QString("-11.25"));
  const QImage image = Grab();
  QCOMPARE(image.pixel(484, 100), kWhite);
  QCOMPARE(image.pixel(394, 100), kBlack);
  // and the x axis 60 pixels up, from row 272.
  QCOMPARE(image.pixel(600, 212), kWhite);
  QCOMPARE(image.pixel(600, 272), kBlack);
}

void GraphMouseTest::BoxTooSmallForTheDigitsIsRefused() {
  W().text[0]->setText("1");
  W().text[1]->setText("1.000000000001");
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QSignalSpy plotted(&W().routine, &PlotRoutine::Plotted);
  // Two pixels apart are 2.8E-15 apart: both ends would read "1".
  Drag(Qt::RightButton, {2, 100}, {4, 102});
  QCOMPARE(RangeTexts(W()), (QStringList{"1", "1.000000000001", "-6", "6"}));
  QCOMPARE(plotted.count(), 0);
  QVERIFY(!IsShown(W().Rectangle));
  QVERIFY(Messages().empty());
}

void GraphMouseTest::PointerShapes() {
  QCOMPARE(W().Graph->cursor().shape(), Qt::ArrowCursor);
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {100, 100});
  QCOMPARE(W().Graph->cursor().shape(), Qt::ArrowCursor);
  Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {100, 100});
  QCOMPARE(W().Graph->cursor().shape(), Qt::CrossCursor);
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
  QCOMPARE(W().Graph->cursor().shape(), Qt::ArrowCursor);
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {100, 100});
  QCOMPARE(W().Graph->cursor().shape(), Qt::CrossCursor);
}

QTEST_MAIN(GraphMouseTest)
#include "graph_mouse_test.moc"
