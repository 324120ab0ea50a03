// SPDX-License-Identifier: GPL-3.0-or-later
// The plot routine's drawing: plot box, axes and ticks, margins, and plots whose settings
// leave nothing to map or ask for more ticks than the plot has pixels.
#include "plot/draw_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "recording_canvas.h"

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr double kTwo53 = 9007199254740992.0;

struct Plot {
  ViewState state;
  ExprTree tree;
  RecordingCanvas canvas;

  explicit Plot(const PlotSettings& settings) { DrawPlot(state, settings, tree, canvas, {}); }

  // Tick marks are the white lines seven pixels long across an axis.
  std::vector<float> XTicks() const {
    std::vector<float> ticks;
    for (const RecordedShape& l : canvas.LinesIn(kWhite)) {
      if (l.x1 == l.x2 && l.y2 - l.y1 == 7) ticks.push_back(l.x1);
    }
    return ticks;
  }
  std::vector<float> YTicks() const {
    std::vector<float> ticks;
    for (const RecordedShape& l : canvas.LinesIn(kWhite)) {
      if (l.y1 == l.y2 && l.x2 - l.x1 == 7) ticks.push_back(l.y1);
    }
    return ticks;
  }
};

PlotSettings WithX(double from, double to) {
  PlotSettings settings;
  settings.xMin = from;
  settings.xMax = to;
  return settings;
}

PlotSettings WithY(double from, double to) {
  PlotSettings settings;
  settings.yMin = from;
  settings.yMax = to;
  return settings;
}

// The plain tick loop: from trunc(low) by 1 while not above floor(high), keeping the first tick
// on each new pixel (of the coordinate the canvas receives) and stopping where the counter no
// longer grows.
template <typename PositionOf>
std::vector<float> NaiveTicks(double low, double high, PositionOf positionOf) {
  std::vector<float> ticks;
  double lastPixel = std::numeric_limits<double>::quiet_NaN();
  for (double v = std::trunc(low); v <= std::floor(high); v += 1) {
    const auto position = static_cast<float>(positionOf(v));
    if (std::round(position) != lastPixel) ticks.push_back(position);
    lastPixel = std::round(position);
    if (v + 1 == v) break;
  }
  return ticks;
}

TEST(DrawPlot, DefaultPlotHasBoxAxesTicksAndMargins) {
  Plot plot{PlotSettings{}};
  EXPECT_EQ(plot.state.XScale, 0.025);
  EXPECT_EQ(plot.state.YScale, -0.025);

  ASSERT_EQ(plot.canvas.boxes.size(), 5u);
  const RecordedShape& box = plot.canvas.boxes[0];
  EXPECT_EQ(box.colour, kBlack);
  EXPECT_EQ(std::vector<float>({box.x1, box.y1, box.x2, box.y2}),
            std::vector<float>({34, 32, 754, 512}));
  const float margins[4][4] = {
      {0, 0, 790, 29}, {0, 515, 790, 600}, {0, 0, 31, 600}, {757, 0, 790, 600}};
  for (int i = 0; i < 4; ++i) {
    const RecordedShape& m = plot.canvas.boxes[i + 1];
    EXPECT_EQ(m.colour, RecordingCanvas::kBackground);
    EXPECT_EQ(std::vector<float>({m.x1, m.y1, m.x2, m.y2}),
              std::vector<float>(margins[i], margins[i] + 4))
        << "margin " << i;
  }

  const std::vector<RecordedShape> white = plot.canvas.LinesIn(kWhite);
  ASSERT_EQ(white.size(), 2u + 19u + 13u);
  EXPECT_EQ(std::vector<float>({white[0].x1, white[0].y1, white[0].x2, white[0].y2}),
            std::vector<float>({34, 272, 754, 272}));
  EXPECT_EQ(std::vector<float>({white[1].x1, white[1].y1, white[1].x2, white[1].y2}),
            std::vector<float>({394, 32, 394, 512}));
  std::vector<float> xTicks, yTicks;
  for (int k = 0; k < 19; ++k) xTicks.push_back(34.0f + 40.0f * static_cast<float>(k));
  for (int k = 0; k < 13; ++k) yTicks.push_back(512.0f - 40.0f * static_cast<float>(k));
  EXPECT_EQ(plot.XTicks(), xTicks);
  EXPECT_EQ(plot.YTicks(), yTicks);
  for (const RecordedShape& l : white) {
    if (l.x1 == l.x2 && l.y2 - l.y1 == 7) {
      EXPECT_EQ(l.y1, 269) << "x tick spans rows 269..276";
    }
    if (l.y1 == l.y2 && l.x2 - l.x1 == 7) {
      EXPECT_EQ(l.x1, 391) << "y tick spans columns 391..398";
    }
  }
}

TEST(DrawPlot, AxesOffDrawsNoLines) {
  PlotSettings settings;
  settings.axes = false;
  Plot plot{settings};
  EXPECT_TRUE(plot.canvas.lines.empty());
  EXPECT_EQ(plot.canvas.boxes.size(), 5u);
}

TEST(DrawPlot, ReversedXRangeHasNoXTicks) {
  Plot plot{WithX(10, -10)};
  EXPECT_TRUE(plot.XTicks().empty());
  EXPECT_EQ(plot.YTicks().size(), 13u);
  // Mirrored: x = 0 still falls on the middle column.
  EXPECT_EQ(plot.canvas.lines[1].x1, 394);
}

// Every range here is small enough, or stalls soon enough, for the plain loop to be run.
TEST(DrawPlot, TicksAreThePlainLoopsTicksOnDistinctPixels) {
  const struct {
    double from, to;
  } ranges[] = {
      {-9, 9},
      {2.5, 7},  // a tick at 2, outside the plot
      {-360, 360},
      {-1000, 1000},  // several whole numbers per pixel
      {0.3, 1e6},
      {kTwo53 - 5000, kTwo53 + 720},  // the counter stops at 2^53
      {-kTwo53 - 2, -kTwo53 + 100},   // below -2^53 the counter jumps to -2^53
      {-kTwo53 - 4, -kTwo53 + 3000},  // ... or does not move at all
      {1e17, 1e17 + 720},
      {-1e17, 1e17},
      {1e300, 1e300 * (1 + 1e-15)},
  };
  for (const auto& r : ranges) {
    SCOPED_TRACE(testing::Message() << "range " << r.from << " to " << r.to);
    const Plot xPlot{WithX(r.from, r.to)};
    const double xScale = xPlot.state.XScale;
    EXPECT_EQ(xPlot.XTicks(),
              NaiveTicks(r.from, r.to, [&](double v) { return 34 + (v - r.from) / xScale; }));
    const Plot yPlot{WithY(r.from, r.to)};
    EXPECT_EQ(yPlot.YTicks(), NaiveTicks(r.from, r.to, [&](double v) {
                return 512 + (v - r.from) * (32.0 - 512.0) / (r.to - r.from);
              }));
  }
}

TEST(DrawPlot, HugeRangeTicksEveryPixelOnce) {
  const Plot xPlot{WithX(-1e15, 1e15)};
  std::vector<float> columns;
  for (float px : xPlot.XTicks()) columns.push_back(std::round(px));
  std::vector<float> expected;
  for (int c = 34; c <= 754; ++c) expected.push_back(static_cast<float>(c));
  EXPECT_EQ(columns, expected);

  const Plot yPlot{WithY(-1e15, 1e15)};
  std::vector<float> rows;
  for (float py : yPlot.YTicks()) rows.push_back(std::round(py));
  expected.clear();
  for (int r = 512; r >= 32; --r) expected.push_back(static_cast<float>(r));
  EXPECT_EQ(rows, expected);
}

TEST(DrawPlot, RangeWithoutExtentDrawsBoxAndMarginsOnly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const PlotSettings cases[] = {WithX(3, 3), WithY(-2, -2), WithX(nan, 9), WithY(-6, inf),
                                WithX(-1.7e308, 1.7e308)};
  for (const PlotSettings& settings : cases) {
    SCOPED_TRACE(testing::Message() << "x " << settings.xMin << " to " << settings.xMax << ", y "
                                    << settings.yMin << " to " << settings.yMax);
    const Plot plot{settings};
    EXPECT_TRUE(plot.canvas.lines.empty());
    ASSERT_EQ(plot.canvas.boxes.size(), 5u);
    EXPECT_EQ(plot.canvas.boxes[0].colour, kBlack);
  }
}

TEST(DrawPlot, FarAwayAxisIsClampedOntoTheCanvasRange) {
  const Plot plot{WithX(1e10, 1e10 + 1e-5)};
  ASSERT_GE(plot.canvas.lines.size(), 2u);
  EXPECT_EQ(plot.canvas.lines[1].x1, -1e6f);  // the y axis, some 7E+17 pixels to the left
  for (const RecordedShape& l : plot.canvas.lines) {
    for (float v : {l.x1, l.y1, l.x2, l.y2}) EXPECT_LE(std::abs(v), 1e6f);
  }
}

}  // namespace
