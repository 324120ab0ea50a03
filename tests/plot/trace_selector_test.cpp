// SPDX-License-Identifier: GPL-3.0-or-later
// The traced equation: the selector's maximum and direction, and the number typed in the field.
#include "plot/trace_selector.h"

#include <gtest/gtest.h>

// Checks the arithmetic between a selector's value, the equation it stands for and a number typed
// by hand. The maximum comes from the equation count, where kind 1 uses two equations per curve,
// so 4 give 2. That maximum then bounds both the conversion in either direction and the choice
// made from typed input.
TEST(TraceSelector, MaximumOneCurvePerEquationOrPair) {
  const struct {
    int kind, count, maximum;
  } cases[] = {{0, 3, 3}, {1, 4, 2}, {1, 2, 1}, {2, 5, 5}, {0, 20, 20}, {1, 40, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(TraceSelectorMaximum(c.kind, c.count), c.maximum) << c.kind << " " << c.count;
  }
}

// Both directions are the same sum, maximum + 1 - n, so each undoes the other: with a maximum of
// 3, value 3 is equation 1 and value 1 is equation 3.
TEST(TraceSelector, ValueRunsAgainstTheEquationNumber) {
  const struct {
    int maximum, value, equation;
  } cases[] = {{3, 3, 1}, {3, 2, 2}, {3, 1, 3}, {1, 1, 1}, {20, 1, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(TraceEquationOfSelector(c.maximum, c.value), c.equation);
    EXPECT_EQ(TraceSelectorValueOf(c.maximum, c.equation), c.value);
  }
}

TEST(TraceSelector, TypedNumberChoosesAnEquationWithinRange) {
  // The upper limit is tested on the typed number before rounding: 3.4 would round to 3, yet it
  // counts as too large and sets writeBack. Rounding alone does not set it, as 2.6 shows. The
  // lower limit applies after rounding, so 0.5 becomes 0 and the current equation stays.
  const struct {
    const char* name;
    double typed;
    int maximum, current;
    TraceChoice choice;
  } cases[] = {
      {"above the maximum: the last", 7, 3, 1, {3, true}},
      {"just above the maximum", 3.4, 3, 1, {3, true}},
      {"the maximum itself", 3, 3, 1, {3, false}},
      {"a whole number", 2, 3, 1, {2, false}},
      {"halves to the even neighbour, down", 2.5, 3, 1, {2, false}},
      {"halves to the even neighbour, up", 1.5, 3, 3, {2, false}},
      {"nearest whole number", 2.6, 3, 1, {3, false}},
      {"just above a half", 0.51, 3, 2, {1, false}},
      {"a half rounds to 0: keep the current", 0.5, 3, 2, {2, true}},
      {"0 (also empty text, letters): keep", 0, 3, 2, {2, true}},
      {"negative: keep", -2, 3, 3, {3, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TraceChoice choice = ChooseTraceEquation(c.typed, c.maximum, c.current);
    EXPECT_EQ(choice.equation, c.choice.equation);
    EXPECT_EQ(choice.writeBack, c.choice.writeBack);
  }
}
