// SPDX-License-Identifier: GPL-3.0-or-later
// The window side of the plot routine: the settings read from the fields when it runs, the
// drawing on the persistent canvas beneath the controls, the panels left as they were, the
// colour index label, the trace controls and the busy pointer.
#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include "ui/busy_pointer.h"
#include "ui/window_fixture.h"
#include "window/main_window.h"

class DrawGraphTest : public WindowTest {
  Q_OBJECT
 private slots:
  void SettingsAreTheFieldTexts();
  void ReversedXRangeHasNoXTicks();
  void AxesUncheckedDrawsNoAxes();
  void CanvasStaysBeneathTheControls();
  void PanelsKeepTheirStackingAndFocus();
  void ColourIndexLabelTakesTheEquations();
  void TraceControlsFollowTheTraceState();
  void BusyPointerIsUpWhileTheCanvasIsDrawn();
  void FreshDrawingIsRepaintedOnTheScreen();

 private:
  void SetRange(const char* x0, const char* x1, const char* y0, const char* y1) {
    W().text[0]->setText(x0);
    W().text[1]->setText(x1);
    W().text[2]->setText(y0);
    W().text[3]->setText(y1);
  }
};

void DrawGraphTest::SettingsAreTheFieldTexts() {
  WindowParts& w = W();
  SetRange("-2", "  2 ", "1E1", "abc");
  w.text[4]->setText("3");
  w.text[8]->setText("0.5");
  w.Axes->setChecked(false);
  const PlotSettings s = w.routine.ReadPlotSettings();
  QCOMPARE(s.xMin, -2.0);
  QCOMPARE(s.xMax, 2.0);
  QCOMPARE(s.yMin, 10.0);
  QCOMPARE(s.yMax, 0.0);  // a text without a leading number reads as 0
  QCOMPARE(s.detail, 3.0);
  QCOMPARE(s.parTMin, -12.0);
  QCOMPARE(s.polTMin, 0.5);
  QCOMPARE(s.polTMax, 12.5663706143592);
  QVERIFY(!s.axes);
  SetRange("-4", "4", "-6", "6");
  w.routine.DrawGraph();
  QCOMPARE(w.State.XMin, -4.0);
  QCOMPARE(w.State.XScale, 8.0 / 720);
}

void DrawGraphTest::ReversedXRangeHasNoXTicks() {
  WindowParts& w = W();
  w.EqFrame->hide();
  SetRange("10", "-10", "-6", "6");
  w.routine.DrawGraph();
  const QImage image = Grab();
  // Mirrored: x = 0 still falls in the middle column, the x axis is drawn, but no tick crosses
  // it anywhere; the y axis keeps its ticks.
  for (int x = 34; x <= 754; ++x) {
    QCOMPARE(image.pixel(x, 272), kWhite);
    if (x >= 391 && x <= 398) continue;  // the y axis and its ticks
    QCOMPARE(image.pixel(x, 270), kBlack);
    QCOMPARE(image.pixel(x, 275), kBlack);
  }
  QCOMPARE(image.pixel(394, 100), kWhite);
  QCOMPARE(image.pixel(391, 232), kWhite);
}

void DrawGraphTest::AxesUncheckedDrawsNoAxes() {
  WindowParts& w = W();
  w.EqFrame->hide();
  w.Axes->setChecked(false);
  w.routine.DrawGraph();
  const QImage image = Grab();
  for (int x = 34; x <= 754; x += 7) QCOMPARE(image.pixel(x, 272), kBlack);
  for (int y = 32; y <= 512; y += 7) QCOMPARE(image.pixel(394, y), kBlack);
}

void DrawGraphTest::CanvasStaysBeneathTheControls() {
  // What was drawn under the open equation panel is there when the panel goes away: the plot
  // box and the red margin left of the frame.
  WindowParts& w = W();
  const QImage withPanel = Grab();
  QCOMPARE(withPanel.pixel(40, 200), qRgb(128, 255, 128));
  QCOMPARE(withPanel.pixel(28, 100), qRgb(128, 255, 128));
  w.EqFrame->hide();
  const QImage image = Grab();
  QCOMPARE(image.pixel(40, 200), kBlack);
  QCOMPARE(image.pixel(28, 100), kRed);
  QCOMPARE(image.pixel(100, 272), kWhite);
  // The canvas itself holds the plot, not the controls.
  QCOMPARE(w.routine.Canvas().Image().pixel(100, 100), kBlack);
  QCOMPARE(w.routine.Canvas().Image().pixel(50, 12), kRed);  // under EqButton
}

void DrawGraphTest::PanelsKeepTheirStackingAndFocus() {
  WindowParts& w = W();
  // The calculator in front of the settings panel, as a press on it would leave them.
  w.PlotSetFrame->show();
  w.CalcFrame->show();
  w.CalcFrame->move(300, 250);
  w.CalcFrame->raise();
  w.EqText->setFocus();
  w.routine.DrawGraph();
  QVERIFY(w.PlotSetFrame->isVisible());
  QVERIFY(w.CalcFrame->isVisible());
  QVERIFY(w.EqFrame->isVisible());
  QWidget* under = w.window.childAt(310, 300);
  QVERIFY(under == w.CalcFrame || w.CalcFrame->isAncestorOf(under));
  QCOMPARE(QApplication::focusWidget(), w.EqText);
}

void DrawGraphTest::ColourIndexLabelTakesTheEquations() {
  WindowParts& w = W();
  w.EqText->setPlainText("x^2\nsin(x)\n3x+1");
  w.routine.DrawGraph();
  QCOMPARE(w.ColrIndLabel->text(), QString("x^2\nsin(x)\n3x+1"));
  QCOMPARE(w.ColrIndLabel->height(), 3 * 13);
  QVERIFY(w.ColrIndLabel->width() > 0);
}

void DrawGraphTest::TraceControlsFollowTheTraceState() {
  WindowParts& w = W();
  const std::initializer_list<QWidget*> traceControls = {w.Trace,      w.TraceScroll, w.TraceNum,
                                                         w.TraceLabel, w.TraceHLine,  w.TraceVLine};
  for (QWidget* c : traceControls) c->show();
  // Tracing off: the plot leaves them alone.
  w.TraceCheck->setChecked(false);
  w.routine.DrawGraph();
  for (QWidget* c : traceControls) QVERIFY(IsShown(c));
  // Tracing on with no equations: the plot hides all six.
  w.TraceCheck->setChecked(true);
  w.routine.DrawGraph();
  for (QWidget* c : traceControls) QVERIFY(!IsShown(c));
  QVERIFY(w.TraceCheck->isVisible());
}

void DrawGraphTest::BusyPointerIsUpWhileTheCanvasIsDrawn() {
  // Without axes this plot differs from the start-up one where the x axis ran.
  W().Axes->setChecked(false);
  struct Seen {
    bool busy;
    bool waitCursor;
    QRgb onTheAxis;
  };
  std::vector<Seen> seen;
  const QImage& canvas = W().routine.Canvas().Image();
  const BusyPointerHook before = SetBusyPointerHook([&](bool busy) {
    const QCursor* cursor = QApplication::overrideCursor();
    seen.push_back({busy, cursor && cursor->shape() == Qt::WaitCursor, canvas.pixel(600, 272)});
  });
  W().routine.DrawGraph();
  SetBusyPointerHook(before);

  QCOMPARE(seen.size(), std::size_t{2});
  QVERIFY(seen[0].busy && seen[0].waitCursor);
  QCOMPARE(seen[0].onTheAxis, kWhite);  // shown before the drawing began
  QVERIFY(!seen[1].busy && seen[1].waitCursor);
  QCOMPARE(seen[1].onTheAxis, kBlack);  // still shown when it was done
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void DrawGraphTest::FreshDrawingIsRepaintedOnTheScreen() {
  // The paint events the window gets after a plot must cover the whole graph frame; a grab
  // would paint afresh and could not tell.
  class PaintWatcher : public QObject {
   public:
    QRegion painted;

   protected:
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  };
  W().EqFrame->hide();
  QApplication::processEvents();
  PaintWatcher watcher;
  Window().installEventFilter(&watcher);
  W().routine.DrawGraph();
  QApplication::processEvents();
  Window().removeEventFilter(&watcher);
  QVERIFY(watcher.painted.contains(W().Graph->geometry()));
}

QTEST_MAIN(DrawGraphTest)
#include "draw_graph_test.moc"
