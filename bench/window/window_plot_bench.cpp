// SPDX-License-Identifier: GPL-3.0-or-later
// The PLOT a user sees: the whole window on the offscreen platform, the 20 curves of the replot
// benchmark in its equation box and the level of detail in its field, and the time from the
// key that presses PLOT (Space on the focused button) to the end of the window's next paint,
// so that nothing between the replot and the screen stays hidden: the parse when it is needed,
// the plot box and axes, the curves on the canvas image, and the copy of the image under the
// controls. Counters: `ms` (key to frame), `cpu_per_wall` (processor time of the whole process
// over that wall time), `threads` (what the pool gives a PLOT) and `frames` (paints per PLOT,
// which must be 1 or more for the time to mean anything).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <ctime>
#include <memory>

#include "plot/worker_pool.h"
#include "ui/text_field.h"
#include "window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when each paint of the window ends.
class TimedWindow : public GraphWindow {
 public:
  Clock::time_point lastPaint{};
  long long paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    GraphWindow::paintEvent(event);
    lastPaint = Clock::now();
    ++paints;
  }
};

const char* const Equations =
    "x\nx^2\nsin(x)*cos(x)\nx^3-2*x^2+x-1\nsqrt(abs(x))+exp(-x^2)\ntan(x)/(1+x^2)\nx^2-1\n"
    "cos(x)\nsin(2*x)\nx/3+1\nexp(x/5)\nabs(x)-2\nx^3/20\nsqrt(x^2+1)\n1/(1+x^2)\n"
    "sin(x)+cos(2*x)\nx*sin(x)\nlog(abs(x)+1)\ntan(x/4)\n2*x-3";

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

QApplication& Application() {
  static int argc = 1;
  static char name[] = "window_plot_bench";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process, as the window tests keep theirs.
  static QApplication* app = nullptr;
  if (!app) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(argc, argv);
  }
  return *app;
}

// Opens the equation panel, where PLOT stands (a PLOT closes it), and lets the window settle.
void OpenEquations(QPushButton& eqButton, QWidget& eqFrame) {
  if (!eqFrame.isVisible()) eqButton.click();
  QApplication::processEvents();
}

// Presses PLOT by its key and waits for the frame that follows; the time to that frame. The
// click, and so the whole drawing, happens within the key's release; the paint comes after.
double PlotByKey(TimedWindow& window, QPushButton& plot) {
  const Clock::time_point start = Clock::now();
  plot.setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(&plot, &press);
  QApplication::sendEvent(&plot, &release);
  // The frame after the drawing: the first paint once the click has returned (a paint within
  // the click, of the closing panel, comes before the curves are on the canvas).
  const Clock::time_point clicked = Clock::now();
  const long long paintsAtClick = window.paints;
  while (window.paints == paintsAtClick && Clock::now() - clicked < std::chrono::seconds(2)) {
    QApplication::processEvents(QEventLoop::AllEvents);
  }
  const Clock::time_point end = window.paints > paintsAtClick ? window.lastPaint : clicked;
  return std::chrono::duration<double>(end - start).count();
}

void WindowPlot(benchmark::State& state, const char* detail) {
  Application();
  TimedWindow window;
  window.show();
  QApplication::processEvents();
  auto* eqText = window.findChild<QPlainTextEdit*>("EqText");
  auto* detailField = window.findChild<TextField*>("text(4)");
  auto* plot = window.findChild<QPushButton*>("PlotButton");
  auto* eqButton = window.findChild<QPushButton*>("EqButton");
  auto* eqFrame = window.findChild<QWidget*>("EqFrame");
  if (!eqText || !detailField || !plot || !eqButton || !eqFrame) {
    state.SkipWithError("the window's controls were not found");
    return;
  }
  OpenEquations(*eqButton, *eqFrame);
  eqText->setPlainText(Equations);
  detailField->setText(detail);
  PlotByKey(window, *plot);  // parses; the timed ones only draw
  long long paints = 0;
  double wall = 0, processor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpenEquations(*eqButton, *eqFrame);
    if (eqFrame->isHidden()) {
      state.SkipWithError("the equation panel did not open");
      return;
    }
    const long long paintsBefore = window.paints;
    state.ResumeTiming();
    const double cpuStart = ProcessSeconds();
    const double seconds = PlotByKey(window, *plot);
    processor += ProcessSeconds() - cpuStart;
    wall += seconds;
    state.SetIterationTime(seconds);
    paints += window.paints - paintsBefore;
    if (!eqFrame->isHidden()) {
      state.SkipWithError("PLOT did not run");
      return;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms"] = wall / n * 1e3;
  state.counters["cpu_per_wall"] = processor / wall;
  state.counters["threads"] = WorkerPool::Shared().ThreadsFor(kAllCores);
  state.counters["frames"] = static_cast<double>(paints) / n;
}

const bool registered = [] {
  benchmark::RegisterBenchmark("WindowPlot/detail:100",
                               [](benchmark::State& s) { WindowPlot(s, "100"); })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime();
  benchmark::RegisterBenchmark("WindowPlot/detail:1",
                               [](benchmark::State& s) { WindowPlot(s, "1"); })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime();
  return true;
}();

}  // namespace
