// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom panel's arithmetic: the last plotted range zoomed about its centre.
#include "plot/zoom_about_centre.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Sets the four range ends; other members of ViewState keep their defaults.
ViewState RangeOf(double xMin, double xMax, double yMin, double yMax) {
  ViewState state;
  state.XMin = xMin;
  state.XMax = xMax;
  state.YMin = yMin;
  state.YMax = yMax;
  return state;
}

}  // namespace

TEST(ZoomAboutCentre, ZoomedTexts) {
  // An empty optional stands for an axis that was not chosen, so its ends stay as they are.
  const std::optional<ZoomedEnds> kKept;
  // The choice is written as x axis, y axis, zoom in, factor. The centre stays and the half-width
  // is divided by the factor for In or multiplied for Out: 0 to 10, In by 2, has centre 5 and
  // half-width 5 / 2 = 2.5, giving 2.5 to 7.5.
  const struct {
    const char* name;
    ViewState last;
    ZoomChoice choice;
    std::optional<ZoomedEnds> x, y;
  } cases[] = {
      // clang-format off
      {"In by 4", RangeOf(-9, 9, -6, 6), {true, true, true, 4},
       ZoomedEnds{"-2.25", "2.25"}, ZoomedEnds{"-1.5", "1.5"}},
      {"Out by 4", RangeOf(-9, 9, -6, 6), {true, true, false, 4},
       ZoomedEnds{"-36", "36"}, ZoomedEnds{"-24", "24"}},
      {"x axis only", RangeOf(-9, 9, -6, 6), {true, false, true, 4},
       ZoomedEnds{"-2.25", "2.25"}, kKept},
      {"y axis only", RangeOf(-9, 9, -6, 6), {false, true, false, 2},
       kKept, ZoomedEnds{"-12", "12"}},
      {"neither axis", RangeOf(-9, 9, -6, 6), {false, false, true, 4}, kKept, kKept},
      {"In by 1/2 zooms out", RangeOf(-9, 9, -6, 6), {true, true, true, 0.5},
       ZoomedEnds{"-18", "18"}, ZoomedEnds{"-12", "12"}},
      {"Out by 1/2 zooms in", RangeOf(-9, 9, -6, 6), {true, true, false, 0.5},
       ZoomedEnds{"-4.5", "4.5"}, ZoomedEnds{"-3", "3"}},
      {"about an off-centre range", RangeOf(0, 10, 2, 4), {true, true, true, 2},
       ZoomedEnds{"2.5", "7.5"}, ZoomedEnds{"2.5", "3.5"}},
      {"factor 1 keeps the range", RangeOf(-1, 3, 0.5, 1), {true, true, false, 1},
       ZoomedEnds{"-1", "3"}, ZoomedEnds{"0.5", "1"}},
      {"results with 15 digits", RangeOf(-9, 9, -6, 6), {true, true, true, 3.14159265358979},
       ZoomedEnds{"-2.86478897565412", "2.86478897565412"},
       ZoomedEnds{"-1.90985931710275", "1.90985931710275"}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ZoomedRange> zoomed = ZoomAboutCentre(c.last, c.choice);
    // Choosing neither axis is still a valid zoom: the result is present, with both of its axes
    // empty.
    ASSERT_TRUE(zoomed.has_value());
    // The ends are compared as text, so the number format is tested along with the arithmetic.
    EXPECT_EQ(zoomed->x, c.x);
    EXPECT_EQ(zoomed->y, c.y);
  }
}

// One unusable axis refuses the whole zoom, so a caller never gets x without y.
TEST(ZoomAboutCentre, NeverZoomsToAnUnusableRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The factor is checked even when no axis is chosen. Out by 1e308 takes 9 past the largest
  // double, and 1 to 1.00000000000001 In by 100 leaves a width near 1e-16, less than the spacing
  // of doubles there, so both ends become one number.
  const struct {
    const char* name;
    ViewState last;
    ZoomChoice choice;
  } cases[] = {
      // clang-format off
      {"factor 0, In", RangeOf(-9, 9, -6, 6), {true, true, true, 0}},
      {"factor 0, Out", RangeOf(-9, 9, -6, 6), {true, true, false, 0}},
      {"negative factor", RangeOf(-9, 9, -6, 6), {true, true, false, -4}},
      {"negative factor, no axis", RangeOf(-9, 9, -6, 6), {false, false, true, -4}},
      {"infinite factor", RangeOf(-9, 9, -6, 6), {true, true, true, inf}},
      {"NaN factor", RangeOf(-9, 9, -6, 6), {true, true, true, nan}},
      {"ends overflow", RangeOf(-9, 9, -6, 6), {true, true, false, 1e308}},
      {"tiny factor In: 1/f overflows", RangeOf(-9, 9, -6, 6), {true, false, true, 1e-320}},
      {"ends round together", RangeOf(1, 1.00000000000001, -6, 6), {true, true, true, 100}},
      {"y collapses, x would not", RangeOf(-9, 9, 5, 5), {true, true, true, 4}},
      {"a collapsed last range", RangeOf(2, 2, -6, 6), {true, false, false, 4}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ZoomAboutCentre(c.last, c.choice).has_value());
  }
}
