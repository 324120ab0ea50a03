// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping between graph points, canvas pixels and pointer positions over the graph frame.
#include "plot/view_state.h"

#include <gtest/gtest.h>

TEST(ViewState, PlotRectangleLiesTwoPixelsInsideTheFrame) {
  ViewState state;
  state.PlotLeft = state.PlotRight = state.PlotTop = state.PlotBottom = 0;
  SetPlotRectangle(state, GraphFrame{});
  EXPECT_EQ(state.PlotLeft, 34);
  EXPECT_EQ(state.PlotRight, 754);
  EXPECT_EQ(state.PlotTop, 32);
  EXPECT_EQ(state.PlotBottom, 512);
}

TEST(ViewState, GraphToPixelAtTheDefaultRange) {
  const struct {
    double x, y, px, py;
  } cases[] = {{0, 0, 394, 272}, {-9, 6, 34, 32}, {9, -6, 754, 512}, {1, 1, 434, 232}};
  const ViewState state;
  const GraphFrame frame;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    const PixelPoint pixel = GraphToPixel(state, c.x, c.y);
    EXPECT_DOUBLE_EQ(pixel.x, c.px);
    EXPECT_DOUBLE_EQ(pixel.y, c.py);
    // The pointer over that canvas pixel, in the frame's own coordinates, maps back.
    const GraphPoint back = PointerToGraph(state, c.px - frame.left, c.py - frame.top);
    EXPECT_DOUBLE_EQ(back.x, c.x);
    EXPECT_DOUBLE_EQ(back.y, c.y);
  }
}

TEST(ViewState, PointerToGraph) {
  // The offsets into the plot rectangle are single precision: 2.1 is 0.1 in from the edge, and
  // 0.1 as a float is 0.100000001490116...
  const double floatTenth = static_cast<float>(2.1 - 2);
  const struct {
    const char* name;
    double xMin, xMax, yMin, yMax, mx, my, x, y;
  } cases[] = {
      {"the plot's centre", -9, 9, -6, 6, 362, 242, 0, 0},
      {"left edge column and top edge row", -9, 9, -6, 6, 2, 2, -9, 6},
      {"right and bottom edge", -9, 9, -6, 6, 722, 482, 9, -6},
      {"outer border beyond the range", -9, 9, -6, 6, 724, 484, -9 + 722 * 0.025, 6 - 482 * 0.025},
      {"outer corner before the range", -9, 9, -6, 6, 0, 0, -9.05, 6.05},
      {"reversed ends mirror the axis", 9, -9, 6, -6, 182, 122, 4.5, -3},
      {"a tenth of a pixel in, single precision", -9, 9, -6, 6, 2.1, 2.1,
       -9 + 18 * floatTenth / 720, 6 + 12 * floatTenth / -480},
  };
  ViewState state;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.XMin = c.xMin;
    state.XMax = c.xMax;
    state.YMin = c.yMin;
    state.YMax = c.yMax;
    const GraphPoint p = PointerToGraph(state, c.mx, c.my);
    EXPECT_DOUBLE_EQ(p.x, c.x);
    EXPECT_DOUBLE_EQ(p.y, c.y);
  }
}
