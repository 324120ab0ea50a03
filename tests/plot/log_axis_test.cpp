// SPDX-License-Identifier: GPL-3.0-or-later
// The logarithmic axis: its mapping and where its ticks stand.
#include "plot/log_axis.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LogAxis, MappingAndItsInverse) {
  const struct {
    // The fraction is the value's place between the logarithms of the ends, 0 at from and 1 at to.
    // It runs past them for values outside: 1000 on 1 to 100 is 3 decades out of 2, so 1.5.
    double v, from, to, fraction;
  } cases[] = {
      {1, 1, 100, 0},      {100, 1, 100, 1},    {10, 1, 100, 0.5}, {10, 100, 1, 0.5},
      {1000, 1, 100, 1.5}, {0.1, 1, 100, -0.5}, {2, 1, 4, 0.5},    {1e-200, 1e-300, 1e-100, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_NEAR(LogFraction(c.v, c.from, c.to), c.fraction, 1e-14);
    // The quotient makes the tolerance relative. A plain difference would accept almost any tiny
    // result for 1e-200.
    EXPECT_NEAR(LogValueAt(c.fraction, c.from, c.to) / c.v, 1, 1e-13);
  }
  // The ends come back exactly, whatever log10 rounds to.
  EXPECT_EQ(LogValueAt(0, 0.3, 7), 0.3);
  EXPECT_EQ(LogValueAt(1, 0.3, 7), 7);
  // What is not above 0 has no place on the axis.
  for (const double v : {0.0, -1.0, -1e-300}) {
    // NaN compares unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(LogFraction(v, 1, 100))) << v;
    EXPECT_TRUE(std::isnan(ToMapped(v, true))) << v;
    // With the flag false the value passes through unchanged, whatever its sign.
    EXPECT_EQ(ToMapped(v, false), v);
  }
  EXPECT_EQ(FromMapped(ToMapped(-4.5, false), false), -4.5);
  // The logarithm and its inverse each round, so this round trip is only near, while the linear
  // one above is exact.
  EXPECT_NEAR(FromMapped(ToMapped(4.5, true), true), 4.5, 1e-14);
  const struct {
    double from, to;
    // True when both ends are finite and above 0, in either order.
    bool positive;
  } ranges[] = {{1, 2, true},   {2, 1, true},         {1e-300, 1e300, true}, {0, 1, false},
                {-1, 1, false}, {1, INFINITY, false}, {NAN, 1, false}};
  for (const auto& r : ranges) EXPECT_EQ(IsLogRange(r.from, r.to), r.positive) << r.from;
}

TEST(LogAxis, Ticks) {
  const struct {
    const char* name;
    // The axis length and the least gap between ticks, both in pixels. 720 pixels over 3 decades
    // give 240 a decade, so 1 to 2 takes about 72: enough for a spacing of 6, too little for 80.
    double from, to, pixels, spacing;
    std::vector<double> ticks;
  } cases[] = {
      {"1-2-5 where a third of a decade has room",
       1,
       1000,
       720,
       6,
       {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}},
      {"reversed ends, the same ticks",
       1000,
       1,
       720,
       6,
       {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}},
      {"powers of ten alone where 1 to 2 is too close", 1, 1000, 720, 80, {1, 10, 100, 1000}},
      {"exact decimals below 1", 0.001, 0.1, 480, 30, {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1}},
      {"ends between the ticks", 3, 300, 720, 36, {5, 10, 20, 50, 100, 200}},
      {"within a decade, two of 1-2-5", 2, 8, 720, 6, {2, 5}},
      {"every power of ten, one a spacing apart",
       1e-10,
       1e10,
       720,
       36,
       {1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
        10,    100,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10}},
      {"every second power",
       1e-10,
       1e10,
       720,
       40,
       {1e-10, 1e-8, 1e-6, 1e-4, 1e-2, 1, 100, 1e4, 1e6, 1e8, 1e10}},
      {"a narrow range: the linear ladder",
       100,
       150,
       720,
       30,
       {100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150}},
      {"no positive range", 0, 10, 720, 6, {}},
      {"a negative end", -1, 10, 720, 6, {}},
      {"equal ends", 5, 5, 720, 6, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> ticks = LogTicks(c.from, c.to, c.pixels, c.spacing);
    // Exact equality, so each tick must be the very double its decimal literal gives, and
    // ascending even for reversed ends.
    EXPECT_EQ(ticks, c.ticks);
  }
}

// Whatever the range, the ticks are in order, within it, and never closer than asked.
TEST(LogAxis, TicksNeverCrowd) {
  const struct {
    double from, to, pixels, spacing;
    // A lower bound on the count, without which an empty result would pass the loop below
    // unchecked.
    std::size_t least;
  } cases[] = {
      {1e-300, 1e300, 720, 6, 60}, {1e-320, 1e308, 720, 36, 10}, {1, 1.001, 480, 30, 2},
      {0.7, 1.3, 480, 30, 2},      {9, 11, 720, 36, 3},          {1, 1e6, 720, 36, 7},
      {1e-5, 3e-5, 720, 36, 2},    {1, 1e100, 100, 36, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    const std::vector<double> ticks = LogTicks(c.from, c.to, c.pixels, c.spacing);
    EXPECT_GE(ticks.size(), c.least);
    // The logarithms are subtracted because the quotient 1e300 / 1e-300 would overflow to
    // infinity.
    const double perDecade = c.pixels / std::abs(std::log10(c.to) - std::log10(c.from));
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_GE(ticks[i], std::min(c.from, c.to));
      EXPECT_LE(ticks[i], std::max(c.from, c.to));
      if (i > 0) {
        // The gap in pixels, with a little slack for rounding. A repeated tick gives 0 and a
        // descending pair a negative gap, so this checks the order too.
        EXPECT_GE(std::log10(ticks[i] / ticks[i - 1]) * perDecade, c.spacing - 1e-9);
      }
    }
  }
}
