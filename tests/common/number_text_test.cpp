// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts: how values are written (NumberText, SignedNumberText) and read back
// (LeadingNumber, IsNumberText), one table a behaviour.
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "common/round15.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
  double value;
  const char* plain;    // NumberText
  const char* signed_;  // SignedNumberText
};

const TextCase TextCases[] = {
    {0, "0", " 0"},
    {-0.0, "0", " 0"},
    {1, "1", " 1"},
    {12, "12", " 12"},
    {-12, "-12", "-12"},
    {0.5, "0.5", " .5"},
    {-0.25, "-0.25", "-.25"},
    {1.5e20, "1.5E+20", " 1.5E+20"},
    {-1.5e20, "-1.5E+20", "-1.5E+20"},
    {7.25741561530799e306, "7.25741561530799E+306", " 7.25741561530799E+306"},
    {100, "100", " 100"},
    {1234.5, "1234.5", " 1234.5"},
    // The edges of plain notation, decided on the rounded value.
    {1e-5, "1E-05", " 1E-05"},
    {-1e-5, "-1E-05", "-1E-05"},
    {0.0001, "0.0001", " .0001"},
    {0.00009999999999999999, "0.0001", " .0001"},
    {0.000099999999999999, "9.9999999999999E-05", " 9.9999999999999E-05"},
    {0.00012345, "0.00012345", " .00012345"},
    {99999999999999.9, "99999999999999.9", " 99999999999999.9"},
    {999999999999999, "999999999999999", " 999999999999999"},
    {1e15, "1E+15", " 1E+15"},
    {999999999999999.5, "1E+15", " 1E+15"},
    {123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"},
    {1e100, "1E+100", " 1E+100"},
    {1e-100, "1E-100", " 1E-100"},
    // Rounding at the 15th digit.
    {1.0 / 3, "0.333333333333333", " .333333333333333"},
    {2.0 / 3, "0.666666666666667", " .666666666666667"},
    {-2.0 / 3, "-0.666666666666667", "-.666666666666667"},
    {0.1 + 0.2, "0.3", " .3"},
    {1e15 / 7, "142857142857143", " 142857142857143"},
    {9.9999999999999999e22, "1E+23", " 1E+23"},
    // The ends of the double range: the digits are written even where they read back past it.
    {DBL_MAX, "1.79769313486232E+308", " 1.79769313486232E+308"},
    {-DBL_MAX, "-1.79769313486232E+308", "-1.79769313486232E+308"},
    {DBL_MIN, "2.2250738585072E-308", " 2.2250738585072E-308"},
    {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", " 4.94065645841247E-324"},
    // No number: the evaluator's error texts.
    {Inf, "Overflow", "Overflow"},
    {-Inf, "Overflow", "Overflow"},
    {NaN, "Undefined result", "Undefined result"},
};

TEST(NumberTextTest, WritesTheRoundedDigits) {
  for (const TextCase& c : TextCases) {
    EXPECT_EQ(NumberText(c.value), c.plain) << c.plain;
    EXPECT_EQ(SignedNumberText(c.value), c.signed_) << c.plain;
  }
}

// Every written number reads back as its rounded value, and every error text as no number.
TEST(NumberTextTest, ReadsBackWhatItWrites) {
  for (const TextCase& c : TextCases) {
    const bool finite = std::isfinite(c.value);
    EXPECT_EQ(IsNumberText(c.plain), finite) << c.plain;
    EXPECT_EQ(IsNumberText(c.signed_), finite) << c.plain;
    if (!finite) {
      EXPECT_EQ(LeadingNumber(c.plain), 0) << c.plain;
    } else if (std::isfinite(RoundTo15Digits(c.value))) {
      EXPECT_EQ(LeadingNumber(c.plain), RoundTo15Digits(c.value) + 0.0) << c.plain;
      EXPECT_EQ(LeadingNumber(c.signed_), RoundTo15Digits(c.value) + 0.0) << c.plain;
    }
  }
}

// Written texts read back as the rounded value, and the shortest exact text of a double reads
// back as the double itself, over every kind of double; both reading paths (the quick one for
// few digits and small exponents, from_chars for the rest) are crossed.
TEST(NumberTextTest, ReadsBackRandomValues) {
  std::mt19937_64 random(99);
  for (int i = 0; i < 200'000; ++i) {
    double v = std::bit_cast<double>(random());
    if (i % 2) v = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(i % 100));
    if (!std::isfinite(v)) continue;
    const double rounded = RoundTo15Digits(v) + 0.0;
    const std::string plain = NumberText(v);
    if (std::isfinite(rounded)) {
      ASSERT_EQ(LeadingNumber(plain), rounded) << plain;
      ASSERT_EQ(LeadingNumber(SignedNumberText(v)), rounded) << plain;
    }
    ASSERT_TRUE(IsNumberText(plain)) << plain;
    char shortest[32];
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, v).ptr;
    const std::string exact(shortest, end);
    ASSERT_EQ(LeadingNumber(exact), v + 0.0) << exact;
  }
}

TEST(NumberTextTest, DoesNotFollowTheLocale) {
  const char* const previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE")) {
    GTEST_SKIP() << "no German locale on this machine";
  }
  EXPECT_EQ(NumberText(0.5), "0.5");
  EXPECT_EQ(NumberText(-1234.25), "-1234.25");
  EXPECT_EQ(NumberText(1.5e20), "1.5E+20");
  EXPECT_EQ(LeadingNumber("2.5"), 2.5);
  EXPECT_EQ(LeadingNumber("2,5"), 2);
  EXPECT_TRUE(IsNumberText("2.5"));
  EXPECT_FALSE(IsNumberText("2,5"));
  std::setlocale(LC_ALL, saved.c_str());
}

struct ReadCase {
  const char* text;
  double value;
};

TEST(NumberTextTest, ReadsTheLeadingNumber) {
  const ReadCase cases[] = {
      {"12", 12},
      {"  -1.5e3xyz", -1500},
      {"1D2", 100},
      {"1d-2", 0.01},
      {"2E+3", 2000},
      {".5", 0.5},
      {"5.", 5},
      {"+7", 7},
      {"-.25", -0.25},
      {"1.2.3", 1.2},
      {"3x", 3},
      // Blanks, tabs, line feeds and carriage returns count nowhere.
      {"1 2", 12},
      {"- 5", -5},
      {" 1 2 . 5", 12.5},
      {"\t1\n2\r\n", 12},
      {"1 e 3", 1000},
      {"1e- 2", 0.01},
      // An exponent mark without digits is not part of the number.
      {"1e", 1},
      {"1e+", 1},
      {"1e+-2", 1},
      {"4ex", 4},
      // No leading number at all.
      {"", 0},
      {"   ", 0},
      {"-", 0},
      {".", 0},
      {"+.", 0},
      {"e5", 0},
      {"--5", 0},
      {"x1", 0},
      {"Overflow", 0},
      {"Undefined result", 0},
      {"Invalid expression", 0},
      {"Infinite result", 0},
      {"Imaginary result", 0},
      // Beyond the double range: the largest double, or zero.
      {"1.79769313486232E+308", DBL_MAX},
      {"-1.79769313486232E+308", -DBL_MAX},
      {"1E+400", DBL_MAX},
      {"-1e99999999999999999999999999", -DBL_MAX},
      {"1E-400", 0},
      {"4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
      {"2.2250738585072E-308", 2.2250738585072e-308},
      {"0.000e999999", 0},
      {"-0", 0},
      {"-1e-400", 0},
  };
  for (const ReadCase& c : cases) {
    const double value = LeadingNumber(c.text);
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    if (value == 0) {
      EXPECT_FALSE(std::signbit(value)) << '"' << c.text << '"';
    }
  }
}

// Thousands of digits, with the point or the exponent far from the significant ones.
TEST(NumberTextTest, ReadsVeryLongNumbers) {
  const std::string zeros(5000, '0');
  EXPECT_EQ(LeadingNumber("1" + zeros + "e-5000"), 1);
  EXPECT_EQ(LeadingNumber("0." + zeros + "25e5000"), 0.25);
  EXPECT_EQ(LeadingNumber(zeros + "3.5"), 3.5);
  EXPECT_EQ(LeadingNumber("1" + zeros), DBL_MAX);
  EXPECT_EQ(LeadingNumber("0." + zeros + "1"), 0);
  // A digit far past the first 800 still decides a tie: 2^53 + 1 lies halfway between two
  // doubles, and anything above it rounds up.
  const std::string half = "9007199254740993";
  EXPECT_EQ(LeadingNumber(half), 9007199254740992.0);
  EXPECT_EQ(LeadingNumber(half + "." + zeros + "1"), 9007199254740994.0);
  EXPECT_EQ(LeadingNumber(std::string(3000, '7')), DBL_MAX);
  const std::string sevens = "0." + std::string(3000, '7');
  EXPECT_EQ(LeadingNumber(sevens), 7.0 / 9);
}

TEST(NumberTextTest, TellsNumberTexts) {
  const char* const numbers[] = {"0",   "12",   "-3",     "+4",  " .5 ",  "-.25",   "5.",
                                 "1e5", "1E-5", "2.5D+3", "1d2", "\t7\n", "1E+400", "00.0"};
  for (const char* text : numbers) EXPECT_TRUE(IsNumberText(text)) << '"' << text << '"';
  const char* const others[] = {"",
                                " ",
                                "+",
                                ".",
                                "-.",
                                "e5",
                                "1e",
                                "1e+",
                                "1.2.3",
                                "1 2",
                                "- 5",
                                "1e 5",
                                "12x",
                                "x12",
                                "1,5",
                                "--1",
                                "1e5.5",
                                "Overflow",
                                "Undefined result",
                                "Invalid expression",
                                "Imaginary result",
                                "Infinite result"};
  for (const char* text : others) EXPECT_FALSE(IsNumberText(text)) << '"' << text << '"';
}

}  // namespace
