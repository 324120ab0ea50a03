// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling of a run on several threads and a block at a time: the recorded canvas calls,
// the state left behind and the autoscale ranges must be the same for every thread count, and
// the same as when every sample goes through the evaluator of one sample.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "parse/tree_builder.h"
#include "plot/autoscale.h"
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
  long long work = kMaxWorkPerRun;  // the work of each run, the drawing and the fit
  int spentIn = 0;                  // the curve in whose samples the drawing's work runs out
  // Declared names and their values (none: declared without a value).
  std::vector<std::pair<const char*, std::optional<double>>> named = {};
};

// Failures, clamps, the variable of the other kind, long runs that take many rounds of
// samples, and summation curves between block curves, one of them spending the whole pass
// budget of the run part way through; then runs whose work runs out part way through a curve:
// a block curve in the second round, a parametric pair between its x(t) and its y(t), and
// summation curves (in the middle of an evaluation, before a block curve, over two rounds).
const Scene Scenes[] = {
    {"explicit", 0, {"x", "x^2", "1/x", "sqrt(x)", "tan(x)", "sin(x)*cos(x)", "t", "10^300"}},
    {"explicit, fine", 0, {"x^3-2*x^2+x-1", "sqrt(abs(x))+exp(-x^2)", "log(x)", "1/(x-1)"}, 50},
    {"explicit, summations", 0, {"sum(1,100000,1)+x", "x", "sum(1,3,x^n)", "x/2"}},
    {"explicit, summation at the end", 0, {"x", "cos(x)", "sum(1,n,n)*x", "sum(1,5,n*x)"}, 9},
    {"parametric", 1, {"cos(t)", "sin(t)", "sqrt(-t)", "t", "t", "1/t", "x", "t"}, 3},
    {"parametric, summations", 1, {"sum(1,2,t)", "sin(t)", "cos(t)", "sum(1,10000,1)*t"}},
    {"polar", 2, {"1", "t/4", "1/sin(t)", "sum(1,2,t*n)", "log(t)"}, 5},
    {"no curves", 0, {}},
    // "x" costs 1 + 4 a sample, over 28,802 samples; "sin(x)*cos(x)" 5 + 4.
    {"explicit, work spent in a block curve",
     0,
     {"x", "sin(x)*cos(x)", "x^2"},
     40,
     28'802 * 5 + 10'000 * 9,
     2},
    // A pair of "t/2" and "t*t" costs 7 + 7 a sample: the seed, 700 samples, and 3 units more,
    // enough for the x(t) of the next sample and not for its y(t).
    {"parametric, work spent between x(t) and y(t)",
     1,
     {"t/2", "t*t", "cos(t)", "sin(t)"},
     3,
     701 * 14 + 3,
     1},
    // "sum(1,50,n*x)" costs 7 + 4 and 50 passes of 3 a sample: the work runs out inside a sum.
    {"explicit, work spent in a summation",
     0,
     {"x", "sum(1,50,n*x)", "x/2"},
     2,
     1'442 * 5 + 600 * 161 + 80,
     2},
    {"polar, work spent in a summation before a block curve",
     2,
     {"sum(1,3,t*n)", "t/4"},
     5,
     902 * 20 + 5,
     1},
    // 36,002 samples of 7 + 4 + 2 × 3: the summation curve fills more than one round.
    {"explicit, work spent in the second round of a summation curve",
     0,
     {"sum(1,2,n*x)", "x"},
     50,
     34'000 * 17,
     1},
    // Declared names, one of them without a value, beside the sampled variable, in sums and in
    // factorials.
    {"explicit, parameters",
     0,
     {"a*sin(b*x)", "a*x+b", "x^ab", "c*x", "sum(1,a,n*x)+b", "fac(a)/x"},
     3,
     kMaxWorkPerRun,
     0,
     {{"a", 2}, {"b", 0.5}, {"ab", 1.5}, {"c", std::nullopt}}},
    {"parametric, parameters",
     1,
     {"a*cos(t)", "b*sin(t)", "sum(1,2,a*t)", "b"},
     2,
     kMaxWorkPerRun,
     0,
     {{"a", -1.25}, {"b", 3}}},
    {"polar, parameters",
     2,
     {"a+b*t", "sqrt(a-t)"},
     1,
     kMaxWorkPerRun,
     0,
     {{"a", 4}, {"b", 0.1 + 0.2}}},
};

struct Picture {
  std::vector<RecordedShape> lines, boxes;
  std::vector<RecordedPolyline> polylines;
  ViewState state;
  AutoScaleResult scale;
  RunBudget drawing, fitting;  // what each run left
};

class ParallelDrawing : public testing::Test {
 protected:
  void SetScene(const Scene& scene, bool throughOneSampleEvaluator) {
    for (std::size_t i = 0; i < scene.equations.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      // A summation without a pass adds 0 and sends the tree to the evaluator of one sample;
      // a rounded value plus 0 is the same value, and a failure passes unchanged. It leaves the
      // counter at 0 and the summation flag clear, as a fresh evaluation has them.
      tree_.Node(slot, 1).Token = throughOneSampleEvaluator
                                      ? "(" + scene.equations[i] + ")+sum(0,-1,1)"
                                      : scene.equations[i];
      ASSERT_EQ(BuildTree(tree_, slot), BuildStatus::Ok) << scene.equations[i];
    }
    settings_ = PlotSettings{};
    settings_.detail = scene.detail;
    work_ = scene.work;
    kind_ = scene.kind;
    eqCount_ = static_cast<int>(scene.equations.size());
    named_ = NamedVariables{};
    for (const auto& [name, value] : scene.named) named_.Add(name, value);
  }

  Picture Draw(int threads) {
    Picture picture;
    ViewState& state = picture.state;
    state.CurEqKind = kind_;
    state.EqCount = eqCount_;
    state.Ans = 0.75;
    state.Named = named_;
    RecordingCanvas canvas;
    picture.drawing.workLeft = work_;
    DrawPlot(state, settings_, tree_, canvas, GraphFrame{}, picture.drawing, threads);
    picture.lines = canvas.lines;
    picture.polylines = canvas.polylines;
    picture.boxes = canvas.boxes;
    ViewState scaleState = state;
    picture.fitting.workLeft = work_;
    picture.scale = ComputeAutoScale(scaleState, settings_, tree_, picture.fitting, threads);
    return picture;
  }

  ExprTree tree_;
  PlotSettings settings_;
  int kind_ = 0, eqCount_ = 0;
  long long work_ = kMaxWorkPerRun;
  NamedVariables named_;
};

std::uint32_t Bits(float v) {
  return std::bit_cast<std::uint32_t>(v);
}
std::uint64_t Bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

void ExpectSameShapes(const std::vector<RecordedShape>& a, const std::vector<RecordedShape>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool same = Bits(a[i].x1) == Bits(b[i].x1) && Bits(a[i].y1) == Bits(b[i].y1) &&
                      Bits(a[i].x2) == Bits(b[i].x2) && Bits(a[i].y2) == Bits(b[i].y2) &&
                      a[i].colour == b[i].colour;
    if (!same) {
      ADD_FAILURE() << "shape " << i << ": (" << a[i].x1 << ", " << a[i].y1 << ") - (" << a[i].x2
                    << ", " << a[i].y2 << ") against (" << b[i].x1 << ", " << b[i].y1 << ") - ("
                    << b[i].x2 << ", " << b[i].y2 << ")";
      return;
    }
  }
}

// The same calls of the canvas: runs of segments split alike.
void ExpectSamePolylines(const std::vector<RecordedPolyline>& a,
                         const std::vector<RecordedPolyline>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].points.size(), b[i].points.size()) << "polyline " << i;
    EXPECT_TRUE(a[i].colour == b[i].colour) << "polyline " << i;
    for (std::size_t j = 0; j < a[i].points.size(); ++j) {
      if (Bits(a[i].points[j].x) != Bits(b[i].points[j].x) ||
          Bits(a[i].points[j].y) != Bits(b[i].points[j].y)) {
        ADD_FAILURE() << "polyline " << i << ", point " << j;
        return;
      }
    }
  }
}

void ExpectSameRange(const std::optional<AutoScaleRange>& a,
                     const std::optional<AutoScaleRange>& b) {
  ASSERT_EQ(a.has_value(), b.has_value());
  if (!a) return;
  EXPECT_EQ(Bits(a->low), Bits(b->low));
  EXPECT_EQ(Bits(a->high), Bits(b->high));
}

void ExpectSamePicture(const Picture& a, const Picture& b) {
  ExpectSameShapes(a.lines, b.lines);
  ExpectSamePolylines(a.polylines, b.polylines);
  ExpectSameShapes(a.boxes, b.boxes);
  EXPECT_EQ(a.state.CurSlot, b.state.CurSlot);
  EXPECT_EQ(a.state.CurX.has_value(), b.state.CurX.has_value());
  EXPECT_EQ(Bits(a.state.CurX.value_or(-1)), Bits(b.state.CurX.value_or(-1)));
  EXPECT_EQ(Bits(a.state.CurT.value_or(-1)), Bits(b.state.CurT.value_or(-1)));
  EXPECT_EQ(Bits(a.state.CurY), Bits(b.state.CurY));
  EXPECT_EQ(Bits(a.state.PixX), Bits(b.state.PixX));
  EXPECT_EQ(Bits(a.state.PixY), Bits(b.state.PixY));
  EXPECT_EQ(Bits(a.state.TMin), Bits(b.state.TMin));
  ExpectSameRange(a.scale.x, b.scale.x);
  ExpectSameRange(a.scale.y, b.scale.y);
  for (const auto& [x, y] : {std::pair(a.drawing, b.drawing), std::pair(a.fitting, b.fitting)}) {
    EXPECT_EQ(x.workLeft, y.workLeft);
    EXPECT_EQ(x.passesLeft, y.passesLeft);
    EXPECT_EQ(x.exhausted, y.exhausted);
  }
}

// The lines drawn in the colour of curve `curve`: every kind draws curve k in the k-th colour.
std::size_t LinesOfCurve(const Picture& picture, int curve) {
  const Rgb colour = picture.state.CurveColours[static_cast<std::size_t>(curve - 1)];
  std::size_t count = 0;
  for (const RecordedShape& line : picture.lines) count += line.colour == colour;
  return count;
}

TEST_F(ParallelDrawing, SamePictureOnOneThreadAndOnMany) {
  for (const Scene& scene : Scenes) {
    SCOPED_TRACE(scene.name);
    SetScene(scene, false);
    const Picture alone = Draw(1);
    EXPECT_GT(alone.lines.size(), scene.equations.empty() ? 0u : 100u);
    EXPECT_EQ(alone.drawing.exhausted, scene.spentIn > 0);
    if (scene.spentIn > 0) {
      // The work ran out part way through the curve named, and no curve after it was drawn.
      EXPECT_GT(LinesOfCurve(alone, scene.spentIn), 100u);
      const int curves = scene.kind == 1 ? eqCount_ / 2 : eqCount_;
      for (int curve = scene.spentIn + 1; curve <= curves; ++curve) {
        EXPECT_EQ(LinesOfCurve(alone, curve), 0u) << "curve " << curve;
      }
      EXPECT_TRUE(alone.fitting.exhausted);
    }
    for (const int threads : {2, 5, kAllCores}) {
      SCOPED_TRACE(testing::Message() << threads << " threads");
      ExpectSamePicture(alone, Draw(threads));
    }
  }
}

TEST_F(ParallelDrawing, BlocksDrawWhatOneSampleAtATimeDraws) {
  for (const Scene& scene : Scenes) {
    SCOPED_TRACE(scene.name);
    // With the work of a whole run: the summation that sends a tree to the evaluator of one
    // sample costs work of its own, so a run cut short would stop elsewhere.
    SetScene(scene, false);
    work_ = kMaxWorkPerRun;
    const Picture blocks = Draw(kAllCores);
    SetScene(scene, true);
    work_ = kMaxWorkPerRun;
    Picture oneAtATime = Draw(kAllCores);
    oneAtATime.drawing.workLeft = blocks.drawing.workLeft;
    oneAtATime.fitting.workLeft = blocks.fitting.workLeft;
    // A summation curve ends its round of samples, so the runs of segments are split where the
    // rounds end, elsewhere than in the blocks' run; the lines must be the same.
    oneAtATime.polylines = blocks.polylines;
    ExpectSamePicture(blocks, oneAtATime);
  }
}

// A curve with declared names draws what the curve with their values written as numbers draws:
// the trees read the slots, and a new value is a new picture without a new parse.
TEST_F(ParallelDrawing, NamesDrawAsTheirValues) {
  const Scene named{"names",        0, {"a*sin(b*x)", "x^a-b"}, 1,
                    kMaxWorkPerRun, 0, {{"a", 2}, {"b", 0.5}}};
  const Scene written{"numbers", 0, {"2*sin(0.5*x)", "x^2-0.5"}};
  const Scene other{"other numbers", 0, {"3*sin(0.5*x)", "x^3-0.5"}};
  SetScene(written, false);
  const Picture numbers = Draw(kAllCores);
  SetScene(other, false);
  const Picture otherNumbers = Draw(kAllCores);
  SetScene(named, false);
  ExpectSamePicture(numbers, Draw(kAllCores));
  named_.values[0] = 3;  // the trees stay as they were built
  ExpectSamePicture(otherNumbers, Draw(kAllCores));
}

TEST(WorkerPool, RunsEveryTaskOnceOnTheThreadsAsked) {
  WorkerPool pool(3);
  EXPECT_EQ(pool.ThreadsFor(kAllCores), 4);
  EXPECT_EQ(pool.ThreadsFor(2), 2);
  EXPECT_EQ(pool.ThreadsFor(10), 4);
  EXPECT_EQ(pool.ThreadsFor(-3), 1);
  for (const int threads : {1, 2, 4, kAllCores}) {
    for (const int count : {0, 1, 3, 1000}) {
      std::vector<int> runs(static_cast<std::size_t>(count), 0);
      std::vector<int> workers(static_cast<std::size_t>(count), -1);
      pool.Run(count, threads, [&](int index, int worker) {
        ++runs[static_cast<std::size_t>(index)];
        workers[static_cast<std::size_t>(index)] = worker;
      });
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(runs[static_cast<std::size_t>(i)], 1) << threads << " threads, task " << i;
        EXPECT_GE(workers[static_cast<std::size_t>(i)], 0);
        EXPECT_LT(workers[static_cast<std::size_t>(i)], pool.ThreadsFor(threads));
      }
    }
  }
}

}  // namespace
