// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the plot: finding a point on the curves of the find table at the default range, and
// a whole default replot of 20 curves on the window's canvas image with and without the grid
// and the numbers.
//
// FindPoint/<case> runs the whole search of the plot's menu (the nearest curve, the samples,
// the refinement) once per iteration. Replot/<aids>/<threads> draws what DrawGraph draws
// (plot box, grid, axes, numbers, curves, margins) on a CanvasImage in the design's font;
// ReplotAidsRatio runs the two in turn on one thread and reports their ratio.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "parse/parser.h"
#include "plot/curve_features.h"
#include "plot/draw_plot.h"
#include "plot/worker_pool.h"
#include "ui/canvas_image.h"

namespace {

// Text needs a QGuiApplication; nothing is shown, so the offscreen platform does.
void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "plotwise_bench";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process: destroyed among the other statics it would outlive what it
  // needs.
  static QGuiApplication* app = nullptr;
  if (app) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = new QGuiApplication(argc, argv);
}

struct FindCase {
  const char* equations;  // one per line
  CurveFeature feature;
  double nearX, nearY;
};

const FindCase FindCases[] = {
    {"x^2-2", CurveFeature::Zero, 1, 0},
    {"sin(x)", CurveFeature::Zero, 3, 0},
    {"(x-1)^2+2", CurveFeature::Minimum, 0, 2},
    {"sin(x)", CurveFeature::Maximum, 1, 1},
    {"sin(x)\ncos(x)", CurveFeature::Crossing, 1, 0.5},
    {"tan(x)", CurveFeature::Zero, 1.6, 0},
    {"1/x", CurveFeature::Zero, 0.1, 10},
    {"sqrt(-1-x^2)", CurveFeature::Maximum, 0, 0},
};

void FindPoint(benchmark::State& state) {
  const FindCase& c = FindCases[state.range(0)];
  auto tree = std::make_unique<ExprTree>();
  ViewState view;
  const ParseResult parsed = ParseExpressions(ParseSource::EqText, 0, *tree, c.equations);
  view.EqCount = parsed.eqCount;
  bool found = false;
  for (auto _ : state) {
    const FeatureOutcome outcome =
        FindFeatureNear(view, *tree, c.feature, {c.nearX, c.nearY}, -12, 12);
    found = outcome.point.has_value();
    benchmark::DoNotOptimize(outcome);
  }
  state.SetLabel(std::string(c.equations) + (found ? "" : " (none)"));
}
BENCHMARK(FindPoint)->DenseRange(0, std::size(FindCases) - 1)->Unit(benchmark::kMillisecond);

// The 20 curves of the replot benchmark.
constexpr const char* ReplotCurves =
    "x\nx^2\nsin(x)*cos(x)\nx^3-2*x^2+x-1\nsqrt(abs(x))+exp(-x^2)\ntan(x)/(1+x^2)\nx^2-1\n"
    "cos(x)\nsin(2*x)\nx/3+1\nexp(x/5)\nabs(x)-2\nx^3/20\nsqrt(x^2+1)\n1/(1+x^2)\n"
    "sin(x)+cos(2*x)\nx*sin(x)\nlog(abs(x)+1)\ntan(x/4)\n2*x-3";

class WindowReplot {
 public:
  WindowReplot() : tree_(std::make_unique<ExprTree>()) {
    EnsureGuiApplication();
    canvas_ = std::make_unique<CanvasImage>(792, 553, nullptr);
    const ParseResult parsed = ParseExpressions(ParseSource::EqText, 0, *tree_, ReplotCurves);
    state_.EqCount = parsed.eqCount;
  }
  void Draw(bool aids, int threads, const PlotSettings& base = PlotSettings{}) {
    PlotSettings settings = base;
    settings.gridAndNumbers = {aids, aids};
    ViewState state = state_;
    DrawPlot(state, settings, *tree_, *canvas_, GraphFrame{}, threads);
    benchmark::DoNotOptimize(state.CurY);
  }

 private:
  std::unique_ptr<ExprTree> tree_;
  std::unique_ptr<CanvasImage> canvas_;
  ViewState state_;
};

void Replot(benchmark::State& state) {
  WindowReplot replot;
  const bool aids = state.range(0) != 0;
  const int threads = static_cast<int>(state.range(1));
  for (auto _ : state) replot.Draw(aids, threads);
  state.SetLabel(aids ? "grid and numbers" : "plain");
  state.counters["threads"] = WorkerPool::Shared().ThreadsFor(threads);
}
BENCHMARK(Replot)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, kAllCores})
    ->Args({1, kAllCores})
    ->Unit(benchmark::kMillisecond);

// Both replots in turn, so that both see the same machine state.
void ReplotAidsRatio(benchmark::State& state) {
  WindowReplot replot;
  using Clock = std::chrono::steady_clock;
  double plain = 0, aided = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    replot.Draw(false, 1);
    const auto t1 = Clock::now();
    replot.Draw(true, 1);
    const auto t2 = Clock::now();
    plain += std::chrono::duration<double, std::milli>(t1 - t0).count();
    aided += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plain / n;
  state.counters["aids_ms"] = aided / n;
  state.counters["ratio"] = aided / plain;
}
BENCHMARK(ReplotAidsRatio)->Unit(benchmark::kMillisecond);

}  // namespace

// The same 20 curves on 0.01..100 both ways, linear and then on two logarithmic axes, in turn,
// with the grid and the numbers: what the logarithmic mapping and its ticks cost a replot.
void LogReplotRatio(benchmark::State& state) {
  WindowReplot replot;
  const int threads = static_cast<int>(state.range(0));
  PlotSettings linear;
  linear.xMin = linear.yMin = 0.01;
  linear.xMax = linear.yMax = 100;
  PlotSettings log = linear;
  log.logAxes = {true, true};
  using Clock = std::chrono::steady_clock;
  double linearMs = 0, logMs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    replot.Draw(true, threads, linear);
    const auto t1 = Clock::now();
    replot.Draw(true, threads, log);
    const auto t2 = Clock::now();
    linearMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    logMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["linear_ms"] = linearMs / n;
  state.counters["log_ms"] = logMs / n;
  state.counters["ratio"] = logMs / linearMs;
  state.counters["threads"] = WorkerPool::Shared().ThreadsFor(threads);
}
BENCHMARK(LogReplotRatio)->Arg(1)->Arg(kAllCores)->Unit(benchmark::kMillisecond);
