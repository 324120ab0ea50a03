// SPDX-License-Identifier: GPL-3.0-or-later
// RelationsReplot: twenty relations traced and drawn on the default plot (x from -9 to 9, y
// from -6 to 6 over 720 x 480 pixels), as a PLOT with a full relations box draws them: the
// coarse grid, every point of the cells the curves and region edges pass through, marching
// squares and the region's rows, on one thread and on all cores. The relations mix curves,
// shaded regions, a pole and a curve with many branches.
#include <benchmark/benchmark.h>

#include <string>

#include "parse/parser.h"
#include "plot/relation_plot.h"
#include "plot/worker_pool.h"

namespace {

constexpr const char* kRelations =
    "x^2+y^2=4\n"
    "y<sin(x)\n"
    "x^2+y^2<=9\n"
    "x^3+y^3=3*x*y\n"
    "y=x^2-3\n"
    "x*y=1\n"
    "y>x/2\n"
    "sin(x)=cos(y)\n"
    "x^2/16+y^2/4=1\n"
    "y<=abs(x)-2\n"
    "x^2-y^2=1\n"
    "y=tan(x)\n"
    "(x-2)^2+(y-1)^2<1\n"
    "y>=x^3/20\n"
    "sin(x*y)=0.5\n"
    "x=2\n"
    "y=-1\n"
    "x^2+y^2>25\n"
    "y<exp(x/5)-3\n"
    "1/(x-y)=0\n";

class NullCanvas : public Canvas {
 public:
  void Line(float, float, float, float, Rgb) override {}
  void FillBox(float, float, float, float, Rgb) override {}
  void BlendSpans(std::span<const CanvasSpan>, Rgb, std::uint8_t) override {}
  Rgb BackgroundColour() const override { return {}; }
  int Width() const override { return 790; }
  int Height() const override { return 600; }
};

void RelationsReplot(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  Relations relations;
  const ParseResult parsed = ParseExpressions(ParseSource::RelText, 0, relations.tree, kRelations);
  if (!parsed.ok || parsed.eqCount != 20) {
    state.SkipWithError("the relations did not parse");
    return;
  }
  relations.ops = parsed.relationOps;
  const ViewState view;
  NullCanvas canvas;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawRelations(view, relations, canvas, threads));
  }
  state.counters["threads"] = WorkerPool::Shared().ThreadsFor(threads);
  state.counters["relations"] = 20;
}

}  // namespace

// 0 is every core.
BENCHMARK(RelationsReplot)->Arg(1)->Arg(kAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
