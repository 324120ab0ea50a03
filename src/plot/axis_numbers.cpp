// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers on the axes and the grid; see axis_numbers.h.
#include "plot/axis_numbers.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "plot/log_axis.h"

namespace {

// Room between two numbers side by side, and between a number and what it must not cover.
constexpr double kNumberGapX = 8;
constexpr double kNumberGapY = 4;
constexpr double kClearance = 2;
// Where the numbers stand from their axis: below the tick marks, which reach 4 pixels below
// the x axis and 3 left of the y axis.
constexpr double kBelowXAxis = 6;
constexpr double kLeftOfYAxis = 5;
// More steps than this over one axis cannot be labelled on any plot; such a step is skipped.
constexpr double kMaxSteps = 2000;
// Step counts beyond 2^53 no longer count one by one.
constexpr double kExactCounts = 9007199254740992.0;
constexpr int kMaxLadderClimbs = 64;

// A step of the ladder: mantissa 1, 2 or 5 times ten to `exponent`.
struct LadderStep {
  int mantissa = 1;
  int exponent = 0;

  double Value() const { return ValueOf(1); }
  // k steps, computed so that decimal steps give their exact decimal values where doubles can
  // hold them (3 steps of 0.1 are 0.3, not 0.30000000000000004).
  double ValueOf(double k) const {
    const double units = k * mantissa;
    if (exponent < 0 && exponent >= -22) return units / std::pow(10.0, -exponent);
    return units * std::pow(10.0, exponent);
  }
  // What ValueOf(k) lacks of the exact k steps (up to half a unit in its last place). Where the
  // range spans only a few units in the last place, that is a good part of a step: a step's
  // place on the plot needs it, or the numbers sit at uneven spacings.
  double RestOf(double k) const {
    const double units = k * mantissa, value = ValueOf(k);
    if (exponent < 0 && exponent >= -22) {
      const double divisor = std::pow(10.0, -exponent);
      return std::fma(-value, divisor, units) / divisor;
    }
    if (exponent <= 22) return std::fma(units, std::pow(10.0, exponent), -value);
    return 0;
  }
  LadderStep Next() const {
    if (mantissa == 1) return {2, exponent};
    if (mantissa == 2) return {5, exponent};
    return {1, exponent + 1};
  }
};

// The smallest step of the ladder not below `least` (positive and finite). log10 may be off by
// one next to a power of ten, so the climb starts a decade lower.
LadderStep LadderStepAtLeast(double least) {
  LadderStep step{1, static_cast<int>(std::floor(std::log10(least))) - 1};
  while (step.Value() < least) step = step.Next();
  return step;
}

struct AxisSteps {
  LadderStep step;
  double first = 0, last = 0;  // the step counts of the first and last value in the range
  bool any = false;
};

// The steps of the ladder from `step` on within low..high. The quotient of an end by the step
// may round to either side of a whole number (0.6 / 0.05 is 11.999999999999998), so the counts
// are settled by the step values themselves: a value equal to an end is in.
AxisSteps StepsWithin(LadderStep step, double low, double high) {
  AxisSteps steps{step, std::ceil(low / step.Value()), std::floor(high / step.Value()), false};
  steps.any = std::abs(steps.first) < kExactCounts && std::abs(steps.last) < kExactCounts &&
              steps.last - steps.first < kMaxSteps;
  if (!steps.any) return steps;
  if (step.ValueOf(steps.first - 1) >= low) steps.first -= 1;
  if (step.ValueOf(steps.first) < low) steps.first += 1;
  if (step.ValueOf(steps.last + 1) <= high) steps.last += 1;
  if (step.ValueOf(steps.last) > high) steps.last -= 1;
  steps.any = steps.last >= steps.first;
  return steps;
}

// Calls each(value) for every step value of `steps`, in order.
template <typename Each>
void ForEachStep(const AxisSteps& steps, Each&& each) {
  if (!steps.any) return;
  const auto count = static_cast<int>(steps.last - steps.first);
  for (int i = 0; i <= count; ++i) each(steps.step.ValueOf(steps.first + i));
}

// Calls each(value, rest) likewise, with what the value lacks of the exact step (RestOf).
template <typename Each>
void ForEachStepPlace(const AxisSteps& steps, Each&& each) {
  if (!steps.any) return;
  const auto count = static_cast<int>(steps.last - steps.first);
  for (int i = 0; i <= count; ++i) {
    const double k = steps.first + i;
    each(steps.step.ValueOf(k), steps.step.RestOf(k));
  }
}

// Steps finer than the 15 digits can tell apart would repeat their numbers.
bool TextsDiffer(const AxisSteps& steps) {
  std::string previous;
  bool differ = true, first = true;
  ForEachStep(steps, [&](double v) {
    std::string text = NumberText(v);
    if (!first && text == previous) differ = false;
    previous = std::move(text);
    first = false;
  });
  return differ;
}

struct Box {
  double left, top, right, bottom;
  bool Meets(const Box& o, double margin) const {
    return left - margin < o.right && o.left - margin < right && top - margin < o.bottom &&
           o.top - margin < bottom;
  }
};

Box BoxOf(const PlacedNumber& n, const TextExtent& e) {
  return {n.left, n.top, n.left + e.width, n.top + e.height};
}

// The step for one axis: the smallest of the ladder whose numbers fit between their neighbours.
// `spacingNeeded` gives the pixels that the numbers of a step need between two steps.
template <typename SpacingNeeded>
AxisSteps ChooseSteps(double low, double high, double unitsPerPixel, double minSpacing,
                      SpacingNeeded&& spacingNeeded) {
  const double least = minSpacing * unitsPerPixel;
  if (!(least > 0) || !std::isfinite(least)) return {};
  LadderStep step = LadderStepAtLeast(least);
  for (int climb = 0; climb < kMaxLadderClimbs; ++climb, step = step.Next()) {
    const double value = step.Value();
    if (!std::isfinite(value)) return {};
    const AxisSteps steps = StepsWithin(step, low, high);
    if (!steps.any || !TextsDiffer(steps)) continue;
    if (value / unitsPerPixel >= spacingNeeded(steps)) return steps;
  }
  return {};
}

// The values that get numbers on a logarithmic axis: its ticks for the least spacing that
// `spacingNeeded` (the widest number's room) allows, found by widening the spacing until the
// numbers fit.
template <typename SpacingNeeded>
std::vector<double> LogNumberValues(double from, double to, double pixels, double minSpacing,
                                    SpacingNeeded&& spacingNeeded) {
  double spacing = minSpacing;
  std::vector<double> values = LogTicks(from, to, pixels, spacing);
  for (int widen = 0; widen < 8; ++widen) {
    const double needed = spacingNeeded(values);
    if (needed <= spacing) break;
    spacing = needed;
    values = LogTicks(from, to, pixels, spacing);
  }
  return values;
}

}  // namespace

AxisNumbers PlaceAxisNumbers(const ViewState& state, bool axes, const TextMeasure& measure) {
  AxisNumbers out;
  const double left = state.PlotLeft, right = state.PlotRight;
  const double top = state.PlotTop, bottom = state.PlotBottom;
  const double xLow = std::min(state.XMin, state.XMax), xHigh = std::max(state.XMin, state.XMax);
  const double yLow = std::min(state.YMin, state.YMax), yHigh = std::max(state.YMin, state.YMax);
  // `rest` is what the step value v lacks of the exact step. A step equal to a range end, which
  // lacks as much of its decimal as the end does, stands on the plot's edge. A logarithmic axis
  // places its ticks by their values alone.
  const auto column = [&](double v, double rest = 0) {
    if (state.LogX) return ColumnOf(state, v);
    if (v == state.XMin || v == state.XMax) rest = 0;
    return left + ((v - state.XMin) + rest) / state.XScale;
  };
  const auto row = [&](double v, double rest = 0) {
    if (state.LogY) return RowOf(state, v);
    if (v == state.YMin || v == state.YMax) rest = 0;
    return top + ((v - state.YMax) + rest) / state.YScale;
  };
  const double lineHeight = measure ? measure("0").height : 0;
  const bool withNumbers = lineHeight > 0;

  const AxisSteps xSteps = ChooseSteps(
      xLow, xHigh, std::abs(state.XScale), kMinNumberSpacingX, [&](const AxisSteps& steps) {
        double widest = 0;
        if (withNumbers) {
          ForEachStep(steps,
                      [&](double v) { widest = std::max(widest, measure(NumberText(v)).width); });
        }
        return widest + kNumberGapX;
      });
  const AxisSteps ySteps =
      ChooseSteps(yLow, yHigh, std::abs(state.YScale), kMinNumberSpacingY,
                  [&](const AxisSteps&) { return withNumbers ? lineHeight + kNumberGapY : 0; });
  if (xSteps.any && !state.LogX) out.xStep = xSteps.step.Value();
  if (ySteps.any && !state.LogY) out.yStep = ySteps.step.Value();
  // A logarithmic axis has its numbers at its own ticks (plot/log_axis.h) instead of the steps.
  const std::vector<double> xLog =
      state.LogX ? LogNumberValues(state.XMin, state.XMax, right - left, kMinNumberSpacingX,
                                   [&](const std::vector<double>& values) {
                                     double widest = 0;
                                     for (const double v : values) {
                                       if (withNumbers)
                                         widest = std::max(widest, measure(NumberText(v)).width);
                                     }
                                     return widest + kNumberGapX;
                                   })
                 : std::vector<double>{};
  const std::vector<double> yLog =
      state.LogY ? LogNumberValues(state.YMin, state.YMax, bottom - top, kMinNumberSpacingY,
                                   [&](const std::vector<double>&) {
                                     return withNumbers ? lineHeight + kNumberGapY : 0;
                                   })
                 : std::vector<double>{};
  // Each place of an axis: its value, and what that value lacks of the exact step (0 on a
  // logarithmic axis).
  const auto eachX = [&](auto&& each) {
    if (!state.LogX) return ForEachStepPlace(xSteps, each);
    for (const double v : xLog) each(v, 0.0);
  };
  const auto eachY = [&](auto&& each) {
    if (!state.LogY) return ForEachStepPlace(ySteps, each);
    for (const double v : yLog) each(v, 0.0);
  };
  eachX([&](double v, double rest) { out.gridColumns.push_back(column(v, rest)); });
  eachY([&](double v, double rest) { out.gridRows.push_back(row(v, rest)); });
  if (!withNumbers) return out;

  // Where the axes cross the plot, when they are drawn and in view.
  const double xAxisRow = XAxisRow(state), yAxisColumn = YAxisColumn(state);
  const bool xAxisShown = axes && xAxisRow >= top && xAxisRow <= bottom;
  const bool yAxisShown = axes && yAxisColumn >= left && yAxisColumn <= right;

  std::vector<Box> xBoxes;
  eachX([&](double v, double rest) {
    const std::string text = NumberText(v);
    const TextExtent e = measure(text);
    PlacedNumber n{column(v, rest) - e.width / 2, 0, v, text};
    const double lowest = bottom - kClearance - e.height, highest = top + kClearance;
    n.top = axes ? std::clamp(xAxisRow + kBelowXAxis, highest, lowest) : lowest;
    const Box box = BoxOf(n, e);
    if (box.left < left + kClearance || box.right > right - kClearance) return;
    if (yAxisShown && box.left - kClearance <= yAxisColumn && yAxisColumn <= box.right + kClearance)
      return;
    xBoxes.push_back(box);
    out.xNumbers.push_back(n);
  });

  eachY([&](double v, double rest) {
    const std::string text = NumberText(v);
    const TextExtent e = measure(text);
    PlacedNumber n{0, row(v, rest) - e.height / 2, v, text};
    const double leftmost = left + kClearance, rightmost = right - kClearance - e.width;
    n.left =
        axes ? std::clamp(yAxisColumn - kLeftOfYAxis - e.width, leftmost, rightmost) : leftmost;
    const Box box = BoxOf(n, e);
    if (box.top < top + kClearance || box.bottom > bottom - kClearance) return;
    if (xAxisShown && box.top - kClearance <= xAxisRow && xAxisRow <= box.bottom + kClearance)
      return;
    for (const Box& xBox : xBoxes) {
      if (box.Meets(xBox, kClearance)) return;
    }
    out.yNumbers.push_back(n);
  });
  return out;
}

void DrawGrid(const ViewState& state, const AxisNumbers& numbers, Canvas& canvas, Rgb colour) {
  // Boxes one pixel wide: a canvas fills a box row by row, far faster than it steps a line.
  for (const double x : numbers.gridColumns) {
    const float column = CanvasCoordinate(x);
    canvas.FillBox(column, state.PlotTop, column, state.PlotBottom, colour);
  }
  for (const double y : numbers.gridRows) {
    const float row = CanvasCoordinate(y);
    canvas.FillBox(state.PlotLeft, row, state.PlotRight, row, colour);
  }
}

void DrawAxisNumbers(const AxisNumbers& numbers, Canvas& canvas, Rgb colour) {
  for (const auto* list : {&numbers.xNumbers, &numbers.yNumbers}) {
    for (const PlacedNumber& n : *list)
      canvas.Text(static_cast<float>(n.left), static_cast<float>(n.top), n.text, colour);
  }
}
