// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields: what a commit writes for each kind of result.
#include "plot/number_field.h"

#include <gtest/gtest.h>

TEST(NumberField, CommitDecision) {
  const struct {
    int field;
    const char* result;
    NumberFieldCommit expected;
  } cases[] = {
      // clang-format off
      {1, "6.28318530717958", {"6.28318530717958", false}},
      {5, "3.14159265358979", {"3.14159265358979", false}},
      {0, "-4",               {"-4", false}},          // a range end may be negative
      {6, "-4",               {"-4", false}},
      {4, "0",                {"", true}},             // detail and factor must be above 0
      {5, "-4",               {"", true}},
      {4, "-1E-05",           {"", true}},
      {4, "1E-05",            {"1E-05", false}},
      {5, "0.5",              {"0.5", false}},
      {0, "0",                {"0", false}},
      {9, "Undefined result", {"", true}},             // every error text is refused
      {3, "Invalid expression", {"", true}},
      {2, "Imaginary result", {"", true}},
      {7, "Infinite result",  {"", true}},
      {8, "Overflow",         {"", true}},
      {0, "",                 {"", true}},             // x read before it had a value
      {0, " 5",               {"5", false}},           // written again in the one form
      {0, ".5",               {"0.5", false}},
      {0, "1.50",             {"1.5", false}},
      {0, "1D3",              {"1000", false}},
      {0, "1E+400",           {"1.79769313486232E+308", false}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text(" << c.field << ") \"" << c.result << "\"");
    EXPECT_EQ(DecideNumberFieldCommit(c.field, c.result), c.expected);
  }
}

TEST(NumberField, OnlyDetailAndFactorMustBePositive) {
  for (int i = 0; i < NumberFieldCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(NumberFieldMustBePositive(i), i == 4 || i == 5);
  }
}

// On a logarithmic axis the ends of its range must be above 0 too, and only those.
TEST(NumberField, LogAxisEndsMustBePositive) {
  const struct {
    LogAxes log;
    int field;
    const char* result;
    NumberFieldCommit expected;
  } cases[] = {
      // clang-format off
      {{true, false},  0, "-4",    {"", true}},
      {{true, false},  1, "0",     {"", true}},
      {{true, false},  1, "1E-05", {"1E-05", false}},
      {{true, false},  2, "-4",    {"-4", false}},   // y stays linear
      {{false, true},  3, "-1",    {"", true}},
      {{false, true},  2, "0.5",   {"0.5", false}},
      {{false, true},  0, "-9",    {"-9", false}},
      {{true, true},   6, "-12",   {"-12", false}},  // the t ranges are no axis
      {{true, true},   8, "-1",    {"-1", false}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text(" << c.field << ") \"" << c.result << "\"");
    EXPECT_EQ(DecideNumberFieldCommit(c.field, c.result, c.log), c.expected);
  }
  for (int i = 0; i < NumberFieldCount; ++i) {
    EXPECT_EQ(NumberFieldMustBePositive(i, {true, true}), i <= 5) << i;
  }
}

TEST(NumberField, WrittenNumberTexts) {
  const struct {
    const char* text;
    bool written;
  } cases[] = {
      // clang-format off
      {"-2.25", true}, {"0", true}, {"12.5663706143592", true},
      {"1E-05", true}, {"-1.5E+20", true}, {"7.25741561530799E+306", true},
      // Numbers as a user may type them, and expressions: parsed as usual.
      {"1e-05", false}, {"2E3", false}, {"1E+5", false}, {"0.50", false}, {".5", false},
      {" 5", false}, {"+5", false}, {"-0", false}, {"2*pi", false}, {"", false},
      {"Overflow", false},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsWrittenNumberText(c.text), c.written);
  }
}
