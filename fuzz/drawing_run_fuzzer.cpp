// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a whole drawing run. An equation text with random plot settings goes through the
// parser into the plot drawing (axes and curves) and the autoscale, on a canvas that keeps
// nothing but checks every coordinate it is given.
//
// The settings come first: for each of the nine numbers, one byte picks a value from a table
// of the interesting ones (equal ends, reversed ends, huge, tiny, zero, negative) or reads it
// raw from eight more bytes; then the axes, the kind, and the rest is the equation text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plot/autoscale.h"
#include "plot/draw_plot.h"
#include "plot/view_state.h"

namespace {

constexpr double kValues[] = {0,
                              1,
                              -1,
                              9,
                              -9,
                              0.5,
                              12,
                              -12,
                              1e6,
                              -1e6,
                              1e15,
                              -1e15,
                              1e300,
                              -1e300,
                              1e-300,
                              -1e-300,
                              5e-324,
                              1.79769313486231e308,
                              -1.79769313486231e308,
                              1e17,
                              0.025,
                              100,
                              1000,
                              3e5,
                              1e-7,
                              2,
                              3.5,
                              -0.1};

double Setting(FuzzedDataProvider& input) {
  const std::uint8_t pick = input.ConsumeIntegral<std::uint8_t>();
  if (pick < 200) return kValues[pick % std::size(kValues)];
  return input.ConsumeFloatingPoint<double>();  // any double, NaN and infinities aside
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  PlotSettings settings;
  settings.xMin = Setting(input);
  settings.xMax = Setting(input);
  settings.yMin = Setting(input);
  settings.yMax = Setting(input);
  settings.detail = Setting(input);
  settings.parTMin = Setting(input);
  settings.parTMax = Setting(input);
  settings.polTMin = Setting(input);
  settings.polTMax = Setting(input);
  settings.axes = input.ConsumeBool();
  const int kind = input.ConsumeIntegralInRange(0, 2);
  const double ans =
      kAnsValues[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kAnsValues) - 1)];

  static ExprTree* tree = new ExprTree;
  *tree = ExprTree();
  const std::string text = input.ConsumeRemainingBytesAsString();
  const ParseResult result = ParseExpressions(ParseSource::EqText, kind, *tree, text);
  CheckParseOutcome(result, ParseSource::EqText, kind == 1 ? 40 : 20);
  if (!result.ok) return 0;

  ViewState state;
  state.CurEqKind = kind;
  state.EqCount = result.eqCount;
  state.Ans = ans;
  NullCanvas canvas;
  const GraphFrame frame;
  SetPlotRectangle(state, frame);

  // The AutoScale command's two runs, within the fuzz bound (fuzz_support.h) instead of the
  // program's; FittingBudget and DrawingBudgetAfter split it the same way.
  RunBudget fitting;
  fitting.workLeft = kFuzzWorkPerInput / 2;
  const AutoScaleResult scaled = ComputeAutoScale(state, settings, *tree, fitting);
  for (const auto& range : {scaled.x, scaled.y}) {
    if (range) FUZZ_CHECK(std::isfinite(range->low) && range->low < range->high);
  }
  RunBudget drawing;
  drawing.workLeft = kFuzzWorkPerInput / 2 + std::max(fitting.workLeft, 0LL);
  DrawPlot(state, settings, *tree, canvas, frame, drawing);
  return 0;
}
