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
      // A 15-digit neighbour pair: the evaluator reads x as its 15-digit text and rounds x^2
      // to 15 digits, so x^2-2 is -1E-14 at 1.41421356237309 and 1E-14 at 1.4142135623731; the
      // curve's values over a run of 15-digit values around them cross nearer the second, which
      // is the root of 2 as the calculator rounds it. Likewise for each of these.
      {{"x^2-2"}, Zero, 1, Found{"1.4142135623731", "0"}},
      {{"x^2-2"}, Zero, -3, Found{"-1.4142135623731", "0"}},
      {{"x^2-3"}, Zero, 1, Found{"1.73205080756888", "0"}},
      {{"x^3-2"}, Zero, 1, Found{"1.25992104989487", "0"}},
      {{"cos(x)"}, Zero, 1.5, Found{"1.5707963267949", "0"}},
      {{"exp(x)-2"}, Zero, 1, Found{"0.693147180559945", "0"}},
      {{"log(x)-1"}, Zero, 1, Found{"2.71828182845905", "0"}},
      // Touches: the curve comes down to the axis and turns back without a sign change.
      {{"(x-0.3)^2"}, Zero, 0, Found{"0.3", "0"}},
      {{"(x-0.3)^2*(x-7.5)"}, Zero, 0, Found{"0.3", "0"}},
      {{"-(x+2)^4"}, Zero, 0, Found{"-2", "0"}},
      {{"sin(x)+1"}, Zero, -1, Found{"-1.5707963267949", "0"}},
      // A turn near the axis that stays clear of it is no touch.
      {{"(x-0.3)^2+1E-9"}, Zero, 0, kNone},
      // A near tie: -0.6605 lies 1.0005 from the start, 1.34 lies 1 from it, though the middle
      // of the sample interval of 1.34 lies farther than that of -0.6605.
      {{"(x+0.6605)*(x-1.34)"}, Zero, 0.34, Found{"1.34", "0"}},
      // Jumps: x-int(x) comes up to 1 before each whole number without reaching it; where the
      // jump is on the high side, the bound is reached and is the maximum.
      {{"x-int(x)"}, Maximum, 0.5, kNone},
      {{"int(x)-x"}, Minimum, 0.5, kNone},
      {{"int(x)+1-x"}, Maximum, 0.8, Found{"1", "1"}},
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
// digits, the most that the 15-digit values of the curve can tell. The turns of the sum lie
// only 8 samples apart, nearer than the widest step reaches.
TEST(CurveFeatures, LopsidedTurn) {
  ViewState state;
  ExprTree tree;
  ASSERT_TRUE(PlaceEquations(tree, state, 0,
                             {"x^3-3*x", "x^3/3-x^2", "sum(1,5,sin(n*x)/n)", "x^2*exp(-x)"}));
  const double pi = 3.14159265358979323846;
  const struct {
    int curve;
    CurveFeature feature;
    double near, x, y;
  } cases[] = {
      {1, CurveFeature::Maximum, -2, -1, 2},
      {1, CurveFeature::Minimum, 0.5, 1, -2},
      {2, CurveFeature::Minimum, 1, 2, -4.0 / 3},
      {3, CurveFeature::Maximum, -2.65, -4 * pi / 5, -0.282329519836844},
      {3, CurveFeature::Minimum, -2.518, -5 * pi / 6, -0.283814280495012},
      {4, CurveFeature::Maximum, 1, 2, 0.541341132946451},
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

// A bound that the curve comes up (down) to at a jump without reaching it is no maximum
// (minimum), and the message says where it is.
TEST(CurveFeatures, UnreachedBoundAtAJump) {
  const struct {
    std::string equation;
    CurveFeature feature;
    double near;
    std::string message;
  } cases[] = {
      {"x-int(x)", CurveFeature::Maximum, 0.5,
       "No maximum of this curve lies in view: near x = 1 it comes up to 1 without reaching it."},
      {"int(x)-x", CurveFeature::Minimum, 2.6,
       "No minimum of this curve lies in view: near x = 3 it comes down to -1 without reaching "
       "it."},
      {"x", CurveFeature::Maximum, 0, "No maximum of this curve lies in view."},
  };
  for (const auto& c : cases) {
    ViewState state;
    ExprTree tree;
    ASSERT_TRUE(PlaceEquations(tree, state, 0, {c.equation}));
    FeatureSearch search;
    search.feature = c.feature;
    search.start = c.near;
    const FeatureOutcome outcome = SearchCurveFeature(state, tree, search);
    EXPECT_FALSE(outcome.point) << c.equation;
    EXPECT_EQ(outcome.message, c.message);
  }
  // A jump up to a plateau reaches its level there: sgn(x) has its maximum 1 beside 0.
  ViewState state;
  ExprTree tree;
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"sgn(x)"}));
  FeatureSearch search;
  search.feature = CurveFeature::Maximum;
  search.start = 0.5;
  const FeatureOutcome plateau = SearchCurveFeature(state, tree, search);
  ASSERT_TRUE(plateau.point) << plateau.message;
  EXPECT_EQ(plateau.point->y, 1);
  EXPECT_GT(plateau.point->x, 0);
  EXPECT_LT(plateau.point->x, 0.5);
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
