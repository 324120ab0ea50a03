// The curve drawing of the three equation kinds.
//
// Every sample becomes a pixel position and is joined to the previous one, the segment drawn
// from the newer point to the older. A sample without a value sets a skip counter to 2, which
// lifts the pen for the segment into that sample and the one out of it; the counter is not
// reset between curves, so a failure at the end of one curve suppresses the first (zero-length)
// segment of the next. Before its loop each curve evaluates its first point once more (twice
// for polar curves) to seed the previous point; the samples come from the shared sampling of a
// run (plot/curve_sampler.h), so autoscale sees the same samples, and the drawing itself runs
// in curve order on the calling thread whatever the number of threads that sampled. A run
// whose work is spent ends its curves early; a sample that went without its value for that
// lifts the pen like any other failure.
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

// A point as the canvas receives it, converted once: DrawCanvasLine's coordinates and its
// test for an end that is not a number.
struct CanvasPoint {
  float x = 0, y = 0;
  bool drawable = false;
};

CanvasPoint ToCanvasPoint(double x, double y) {
  return {CanvasCoordinate(x), CanvasCoordinate(y), !std::isnan(x) && !std::isnan(y)};
}

class CurvePen {
 public:
  CurvePen(ViewState& state, Canvas& canvas) : state_(state), canvas_(canvas) {}

  void StartCurve(Rgb colour, double previousX, double previousY) {
    colour_ = colour;
    previous_ = ToCanvasPoint(previousX, previousY);
  }

  void LiftForFailure() { skip_ = 2; }
  bool Lifted() const { return skip_ >= 2; }

  // Draws the sample at (PixX, PixY) of the state; explicit curves keep PixX unclamped.
  void DrawSample(bool clampX) {
    state_.PixY = ClampPixel(state_.PixY);
    if (clampX) state_.PixX = ClampPixel(state_.PixX);
    DrawPoint(ToCanvasPoint(state_.PixX, state_.PixY));
  }

  // Draws samples already clamped and converted, as DrawPoint one after the other would, for
  // as long as pointAt(i, point) gives one (i from 0 to at most count - 1); returns how many
  // it drew. The pen is held in locals, which the canvas calls cannot change.
  template <typename PointAt>
  std::size_t DrawPoints(std::size_t count, PointAt pointAt) {
    Canvas& canvas = canvas_;
    const Rgb colour = colour_;
    int skip = skip_;
    CanvasPoint previous = previous_;
    std::size_t i = 0;
    CanvasPoint point;
    for (; i < count && pointAt(i, point); ++i) {
      if (skip > 0) {
        --skip;
      } else if (point.drawable && previous.drawable) {
        canvas.Line(point.x, point.y, previous.x, previous.y, colour);
      }
      previous = point;
    }
    skip_ = skip;
    previous_ = previous;
    return i;
  }

  // Draws a sample already clamped and converted; the segment runs from it to the previous.
  void DrawPoint(const CanvasPoint& point) {
    if (skip_ > 0) {
      --skip_;
    } else if (point.drawable && previous_.drawable) {
      canvas_.Line(point.x, point.y, previous_.x, previous_.y, colour_);
    }
    previous_ = point;
  }

 private:
  ViewState& state_;
  Canvas& canvas_;
  int skip_ = 0;
  Rgb colour_;
  CanvasPoint previous_;
};

// Draws each curve as its samples arrive, in curve order.
class CurveDrawing : public CurveSink {
 public:
  CurveDrawing(ViewState& state, const PlotSettings& settings, Canvas& canvas)
      : state_(state), settings_(settings), mapping_(state), pen_(state, canvas) {}

  // The position of every sample whose results all have a value; the others depend on the
  // samples before them and are placed when drawn. Reads only the run's own copy of the range.
  void Prepare(std::span<CurveSample> samples) const override {
    const ViewState& m = mapping_;
    switch (m.CurEqKind) {
      case 0:
        // Without a branch, so that the divisions of neighbouring samples overlap: a sample
        // without a value gets a position too, which its drawing never reads.
        for (CurveSample& sample : samples) {
          sample.mapped = sample.first.IsNumber();
          sample.pixX = m.PlotLeft + (sample.counter - m.XMin) / m.XScale;
          sample.pixY = ClampPixel(m.PlotTop + (sample.first.value - m.YMax) / m.YScale);
          Convert(sample);
        }
        break;
      case 1:
        for (CurveSample& sample : samples) {
          sample.mapped = sample.first.IsNumber() && sample.second.IsNumber();
          if (!sample.mapped) continue;
          MapPoint(sample, sample.first.value, sample.second.value);
        }
        break;
      default:
        for (CurveSample& sample : samples) {
          sample.mapped = sample.first.IsNumber();
          if (!sample.mapped) continue;
          const double r = sample.first.value;
          MapPoint(sample, r * std::cos(sample.counter), r * std::sin(sample.counter));
        }
        break;
    }
  }

  void StartCurve(int curve, std::span<const CurveSample> seeds) override {
    ViewState& s = state_;
    const double left = s.PlotLeft, right = s.PlotRight, top = s.PlotTop, bottom = s.PlotBottom;
    s.CurSlot = CurveSlot(s.CurEqKind, curve);
    switch (s.CurEqKind) {
      case 0: {
        s.CurX = s.XMin;
        const double r = NumberOf(seeds[0].first);
        pen_.StartCurve(s.CurveColours[s.CurSlot - 1], left,
                        top + (r - s.YMax) * (top - bottom) / (s.YMax - s.YMin));
        break;
      }
      case 1: {
        s.TMin = settings_.parTMin;
        s.TMax = settings_.parTMax;
        s.CurT = s.TMin;
        const double rx = NumberOf(seeds[0].first);
        const double ry = NumberOf(seeds[0].second);
        pen_.StartCurve(s.CurveColours[curve - 1],
                        left + (rx - s.XMin) * (right - left) / (s.XMax - s.XMin),
                        top + (ry - s.YMax) * (top - bottom) / (s.YMax - s.YMin));
        break;
      }
      default: {
        s.TMin = settings_.polTMin;
        s.TMax = settings_.polTMax;
        s.CurT = s.TMin;
        const double r1 = NumberOf(seeds[0].first);
        const double r2 = NumberOf(seeds[1].first);
        const double t0 = *s.CurT;
        pen_.StartCurve(s.CurveColours[s.CurSlot - 1],
                        left + (r1 * std::cos(t0) - s.XMin) * (right - left) / (s.XMax - s.XMin),
                        top + (r2 * std::sin(t0) - s.YMax) * (top - bottom) / (s.YMax - s.YMin));
        break;
      }
    }
  }

  void TakeSamples(std::span<const CurveSample> samples) override {
    const int kind = state_.CurEqKind;
    std::size_t i = 0;
    while (i < samples.size()) {
      // A run of samples placed by Prepare. Only the canvas sees their points, and nothing
      // reads the state before the run ends, so the state takes the last sample's values only.
      const CurveSample* const run = samples.data() + i;
      const std::size_t drawn =
          pen_.DrawPoints(samples.size() - i, [run](std::size_t j, CanvasPoint& point) {
            if (!run[j].mapped) return false;
            point = PointOf(run[j]);
            return true;
          });
      if (drawn > 0) {
        const std::size_t end = i + drawn;
        const CurveSample& last = samples[end - 1];
        if (kind == 0) {
          state_.CurX = last.counter;
          state_.CurY = last.first.value;
          state_.PixX = last.pixX;
          state_.PixY = last.pixY;
        } else {
          state_.CurT = last.counter;
          DrawnMapped(last);
        }
        i = end;
        continue;
      }
      // One that depends on the samples before it.
      switch (kind) {
        case 0:
          DrawExplicitSample(samples[i]);
          break;
        case 1:
          DrawParametricSample(samples[i]);
          break;
        default:
          DrawPolarSample(samples[i]);
          break;
      }
      ++i;
    }
  }

  void EndCurve(double finalCounter) override {
    if (state_.CurEqKind == 0) {
      state_.CurX = finalCounter;
    } else {
      state_.CurT = finalCounter;
    }
  }

 private:
  void MapPoint(CurveSample& sample, double x, double y) const {
    const PixelPoint pixel = GraphToPixel(mapping_, x, y);
    sample.graphX = x;
    sample.graphY = y;
    sample.pixX = ClampPixel(pixel.x);
    sample.pixY = ClampPixel(pixel.y);
    Convert(sample);
  }

  static void Convert(CurveSample& sample) {
    const CanvasPoint point = ToCanvasPoint(sample.pixX, sample.pixY);
    sample.canvasX = point.x;
    sample.canvasY = point.y;
    sample.drawable = point.drawable;
  }

  static CanvasPoint PointOf(const CurveSample& sample) {
    return {sample.canvasX, sample.canvasY, sample.drawable};
  }

  void DrawExplicitSample(const CurveSample& sample) {
    ViewState& s = state_;
    const double x = sample.counter;
    s.CurX = x;
    if (sample.first.IsNumber()) {
      s.CurY = sample.first.value;
    } else {
      pen_.LiftForFailure();
    }
    s.PixX = s.PlotLeft + (x - s.XMin) / s.XScale;
    s.PixY = s.PlotTop + (s.CurY - s.YMax) / s.YScale;
    pen_.DrawSample(false);
  }

  void DrawParametricSample(const CurveSample& sample) {
    ViewState& s = state_;
    s.CurT = sample.counter;
    if (sample.first.IsNumber()) {
      s.CurX = sample.first.value;
    } else {
      pen_.LiftForFailure();
    }
    // y(t) is evaluated even after x(t) failed, but then not used.
    if (sample.second.IsNumber() && !pen_.Lifted()) {
      s.CurY = sample.second.value;
    } else {
      pen_.LiftForFailure();
    }
    const PixelPoint pixel = GraphToPixel(s, s.CurX.value_or(0), s.CurY);
    s.PixX = pixel.x;
    s.PixY = pixel.y;
    pen_.DrawSample(true);
  }

  void DrawPolarSample(const CurveSample& sample) {
    ViewState& s = state_;
    const double t = sample.counter;
    s.CurT = t;
    if (sample.first.IsNumber()) {
      s.CurX = sample.first.value * std::cos(t);
      s.CurY = sample.first.value * std::sin(t);
    } else {
      pen_.LiftForFailure();
    }
    const PixelPoint pixel = GraphToPixel(s, s.CurX.value_or(0), s.CurY);
    s.PixX = pixel.x;
    s.PixY = pixel.y;
    pen_.DrawSample(true);
  }

  // The state after a parametric or polar sample placed by Prepare.
  void DrawnMapped(const CurveSample& sample) {
    state_.CurX = sample.graphX;
    state_.CurY = sample.graphY;
    state_.PixX = sample.pixX;
    state_.PixY = sample.pixY;
  }

  ViewState& state_;
  const PlotSettings& settings_;
  const ViewState mapping_;  // the range and scales of the run, for Prepare
  CurvePen pen_;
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
