// The curve drawing of the three equation kinds.
//
// Every sample becomes a pixel position and is joined to the previous one, the segment drawn
// from the newer point to the older. A sample without a value sets a skip counter to 2, which
// lifts the pen for the segment into that sample and the one out of it; the counter is not
// reset between curves, so a failure at the end of one curve suppresses the first (zero-length)
// segment of the next. Before its loop each curve evaluates its first point once more (twice
// for polar curves) to seed the previous point; the loops themselves are the shared sampling
// loops, so autoscale sees the same samples.
#include "plot/curves.h"

#include <cmath>

#include "plot/sampling.h"

namespace {

// Positions beyond this many pixels from the origin are pulled back to it: far enough that
// the pulled-back end still lies off the plot.
constexpr double kPixelClamp = 20000;

double ClampPixel(double v) {
  return std::abs(v) > kPixelClamp ? std::copysign(kPixelClamp, v) : v;
}

// A result as a plain number: its value, or 0 for a result that has none.
double NumberOf(const EvalResult& result) {
  return result.IsNumber() ? result.value : 0;
}

class CurvePen {
 public:
  CurvePen(ViewState& state, Canvas& canvas) : state_(state), canvas_(canvas) {}

  void StartCurve(Rgb colour, double previousX, double previousY) {
    colour_ = colour;
    previousX_ = previousX;
    previousY_ = previousY;
  }

  void LiftForFailure() { skip_ = 2; }
  bool Lifted() const { return skip_ >= 2; }

  // Draws the sample at (PixX, PixY) of the state; explicit curves keep PixX unclamped.
  void DrawSample(bool clampX) {
    state_.PixY = ClampPixel(state_.PixY);
    if (clampX) state_.PixX = ClampPixel(state_.PixX);
    if (skip_ > 0) {
      --skip_;
    } else {
      DrawCanvasLine(canvas_, state_.PixX, state_.PixY, previousX_, previousY_, colour_);
    }
    previousX_ = state_.PixX;
    previousY_ = state_.PixY;
  }

 private:
  ViewState& state_;
  Canvas& canvas_;
  int skip_ = 0;
  Rgb colour_;
  double previousX_ = 0, previousY_ = 0;
};

void DrawExplicitCurve(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                       int slot, CurvePen& pen, RunBudget& budget) {
  const double left = state.PlotLeft, top = state.PlotTop, bottom = state.PlotBottom;
  state.CurX = state.XMin;
  const double r = NumberOf(EvaluateSample(state, tree, slot, budget));
  pen.StartCurve(state.CurveColours[slot - 1], left,
                 top + (r - state.YMax) * (top - bottom) / (state.YMax - state.YMin));

  const double step = SampleStep(state.XScale, settings.detail);
  state.CurX = RunSamplingLoop(state.XMin, state.XMax, step, [&](double x) {
    state.CurX = x;
    const EvalResult result = EvaluateSample(state, tree, slot, budget);
    if (result.IsNumber()) {
      state.CurY = result.value;
    } else {
      pen.LiftForFailure();
    }
    state.PixX = left + (x - state.XMin) / state.XScale;
    state.PixY = top + (state.CurY - state.YMax) / state.YScale;
    pen.DrawSample(false);
    return !budget.exhausted;  // a run whose work is spent ends here
  });
}

void DrawParametricCurve(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                         int slot, Rgb colour, CurvePen& pen, RunBudget& budget) {
  const double left = state.PlotLeft, right = state.PlotRight;
  const double top = state.PlotTop, bottom = state.PlotBottom;
  state.TMin = settings.parTMin;
  state.TMax = settings.parTMax;
  state.CurT = state.TMin;
  const double rx = NumberOf(EvaluateSample(state, tree, slot, budget));
  const double ry = NumberOf(EvaluateSample(state, tree, slot + 1, budget));
  pen.StartCurve(colour, left + (rx - state.XMin) * (right - left) / (state.XMax - state.XMin),
                 top + (ry - state.YMax) * (top - bottom) / (state.YMax - state.YMin));

  const double step = SampleStep(kParametricTStep, settings.detail);
  state.CurT = RunSamplingLoop(state.TMin, state.TMax, step, [&](double t) {
    state.CurT = t;
    const EvalResult x = EvaluateSample(state, tree, slot, budget);
    if (x.IsNumber()) {
      state.CurX = x.value;
    } else {
      pen.LiftForFailure();
    }
    // y(t) is evaluated even after x(t) failed, but then not used.
    const EvalResult y = EvaluateSample(state, tree, slot + 1, budget);
    if (y.IsNumber() && !pen.Lifted()) {
      state.CurY = y.value;
    } else {
      pen.LiftForFailure();
    }
    const PixelPoint pixel = GraphToPixel(state, state.CurX.value_or(0), state.CurY);
    state.PixX = pixel.x;
    state.PixY = pixel.y;
    pen.DrawSample(true);
    return !budget.exhausted;
  });
}

void DrawPolarCurve(ViewState& state, const PlotSettings& settings, const ExprTree& tree, int slot,
                    CurvePen& pen, RunBudget& budget) {
  const double left = state.PlotLeft, right = state.PlotRight;
  const double top = state.PlotTop, bottom = state.PlotBottom;
  state.TMin = settings.polTMin;
  state.TMax = settings.polTMax;
  state.CurT = state.TMin;
  const double r1 = NumberOf(EvaluateSample(state, tree, slot, budget));
  const double r2 = NumberOf(EvaluateSample(state, tree, slot, budget));
  const double t0 = *state.CurT;
  pen.StartCurve(
      state.CurveColours[slot - 1],
      left + (r1 * std::cos(t0) - state.XMin) * (right - left) / (state.XMax - state.XMin),
      top + (r2 * std::sin(t0) - state.YMax) * (top - bottom) / (state.YMax - state.YMin));

  const double step = SampleStep(kPolarTStep, settings.detail);
  state.CurT = RunSamplingLoop(state.TMin, state.TMax, step, [&](double t) {
    state.CurT = t;
    const EvalResult result = EvaluateSample(state, tree, slot, budget);
    if (result.IsNumber()) {
      state.CurX = result.value * std::cos(t);
      state.CurY = result.value * std::sin(t);
    } else {
      pen.LiftForFailure();
    }
    const PixelPoint pixel = GraphToPixel(state, state.CurX.value_or(0), state.CurY);
    state.PixX = pixel.x;
    state.PixY = pixel.y;
    pen.DrawSample(true);
    return !budget.exhausted;
  });
}

}  // namespace

void DrawCurves(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                Canvas& canvas) {
  RunBudget budget;
  DrawCurves(state, settings, tree, canvas, budget);
}

void DrawCurves(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                Canvas& canvas, RunBudget& budget) {
  CurvePen pen(state, canvas);
  const int kind = state.CurEqKind;
  const int curves = CurveCount(kind, state.EqCount);
  for (int curve = 1; curve <= curves; ++curve) {
    const int slot = CurveSlot(kind, curve);
    state.CurSlot = slot;
    switch (kind) {
      case 0:
        DrawExplicitCurve(state, settings, tree, slot, pen, budget);
        break;
      case 1:
        DrawParametricCurve(state, settings, tree, slot, state.CurveColours[curve - 1], pen,
                            budget);
        break;
      case 2:
        DrawPolarCurve(state, settings, tree, slot, pen, budget);
        break;
    }
  }
  state.CurSlot = CurveSlot(kind, curves + 1);
}
