// SPDX-License-Identifier: GPL-3.0-or-later
// The range pairs: put in order on the settings panel's OK, and checked for equal ends.
#include "plot/range_order.h"

#include <gtest/gtest.h>

TEST(RangeOrder, PairsInOrder) {
  const struct {
    const char *low, *high;
    RangePairTexts expected;
  } cases[] = {
      // clang-format off
      {"9", "2",    {"2", "9"}},
      {"2", "10",   {"2", "10"}},    // numbers, not texts, are compared
      {"5", "5",    {"5", "5"}},
      {"-1", "-3",  {"-3", "-1"}},
      {"0.5", "-.25", {"-.25", "0.5"}}, // the lower text moves unchanged, the other is rewritten
      {"1.50", "1", {"1", "1.5"}},
      {"12.5663706143592", "0", {"0", "12.5663706143592"}},
      // Not numbers: left alone, whichever way a number would read.
      {"", "-3",    {"", "-3"}},
      {"4", "",     {"4", ""}},
      {"2*", "1",   {"2*", "1"}},
      {"9", "x+",   {"9", "x+"}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.low << "\", \"" << c.high << "\"");
    EXPECT_EQ(OrderRangePair(c.low, c.high), c.expected);
  }
}

TEST(RangeOrder, EqualEnds) {
  const struct {
    const char *xLow, *xHigh, *yLow, *yHigh;
    const char* message;  // nullptr: both ranges pass
    int focusField;
  } cases[] = {
      // clang-format off
      {"-9", "9", "-6", "6", nullptr, 0},
      {"1", "1", "-6", "6", EqualXEndsMessage, 1},
      {"-9", "9", "0", "0", EqualYEndsMessage, 3},
      {"0", "0", "0", "0", EqualXEndsMessage, 1},   // only the X message
      {"", "", "-6", "6", EqualXEndsMessage, 1},     // two emptied fields are equal texts
      {"1", "1.0", "-6", "6", nullptr, 0},            // texts are compared
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.xLow << " " << c.xHigh << " " << c.yLow << " " << c.yHigh);
    const auto found = FindEqualRangeEnds(c.xLow, c.xHigh, c.yLow, c.yHigh);
    if (c.message == nullptr) {
      EXPECT_FALSE(found.has_value());
      continue;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_STREQ(found->message, c.message);
    EXPECT_EQ(found->focusField, c.focusField);
  }
}
