// SPDX-License-Identifier: GPL-3.0-or-later
// The curve drawing through the plot routine, with real trees and the evaluator: how many
// samples each kind takes, where the pen is lifted, the clamp, the colours, and loops that
// would otherwise never end.
#include "plot/curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "parse/tree_builder.h"
#include "plot/draw_plot.h"
#include "plot/sampling.h"
#include "recording_canvas.h"

namespace {

Rgb Colour(int number) {
  return ViewState::DefaultCurveColours()[number - 1];
}

class Curves : public testing::Test {
 protected:
  // Puts each text into node 1 of the next slot and builds its tree, as a parse would.
  void SetEquations(int kind, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      tree.Node(slot, 1).Token = texts[i];
      ASSERT_EQ(BuildTree(tree, slot), BuildStatus::Ok) << texts[i];
    }
    state.EqCount = static_cast<int>(texts.size());
    state.CurEqKind = kind;
  }

  void Draw() { DrawPlot(state, settings, tree, canvas, GraphFrame{}); }

  std::vector<RecordedShape> Lines(int colour) const { return canvas.LinesIn(Colour(colour)); }

  ViewState state;
  PlotSettings settings;
  ExprTree tree;
  RecordingCanvas canvas;
};

// Without failures every sample draws one segment, so segments count samples.
TEST_F(Curves, SampleCountsAtTheDefaults) {
  const struct {
    int kind;
    std::vector<std::string> equations;
    std::size_t samples;
  } cases[] = {{0, {"x"}, 720}, {1, {"cos(t)", "sin(t)"}, 480}, {2, {"1"}, 401}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    canvas.lines.clear();
    SetEquations(c.kind, c.equations);
    Draw();
    EXPECT_EQ(Lines(1).size(), c.samples);
  }
}

TEST_F(Curves, SegmentsRunFromTheNewerPointToTheOlder) {
  SetEquations(0, {"x"});
  Draw();
  const std::vector<RecordedShape> lines = Lines(1);
  ASSERT_EQ(lines.size(), 720u);
  // The first sample lies on the seeded previous point: a segment of no length.
  EXPECT_EQ(lines[0].x1, 34);
  EXPECT_EQ(lines[0].x2, 34);
  EXPECT_EQ(lines[0].y1, lines[0].y2);
  EXPECT_EQ(lines[1].x1, 35);
  EXPECT_EQ(lines[1].x2, 34);
  EXPECT_EQ(lines[719].x1, 753);
  EXPECT_EQ(lines[719].x2, 752);
  // One step beyond the end of the range, left by the loop.
  EXPECT_GT(*state.CurX, 9);
  EXPECT_EQ(state.CurSlot, 2);
}

// A segment that crosses or touches column 394, the column of x = 0.
bool JoinsAcrossZero(const RecordedShape& l) {
  return std::min(l.x1, l.x2) <= 394 && std::max(l.x1, l.x2) >= 394;
}

TEST_F(Curves, FailedSampleLiftsThePenForTwoSegments) {
  SetEquations(0, {"1/x"});
  settings.xMin = -360;
  settings.xMax = 360;  // one unit per pixel: 721 samples at whole numbers, one at exactly 0
  Draw();
  const std::vector<RecordedShape> split = Lines(1);
  EXPECT_EQ(split.size(), 719u);
  EXPECT_EQ(std::count_if(split.begin(), split.end(), JoinsAcrossZero), 0);

  canvas.lines.clear();
  settings = PlotSettings{};  // no sample at 0: the branches are joined
  Draw();
  const std::vector<RecordedShape> joined = Lines(1);
  EXPECT_EQ(joined.size(), 720u);
  EXPECT_EQ(std::count_if(joined.begin(), joined.end(), JoinsAcrossZero), 2);
}

// Each run of drawn segments reaches the canvas in one call, the seed's segment included,
// split where the pen lifts.
TEST_F(Curves, RunsOfSegmentsAreOnePolylineEach) {
  const struct {
    int kind;
    std::vector<std::string> equations;
    double detail;
    std::vector<std::size_t> points;  // of each polyline of curve 1, in order
  } cases[] = {
      {0, {"x"}, 1, {721}},                // the seed and 720 samples
      {0, {"sqrt(x)"}, 1, {360}},          // from x = 0 on
      {0, {"log(x^2-1)"}, 1, {321, 320}},  // lifted between -1 and 1
      {0, {"1/x"}, 1, {721}},              // no sample at 0
      {0, {"x", "x/2"}, 2, {1'441}},       // the next curve in a polyline of its own
      {1, {"cos(t)", "sin(t)"}, 1, {481}},
      {2, {"1"}, 1, {402}},  // one seed point of two evaluations, 401 samples
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equations[0]);
    canvas = RecordingCanvas{};
    settings.detail = c.detail;
    SetEquations(c.kind, c.equations);
    Draw();
    std::vector<std::size_t> points;
    std::size_t segments = 0;
    for (const RecordedPolyline& polyline : canvas.polylines) {
      if (!(polyline.colour == Colour(1))) continue;
      points.push_back(polyline.points.size());
      segments += polyline.points.size() - 1;
    }
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(segments, Lines(1).size());  // every segment of the curve came in a polyline
  }
}

TEST_F(Curves, CurveStartsAtTheFirstSampleWithAValue) {
  SetEquations(0, {"sqrt(x)"});
  Draw();
  const std::vector<RecordedShape> lines = Lines(1);
  // Samples 0..359 lie left of 0; sample 360 is the first at or right of it and is the older
  // end of the first segment.
  ASSERT_EQ(lines.size(), 720u - 361u);
  EXPECT_NEAR(lines[0].x2, 394, 1e-3);
  EXPECT_NEAR(lines[0].x1, 395, 1e-3);
}

TEST_F(Curves, FarEndsAreClamped) {
  SetEquations(0, {"tan(x)"});
  settings.yMin = -0.01;
  settings.yMax = 0.01;  // 24000 pixels per unit: most samples lie far off the plot
  Draw();
  float largest = 0;
  for (const RecordedShape& l : Lines(1)) {
    largest = std::max({largest, std::abs(l.y1), std::abs(l.y2)});
  }
  EXPECT_EQ(largest, 20000);
}

TEST_F(Curves, SeededPointFarAwayStaysInTheCanvasRange) {
  // The seeded previous point of an explicit curve is not clamped like the samples.
  SetEquations(0, {"10^300"});
  Draw();
  const std::vector<RecordedShape> lines = Lines(1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].y1, -20000);
  EXPECT_EQ(lines[0].y2, -1e6f);
}

TEST_F(Curves, FailureAtTheLastSampleSuppressesOnlyTheNextCurvesFirstSegment) {
  settings.xMin = 0;
  settings.xMax = 720;  // samples at 0, 1, ..., 720
  SetEquations(0, {"1/(x-720)", "1"});
  Draw();
  EXPECT_EQ(Lines(1).size(), 720u);
  const std::vector<RecordedShape> next = Lines(2);
  ASSERT_EQ(next.size(), 720u);
  EXPECT_EQ(next[0].x1, 35);
  EXPECT_EQ(next[0].x2, 34);
}

TEST_F(Curves, ParametricYIsNotUsedWhenXFails) {
  // x(t) has a value up to t = -0.05 and fails from the next sample, just above 0, to the end;
  // y(t) has a value everywhere but is not taken while x fails.
  SetEquations(1, {"sqrt(-t)", "t"});
  Draw();
  EXPECT_EQ(Lines(1).size(), 240u);
  EXPECT_NEAR(state.CurY, -0.05, 1e-9);
  EXPECT_GT(*state.CurT, 12);
}

TEST_F(Curves, ColoursByEquationAndByPair) {
  const struct {
    int kind;
    std::vector<std::string> equations;
    std::size_t samples;
  } cases[] = {{0, {"1", "2", "3"}, 720},
               {1, {"cos(t)", "sin(t)", "2*cos(t)", "t", "t", "1"}, 480},
               {2, {"1", "2", "3"}, 401}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    canvas.lines.clear();
    SetEquations(c.kind, c.equations);
    Draw();
    for (int colour = 1; colour <= 3; ++colour) EXPECT_EQ(Lines(colour).size(), c.samples);
    EXPECT_TRUE(Lines(4).empty());
  }
}

TEST_F(Curves, SlotsBeyondTheKindsCurvesAreNotDrawn) {
  // Twenty parametric pairs leave 40 filled slots; after a change to the explicit kind only
  // twenty curves have a colour. An odd slot count leaves a lone x(t) without its y(t).
  std::vector<std::string> forty(40, "1");
  SetEquations(1, forty);
  state.CurEqKind = 0;
  Draw();
  EXPECT_EQ(canvas.lines.size() - canvas.LinesIn({255, 255, 255}).size(), 20u * 720u);

  canvas.lines.clear();
  SetEquations(1, {"t", "t", "t"});
  Draw();
  EXPECT_EQ(Lines(1).size(), 480u);
  EXPECT_TRUE(Lines(2).empty());
}

TEST_F(Curves, LoopsThatCannotEndSoonAreBounded) {
  SetEquations(0, {"1"});
  settings.xMin = 1e17;
  settings.xMax = 1e17 + 720;  // a step of 1 does not move the counter
  Draw();
  EXPECT_EQ(Lines(1).size(), 1u);

  canvas.lines.clear();
  SetEquations(1, {"t", "t"});
  settings = PlotSettings{};
  settings.parTMin = -1e12;
  settings.parTMax = 1e12;
  settings.xMin = settings.yMin = -1e13;
  settings.xMax = settings.yMax = 1e13;
  Draw();
  EXPECT_EQ(Lines(1).size(), static_cast<std::size_t>(kMaxSamplesPerCurve));
}

TEST_F(Curves, SummationsOfOnePlotShareOneBudget) {
  // 100000 passes a sample: the budget lasts for the first point and 199 samples, then every
  // summation fails at once; a curve without summations is not affected.
  SetEquations(0, {"sum(1,100000,1)", "x"});
  Draw();
  EXPECT_EQ(Lines(1).size(), 199u);
  EXPECT_EQ(Lines(2).size(), 719u) << "the first segment falls to the failure before it";
}

// The work of one run is bounded: the curves stop where it is spent, drawn exactly as far as
// an unbounded run draws them, and the budget says so.
TEST_F(Curves, RunStopsWhereItsWorkIsSpent) {
  SetEquations(0, {"x+1", "x"});
  Draw();
  const std::vector<RecordedShape> full = Lines(1);
  ASSERT_EQ(full.size(), 720u);

  // "x+1" costs 3 + kSampleWork a sample: the first point and 99 samples.
  canvas.lines.clear();
  RunBudget budget;
  budget.workLeft = 100 * (3 + kSampleWork);
  DrawPlot(state, settings, tree, canvas, GraphFrame{}, budget);
  EXPECT_TRUE(budget.exhausted);
  const std::vector<RecordedShape> cut = Lines(1);
  ASSERT_EQ(cut.size(), 99u);
  for (std::size_t i = 0; i < cut.size(); ++i) {
    EXPECT_TRUE(cut[i].x1 == full[i].x1 && cut[i].y1 == full[i].y1 && cut[i].x2 == full[i].x2 &&
                cut[i].y2 == full[i].y2)
        << "segment " << i;
  }
  EXPECT_TRUE(Lines(2).empty()) << "the curves after the stop are not drawn";
  EXPECT_LT(*state.CurX, -6) << "the loop ended where the work did";

  // A run within its budget is not marked.
  RunBudget plenty;
  DrawPlot(state, settings, tree, canvas, GraphFrame{}, plenty);
  EXPECT_FALSE(plenty.exhausted);
}

// A sample costs its tree's work: a function what a call of it takes, a factorial of x at its
// dearest (the block road charges before it evaluates), one of constants nothing more. A
// budget of a hundred samples draws the first point and 99 segments.
TEST_F(Curves, SamplesCostWhatTheirTreesCost) {
  const struct {
    const char* equation;
    long long cost;
  } cases[] = {
      {"x+1", 3},
      {"sin(x)", 6 + 1},
      {"asin(x/9)", 8 + 3},
      {"fac(int(x)+10)", 5 + 17},
      {"fac(170)*x/fac(170)", 7},
  };
  for (const auto& c : cases) {
    SetEquations(0, {c.equation});
    canvas.lines.clear();
    RunBudget budget;
    budget.workLeft = 100 * (c.cost + kSampleWork);
    DrawPlot(state, settings, tree, canvas, GraphFrame{}, budget);
    EXPECT_TRUE(budget.exhausted) << c.equation;
    EXPECT_EQ(Lines(1).size(), 99u) << c.equation;
  }
}

TEST_F(Curves, NoSamplesWithoutAUsableLevelOfDetail) {
  const struct {
    int kind;
    std::vector<std::string> equations;
  } kinds[] = {{0, {"x"}}, {1, {"t", "t"}}, {2, {"1"}}};
  for (const auto& k : kinds) {
    for (double detail : {0.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << "kind " << k.kind << ", detail " << detail);
      canvas.lines.clear();
      SetEquations(k.kind, k.equations);
      settings.detail = detail;
      Draw();
      EXPECT_TRUE(Lines(1).empty());
      EXPECT_FALSE(canvas.lines.empty()) << "the axes are still drawn";
    }
  }
}

}  // namespace
