// The mapping between graph points and canvas pixels.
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
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    const PixelPoint pixel = GraphToPixel(state, c.x, c.y);
    EXPECT_DOUBLE_EQ(pixel.x, c.px);
    EXPECT_DOUBLE_EQ(pixel.y, c.py);
    const GraphPoint back = PixelToGraph(state, c.px, c.py);
    EXPECT_NEAR(back.x, c.x, 1e-12);
    EXPECT_NEAR(back.y, c.y, 1e-12);
  }
}
