// SPDX-License-Identifier: GPL-3.0-or-later
// The typed values of the calculus items' fields and the curve they work on.
#include "plot/calculus_inputs.h"

#include <gtest/gtest.h>

#include "placed_equations.h"

TEST(CalculusInputs, TypedValues) {
  const struct {
    const char* text;
    // What ans stands for in the text: with 3, ans/2 gives 1.5.
    double ans;
    std::optional<double> value;
    const char* message;
  } cases[] = {
      {"2*pi", 0, 6.28318530717958, ""},
      {"1E-05", 0, 1e-05, ""},  // as the program writes it, not 1*e-05
      {"ans/2", 3, 1.5, ""},
      {"-3", 0, -3, ""},
      {"x", 0, std::nullopt, "From: 'x' has no value."},
      {"1/0", 0, std::nullopt, "From: '1/0' has no value (Infinite result)."},
      {"2*", 0, std::nullopt, "From: Operator '*' doesn't have second operand"},
  };
  for (const auto& c : cases) {
    // Fresh for each row, so an empty expected message can't be met or spoilt by an earlier row's
    // text.
    std::string message;
    // Compared exactly: 2*pi is twice the 15-digit 3.14159265358979, hence the final 58 where 2π
    // itself rounds to 59.
    EXPECT_EQ(TypedValue("From", c.text, c.ans, message), c.value) << c.text;
    EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST(CalculusInputs, ChosenCurveIsTheNearest) {
  ViewState state;
  ExprTree tree;
  std::string message;
  EXPECT_EQ(ChosenCurve(state, tree, {0, 0}, -12, 12, message), std::nullopt);
  EXPECT_EQ(message, "There is no curve: plot an equation first.");
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"x^2", "x+1", "sqrt(-1-x^2)"}));
  // At x = 1 the curves stand at 1 and 2, and the third has no real value anywhere.
  EXPECT_EQ(ChosenCurve(state, tree, {1, 2}, -12, 12, message), 2);
  EXPECT_EQ(ChosenCurve(state, tree, {1, 0.9}, -12, 12, message), 1);
  // Were the earlier curves still placed, (1, 2) would choose curve 2 again.
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"sqrt(-1-x^2)"}));
  EXPECT_EQ(ChosenCurve(state, tree, {1, 2}, -12, 12, message), std::nullopt);
  EXPECT_EQ(message, "No curve has a value in view.");
}
