// SPDX-License-Identifier: GPL-3.0-or-later
// Zeros, turns and crossings found on curves: the 15-digit answers, the refusals of poles and
// of curves without such a point in view, and the choice of the curve near a point.
#include "plot/curve_features.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "placed_equations.h"

namespace {

struct Found {
  std::string x, y;
  friend bool operator==(const Found&, const Found&) = default;
};

std::ostream& operator<<(std::ostream& out, const Found& f) {
  return out << "(" << f.x << ", " << f.y << ")";
}

std::optional<Found> Find(int kind, const std::vector<std::string>& equations, CurveFeature feature,
                          double start, double low = -9, double high = 9) {
  ViewState state;
  ExprTree tree;
  EXPECT_TRUE(PlaceEquations(tree, state, kind, equations));
  FeatureSearch search;
  search.feature = feature;
  search.curve = 1;
  search.otherCurve = equations.size() > 1 ? 2 : 0;
  search.start = start;
  search.low = low;
  search.high = high;
  const std::optional<FoundPoint> p = FindCurveFeature(state, tree, search);
  if (!p) return std::nullopt;
  return Found{NumberText(p->x), NumberText(p->y)};
}

}  // namespace

TEST(CurveFeatures, ExplicitCurves) {
  using enum CurveFeature;
  const std::optional<Found> kNone;
  const struct {
    std::vector<std::string> equations;
    CurveFeature feature;
    double near;
    std::optional<Found> expected;
  } cases[] = {
      // The evaluator reads x as its 15-digit text and rounds x^2 to 15 digits: x^2-2 is
      // -9.99200722162641E-15 at 1.41421356237309 and 1.02140518265514E-14 at 1.4142135623731,
      // so by the curve as the program computes it the first is the nearer, though the root
      // of 2 itself would round to the second.
      {{"x^2-2"}, Zero, 1, Found{"1.41421356237309", "0"}},
      {{"x^2-2"}, Zero, -3, Found{"-1.41421356237309", "0"}},
      {{"sin(x)"}, Zero, 3, Found{"3.14159265358979", "0"}},
      // An exact zero on a sample.
      {{"sin(x)"}, Zero, 0.2, Found{"0", "0"}},
      {{"(x-1)^2+2"}, Minimum, 0, Found{"1", "2"}},
      {{"sin(x)"}, Maximum, 1, Found{"1.5707963267949", "1"}},
      {{"sin(x)"}, Minimum, 1, Found{"-1.5707963267949", "-1"}},
      // y is the curve's value at the x found (pi/4 itself lies 3E-16 beyond it).
      {{"sin(x)", "cos(x)"}, Crossing, 1, Found{"0.785398163397448", "0.707106781186547"}},
      // The pole at pi/2 is nearer, but a sign change across a pole is no zero.
      {{"tan(x)"}, Zero, 1.6, Found{"3.14159265358979", "0"}},
      {{"1/x"}, Zero, 0.1, kNone},
      {{"sqrt(-1-x^2)"}, Zero, 0, kNone},
      {{"sqrt(-1-x^2)"}, Maximum, 0, kNone},
      // The vertex of x^2+10 lies above the view.
      {{"x^2+10"}, Minimum, 0, kNone},
      {{"x"}, Maximum, 0, kNone},
      {{"x^2", "x^2+1"}, Crossing, 0, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equations.front() + " near " + NumberText(c.near));
    EXPECT_EQ(Find(0, c.equations, c.feature, c.near), c.expected);
  }
}

// A lopsided turn moves with the width of the slope's step; its place is found to about 11
// digits, the most that the 15-digit values of the curve can tell.
TEST(CurveFeatures, LopsidedTurn) {
  ViewState state;
  ExprTree tree;
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"x^3-3*x", "x^3/3-x^2"}));
  const struct {
    int curve;
    CurveFeature feature;
    double near, x, y;
  } cases[] = {
      {1, CurveFeature::Maximum, -2, -1, 2},
      {1, CurveFeature::Minimum, 0.5, 1, -2},
      {2, CurveFeature::Minimum, 1, 2, -4.0 / 3},
  };
  for (const auto& c : cases) {
    FeatureSearch search;
    search.feature = c.feature;
    search.curve = c.curve;
    search.start = c.near;
    const std::optional<FoundPoint> p = FindCurveFeature(state, tree, search);
    ASSERT_TRUE(p) << c.curve << " near " << c.near;
    EXPECT_NEAR(p->x, c.x, 1e-10) << c.curve << " near " << c.near;
    EXPECT_NEAR(p->y, c.y, 1e-14) << c.curve << " near " << c.near;
  }
}

TEST(CurveFeatures, ParametricAndPolarCurvesSearchTheirHeight) {
  using enum CurveFeature;
  // The unit circle: its top at t = pi/2, where it crosses the y axis; it meets the x axis at
  // t = pi, x = -1.
  // x = cos(1.5707963267949), a few units of the 15th digit from 0.
  const std::optional<Found> top = Find(1, {"cos(t)", "sin(t)"}, Maximum, 1, -3, 3);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->y, "1");
  EXPECT_NEAR(LeadingNumber(top->x), 0, 1e-14);
  EXPECT_EQ(Find(1, {"cos(t)", "sin(t)"}, Zero, 3, 0.5, 6), (Found{"-1", "0"}));
  // A polar circle of radius 2: lowest at t = 3pi/2.
  const std::optional<Found> polar = Find(2, {"2"}, Minimum, 4.5, 0, 6.28318530717959);
  ASSERT_TRUE(polar);
  EXPECT_EQ(polar->y, "-2");
  EXPECT_NEAR(LeadingNumber(polar->x), 0, 1e-12);
  // Crossings belong to explicit curves.
  EXPECT_EQ(Find(1, {"cos(t)", "sin(t)", "t", "t"}, Crossing, 0, -3, 3), std::nullopt);
}

// A search that stops at its limit of work says so: the zero of this curve near 2E-09 lies in
// view.
TEST(CurveFeatures, SearchOutOfWorkSaysSo) {
  ViewState state;
  ExprTree tree;
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"sum(1,30000,n)*x-1"}));
  const FeatureOutcome outcome =
      FindFeatureNear(state, tree, CurveFeature::Zero, {0.5, 0}, -12, 12);
  EXPECT_FALSE(outcome.point);
  EXPECT_EQ(outcome.message, SearchWorkSpentText());
}

TEST(CurveFeatures, NearestCurve) {
  ViewState state;
  ExprTree tree;
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"x", "x+2", "sqrt(x)"}));
  const auto nearest = [&](GraphPoint p, int excluded = 0) {
    const std::optional<CurveNearPoint> n = NearestCurve(state, tree, p, -9, 9, excluded);
    return n ? n->curve : 0;
  };
  EXPECT_EQ(nearest({4, 2.2}), 3);
  EXPECT_EQ(nearest({4, 5.5}), 2);
  EXPECT_EQ(nearest({1, 1}), 1);   // a tie goes to the first
  EXPECT_EQ(nearest({-1, 0}), 1);  // sqrt has no value at -1
  EXPECT_EQ(nearest({-1, 0}, 1), 2);
  // No curve but sqrt, and sqrt has no value at -3: its nearest sampled point, at x = 0.
  ViewState root;
  ExprTree rootTree;
  ASSERT_TRUE(PlaceEquations(rootTree, root, 0, {"sqrt(x)"}));
  const std::optional<CurveNearPoint> s = NearestCurve(root, rootTree, {-3, 0}, -9, 9);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->curve, 1);
  EXPECT_EQ(s->start, 0);

  ViewState circles;
  ExprTree polar;
  ASSERT_TRUE(PlaceEquations(polar, circles, 2, {"1", "3"}));
  const std::optional<CurveNearPoint> n =
      NearestCurve(circles, polar, {0, 2.8}, 0, 6.28318530717959);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->curve, 2);
  EXPECT_NEAR(n->start, 1.5707963267949, 0.01);  // the top of the circle
}

TEST(CurveFeatures, ReadoutNamesTheCurve) {
  struct Row {
    CurveFeature feature;
    int curve, otherCurve;
    FoundPoint point;
    std::string text;
  };
  const Row rows[] = {
      {CurveFeature::Zero,
       2,
       0,
       {3.14159265358979, 0, 0},
       "Zero of equation 2: x = 3.14159265358979 y = 0"},
      {CurveFeature::Minimum, 1, 0, {1, 2, 1}, "Minimum of equation 1: x = 1 y = 2"},
      {CurveFeature::Maximum, 12, 0, {-0.5, 1e20, 0}, "Maximum of equation 12: x = -0.5 y = 1E+20"},
      // The lower number first, whichever curve the search started on.
      {CurveFeature::Crossing,
       3,
       1,
       {0.25, -4, 0.25},
       "Crossing of equations 1 and 3: x = 0.25 y = -4"},
      {CurveFeature::Crossing, 1, 2, {0, 0, 0}, "Crossing of equations 1 and 2: x = 0 y = 0"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(FeatureReadoutText(row.feature, row.curve, row.otherCurve, row.point), row.text);
}
