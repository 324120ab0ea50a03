// SPDX-License-Identifier: GPL-3.0-or-later
// The traced point of each equation kind, the parameter of a trace position, and where the
// cross is placed.
#include "plot/trace_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/round15.h"
#include "placed_equations.h"
#include "plot/position_text.h"

namespace {

// Places equations into a view state and an expression tree, traces a curve at a slider position
// from 0 to 720 and compares the point with worked values. The range in the state turns a position
// into x or t, the tree supplies the curve, and TraceCrossCentre turns the point into pixels. A
// coordinate without a value travels as an empty optional, which keeps it distinct from 0. Tracing
// also writes the x or t it used back into the state, so some tests read it there afterwards.
const std::optional<double> kUndefined;

// What the evaluator hands out: every value at 15 significant digits.
const double kRootOf12 = RoundTo15Digits(std::sqrt(12.0));

// GoogleTest builds a new fixture for each test, so ranges and equations set in one test do not
// reach the next.
class TracePointTest : public testing::Test {
 protected:
  // A failed ASSERT here leaves only this helper: the calling test is marked as failed but runs
  // on.
  void Equations(int kind, const std::vector<std::string>& texts) {
    ASSERT_TRUE(PlaceEquations(tree, state, kind, texts));
  }

  // Presence is compared first, so the dereference below is reached only when both sides hold a
  // value. The ASSERT needs a function returning void.
  static void ExpectCoordinate(std::optional<double> actual, std::optional<double> expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
      EXPECT_DOUBLE_EQ(*actual, *expected);
    }
  }

  ViewState state;
  ExprTree tree;
};

TEST_F(TracePointTest, PositionToParameter) {
  const struct {
    double xMin, xMax, tMin, tMax;
    int position;
    double x, t;
  } cases[] = {
      {-9, 9, -12, 12, 0, -9, -12}, {-9, 9, -12, 12, 360, 0, 0},
      {-9, 9, -12, 12, 720, 9, 12}, {-9, 9, 0, 12.5663706143592, 180, -4.5, 3.1415926535898},
      {10, -10, 5, -5, 72, 8, 4},  // reversed ends walk backwards
  };
  for (const auto& c : cases) {
    state.XMin = c.xMin;
    state.XMax = c.xMax;
    // XScale is the x distance of one position and has to follow the ends: 18 / 720 = 0.025, so
    // position 180 lies at -9 + 180 * 0.025 = -4.5. With reversed ends it is negative: 10 - 72 *
    // 20 / 720 = 8.
    state.XScale = (c.xMax - c.xMin) / 720;
    state.TMin = c.tMin;
    state.TMax = c.tMax;
    EXPECT_DOUBLE_EQ(TraceX(state, c.position), c.x) << c.position;
    EXPECT_DOUBLE_EQ(TraceT(state, c.position), c.t) << c.position;
  }
  state.TMin = -12;
  state.TMax = 12.5;
  // Exact equality, where the loop above allows a few units in the last place.
  EXPECT_EQ(TraceT(state, TraceLastPosition), 12.5);  // the last position is TMax exactly
}

TEST_F(TracePointTest, ExplicitTracesTheColumnsX) {
  Equations(0, {"x", "sqrt(x)"});
  // At x = -9 the root has no value, yet x itself is still reported; only y is empty.
  const struct {
    int equation, position;
    std::optional<double> x, y;
  } cases[] = {
      {1, 0, -9, -9}, {1, 360, 0, 0}, {1, 720, 9, 9}, {2, 0, -9, kUndefined}, {2, 720, 9, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "equation " << c.equation << " at " << c.position);
    const TracedPoint p = TracePoint(state, tree, c.equation, c.position);
    ExpectCoordinate(p.x, c.x);
    ExpectCoordinate(p.y, c.y);
    // CurX is optional too; the ASSERT ends the test before an empty one could be dereferenced.
    ASSERT_TRUE(state.CurX);
    EXPECT_DOUBLE_EQ(*state.CurX, *c.x);  // the evaluator's x is the traced one
  }
  EXPECT_EQ(PositionText(TracePoint(state, tree, 1, 360).x, TracePoint(state, tree, 1, 360).y),
            "Position :   X  :  0    Y  :  0");
}

TEST_F(TracePointTest, ParametricPairsTraceTheirTwoSlots) {
  // Two pairs: equation 2 is slots 3 and 4.
  Equations(1, {"t", "2*t", "t+100", "sqrt(t)"});
  state.TMin = -12;
  state.TMax = 12;
  // Position 720 gives t = 12, so equation 2 yields x = 12 + 100 = 112 and y = sqrt(12). At
  // position 0, t = -12 still gives x = 88 while the root has no value, so the two slots succeed
  // or fail separately.
  const struct {
    int equation, position;
    std::optional<double> x, y;
    double t;
  } cases[] = {
      {1, 720, 12, 24, 12}, {1, 0, -12, -24, -12},       {2, 720, 112, kRootOf12, 12},
      {2, 360, 100, 0, 0},  {2, 0, 88, kUndefined, -12},  // one coordinate without a value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "equation " << c.equation << " at " << c.position);
    const TracedPoint p = TracePoint(state, tree, c.equation, c.position);
    ExpectCoordinate(p.x, c.x);
    ExpectCoordinate(p.y, c.y);
    ASSERT_TRUE(state.CurT);
    EXPECT_EQ(*state.CurT, c.t);
  }
}

TEST_F(TracePointTest, PolarTurnsRIntoXAndY) {
  Equations(2, {"sqrt(t)", "2"});
  state.TMin = -12;
  state.TMax = 12;
  // Position 359 is t = -12 + 359 * 24 / 720, just below 0, so the root is still undefined there.
  // Position 540 gives t = 6, and the constant r = 2 then lands at 2 * cos(6), 2 * sin(6), with
  // the angle in radians.
  const struct {
    int equation, position;
    std::optional<double> x, y;
  } cases[] = {
      {1, 0, kUndefined, kUndefined},  // r has no value: neither coordinate has one
      {1, 359, kUndefined, kUndefined},
      {1, 720, kRootOf12 * std::cos(12.0), kRootOf12 * std::sin(12.0)},
      {2, 540, 2 * std::cos(6.0), 2 * std::sin(6.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "equation " << c.equation << " at " << c.position);
    const TracedPoint p = TracePoint(state, tree, c.equation, c.position);
    ExpectCoordinate(p.x, c.x);
    ExpectCoordinate(p.y, c.y);
  }
  const TracedPoint none = TracePoint(state, tree, 1, 0);
  EXPECT_EQ(PositionText(none.x, none.y), "Position :   X  :  Undefined    Y  :  Undefined");
  // A point without coordinates still gets a cross: both axes fall back to 0, which is pixel 394,
  // 272 in the default range.
  const PixelPoint origin = TraceCrossCentre(state, none);
  EXPECT_EQ(origin.x, 394);
  EXPECT_EQ(origin.y, 272);
}

TEST_F(TracePointTest, CrossCentre) {
  // 1/3 is placed as its 15-digit text reads back, and in single precision.
  const double third = LeadingNumber("0.333333333333333");
  // One unit is 40 pixels on both axes, counted from -9 at pixel 34 and from 6 at pixel 32. So x =
  // 10 gives 34 + 19 * 40 = 794, and y = -7 gives 32 + 13 * 40 = 552. Far values are held at 20000
  // units from 0, not from the range's edge, hence the 20009 and 20006.
  const struct {
    const char* name;
    std::optional<double> x, y;
    float cx, cy;
  } cases[] = {
      {"origin", 0, 0, 394, 272},
      {"range corners", -9, 6, 34, 32},
      {"no value lies at 0 on its axis", 2, kUndefined, 474, 272},
      {"outside the range, not clipped", 10, -7, 794, 552},
      {"held at 20000 units", 1e6, -1e9, 34 + 20009 * 40, 32 + 20006 * 40},
      {"15 digits, single precision", 1.0 / 3, 1.0 / 3,
       static_cast<float>(34 + (third + 9) * 720 / 18),
       static_cast<float>(32 + (6 - third) * 480 / 12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PixelPoint centre = TraceCrossCentre(state, {c.x, c.y});
    EXPECT_EQ(centre.x, c.cx);
    EXPECT_EQ(centre.y, c.cy);
  }
}

TEST_F(TracePointTest, CrossLeavesTheWindowWhereTheRangeHasNoWidth) {
  state.XMin = state.XMax = 1;
  state.YMin = state.YMax = 1;
  const PixelPoint centre = TraceCrossCentre(state, {1, 1});
  // A plain division would be 0 / 0 here, as the point sits on both ends of the range. A NaN would
  // fail the comparisons below as well, so y needs no check of its own.
  EXPECT_FALSE(std::isnan(centre.x));
  EXPECT_LT(centre.x, -10000);
  EXPECT_LT(centre.y, -10000);
}

}  // namespace

TEST_F(TracePointTest, AtAParameterAndTheNearestPosition) {
  // The typed x itself, not the nearest position's, is traced; the scroll bar goes to the
  // position nearest to it, clamped to the bar.
  Equations(0, {"x^2"});
  RunBudget budget = TraceStepBudget();
  const TracedPoint p = TracePointAt(state, tree, 1, 1.01, budget);
  ExpectCoordinate(p.x, 1.01);
  ExpectCoordinate(p.y, 1.0201);
  // Kind 0 searches the x range and the other kinds the t range. With 40 positions per unit, 1.01
  // lies at 10.01 * 40 = 400.4 and goes to 400, while 1.0126 lies at 400.504 and goes to 401.
  const struct {
    int kind;
    double parameter;
    int position;
  } cases[] = {
      {0, 1.01, 400}, {0, 1.0126, 401}, {0, -50, 0}, {0, 50, 720}, {2, 6, 360}, {1, -1, 0},
  };
  state.TMin = 0;
  state.TMax = 12;
  for (const auto& c : cases) {
    state.CurEqKind = c.kind;
    EXPECT_EQ(TracePositionNear(state, c.parameter), c.position) << c.parameter;
  }
  Equations(2, {"2"});
  const TracedPoint polar = TracePointAt(state, tree, 1, 3.14159265358979 / 2, budget);
  // Pi cut to 15 digits leaves a cosine of about 1e-15 rather than 0, so x needs an absolute
  // tolerance; EXPECT_DOUBLE_EQ against 0 would fail.
  EXPECT_NEAR(*polar.x, 0, 1e-14);
  EXPECT_DOUBLE_EQ(*polar.y, 2);
}
