// SPDX-License-Identifier: GPL-3.0-or-later
// Where the curve drawing puts each sample: the lines drawn must be, bit for bit, those of the
// plain rule worked out here sample by sample from the run's samples, whatever the drawing
// shares between curves or between samples to get there.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "parse/tree_builder.h"
#include "plot/curve_sampler.h"
#include "plot/draw_plot.h"
#include "plot/sampling.h"
#include "plot/worker_pool.h"
#include "recording_canvas.h"

namespace {

struct Scene {
  const char* name;
  int kind;
  std::vector<std::string> equations;
  double detail = 1;
  double yMin = -6, yMax = 6;
  double xMin = -9, xMax = 9;
  long long work = kMaxWorkPerRun;
};

// Failures, ends far off the plot both ways, huge values and ranges, infinite results, runs over
// several rounds of samples, summation curves, and a run whose work runs out part way through.
const Scene Scenes[] = {
    {"explicit", 0, {"x", "1/x", "sqrt(x)", "tan(x)", "10^300", "-10^300", "log(x)", "x^2"}},
    {"explicit, far off the plot", 0, {"tan(x)", "x", "-x", "1/x"}, 2, -0.01, 0.01},
    {"explicit, huge range", 0, {"x", "x^2", "sqrt(x)", "-x^3"}, 1, -1e300, 1e300, -1e150, 1e150},
    {"explicit, tiny range", 0, {"x", "sin(x)", "1/x"}, 1, -1e-12, 1e-12, -1e-12, 1e-12},
    {"explicit, many rounds", 0, {"sin(x)*cos(x)", "1/(x-1)", "sqrt(abs(x))", "x"}, 50},
    {"explicit, summations", 0, {"x", "sum(1,3,x^n)", "1/x", "sum(1,2,n/x)"}, 3},
    {"explicit, work spent", 0, {"x", "tan(x)", "1/x"}, 20, -6, 6, -9, 9, 14'402 * 5 + 7'001 * 7},
    {"parametric", 1, {"cos(t)", "sin(t)", "sqrt(-t)", "t", "1/t", "10^300*t", "t", "tan(t)"}, 3},
    {"parametric, summations", 1, {"sum(1,2,t)", "1/t", "t", "sum(1,3,n*t)"}, 2},
    {"polar", 2, {"1", "t/4", "1/sin(t)", "log(t)", "10^300*t", "sqrt(t-6)"}, 5},
    {"polar, far off the plot", 2, {"1/cos(t)", "t"}, 5, -0.01, 0.01},
};

// Every curve's seeds and samples, in the order the drawing takes them.
struct CurveSamples {
  std::vector<CurveSample> seeds, samples;
};

class Recorder : public CurveSink {
 public:
  void StartCurve(int, std::span<const CurveSample> seeds) override {
    curves.push_back({{seeds.begin(), seeds.end()}, {}});
  }
  void TakeSamples(std::span<const CurveSample> samples, std::span<CanvasPoint>) override {
    curves.back().samples.insert(curves.back().samples.end(), samples.begin(), samples.end());
  }
  void EndCurve(double) override {}

  std::vector<CurveSamples> curves;
};

double Clamped(double v) {
  return std::abs(v) > 20000 ? std::copysign(20000.0, v) : v;
}

double NumberOf(const SampleValue& value) {
  return value.IsNumber() ? value.value : 0;
}

struct Placed {
  CanvasPoint point;
  bool joined = false;  // has a value and a place on the canvas
};

Placed Place(double x, double y) {
  return {{CanvasCoordinate(x), CanvasCoordinate(y)}, !std::isnan(x) && !std::isnan(y)};
}

Placed PlaceGraphPoint(const ViewState& s, double x, double y) {
  const PixelPoint pixel = GraphToPixel(s, x, y);
  return Place(Clamped(pixel.x), Clamped(pixel.y));
}

// The seed as the previous point of the curve's first sample.
Placed PlaceSeed(const ViewState& s, const PlotSettings& settings, const CurveSamples& curve) {
  const double left = s.PlotLeft, right = s.PlotRight, top = s.PlotTop, bottom = s.PlotBottom;
  const auto graphX = [&](double x) {
    return left + (x - s.XMin) * (right - left) / (s.XMax - s.XMin);
  };
  const auto graphY = [&](double y) {
    return top + (y - s.YMax) * (top - bottom) / (s.YMax - s.YMin);
  };
  switch (s.CurEqKind) {
    case 0:
      return Place(left, graphY(NumberOf(curve.seeds[0].first)));
    case 1:
      return Place(graphX(NumberOf(curve.seeds[0].first)), graphY(NumberOf(curve.seeds[0].second)));
    default: {
      const double t0 = settings.polTMin;
      return Place(graphX(NumberOf(curve.seeds[0].first) * std::cos(t0)),
                   graphY(NumberOf(curve.seeds[1].first) * std::sin(t0)));
    }
  }
}

Placed PlaceSample(const ViewState& s, const CurveSample& sample) {
  switch (s.CurEqKind) {
    case 0: {
      Placed placed = Place(s.PlotLeft + (sample.counter - s.XMin) / s.XScale,
                            Clamped(s.PlotTop + (sample.first.value - s.YMax) / s.YScale));
      placed.joined = placed.joined && sample.first.IsNumber();
      return placed;
    }
    case 1:
      if (!sample.first.IsNumber() || !sample.second.IsNumber()) return {};
      return PlaceGraphPoint(s, sample.first.value, sample.second.value);
    default: {
      if (!sample.first.IsNumber()) return {};
      const double r = sample.first.value;
      return PlaceGraphPoint(s, r * std::cos(sample.counter), r * std::sin(sample.counter));
    }
  }
}

// The segments of the samples, each from the newer point to the older, drawn when both ends are
// joined; a failure lifts the pen out of the next curve's seed too.
std::vector<RecordedShape> PlainLines(const ViewState& s, const PlotSettings& settings,
                                      const std::vector<CurveSamples>& curves) {
  std::vector<RecordedShape> lines;
  bool failed = false;
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const Rgb colour = s.CurveColours[c];
    Placed previous = PlaceSeed(s, settings, curves[c]);
    previous.joined = previous.joined && !failed;
    for (const CurveSample& sample : curves[c].samples) {
      const Placed placed = PlaceSample(s, sample);
      if (placed.joined && previous.joined) {
        lines.push_back(
            {placed.point.x, placed.point.y, previous.point.x, previous.point.y, colour});
      }
      previous = placed;
      failed = !sample.first.IsNumber() || (s.CurEqKind == 1 && !sample.second.IsNumber());
    }
  }
  return lines;
}

std::uint32_t Bits(float v) {
  return std::bit_cast<std::uint32_t>(v);
}

bool SameLine(const RecordedShape& a, const RecordedShape& b) {
  return Bits(a.x1) == Bits(b.x1) && Bits(a.y1) == Bits(b.y1) && Bits(a.x2) == Bits(b.x2) &&
         Bits(a.y2) == Bits(b.y2) && a.colour == b.colour;
}

TEST(CurvePoints, LinesAreThoseOfThePlainRuleSampleBySample) {
  for (const Scene& scene : Scenes) {
    SCOPED_TRACE(scene.name);
    ExprTree tree;
    for (std::size_t i = 0; i < scene.equations.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      tree.Node(slot, 1).Token = scene.equations[i];
      ASSERT_EQ(BuildTree(tree, slot), BuildStatus::Ok) << scene.equations[i];
    }
    PlotSettings settings;
    settings.detail = scene.detail;
    settings.xMin = scene.xMin;
    settings.xMax = scene.xMax;
    settings.yMin = scene.yMin;
    settings.yMax = scene.yMax;
    settings.axes = false;  // only the curves draw lines
    for (const int threads : {1, kAllCores}) {
      SCOPED_TRACE(testing::Message() << threads << " threads");
      ViewState state;
      state.CurEqKind = scene.kind;
      state.EqCount = static_cast<int>(scene.equations.size());
      RecordingCanvas canvas;
      RunBudget budget;
      budget.workLeft = scene.work;
      DrawPlot(state, settings, tree, canvas, GraphFrame{}, budget, threads);
      ASSERT_EQ(budget.exhausted, scene.work < kMaxWorkPerRun);

      // The same run's samples, from the state the curves were drawn in.
      ViewState sampled = state;
      sampled.CurX.reset();
      sampled.CurT.reset();
      Recorder recorder;
      RunBudget again;
      again.workLeft = scene.work;
      SampleCurves(sampled, settings, tree, true, again, 1, recorder);
      const std::vector<RecordedShape> expected = PlainLines(state, settings, recorder.curves);

      EXPECT_GT(expected.size(), 100u);
      ASSERT_EQ(canvas.lines.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        const RecordedShape& a = canvas.lines[i];
        const RecordedShape& b = expected[i];
        ASSERT_TRUE(SameLine(a, b))
            << "line " << i << ": (" << a.x1 << ", " << a.y1 << ") - (" << a.x2 << ", " << a.y2
            << ") against (" << b.x1 << ", " << b.y1 << ") - (" << b.x2 << ", " << b.y2 << ")";
      }
    }
  }
}

}  // namespace
