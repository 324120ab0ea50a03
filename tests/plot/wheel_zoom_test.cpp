// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel's zoom about the pointer and its runs of steps.
#include "plot/wheel_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/number_text.h"

namespace {

// Checks the range that a wheel turn produces and how single turns group into runs. RangeOf builds
// the starting range, and ZoomAboutPoint scales it about a fixed point and returns the new ends as
// text, or nothing when no usable range results. WheelRun is separate from that and keeps state
// between calls, so its steps must be fed in time order.
ViewState RangeOf(double xMin, double xMax, double yMin, double yMax) {
  ViewState state;
  state.XMin = xMin;
  state.XMax = xMax;
  state.YMin = yMin;
  state.YMax = yMax;
  return state;
}

}  // namespace

TEST(WheelZoom, ZoomedTexts) {
  constexpr double kHuge = std::numeric_limits<double>::max();
  // One notch inwards scales the distances from the fixed point by 0.8, and n notches by 0.8 to
  // the power n: 9 * 0.64 = 5.76 for two, 9 / 0.8 = 11.25 for one outwards. About x = 1 in 0 to 10
  // the ends become 1 - 0.8 = 0.2 and 1 + 9 * 0.8 = 8.2.
  const struct {
    const char* name;
    ViewState last;
    GraphPoint fixed;
    double notches;
    std::optional<ZoomedEnds> x, y;
  } cases[] = {
      // clang-format off
      {"in about the centre", RangeOf(-9, 9, -6, 6), {0, 0}, 1,
       ZoomedEnds{"-7.2", "7.2"}, ZoomedEnds{"-4.8", "4.8"}},
      {"out about the centre", RangeOf(-9, 9, -6, 6), {0, 0}, -1,
       ZoomedEnds{"-11.25", "11.25"}, ZoomedEnds{"-7.5", "7.5"}},
      // The point under the pointer keeps its place: 1 of 10 from the left stays 1 of 10.
      {"about a corner point", RangeOf(0, 10, 0, 10), {1, 9}, 1,
       ZoomedEnds{"0.2", "8.2"}, ZoomedEnds{"1.8", "9.8"}},
      {"two notches", RangeOf(-9, 9, -6, 6), {0, 0}, 2,
       ZoomedEnds{"-5.76", "5.76"}, ZoomedEnds{"-3.84", "3.84"}},
      {"half a notch", RangeOf(-1, 1, -1, 1), {0, 0}, 0.5,
       ZoomedEnds{"-0.894427190999916", "0.894427190999916"},
       ZoomedEnds{"-0.894427190999916", "0.894427190999916"}},
      {"a mirrored range stays mirrored", RangeOf(10, -10, -6, 6), {0, 0}, 1,
       ZoomedEnds{"8", "-8"}, ZoomedEnds{"-4.8", "4.8"}},
      // clang-format on
  };
  for (const auto& c : cases) {
    const std::optional<ZoomedRange> z = ZoomAboutPoint(c.last, c.fixed, c.notches);
    ASSERT_TRUE(z) << c.name;
    EXPECT_EQ(z->x, c.x) << c.name;
    EXPECT_EQ(z->y, c.y) << c.name;
  }

  // One unusable axis refuses the whole zoom, even when the other would be fine. Ten notches
  // shrink a width of 1e-14 to about 1e-15, which 15 digits cannot show next to 1.
  const struct {
    const char* name;
    ViewState last;
    GraphPoint fixed;
    double notches;
  } refused[] = {
      // The ends would be the same 15-digit text.
      {"too deep", RangeOf(1, 1.00000000000001, 0, 1), {1, 0.5}, 10},
      {"beyond the largest number", RangeOf(-kHuge, kHuge, -1, 1), {0, 0}, -1},
      {"y too deep, x fine", RangeOf(-9, 9, 1, 1.00000000000001), {0, 1}, 10},
      {"no point", RangeOf(-9, 9, -6, 6), {std::nan(""), 0}, 1},
  };
  for (const auto& c : refused)
    EXPECT_FALSE(ZoomAboutPoint(c.last, c.fixed, c.notches).has_value()) << c.name;
}

TEST(WheelZoom, RunsEndAtAPause) {
  WheelRun run;
  // The pause is measured from the previous step, not from the start of the run: 1600 is 600 after
  // the first step but 500 after the last, and continues. A gap of 501, from 1600 to 2101, starts
  // a new run.
  const struct {
    std::int64_t at;
    bool starts;
  } steps[] = {{1000, true}, {1100, false}, {1600, false}, {2101, true}, {2200, false}};
  for (const auto& s : steps) EXPECT_EQ(run.Step(s.at), s.starts) << s.at;
  // Only 100 has passed since the step at 2200, so it is End that makes the next step start a run.
  run.End();
  EXPECT_TRUE(run.Step(2300));
}
