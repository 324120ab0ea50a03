// SPDX-License-Identifier: GPL-3.0-or-later
// Autoscale: samples every curve with the very loops of the curve drawing (no extra first
// evaluation) and keeps the smallest and largest values among the samples that have one. The
// running values span all curves. y is always offered; x only for parametric and polar curves,
// whose x is a value of the curve rather than the sampled axis. A range is offered only when
// its values are not all equal. A fit whose work runs out keeps the range of the samples taken
// until then. On a logarithmic axis only the values above 0 count, and an explicit curve on a
// logarithmic x axis is sampled as drawn, evenly in log10(x).
#include "plot/autoscale.h"

#include <cmath>

#include "plot/curve_sampler.h"
#include "plot/sampling.h"

namespace {

class RunningRange {
 public:
  explicit RunningRange(bool positiveOnly) : positiveOnly_(positiveOnly) {}

  void Add(double v) {
    if (positiveOnly_ && !(v > 0)) return;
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
  bool positiveOnly_ = false;
  bool set_ = false;
  double low_ = 0, high_ = 0;
};

}  // namespace

namespace {

// Takes the samples of the run in curve order, as the scan of one thread would.
class AutoScaleScan : public CurveSink {
 public:
  // On a logarithmic axis only the values above 0 count, the ones the axis can show.
  explicit AutoScaleScan(ViewState& state) : x(state.LogX), y(state.LogY), state_(state) {}

  void StartCurve(int curve, std::span<const CurveSample>) override {
    state_.CurSlot = CurveSlot(state_.CurEqKind, curve);
  }

  void TakeSamples(std::span<const CurveSample> samples, std::span<CanvasPoint>) override {
    ViewState& s = state_;
    for (const CurveSample& sample : samples) {
      switch (s.CurEqKind) {
        case 0:
          s.CurX = sample.counter;
          if (!sample.first.IsNumber()) break;
          s.CurY = sample.first.value;
          y.Add(sample.first.value);
          break;
        case 1:
          s.CurT = sample.counter;
          // The coordinates count independently of each other.
          if (sample.first.IsNumber()) {
            s.CurX = sample.first.value;
            x.Add(sample.first.value);
          }
          if (sample.second.IsNumber()) {
            s.CurY = sample.second.value;
            y.Add(sample.second.value);
          }
          break;
        default:
          s.CurT = sample.counter;
          if (!sample.first.IsNumber()) break;
          s.CurX = sample.first.value * std::cos(sample.counter);
          s.CurY = sample.first.value * std::sin(sample.counter);
          x.Add(*s.CurX);
          y.Add(s.CurY);
          break;
      }
    }
  }

  void EndCurve(double finalCounter) override {
    if (state_.CurEqKind == 0) {
      state_.CurX = finalCounter;
    } else {
      state_.CurT = finalCounter;
    }
  }

  RunningRange x, y;

 private:
  ViewState& state_;
};

}  // namespace

AutoScaleResult ComputeAutoScale(ViewState& state, const PlotSettings& settings,
                                 const ExprTree& tree, int threads) {
  RunBudget budget;
  return ComputeAutoScale(state, settings, tree, budget, threads);
}

AutoScaleResult ComputeAutoScale(ViewState& state, const PlotSettings& settings,
                                 const ExprTree& tree, RunBudget& budget, int threads) {
  if (state.EqCount == 0) return {};

  state.XMin = settings.xMin;
  state.XMax = settings.xMax;
  const double width = static_cast<double>(state.PlotRight) - static_cast<double>(state.PlotLeft);
  state.XScale = width == 0 ? 0 : (state.XMax - state.XMin) / width;
  state.LogX = settings.logAxes.x;
  state.LogY = settings.logAxes.y;
  SetLogMapping(state);

  const int kind = state.CurEqKind;
  const int curves = CurveCount(kind, state.EqCount);
  if (curves > 0 && kind == 1) {
    state.TMin = settings.parTMin;
    state.TMax = settings.parTMax;
  } else if (curves > 0 && kind == 2) {
    state.TMin = settings.polTMin;
    state.TMax = settings.polTMax;
  }
  AutoScaleScan scan(state);
  SampleCurves(state, settings, tree, false, budget, threads, scan);
  state.CurSlot = CurveSlot(kind, curves + 1);

  AutoScaleResult result;
  result.y = scan.y.Result();
  if (kind > 0) result.x = scan.x.Result();
  return result;
}
