// SPDX-License-Identifier: GPL-3.0-or-later
// A parameter's slider step: the new value written into its slot, then the whole picture drawn
// again on the window's canvas (plot box, axes, 20 curves that all read the parameter) with the
// trees as they are, as ParameterPanel's value change runs it. No parse: the trees read the
// slot. At the default level of detail (1) and at 10, on all cores and on one.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "parse/parser.h"
#include "plot/draw_plot.h"
#include "plot/worker_pool.h"
#include "ui/canvas_image.h"

namespace {

void EnsureOffscreenApplication() {
  static int argc = 1;
  static char name[] = "plotwise_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = nullptr;  // kept to the end of the process
  if (app) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = new QGuiApplication(argc, argv);
}

// The 20 curves of the replot benchmark, each reading the parameter a.
constexpr const char* ParameterCurves =
    "a*x\nx^2-a\nsin(a*x)*cos(x)\nx^3-2*x^2+a*x-1\nsqrt(abs(x))+exp(-a*x^2)\ntan(x)/(a+x^2)\n"
    "x^2-a/2\ncos(a*x)\nsin(2*x+a)\nx/3+a\nexp(x/(5*a))\nabs(x)-2*a\nx^3/(20*a)\nsqrt(x^2+a)\n"
    "1/(a+x^2)\nsin(x)+cos(2*a*x)\na*x*sin(x)\nlog(abs(x)+a)\ntan(x/(4*a))\n2*x-3*a";

void ParameterFrame(benchmark::State& state) {
  EnsureOffscreenApplication();
  const double detail = static_cast<double>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  auto tree = std::make_unique<ExprTree>();
  CanvasImage canvas(792, 553, nullptr);
  ViewState view;
  view.Named.Add("a", 1);
  const ParseResult parsed =
      ParseExpressions(ParseSource::EqText, 0, *tree, ParameterCurves, &view.Named);
  view.EqCount = parsed.eqCount;
  PlotSettings settings;
  settings.detail = detail;
  // A slider over 0.5..2 by 0.01, stepped back and forth.
  int step = 0, direction = 1;
  for (auto _ : state) {
    step += direction;
    if (step == 150 || step == 0) direction = -direction;
    view.Named.values[0] = 0.5 + step * 0.01;
    ViewState drawn = view;
    DrawPlot(drawn, settings, *tree, canvas, GraphFrame{}, threads);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
  state.SetLabel(detail == 1 ? "detail 1" : "detail 10");
  state.counters["curves"] = parsed.eqCount;
  state.counters["threads"] = WorkerPool::Shared().ThreadsFor(threads);
}
BENCHMARK(ParameterFrame)
    ->Args({1, kAllCores})
    ->Args({10, kAllCores})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
