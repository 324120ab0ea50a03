// SPDX-License-Identifier: GPL-3.0-or-later
// The area under a curve against values known exactly, the curves that have none (undefined
// inside, not converging), and the shading's pieces.
#include "plot/area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "placed_equations.h"

namespace {

AreaOutcome Area(int kind, const std::vector<std::string>& equations, double from, double to) {
  ViewState state;
  ExprTree tree;
  EXPECT_TRUE(PlaceEquations(tree, state, kind, equations));
  return ComputeArea(tree, kind, 1, from, to, 0);
}

constexpr double kPi = 3.14159265358979;  // the language's pi

}  // namespace

TEST(Area, KnownValues) {
  const struct {
    int kind;
    std::vector<std::string> equations;
    double from, to, exact;
  } cases[] = {
      {0, {"x^2"}, 0, 3, 9},
      {0, {"x^3-2*x+1"}, -1, 2, 15.0 / 4},
      {0, {"5"}, 2, -1, -15},  // from above to below: the signed area turns
      {0, {"x^7"}, -1, 1, 0},
      {0, {"sin(x)"}, 0, kPi, 2},
      {0, {"sin(x)"}, 0, 2 * kPi, 0},
      {0, {"exp(x)"}, 0, 1, std::exp(1.0) - 1},
      {0, {"sqrt(1-x^2)"}, -1, 1, kPi / 2},
      {0, {"1/(1+x^2)"}, -20, 20, 2 * std::atan(20.0)},
      {0, {"abs(x)"}, -1, 2, 2.5},
      // Polar: half the integral of r^2, a circle of radius 2 and one through the origin.
      {2, {"2"}, 0, 2 * kPi, 4 * kPi},
      {2, {"2*cos(t)"}, 0, kPi, kPi},
      // Parametric: the integral of y dx, clockwise round the unit circle is -pi.
      {1, {"cos(t)", "sin(t)"}, 0, 2 * kPi, -kPi},
      {1, {"t", "t^2"}, 0, 3, 9},
  };
  for (const auto& c : cases) {
    const AreaOutcome a = Area(c.kind, c.equations, c.from, c.to);
    ASSERT_TRUE(a.value) << c.equations[0] << ": " << a.message;
    // 15 digits of the area, or of the integral of its magnitude where the area is about 0.
    EXPECT_NEAR(*a.value, c.exact, 2e-14 * std::max(1.0, std::abs(c.exact))) << c.equations[0];
  }
}

TEST(Area, NoAreaWithoutValuesOrConvergence) {
  const struct {
    std::vector<std::string> equations;
    double from, to;
    const char* message;
  } cases[] = {
      {{"1/x"}, -1, 1, "No area: the curve has no value at x = 0 (Infinite result)."},
      {{"1/x"}, -1, 2, "No area: the integral from -1 to 2 does not converge."},
      {{"1/x^2"}, 0.5, -3, "No area: the integral from 0.5 to -3 does not converge."},
      {{"sqrt(x)"},
       -1,
       1,
       "No area: the curve has no value at x = -0.991455371120813 "
       "(Imaginary result)."},
      {{"log(x)*fac(x)"},
       1,
       2,
       "No area: the curve has no value at x = 1.00427231443959 "
       "(Undefined result)."},
  };
  for (const auto& c : cases) {
    const AreaOutcome a = Area(0, c.equations, c.from, c.to);
    EXPECT_FALSE(a.value) << c.equations[0];
    EXPECT_EQ(a.message, c.message);
  }
  // The area swept needs the derivative of x(t).
  EXPECT_EQ(Area(1, {"int(t)", "t"}, 0, 1).message,
            "No area: the area swept needs the derivative of x(t). int has no derivative: it "
            "jumps at every whole number, and is flat between.");
}

TEST(Area, ReadOut) {
  EXPECT_EQ(AreaReadoutText(0, kPi, 2), "Area from 0 to 3.14159265358979 = 2");
  EXPECT_EQ(AreaReadoutText(-1, 0.5, 1.0 / 3), "Area from -1 to 0.5 = 0.333333333333333");
}

TEST(Area, ShadingLiesBetweenCurveAndAxis) {
  ViewState state;
  ExprTree tree;
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"x"}));
  // x from 0 to 3 of the default -9..9 by -6..6: pieces from column 394 to 514, between the
  // axis (row 272) and the line.
  const std::vector<ShadePiece> pieces = AreaShading(state, tree, 1, 0, 3);
  ASSERT_FALSE(pieces.empty());
  EXPECT_NEAR(pieces.front()[0].x, 394, 1e-9);
  EXPECT_NEAR(pieces.back()[3].x, 514, 1e-9);
  for (const ShadePiece& p : pieces) {
    EXPECT_NEAR(p[0].y, 272, 1e-9);
    EXPECT_NEAR(p[3].y, 272, 1e-9);
    EXPECT_LE(p[2].y, p[0].y);
  }
  // Out of view, nothing; where the curve has no value, no piece.
  EXPECT_TRUE(AreaShading(state, tree, 1, 10, 12).empty());
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"sqrt(x)"}));
  for (const ShadePiece& p : AreaShading(state, tree, 1, -2, 2)) EXPECT_GE(p[0].x, 394 - 1e-9);
  EXPECT_EQ(DimColour({255, 100, 0}), (Rgb{102, 40, 0}));
}
