// SPDX-License-Identifier: GPL-3.0-or-later
// The curve drawing of the three equation kinds.
//
// Every sample becomes a pixel position and is joined to the previous one, the segment drawn
// from the newer point to the older. A sample without a value sets a skip counter to 2, which
// lifts the pen for the segment into that sample and the one out of it; the counter is not
// reset between curves, so a failure at the end of one curve suppresses the first (zero-length)
// segment of the next. Before its loop each curve evaluates its first point once more (twice
// for polar curves) to seed the previous point; the samples come from the shared sampling of a
// run (plot/curve_sampler.h), so autoscale sees the same samples. The samples are placed on
// the sampling threads, but for an explicit curve's x, which is the same for every curve at a
// counter and placed once, as the counters are counted; the canvas calls are made in curve
// order on the calling thread, so the picture is the same whatever the number of threads. A
// run whose work is spent ends its curves early; a sample that went without its value for
// that lifts the pen like any other failure.
#include "plot/curves.h"

#include <cmath>

#include "plot/curve_sampler.h"
#include "plot/sampling.h"

namespace {

// Positions beyond this many pixels from the origin are pulled back to it: far enough that
// the pulled-back end still lies off the plot.
constexpr double kPixelClamp = 20000;

double ClampPixel(double v) {
  return std::abs(v) > kPixelClamp ? std::copysign(kPixelClamp, v) : v;
}

// A result as a plain number: its value, or 0 for a result that has none.
double NumberOf(const SampleValue& result) {
  return result.IsNumber() ? result.value : 0;
}

// A point as the canvas receives it: DrawCanvasLine's coordinates, and false for an end that
// is not a number, which is never joined.
bool ToCanvasPoint(double x, double y, CanvasPoint& point) {
  point = {CanvasCoordinate(x), CanvasCoordinate(y)};
  return !std::isnan(x) && !std::isnan(y);
}

// Draws each curve as its samples arrive, in curve order.
//
// A sample without a value lifts the pen for the segment into it and the one out of it, so a
// segment is drawn exactly when both its ends have a value and a place on the canvas: a curve
// is its runs of such samples, each handed to the canvas in one call. Prepare, on the sampling
// threads, places the samples and finds the runs within its span; the calling thread only
// joins the runs across spans and the seed, and keeps the state of the last sample.
class CurveDrawing : public CurveSink {
 public:
  CurveDrawing(ViewState& state, const PlotSettings& settings, Canvas& canvas)
      : state_(state), settings_(settings), mapping_(state), canvas_(canvas) {}

  // An explicit curve's x on the canvas, the same at a counter for every curve of the run, so
  // worked out once: a float, NaN exactly when the double was.
  void PrepareCounters(std::span<const double> counters, std::span<float> column) const override {
    const ViewState& m = mapping_;
    if (m.CurEqKind != 0) return;
    for (std::size_t i = 0; i < counters.size(); ++i) {
      column[i] = CanvasCoordinate(m.PlotLeft + (counters[i] - m.XMin) / m.XScale);
    }
  }

  // Reads only the run's own copy of the range.
  void Prepare(std::span<CurveSample> samples, std::span<CanvasPoint> points,
               std::span<const float> column, std::size_t seeds) const override {
    const ViewState& m = mapping_;
    // The stretches of samples alike, each told at its first sample, from which the calling
    // thread steps to the next: found as the samples are placed.
    std::size_t start = seeds;
    const auto mark = [&](std::size_t i, bool joined) {
      samples[i].joined = joined;
      if (i > start && joined != samples[start].joined) {
        samples[start].stretch = static_cast<std::uint32_t>(i - start);
        start = i;
      }
    };
    switch (m.CurEqKind) {
      case 0:
        for (std::size_t i = seeds; i < samples.size(); ++i) {
          const CurveSample& sample = samples[i];
          const double y = ClampPixel(m.PlotTop + (sample.first.value - m.YMax) / m.YScale);
          points[i] = {column[i], CanvasCoordinate(y)};
          mark(i, !std::isnan(column[i]) && !std::isnan(y) && sample.first.IsNumber());
        }
        break;
      case 1:
        for (std::size_t i = seeds; i < samples.size(); ++i) {
          const CurveSample& sample = samples[i];
          mark(i, sample.first.IsNumber() && sample.second.IsNumber() &&
                      MapPoint(sample.first.value, sample.second.value, points[i]));
        }
        break;
      default:
        for (std::size_t i = seeds; i < samples.size(); ++i) {
          const CurveSample& sample = samples[i];
          const double r = sample.first.value;
          mark(i, sample.first.IsNumber() &&
                      MapPoint(r * std::cos(sample.counter), r * std::sin(sample.counter),
                               points[i]));
        }
        break;
    }
    if (start < samples.size()) {
      samples[start].stretch = static_cast<std::uint32_t>(samples.size() - start);
    }
  }

  void StartCurve(int curve, std::span<const CurveSample> seeds) override {
    ViewState& s = state_;
    const double left = s.PlotLeft, right = s.PlotRight, top = s.PlotTop, bottom = s.PlotBottom;
    s.CurSlot = CurveSlot(s.CurEqKind, curve);
    double x = 0, y = 0;
    switch (s.CurEqKind) {
      case 0: {
        s.CurX = s.XMin;
        colour_ = s.CurveColours[s.CurSlot - 1];
        const double r = NumberOf(seeds[0].first);
        x = left;
        y = top + (r - s.YMax) * (top - bottom) / (s.YMax - s.YMin);
        break;
      }
      case 1: {
        s.TMin = settings_.parTMin;
        s.TMax = settings_.parTMax;
        s.CurT = s.TMin;
        colour_ = s.CurveColours[curve - 1];
        const double rx = NumberOf(seeds[0].first);
        const double ry = NumberOf(seeds[0].second);
        x = left + (rx - s.XMin) * (right - left) / (s.XMax - s.XMin);
        y = top + (ry - s.YMax) * (top - bottom) / (s.YMax - s.YMin);
        break;
      }
      default: {
        s.TMin = settings_.polTMin;
        s.TMax = settings_.polTMax;
        s.CurT = s.TMin;
        colour_ = s.CurveColours[s.CurSlot - 1];
        const double r1 = NumberOf(seeds[0].first);
        const double r2 = NumberOf(seeds[1].first);
        const double t0 = *s.CurT;
        x = left + (r1 * std::cos(t0) - s.XMin) * (right - left) / (s.XMax - s.XMin);
        y = top + (r2 * std::sin(t0) - s.YMax) * (top - bottom) / (s.YMax - s.YMin);
        break;
      }
    }
    // The seed is not a sample: a failure just before it still lifts the pen out of it.
    previousJoined_ = ToCanvasPoint(x, y, previous_) && !previousFailed_;
  }

  void TakeSamples(std::span<const CurveSample> samples, std::span<CanvasPoint> points) override {
    const std::size_t count = samples.size();
    if (count == 0) return;
    points[0] = previous_;
    // The run being joined, as its first point in `points`; None while the pen is lifted.
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::size_t run = previousJoined_ ? 0 : None;
    for (std::size_t i = 0; i < count; i += samples[i].stretch) {
      if (samples[i].joined) {
        if (run == None) run = i + 1;
      } else {
        DrawRun(points, run, i + 1);
        run = None;
      }
    }
    DrawRun(points, run, count + 1);
    const CurveSample& last = samples.back();
    previous_ = points[count];
    previousJoined_ = last.joined;
    previousFailed_ = Failed(last);
    KeepLastState(samples);
  }

  void EndCurve(double finalCounter) override {
    if (state_.CurEqKind == 0) {
      state_.CurX = finalCounter;
    } else {
      state_.CurT = finalCounter;
    }
  }

 private:
  bool MapPoint(double x, double y, CanvasPoint& point) const {
    const PixelPoint pixel = GraphToPixel(mapping_, x, y);
    return ToCanvasPoint(ClampPixel(pixel.x), ClampPixel(pixel.y), point);
  }

  // points[first] to points[end - 1], when that is a segment or more.
  void DrawRun(std::span<const CanvasPoint> points, std::size_t first, std::size_t end) {
    if (first < end && end - first >= 2)
      canvas_.Polyline(points.subspan(first, end - first), colour_);
  }

  // A sample that lifts the pen: one of its results has no value.
  bool Failed(const CurveSample& sample) const {
    return !sample.first.IsNumber() || (state_.CurEqKind == 1 && !sample.second.IsNumber());
  }

  // The state after the last of `samples`: its counter and position, and the values of the
  // latest samples that had them (a sample without a value keeps the ones before it).
  void KeepLastState(std::span<const CurveSample> samples) {
    ViewState& s = state_;
    const CurveSample& last = samples.back();
    const auto latest = [&](auto has) -> const CurveSample* {
      for (std::size_t i = samples.size(); i-- > 0;) {
        if (has(samples[i])) return &samples[i];
      }
      return nullptr;
    };
    const auto firstIsNumber = [](const CurveSample& sample) { return sample.first.IsNumber(); };
    switch (s.CurEqKind) {
      case 0: {
        s.CurX = last.counter;
        if (const CurveSample* valued = latest(firstIsNumber)) s.CurY = valued->first.value;
        s.PixX = s.PlotLeft + (last.counter - s.XMin) / s.XScale;
        s.PixY = ClampPixel(s.PlotTop + (s.CurY - s.YMax) / s.YScale);
        return;
      }
      case 1: {
        s.CurT = last.counter;
        if (const CurveSample* valued = latest(firstIsNumber)) s.CurX = valued->first.value;
        // y(t) is evaluated even after x(t) failed, but then not used.
        if (const CurveSample* valued = latest([](const CurveSample& sample) {
              return sample.first.IsNumber() && sample.second.IsNumber();
            })) {
          s.CurY = valued->second.value;
        }
        break;
      }
      default:
        s.CurT = last.counter;
        if (const CurveSample* valued = latest(firstIsNumber)) {
          s.CurX = valued->first.value * std::cos(valued->counter);
          s.CurY = valued->first.value * std::sin(valued->counter);
        }
        break;
    }
    const PixelPoint pixel = GraphToPixel(s, s.CurX.value_or(0), s.CurY);
    s.PixX = ClampPixel(pixel.x);
    s.PixY = ClampPixel(pixel.y);
  }

  ViewState& state_;
  const PlotSettings& settings_;
  const ViewState mapping_;  // the range and scales of the run, for Prepare
  Canvas& canvas_;
  Rgb colour_;
  // The pen: the point before the next sample, whether a segment from it would be drawn, and
  // whether the last sample lifted it (which the next curve's seed does not undo).
  CanvasPoint previous_;
  bool previousJoined_ = false;
  bool previousFailed_ = false;
};

}  // namespace

void DrawCurves(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                Canvas& canvas, int threads) {
  RunBudget budget;
  DrawCurves(state, settings, tree, canvas, budget, threads);
}

void DrawCurves(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                Canvas& canvas, RunBudget& budget, int threads) {
  const int kind = state.CurEqKind;
  const int curves = CurveCount(kind, state.EqCount);
  CurveDrawing drawing(state, settings, canvas);
  SampleCurves(state, settings, tree, true, budget, threads, drawing);
  state.CurSlot = CurveSlot(kind, curves + 1);
}
