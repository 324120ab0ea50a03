// SPDX-License-Identifier: GPL-3.0-or-later
// The 15-digit rounding against its definition: the C library writing "%.14e" and strtod
// reading it back. Millions of doubles from a fixed seed, weighted towards the places where a
// quick rounding goes wrong: ties and near-ties at the 16th digit, powers of ten and their
// neighbours, the ends of the double range, the values the curve sampling produces.
#include "common/round15.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Scale = 10;  // the sanitizers slow every call down
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int Scale = 10;
#else
constexpr int Scale = 1;
#endif
#else
constexpr int Scale = 1;
#endif

struct Reference {
  double rounded;
  std::uint64_t digits;
  int exponent;
};

// The definition, through the C library (the tests run in the "C" locale).
Reference ReferenceRounding(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", v);
  Reference result{std::strtod(text, nullptr), 0, 0};
  const char* p = text + (text[0] == '-');
  result.digits = static_cast<std::uint64_t>(p[0] - '0');
  for (int i = 2; i < 16; ++i) result.digits = result.digits * 10 + (p[i] - '0');
  result.exponent = std::atoi(p + 17);
  return result;
}

double FromText(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

// The values to check, with each one's neighbours where the neighbourhood matters.
class Values {
 public:
  void Add(double v) {
    if (std::isfinite(v)) values_.push_back(v);
  }
  void AddWithNeighbours(double v, int count) {
    Add(v);
    double below = v, above = v;
    for (int i = 0; i < count; ++i) {
      below = std::nextafter(below, -std::numeric_limits<double>::infinity());
      above = std::nextafter(above, std::numeric_limits<double>::infinity());
      Add(below);
      Add(above);
    }
  }
  const std::vector<double>& All() const { return values_; }

 private:
  std::vector<double> values_;
};

Values MakeValues() {
  Values values;
  std::mt19937_64 random(20240615);
  const auto uniform = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };

  // Random bit patterns: every binade alike, subnormals and both signs included.
  for (int i = 0; i < 600'000 / Scale; ++i) {
    const double v = std::bit_cast<double>(random());
    values.Add(v);
  }
  // Random subnormals.
  for (int i = 0; i < 20'000 / Scale; ++i) {
    values.Add(std::bit_cast<double>(random() >> 12));
  }
  // Near-ties: a 15-digit decimal with a 5 appended, read to the nearest double, and neighbours.
  for (int i = 0; i < 150'000 / Scale; ++i) {
    const std::int64_t digits = uniform(100'000'000'000'000, 999'999'999'999'999);
    const std::int64_t exponent = uniform(-320, 300);
    const double v = FromText(std::to_string(digits) + "5e" + std::to_string(exponent));
    values.AddWithNeighbours(v, 2);
  }
  // Near-ties within the range of the everyday values, where exact ties also occur.
  for (int i = 0; i < 150'000 / Scale; ++i) {
    const std::int64_t digits = uniform(100'000'000'000'000, 999'999'999'999'999);
    const std::int64_t exponent = uniform(-25, 25);
    values.AddWithNeighbours(FromText(std::to_string(digits) + "5e" + std::to_string(exponent)), 1);
  }
  // Exact ties: j / 2^q whose decimal j·5^q has 16 digits and ends in 5.
  for (int i = 0; i < 50'000 / Scale; ++i) {
    const int q = static_cast<int>(uniform(0, 22));
    const double power = std::pow(5.0, q);
    const auto low = static_cast<std::int64_t>(std::ceil(1e15 / power));
    const auto high = static_cast<std::int64_t>(std::min(1e16 / power, 9e15));
    if (low >= high) continue;
    const std::int64_t j = uniform(low, high - 1) | 1;
    values.Add(std::ldexp(static_cast<double>(j), -q));
    values.Add(-std::ldexp(static_cast<double>(j), -q));
  }
  // Exact ties among integers: 16 digits ending in 5, and ten times them.
  for (int i = 0; i < 20'000 / Scale; ++i) {
    const std::int64_t tie = uniform(100'000'000'000'000, 900'000'000'000'000) * 10 + 5;
    values.Add(static_cast<double>(tie));
    if (tie < 1'800'000'000'000'000) values.Add(static_cast<double>(tie) * 10);
  }
  // 15-digit decimals (they must come back unchanged) and 17-digit ones.
  for (int i = 0; i < 100'000 / Scale; ++i) {
    // Built by append: GCC 12 at -O3 takes "e" + std::string for an overlapping copy.
    std::string exponent = "e";
    exponent += std::to_string(uniform(-320, 308));
    values.Add(
        FromText(std::to_string(uniform(100'000'000'000'000, 999'999'999'999'999)) + exponent));
    values.Add(FromText(std::to_string(uniform(10'000'000'000'000'000, 99'999'999'999'999'999)) +
                        exponent));
  }
  // Powers of ten and their neighbours, over the whole range.
  for (int k = -324; k <= 308; ++k) {
    values.AddWithNeighbours(FromText("1e" + std::to_string(k)), 4);
    values.AddWithNeighbours(FromText("9.999999999999995e" + std::to_string(k)), 4);
    values.AddWithNeighbours(FromText("9.99999999999999e" + std::to_string(k)), 2);
  }
  // The edges of the range and of plain notation.
  for (const double v : {DBL_MIN, DBL_MAX, std::numeric_limits<double>::denorm_min(), 1e15,
                         999999999999999.5, 99999999999999.95, 1e-5, 0.0001, 9.9999999999999995e-5,
                         1.7976931348623149e308, 1.797693134862315e308}) {
    values.AddWithNeighbours(v, 64);
  }
  // Decimals of 15 digits that lie exactly halfway between two doubles: 2^j × 10^23 has the
  // 54-bit odd part 5^23. Their neighbours round to them and must read back ties to even.
  for (const char* text : {"1.40737488355328e37", "2.81474976710656e37", "5.62949953421312e37",
                           "1e23", "9.007199254740993e15"}) {
    values.AddWithNeighbours(FromText(text), 2);
  }
  // Ratios.
  for (int a = 1; a <= 400; ++a) {
    for (int b = 1; b <= 400; ++b) {
      values.Add(static_cast<double>(a) / b);
      values.Add(static_cast<double>(a) / b * 1e-7);
      values.Add(static_cast<double>(a) / b * 1e25);
    }
  }
  // What the curve sampling gives: x from -9 by repeated steps, and functions of it.
  for (const double step : {0.025, 0.01, 0.1, 0.001}) {
    for (double x = -9; x <= 9; x += step) {
      values.Add(x);
      values.Add(std::sin(x));
      values.Add(std::exp(x));
      values.Add(x * x * x);
      values.Add(1 / x);
      values.Add(std::tan(x));
    }
  }
  return values;
}

TEST(RoundTo15DigitsTest, MatchesTheCLibraryForEveryKindOfDouble) {
  const Values values = MakeValues();
  int failures = 0;
  for (const double v : values.All()) {
    const Reference expected = ReferenceRounding(v);
    const double rounded = RoundTo15Digits(v);
    if (std::bit_cast<std::uint64_t>(rounded) != std::bit_cast<std::uint64_t>(expected.rounded)) {
      ADD_FAILURE() << "RoundTo15Digits(" << std::hexfloat << v << ") = " << rounded
                    << ", expected " << expected.rounded;
      if (++failures > 20) break;
    }
    if (v == 0) continue;
    const Decimal15 decimal = RoundTo15DigitDecimal(v);
    if (decimal.digits != expected.digits || decimal.exponent != expected.exponent) {
      ADD_FAILURE() << "RoundTo15DigitDecimal(" << std::hexfloat << v << ") = " << decimal.digits
                    << "e" << decimal.exponent << ", expected " << expected.digits << "e"
                    << expected.exponent;
      if (++failures > 20) break;
    }
  }
}

// The whole mix, non-finite values and zeros mixed in, so that undecided values sit in
// blocks of decided ones at every position and some blocks are all decided; once into
// another array and once in place. Once as made, where neighbours differ in magnitude, and
// once ordered by magnitude, as a curve's samples mostly are, so that the blocks whose values
// share one power of ten (read once for the block) meet near-ties, both ends of a decade and
// undecided values too.
void ExpectBlocksRoundAsOneAtATime(bool ordered) {
  std::vector<double> in = MakeValues().All();
  if (ordered) {
    std::stable_sort(in.begin(), in.end(),
                     [](double a, double b) { return std::fabs(a) < std::fabs(b); });
  }
  constexpr double Inf = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < in.size(); i += 97) in[i] = (i / 97) % 3 == 0 ? 0.0 : -Inf;
  for (std::size_t i = 50; i < in.size(); i += 1013) in[i] = std::nan("");
  for (const int count : {static_cast<int>(in.size()), 1, 63, 64, 65}) {
    std::vector<double> out(static_cast<std::size_t>(count), 7.0);
    std::vector<double> inPlace(in.begin(), in.begin() + count);
    // The road of this machine, and the one without fused multiply-adds.
    std::vector<double> portable(static_cast<std::size_t>(count), 7.0);
    std::vector<double> portableInPlace(in.begin(), in.begin() + count);
    const bool allFinite = RoundTo15DigitsBlock(in.data(), out.data(), count);
    const bool allFiniteInPlace = RoundTo15DigitsBlock(inPlace.data(), inPlace.data(), count);
    const bool portableFinite = RoundTo15DigitsBlockPortably(in.data(), portable.data(), count);
    const bool portableFiniteInPlace =
        RoundTo15DigitsBlockPortably(portableInPlace.data(), portableInPlace.data(), count);
    bool expectedAllFinite = true;
    for (int i = 0; i < count; ++i) expectedAllFinite &= std::isfinite(RoundTo15Digits(in[i]));
    EXPECT_EQ(allFinite, expectedAllFinite) << count;
    EXPECT_EQ(allFiniteInPlace, expectedAllFinite) << count;
    EXPECT_EQ(portableFinite, expectedAllFinite) << count;
    EXPECT_EQ(portableFiniteInPlace, expectedAllFinite) << count;
    int failures = 0;
    for (int i = 0; i < count; ++i) {
      const std::uint64_t expected = std::bit_cast<std::uint64_t>(RoundTo15Digits(in[i]));
      const auto i_ = static_cast<std::size_t>(i);
      if (std::bit_cast<std::uint64_t>(out[i_]) != expected ||
          std::bit_cast<std::uint64_t>(inPlace[i_]) != expected ||
          std::bit_cast<std::uint64_t>(portable[i_]) != expected ||
          std::bit_cast<std::uint64_t>(portableInPlace[i_]) != expected) {
        ADD_FAILURE() << "at " << i << " of " << count << ": " << std::hexfloat << in[i];
        if (++failures > 20) break;
      }
    }
  }
}

// The classes of values that once took the careful way at every node: subnormals (in and
// out), exact ties from 10^15 up (1000000000000005 as ans), the tiniest normal values. They
// now round quickly, with the same bits; only results past the largest double still write and
// read a text.
TEST(RoundTo15DigitsTest, SlowClassesTakeTheQuickWay) {
  const struct {
    const char* name;
    double first, factor;
  } classes[] = {
      {"subnormal, 1e-320 and its multiples", 1e-320, 1.0},
      {"subnormal, near the smallest", 4.9406564584124654e-324, 1.0},
      {"just below the normal range", 2.2250738585072009e-308, 0.0},
      {"exact ties from 10^15 up", 1000000000000005.0, 10.0},
      {"ties of ten times those", 10000000000000050.0, 100.0},
      {"tiny normal values", 1e-300, 1.0},
  };
  for (const auto& c : classes) {
    SCOPED_TRACE(c.name);
    const long long before = CarefulRoundings();
    for (int i = 1; i <= 1000; ++i) {
      const double v = c.factor == 0     ? c.first - i * 4.9406564584124654e-324
                       : c.factor == 1.0 ? c.first * i
                                         : c.first + c.factor * i;
      const double rounded = RoundTo15Digits(v);
      const Reference expected = ReferenceRounding(v);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(rounded),
                std::bit_cast<std::uint64_t>(expected.rounded))
          << std::hexfloat << v;
    }
    double block[1000];
    for (int i = 0; i < 1000; ++i) block[i] = c.first * (i + 1);
    RoundTo15DigitsBlock(block, block, 1000);
    EXPECT_EQ(CarefulRoundings() - before, 0);
  }
  // Past the largest double the careful way stays, and says so.
  const long long before = CarefulRoundings();
  EXPECT_TRUE(std::isinf(RoundTo15Digits(1.7976931348623157e308)));
  EXPECT_GT(CarefulRoundings(), before);
}

TEST(RoundTo15DigitsTest, BlockGivesTheSameBitsAsOneAtATime) {
  ExpectBlocksRoundAsOneAtATime(false);
  ExpectBlocksRoundAsOneAtATime(true);
}

TEST(RoundTo15DigitsTest, BlockTellsWhetherEveryResultIsFinite) {
  // Finite inputs whose roundings are not (past the largest double), undecided ones (zeros,
  // ties) and non-finite inputs, each alone among decided values, at the start, in the middle
  // and at the end of a chunk.
  constexpr double Inf = std::numeric_limits<double>::infinity();
  struct Case {
    double odd;
    bool finite;
  };
  const Case cases[] = {
      {0.0, true},    {-0.0, true},  {0.5, true},          {1000000000000005.0, true},
      {1e-300, true}, {1e300, true}, {DBL_MAX, false},     {-DBL_MAX, false},
      {Inf, false},   {-Inf, false}, {std::nan(""), false}};
  for (const Case& c : cases) {
    for (const int position : {0, 31, 63, 64, 100}) {
      std::vector<double> in(101, 1.2345);
      in[static_cast<std::size_t>(position)] = c.odd;
      std::vector<double> out(in.size());
      const int count = static_cast<int>(in.size());
      EXPECT_EQ(RoundTo15DigitsBlock(in.data(), out.data(), count), c.finite)
          << c.odd << " at " << position;
      EXPECT_EQ(RoundTo15DigitsBlockPortably(in.data(), out.data(), count), c.finite)
          << c.odd << " at " << position;
    }
  }
}

TEST(RoundTo15DigitsTest, KeepsNonFiniteValuesAndTheSignOfZero) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(RoundTo15Digits(Inf), Inf);
  EXPECT_EQ(RoundTo15Digits(-Inf), -Inf);
  EXPECT_TRUE(std::isnan(RoundTo15Digits(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundTo15Digits(0.0)), std::bit_cast<std::uint64_t>(0.0));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundTo15Digits(-0.0)),
            std::bit_cast<std::uint64_t>(-0.0));
  // Past the largest double once rounded, as strtod reads "1.79769313486232e+308".
  EXPECT_EQ(RoundTo15Digits(DBL_MAX), Inf);
  EXPECT_EQ(RoundTo15Digits(-DBL_MAX), -Inf);
}

}  // namespace
