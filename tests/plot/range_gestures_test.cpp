// SPDX-License-Identifier: GPL-3.0-or-later
// Panning and the zoom box: the outline during the drag, and the range fields and the replot
// after the release.
#include "plot/range_gestures.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The tests follow a drag on the graph in two stages. While the button is down, ZoomBox and
// PanOutline turn the press and the current pointer into an outline in pixels. On release,
// PointerToGraph converts both points with the last plot's range, and ReleaseGesture decides from
// them and the field texts whether there is a new range and whether to plot again.
TEST(RangeGestures, ZoomBoxIncludesBothEndPixels) {
  const struct {
    const char* name;
    double px, py;
    PixelRect box;
  } cases[] = {
      {"at the press: one pixel", 100, 100, {100, 100, 1, 1}},
      {"down and right", 110, 120, {100, 100, 11, 21}},
      {"up and left", 90, 80, {90, 80, 11, 21}},
      {"one pixel left and up", 99, 99, {99, 99, 2, 2}},
      {"right and up", 140, 60, {100, 60, 41, 41}},
  };
  // The press stays at (100, 100). The box starts at the smaller coordinate and is the distance
  // plus one pixel wide, so dragging to 110 covers 11 pixels and dragging to 99 covers 2, from 99
  // on.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZoomBox(100, 100, c.px, c.py), c.box);
  }
}

TEST(RangeGestures, PanOutlineFollowsThePointer) {
  const GraphFrame frame;  // 32, 30, 725 x 485
  const struct {
    double px, py;
    PixelRect outline;
  } cases[] = {
      {200, 150, {32, 30, 725, 485}},
      {290, 90, {122, -30, 725, 485}},
      {-800, 900, {-968, 780, 725, 485}},  // the pointer may leave the graph
  };
  // The outline moves by the pointer's distance from the press at (200, 150) and keeps its size:
  // (290, 90) shifts it by (90, -60), from (32, 30) to (122, -30). It is not held inside the
  // window, so negative positions are expected.
  for (const auto& c : cases) {
    EXPECT_EQ(PanOutline(frame, 200, 150, c.px, c.py), c.outline) << c.px << ", " << c.py;
  }
}

struct Pointer {
  double mx, my;  // in the frame's coordinates: the plot's top-left pixel is (2, 2)
};

// The plot is 720 by 480 pixels, so on x from -9 to 9 the pointer at 182 is 180 / 720 of the way,
// at -4.5. Screen y grows downwards: 122 is a quarter below the top, at 6 - 3 = 3.
TEST(RangeGestures, Release) {
  const RangeTexts kDefault{"-9", "9", "-6", "6"};
  const std::optional<RangeTexts> kUnchanged;
  const struct {
    const char* name;
    GraphGesture gesture;
    // A pan subtracts the dragged distance from the numbers in these texts: 90 pixels right are 90
    // / 720 * 18 = 2.25, so a field of -9.5 becomes -11.75. A zoom box replaces them with its own
    // ends.
    RangeTexts fields;
    // These may differ from the fields when a text was edited after the plot; pixels are converted
    // with this range. They may also run backwards, on a mirrored plot.
    double xMin, xMax, yMin, yMax;  // the last plot's range
    Pointer press, release;
    // Empty means the fields stay as they are. A range is accepted or dropped as a whole: a drag
    // along one axis changes neither, and x ends that read alike discard a usable y as well. In
    // the overflow case the half-width 0.35E+308 added to 1.7E+308 exceeds the largest double.
    std::optional<RangeTexts> result;
    // Independent of the result: a pan released in place still plots again, while a zoom box
    // released in place does not.
    bool replot;
  } cases[] = {
      // clang-format off
      {"zoom box from the upper left", GraphGesture::ZoomBox, kDefault, -9, 9, -6, 6,
       {182, 122}, {542, 362}, RangeTexts{"-4.5", "4.5", "-3", "3"}, true},
      {"zoom box from the lower right", GraphGesture::ZoomBox, kDefault, -9, 9, -6, 6,
       {542, 362}, {182, 122}, RangeTexts{"-4.5", "4.5", "-3", "3"}, true},
      {"zoom box from the upper right", GraphGesture::ZoomBox, kDefault, -9, 9, -6, 6,
       {542, 122}, {182, 362}, RangeTexts{"-4.5", "4.5", "-3", "3"}, true},
      {"zoom box on a mirrored plot, ends in order", GraphGesture::ZoomBox, kDefault,
       9, -9, 6, -6, {182, 122}, {542, 362}, RangeTexts{"-4.5", "4.5", "-3", "3"}, true},
      // No minimum size; -9 + 9.025 is 0.02500000000000036 in doubles.
      {"zoom box of two pixels", GraphGesture::ZoomBox, kDefault, -9, 9, -6, 6,
       {362, 242}, {363, 243},
       RangeTexts{"0", "0.0250000000000004", "-0.0250000000000004", "0"}, true},
      {"zoom box is the range, not the fields", GraphGesture::ZoomBox,
       RangeTexts{"-1", "1", "-1", "1"}, -9, 9, -6, 6,
       {182, 122}, {542, 362}, RangeTexts{"-4.5", "4.5", "-3", "3"}, true},
      {"zoom box in one direction only", GraphGesture::ZoomBox, kDefault, -9, 9, -6, 6,
       {182, 122}, {542, 122}, kUnchanged, true},
      {"right click in place", GraphGesture::ZoomBox, kDefault, -9, 9, -6, 6,
       {182, 122}, {182, 122}, kUnchanged, false},
      // The x ends differ by 2.8E-15, below what 15 digits tell apart at 1: both read "1".
      {"zoom box whose ends read the same", GraphGesture::ZoomBox,
       RangeTexts{"1", "1.000000000001", "-6", "6"}, 1, 1.000000000001, -6, 6,
       {2, 122}, {4, 124}, kUnchanged, false},
      {"pan right and up", GraphGesture::Pan, kDefault, -9, 9, -6, 6,
       {200, 200}, {290, 140}, RangeTexts{"-11.25", "6.75", "-7.5", "4.5"}, true},
      {"pan shifts the fields' own numbers", GraphGesture::Pan,
       RangeTexts{"-9.5", "9", "-6", "6.25"}, -9, 9, -6, 6,
       {200, 200}, {290, 140}, RangeTexts{"-11.75", "6.75", "-7.5", "4.75"}, true},
      {"pan along a row", GraphGesture::Pan, kDefault, -9, 9, -6, 6,
       {200, 200}, {290, 200}, kUnchanged, true},
      {"left click in place", GraphGesture::Pan, kDefault, -9, 9, -6, 6,
       {200, 200}, {200, 200}, kUnchanged, true},
      {"pan beyond the largest number", GraphGesture::Pan,
       RangeTexts{"1E+308", "1.7E+308", "-6", "6"}, 1e308, 1.7e308, -6, 6,
       {362, 242}, {2, 122}, kUnchanged, false},
      {"middle button dragged", GraphGesture::Other, kDefault, -9, 9, -6, 6,
       {182, 122}, {542, 362}, kUnchanged, true},
      {"middle click in place", GraphGesture::Other, kDefault, -9, 9, -6, 6,
       {182, 122}, {182, 122}, kUnchanged, true},
      // clang-format on
  };
  ViewState state;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All four limits are set for every case, before the conversion below reads them, because one
    // state serves the whole table.
    state.XMin = c.xMin;
    state.XMax = c.xMax;
    state.YMin = c.yMin;
    state.YMax = c.yMax;
    const GraphPoint start = PointerToGraph(state, c.press.mx, c.press.my);
    const GraphPoint end = PointerToGraph(state, c.release.mx, c.release.my);
    const GestureOutcome outcome = ReleaseGesture(c.gesture, c.fields, start, end);
    // A mismatch ends the test here, so the cases after it do not run.
    ASSERT_EQ(outcome.newRange, c.result.has_value());
    // The returned fields are compared only when a new range is reported; otherwise their content
    // is left open.
    if (c.result) {
      EXPECT_EQ(outcome.fields, *c.result);
    }
    EXPECT_EQ(outcome.replot, c.replot);
  }
}

}  // namespace
