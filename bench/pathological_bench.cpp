// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs that once froze the window: each measured as the one command that meets it (the
// calculator's Go!, PLOT, AutoScale, the parse of the equation box), through the core alone, on
// a canvas that keeps nothing. Each is run once per repetition: they take seconds, not
// nanoseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "eval/evaluator.h"
#include "parse/parser.h"
#include "plot/autoscale.h"
#include "plot/canvas.h"
#include "plot/draw_plot.h"
#include "plot/sampling.h"
#include "plot/trace_point.h"
#include "plot/view_state.h"

namespace {

class NullCanvas : public Canvas {
 public:
  void Line(float, float, float, float, Rgb) override { ++lines; }
  void FillBox(float, float, float, float, Rgb) override {}
  Rgb BackgroundColour() const override { return {212, 208, 200}; }
  int Width() const override { return 790; }
  int Height() const override { return 600; }
  long long lines = 0;
};

std::string LongNumberSum(int zeros) {
  std::string text = "sum(1,1000000,0.";
  text.append(static_cast<std::size_t>(zeros), '0');
  text += "1)";
  return text;
}

std::string HeavySummand() {
  std::string text = "sum(1,1000000000000,n";
  for (int i = 1; i < 48; ++i) text += "+n";
  text += ')';
  return text;
}

// Twenty different equations of 99 nodes each: a chain of 49 additions and 50 terms.
std::string TwentyLongEquations() {
  std::string text;
  for (int k = 1; k <= 20; ++k) {
    std::string line = "x";
    for (int i = 1; i < 50; ++i) {
      line += '+';
      line += std::to_string(k * 100 + i);
    }
    text += line;
    text += '\n';
  }
  return text;
}

// A million passes over sixteen quotients of factorials of 170, each factorial 169 products:
// few nodes, but each pass as dear as thousands of ordinary ones.
std::string SixteenFactorialQuotients() {
  std::string text = "sum(1,1000000,";
  for (int i = 0; i < 16; ++i) {
    if (i > 0) text += '+';
    text += "fac(170)/fac(170)";
  }
  text += ')';
  return text;
}

void Calculator(benchmark::State& run, const std::string& line) {
  for (auto _ : run) {
    ExprTree tree;
    ParseExpressions(ParseSource::CalcText, 0, tree, line);
    EvalContext context;
    const EvalResult result = EvaluateNode(tree, CalcSlot, 1, context);
    run.SetLabel(ResultText(result));
  }
}

ExprTree ParsedEquations(const std::string& text, int kind, int& count) {
  ExprTree tree;
  count = ParseExpressions(ParseSource::EqText, kind, tree, text).eqCount;
  return tree;
}

// The trace's evaluations of one command in the window with tracing on: equation 1 at the
// middle position after the plot, within what the plot's run left. (Before the work bounds
// covered it, the parse traced once more before the plot, each with a budget of its own.)
struct TraceOfCommand {
  bool on = false;
  void After(ViewState& state, const ExprTree& tree, RunBudget& run) const {
    if (on) TracePoint(state, tree, 1, TraceMiddlePosition, run);
  }
};

void Plot(benchmark::State& run, const std::string& text, double detail, bool autoScale,
          bool traced = false) {
  const TraceOfCommand trace{traced};
  ViewState state;
  const ExprTree tree = ParsedEquations(text, 0, state.EqCount);
  PlotSettings settings;
  settings.detail = detail;
  for (auto _ : run) {
    NullCanvas canvas;
    // As the commands do: PLOT draws with one run's budget, AutoScale fits and draws within one.
    RunBudget budget;
    if (autoScale) {
      RunBudget fitting = FittingBudget();
      const AutoScaleResult range = ComputeAutoScale(state, settings, tree, fitting);
      if (range.y) settings.yMin = range.y->low, settings.yMax = range.y->high;
      budget = DrawingBudgetAfter(fitting);
    }
    DrawPlot(state, settings, tree, canvas, GraphFrame{}, budget);
    trace.After(state, tree, budget);
    run.counters["lines"] = static_cast<double>(canvas.lines);
    run.SetLabel(budget.exhausted ? "stopped by the work bound" : "complete");
  }
}

void BM_CalculatorLongNumberSum3000(benchmark::State& run) {
  Calculator(run, LongNumberSum(3000));
}
void BM_CalculatorLongNumberSum32000(benchmark::State& run) {
  Calculator(run, LongNumberSum(32000));
}
void BM_CalculatorHeavySummand(benchmark::State& run) {
  Calculator(run, HeavySummand());
}
void BM_PlotLongNumberSum3000(benchmark::State& run) {
  Plot(run, LongNumberSum(3000), 1, false);
}
void BM_PlotHeavySummand(benchmark::State& run) {
  Plot(run, HeavySummand(), 1, false);
}
void BM_AutoScaleHeavySummand(benchmark::State& run) {
  Plot(run, HeavySummand(), 1, true);
}
void BM_PlotHeavySummandTraced(benchmark::State& run) {
  Plot(run, HeavySummand(), 1, false, true);
}
void BM_AutoScaleHeavySummandTraced(benchmark::State& run) {
  Plot(run, HeavySummand(), 1, true, true);
}
void BM_CalculatorSixteenFactorialQuotients(benchmark::State& run) {
  Calculator(run, SixteenFactorialQuotients());
}
void BM_PlotSixteenFactorialQuotients(benchmark::State& run) {
  Plot(run, SixteenFactorialQuotients(), 1, false);
}
void BM_PlotSixteenFactorialQuotientsTraced(benchmark::State& run) {
  Plot(run, SixteenFactorialQuotients(), 1, false, true);
}
void BM_AutoScaleSixteenFactorialQuotients(benchmark::State& run) {
  Plot(run, SixteenFactorialQuotients(), 1, true);
}
void BM_AutoScaleSixteenFactorialQuotientsTraced(benchmark::State& run) {
  Plot(run, SixteenFactorialQuotients(), 1, true, true);
}
// One step of the trace cursor on its own, after the plot.
void BM_TraceStepSixteenFactorialQuotients(benchmark::State& run) {
  ViewState state;
  const ExprTree tree = ParsedEquations(SixteenFactorialQuotients(), 0, state.EqCount);
  state.XMin = -9;
  state.XScale = 0.025;
  for (auto _ : run) TracePoint(state, tree, 1, TraceMiddlePosition);
}
void BM_PlotTwentyLongEquationsDetail1e6(benchmark::State& run) {
  Plot(run, TwentyLongEquations(), 1'000'000, false);
}

// 10,000 repeated pairs "x;x" in the parametric box: 40 KB, every pair after the first a
// duplicate. The box is written once, with the text the parse hands back.
void BM_ParseTenThousandPairs(benchmark::State& run) {
  std::string text;
  for (int i = 0; i < 10'000; ++i) text += "x;x\n";
  for (auto _ : run) {
    ExprTree tree;
    const ParseResult result = ParseExpressions(ParseSource::EqText, 1, tree, text);
    run.counters["pairs"] = result.eqCount / 2;
    run.counters["box bytes"] = static_cast<double>(result.boxText.size());
  }
}

}  // namespace

BENCHMARK(BM_CalculatorLongNumberSum3000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CalculatorLongNumberSum32000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CalculatorHeavySummand)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlotLongNumberSum3000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlotHeavySummand)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoScaleHeavySummand)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlotHeavySummandTraced)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoScaleHeavySummandTraced)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CalculatorSixteenFactorialQuotients)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlotSixteenFactorialQuotients)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlotSixteenFactorialQuotientsTraced)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoScaleSixteenFactorialQuotients)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoScaleSixteenFactorialQuotientsTraced)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_TraceStepSixteenFactorialQuotients)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlotTwentyLongEquationsDetail1e6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ParseTenThousandPairs)->Unit(benchmark::kMillisecond)->Iterations(1);
