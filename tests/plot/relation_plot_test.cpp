// SPDX-License-Identifier: GPL-3.0-or-later
// Relations drawn through the parser and the block evaluator on a recording canvas: each in the
// colour of its line, an equation as its curve, an inequality as blended rows and a boundary
// (dashed when strict), and nothing but a note for one that holds everywhere or nowhere.
#include "plot/relation_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parse/parser.h"
#include "recording_canvas.h"

namespace {

Relations Parsed(const std::string& text) {
  Relations relations;
  const ParseResult result = ParseExpressions(ParseSource::RelText, 0, relations.tree, text);
  EXPECT_TRUE(result.ok) << text;
  relations.ops = result.relationOps;
  return relations;
}

// The default plot's ranges, as DrawPlot sets them.
ViewState DefaultView() {
  return ViewState{};
}

double GraphX(const ViewState& s, double px) {
  return s.XMin + (px - s.PlotLeft) * s.XScale;
}
double GraphY(const ViewState& s, double py) {
  return s.YMax + (py - s.PlotTop) * s.YScale;
}

TEST(RelationPlot, DrawsEachRelationInTheColourOfItsLine) {
  const ViewState state = DefaultView();
  const Relations relations = Parsed("x^2+y^2=4\ny<sin(x)\nx^2+y^2<-1\nx-x=0\nsqrt(-1-x^2)>y");
  RecordingCanvas canvas;
  const std::vector<RelationCoverage> coverage = DrawRelations(state, relations, canvas);
  const std::vector<RelationCoverage> expected = {
      RelationCoverage::Mixed, RelationCoverage::Mixed, RelationCoverage::HoldsNowhere,
      RelationCoverage::HoldsEverywhere, RelationCoverage::Undefined};
  EXPECT_EQ(coverage, expected);
  const auto& colours = state.CurveColours;

  // The circle: its lines on it, in the first colour, with no shading.
  const std::vector<RecordedShape> circle = canvas.LinesIn(colours[0]);
  ASSERT_GT(circle.size(), 400U);
  for (const RecordedShape& line : circle) {
    // Canvas coordinates are floats: a few hundred-thousandths of a unit off at most.
    EXPECT_NEAR(std::hypot(GraphX(state, line.x1), GraphY(state, line.y1)), 2, 1e-3);
  }
  // The region below the sine: one blend in the second colour, each row starting at the left
  // edge wherever the sine's value there lies above the row.
  ASSERT_EQ(canvas.blends.size(), 1U);
  const RecordedSpans& region = canvas.blends[0];
  EXPECT_EQ(region.colour, colours[1]);
  EXPECT_EQ(region.alpha, kRelationShadeAlpha);
  for (const CanvasSpan& span : region.spans) {
    const double y = GraphY(state, span.y);
    EXPECT_LT(y, std::sin(GraphX(state, span.x1)) + 0.03);
    EXPECT_LT(y, std::sin(GraphX(state, span.x2)) + 0.03);
  }
  EXPECT_FALSE(canvas.LinesIn(colours[1]).empty());  // its boundary
  // The others drew nothing at all, and say why.
  for (int k = 2; k < 5; ++k) EXPECT_TRUE(canvas.LinesIn(colours[k]).empty()) << k;
  EXPECT_EQ(RelationNoteText(3, coverage[2]), "Relation 3 holds nowhere in view.");
  EXPECT_EQ(RelationNoteText(4, coverage[3]), "Relation 4 holds everywhere in view.");
  EXPECT_EQ(RelationNoteText(5, coverage[4]), "Relation 5 has no value anywhere in view.");
}

// A strict inequality's boundary is dashed: about half the pieces of the same boundary drawn
// whole; and a relation's tree with a summation draws as well as one without.
TEST(RelationPlot, StrictBoundaryIsDashed) {
  const ViewState state = DefaultView();
  RecordingCanvas whole, dashed;
  DrawRelations(state, Parsed("y>=x/2"), whole);
  DrawRelations(state, Parsed("y>x/2"), dashed);
  const double ratio =
      static_cast<double>(dashed.lines.size()) / static_cast<double>(whole.lines.size());
  EXPECT_GT(ratio, 0.3);
  EXPECT_LT(ratio, 0.7);

  RecordingCanvas summed;
  DrawRelations(state, Parsed("sum(1,2,n)*y=x"), summed);  // 3y = x
  ASSERT_FALSE(summed.lines.empty());
  for (const RecordedShape& line : summed.lines) {
    EXPECT_NEAR(3 * GraphY(state, line.y1), GraphX(state, line.x1), 1e-3);
  }
}

// A summation spends from the plot's run as a curve's does: once the work is spent the points
// have no value, and the run says so for its note.
TEST(RelationPlot, SummationsSpendTheRunsWork) {
  RunBudget plenty;
  RecordingCanvas drawn;
  DrawRelations(DefaultView(), Parsed("sum(1,3,n)*y=x"), drawn, plenty);
  EXPECT_FALSE(plenty.exhausted);
  EXPECT_LT(plenty.workLeft, RunBudget{}.workLeft);

  RunBudget little;
  little.workLeft = 1000;
  RecordingCanvas canvas;
  const std::vector<RelationCoverage> coverage =
      DrawRelations(DefaultView(), Parsed("sum(1,3,n)*y=x\ny=x"), canvas, little);
  EXPECT_TRUE(little.exhausted);
  EXPECT_EQ(coverage[0], RelationCoverage::Undefined);
  EXPECT_EQ(coverage[1], RelationCoverage::Mixed);  // no summation: no work of the run's
}

// A declared name is a variable of relations as of equations, read from its slot, and y keeps
// a slot of its own after the declared ones, whatever they are called.
TEST(RelationPlot, DeclaredNamesAndY) {
  ViewState state = DefaultView();
  state.Named.Add("a", 2.0);
  state.Named.Add("y", 100.0);  // a parameter named y: in a relation y is the plane's
  Relations relations;
  const ParseResult result =
      ParseExpressions(ParseSource::RelText, 0, relations.tree, "y=a*x", &state.Named);
  ASSERT_TRUE(result.ok);
  relations.ops = result.relationOps;
  RecordingCanvas canvas;
  DrawRelations(state, relations, canvas);
  ASSERT_GT(canvas.lines.size(), 100U);
  for (const RecordedShape& line : canvas.lines) {
    EXPECT_NEAR(GraphY(state, line.y1), 2 * GraphX(state, line.x1), 1e-3);
  }
}

// Across a pole the sign changes without a zero: 1/(x-y) = 0 draws nothing.
TEST(RelationPlot, NoCurveAcrossAPole) {
  RecordingCanvas canvas;
  const std::vector<RelationCoverage> coverage =
      DrawRelations(DefaultView(), Parsed("1/(x-y)=0"), canvas);
  EXPECT_TRUE(canvas.lines.empty());
  EXPECT_EQ(coverage[0], RelationCoverage::HoldsNowhere);
}

}  // namespace
