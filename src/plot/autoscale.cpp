// Autoscale: samples every curve with the very loops of the curve drawing (no extra first
// evaluation) and keeps the smallest and largest values among the samples that have one. The
// running values span all curves. y is always offered; x only for parametric and polar curves,
// whose x is a value of the curve rather than the sampled axis. A range is offered only when
// its values are not all equal.
#include "plot/autoscale.h"

#include <cmath>

#include "plot/sampling.h"

namespace {

class RunningRange {
 public:
  void Add(double v) {
    if (!set_) {
      low_ = high_ = v;
      set_ = true;
    } else if (v > high_) {
      high_ = v;
    } else if (v < low_) {
      low_ = v;
    }
  }

  std::optional<AutoScaleRange> Result() const {
    if (!set_ || !(high_ > low_)) return std::nullopt;
    return AutoScaleRange{low_, high_};
  }

 private:
  bool set_ = false;
  double low_ = 0, high_ = 0;
};

}  // namespace

AutoScaleResult ComputeAutoScale(ViewState& state, const PlotSettings& settings,
                                 const ExprTree& tree) {
  RunBudget budget;
  return ComputeAutoScale(state, settings, tree, budget);
}

AutoScaleResult ComputeAutoScale(ViewState& state, const PlotSettings& settings,
                                 const ExprTree& tree, RunBudget& budget) {
  if (state.EqCount == 0) return {};

  state.XMin = settings.xMin;
  state.XMax = settings.xMax;
  const double width = static_cast<double>(state.PlotRight) - static_cast<double>(state.PlotLeft);
  state.XScale = width == 0 ? 0 : (state.XMax - state.XMin) / width;
  const double d = settings.detail;

  RunningRange x, y;
  const int kind = state.CurEqKind;
  const int curves = CurveCount(kind, state.EqCount);
  for (int curve = 1; curve <= curves; ++curve) {
    const int slot = CurveSlot(kind, curve);
    state.CurSlot = slot;
    switch (kind) {
      case 0:
        state.CurX = RunSamplingLoop(
            state.XMin, state.XMax, SampleStep(state.XScale, d), [&](double sampleX) {
              state.CurX = sampleX;
              const EvalResult r = EvaluateSample(state, tree, slot, budget);
              if (!r.IsNumber()) return !budget.exhausted;
              state.CurY = r.value;
              y.Add(r.value);
              return true;
            });
        break;
      case 1:
        state.TMin = settings.parTMin;
        state.TMax = settings.parTMax;
        state.CurT =
            RunSamplingLoop(state.TMin, state.TMax, SampleStep(kParametricTStep, d), [&](double t) {
              state.CurT = t;
              // The coordinates count independently of each other.
              const EvalResult rx = EvaluateSample(state, tree, slot, budget);
              if (rx.IsNumber()) {
                state.CurX = rx.value;
                x.Add(rx.value);
              }
              const EvalResult ry = EvaluateSample(state, tree, slot + 1, budget);
              if (ry.IsNumber()) {
                state.CurY = ry.value;
                y.Add(ry.value);
              }
              return !budget.exhausted;
            });
        break;
      case 2:
        state.TMin = settings.polTMin;
        state.TMax = settings.polTMax;
        state.CurT =
            RunSamplingLoop(state.TMin, state.TMax, SampleStep(kPolarTStep, d), [&](double t) {
              state.CurT = t;
              const EvalResult r = EvaluateSample(state, tree, slot, budget);
              if (!r.IsNumber()) return !budget.exhausted;
              state.CurX = r.value * std::cos(t);
              state.CurY = r.value * std::sin(t);
              x.Add(*state.CurX);
              y.Add(state.CurY);
              return true;
            });
        break;
    }
  }
  state.CurSlot = CurveSlot(kind, curves + 1);

  AutoScaleResult result;
  result.y = y.Result();
  if (kind > 0) result.x = x.Result();
  return result;
}
