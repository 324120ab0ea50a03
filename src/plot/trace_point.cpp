// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/trace_point.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "eval/function_cost.h"
#include "plot/canvas.h"
#include "plot/log_axis.h"
#include "plot/sampling.h"

namespace {

std::optional<double> ValueOf(const EvalResult& result) {
  if (!result.IsNumber()) return std::nullopt;
  return result.value;
}

// A missing value goes to 0, and copysign keeps the side when a huge value is cut back: -1e300
// becomes -20000.
double PlacedCoordinate(std::optional<double> v) {
  double placed = v.value_or(0);
  if (std::abs(placed) > TraceClamp) placed = std::copysign(TraceClamp, placed);
  return LeadingNumber(NumberText(placed));
}

// A range with equal ends maps nothing: the cross then goes off the window.
double CrossCoordinate(double v) {
  // NaN has to be caught before the clamp, which would hand it back unchanged because comparisons
  // with NaN are false. 0/0 arrives here as NaN; a nonzero value over 0 is infinite and the clamp
  // handles it.
  if (std::isnan(v)) return -kCanvasCoordinateLimit;
  return SinglePrecision(std::clamp(v, -kCanvasCoordinateLimit, kCanvasCoordinateLimit));
}

}  // namespace

double TraceX(const ViewState& state, int position) {
  if (state.LogX)
    return LogValueAt(position / (static_cast<double>(state.PlotRight) - state.PlotLeft),
                      state.XMin, state.XMax);
  return state.XMin + state.XScale * position;
}

double TraceT(const ViewState& state, int position) {
  // The product is formed first, in double. Grouping position / TraceLastPosition would divide two
  // ints and give 0 for each position below 720.
  return state.TMin + (state.TMax - state.TMin) * position / TraceLastPosition;
}

RunBudget TraceStepBudget() {
  RunBudget budget;
  budget.passesLeft = MaxSummationPasses;
  // Room for the charge of the tree too, so that one evaluation alone has all the work that
  // the calculator gives it.
  budget.workLeft = MaxEvaluationWork + NodesPerSlot * MaxFunctionWork + kSampleWork;
  return budget;
}

TracedPoint TracePoint(ViewState& state, const ExprTree& tree, int equation, int position) {
  RunBudget budget = TraceStepBudget();
  return TracePoint(state, tree, equation, position, budget);
}

TracedPoint TracePoint(ViewState& state, const ExprTree& tree, int equation, int position,
                       RunBudget& budget) {
  const double parameter = state.CurEqKind == 0 ? TraceX(state, position) : TraceT(state, position);
  return TracePointAt(state, tree, equation, parameter, budget);
}

TracedPoint TracePointAt(ViewState& state, const ExprTree& tree, int equation, double parameter,
                         RunBudget& budget) {
  const int slot = CurveSlot(state.CurEqKind, equation);
  switch (state.CurEqKind) {
    case 1: {
      // EvaluateSample gets no parameter argument, only the state, so CurT must be set before
      // either coordinate is evaluated.
      state.CurT = parameter;
      // A braced list is evaluated left to right, so x draws on the budget before y does. When the
      // work runs out between them, x has a value and y has none.
      return {ValueOf(EvaluateSample(state, tree, slot, budget)),
              ValueOf(EvaluateSample(state, tree, slot + 1, budget))};
    }
    case 2: {
      const double t = parameter;
      state.CurT = t;
      const std::optional<double> r = ValueOf(EvaluateSample(state, tree, slot, budget));
      if (!r) return {};
      // A negative r lands on the opposite side of the origin: r = -2 at t = 0 gives (-2, 0).
      return {*r * std::cos(t), *r * std::sin(t)};
    }
    default: {
      const double x = parameter;
      state.CurX = x;
      // x is kept even where y has no value, so on linear axes the cross stays in its column and
      // is drawn at y = 0.
      return {x, ValueOf(EvaluateSample(state, tree, slot, budget))};
    }
  }
}

int TracePositionNear(const ViewState& state, double parameter) {
  const double span =
      state.CurEqKind == 0 ? state.XScale * TraceLastPosition : state.TMax - state.TMin;
  const double start = state.CurEqKind == 0 ? state.XMin : state.TMin;
  const double position = (parameter - start) / span * TraceLastPosition;
  // A span of 0 makes the quotient infinite or NaN, which lround cannot turn into a usable
  // position; the middle is returned instead.
  if (!std::isfinite(position)) return TraceLastPosition / 2;
  // Clamping comes before rounding, so a parameter far outside the range gives an end of the bar
  // and the cast to int cannot overflow.
  return static_cast<int>(std::lround(std::clamp(position, 0.0, double{TraceLastPosition})));
}

PixelPoint TraceCrossCentre(const ViewState& state, const TracedPoint& point) {
  const double x = PlacedCoordinate(point.x);
  const double y = PlacedCoordinate(point.y);
  double cx = state.PlotLeft +
              (x - state.XMin) * (state.PlotRight - state.PlotLeft) / (state.XMax - state.XMin);
  double cy = state.PlotTop +
              (state.YMax - y) * (state.PlotBottom - state.PlotTop) / (state.YMax - state.YMin);
  // On a logarithmic axis, where 0 lies infinitely far off, a coordinate without a value or
  // not above 0 puts the cross on the axis line instead.
  if (state.LogX) {
    // Starts again from point.x, since x was already cut to 20000 and a logarithmic axis may well
    // reach beyond that. CrossCoordinate still bounds the result.
    const double placed = LeadingNumber(NumberText(point.x.value_or(0)));
    cx = placed > 0 ? ColumnOf(state, placed) : YAxisColumn(state);
  }
  if (state.LogY) {
    const double placed = LeadingNumber(NumberText(point.y.value_or(0)));
    cy = placed > 0 ? RowOf(state, placed) : XAxisRow(state);
  }
  return {CrossCoordinate(cx), CrossCoordinate(cy)};
}
