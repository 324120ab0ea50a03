// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers on the axes and the grid: the steps of the ladder, where the numbers stand, and
// that no number covers another, an axis line or the plot's edge.
#include "plot/axis_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/draw_plot.h"
#include "recording_canvas.h"

namespace {

ViewState Ranged(double xMin, double xMax, double yMin, double yMax) {
  ViewState state;
  state.XMin = xMin;
  state.XMax = xMax;
  state.YMin = yMin;
  state.YMax = yMax;
  state.XScale = (xMax - xMin) / (state.PlotRight - state.PlotLeft);
  state.YScale = (yMax - yMin) / (state.PlotTop - state.PlotBottom);
  return state;
}

TextExtent FixedFont(const std::string& text) {
  return {RecordingCanvas::kCharWidth * static_cast<double>(text.size()),
          RecordingCanvas::kLineHeight};
}

std::vector<std::string> Texts(const std::vector<PlacedNumber>& numbers) {
  std::vector<std::string> texts;
  for (const PlacedNumber& n : numbers) texts.push_back(n.text);
  return texts;
}

struct Box {
  double left, top, right, bottom;
};

Box BoxOf(const PlacedNumber& n) {
  const TextExtent e = FixedFont(n.text);
  return {n.left, n.top, n.left + e.width, n.top + e.height};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What holds for every placement: numbers inside the plot, none over another, none over an axis
// line in view, each at its own step's position.
void ExpectTidy(const ViewState& s, const AxisNumbers& n, bool axes, const char* name) {
  std::vector<Box> boxes;
  for (const auto* list : {&n.xNumbers, &n.yNumbers})
    for (const PlacedNumber& p : *list) boxes.push_back(BoxOf(p));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    EXPECT_GE(b.left, s.PlotLeft) << name;
    EXPECT_LE(b.right, s.PlotRight) << name;
    EXPECT_GE(b.top, s.PlotTop) << name;
    EXPECT_LE(b.bottom, s.PlotBottom) << name;
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(b, boxes[j])) << name << " numbers " << i << " and " << j;
    if (!axes) continue;
    const double x0 = s.PlotLeft - s.XMin / s.XScale, y0 = s.PlotTop - s.YMax / s.YScale;
    if (x0 >= s.PlotLeft && x0 <= s.PlotRight) {
      EXPECT_FALSE(b.left <= x0 && x0 <= b.right) << name << " covers the y axis";
    }
    if (y0 >= s.PlotTop && y0 <= s.PlotBottom) {
      EXPECT_FALSE(b.top <= y0 && y0 <= b.bottom) << name << " covers the x axis";
    }
  }
  for (const PlacedNumber& p : n.xNumbers) {
    const double centre = s.PlotLeft + (p.value - s.XMin) / s.XScale;
    EXPECT_NEAR(BoxOf(p).left + FixedFont(p.text).width / 2, centre, 1e-6) << name << p.text;
  }
  for (const PlacedNumber& p : n.yNumbers) {
    const double middle = s.PlotTop + (p.value - s.YMax) / s.YScale;
    EXPECT_NEAR(p.top + RecordingCanvas::kLineHeight / 2, middle, 1e-6) << name << p.text;
  }
}

}  // namespace

TEST(AxisNumbers, StepsAndTexts) {
  const struct {
    const char* name;
    ViewState state;
    bool axes;
    double xStep, yStep;
    std::vector<std::string> xTexts, yTexts;
  } cases[] = {
      // clang-format off
      // One number per tick; -9, 9, -6 and 6 would stick out of the plot, 0 is the crossing.
      {"default", Ranged(-9, 9, -6, 6), true, 1, 1,
       {"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "1", "2", "3", "4", "5", "6", "7", "8"},
       {"-5", "-4", "-3", "-2", "-1", "1", "2", "3", "4", "5"}},
      // No whole unit inside: steps between, from the same ladder. The y axis at the left edge
      // takes no number over it; the x axis at the bottom edge puts the y numbers above it.
      {"0 to 0.001", Ranged(0, 0.001, 0, 0.001), true, 0.0001, 0.0001,
       {"0.0001", "0.0002", "0.0003", "0.0004", "0.0005", "0.0006", "0.0007", "0.0008",
        "0.0009"},
       {"0.0001", "0.0002", "0.0003", "0.0004", "0.0005", "0.0006", "0.0007", "0.0008",
        "0.0009"}},
      // Every 200000th tick: 100000 would put the numbers 36 pixels apart, too close for
      // their 7 characters.
      {"-1E+6 to 1E+6", Ranged(-1e6, 1e6, -1e6, 1e6), true, 200000, 200000,
       {"-800000", "-600000", "-400000", "-200000", "200000", "400000", "600000", "800000"},
       {"-800000", "-600000", "-400000", "-200000", "200000", "400000", "600000", "800000"}},
      {"1E-300 wide", Ranged(-5e-301, 5e-301, -5e-301, 5e-301), true, 1e-301, 1e-301,
       {"-4E-301", "-3E-301", "-2E-301", "-1E-301", "1E-301", "2E-301", "3E-301", "4E-301"},
       {"-4E-301", "-3E-301", "-2E-301", "-1E-301", "1E-301", "2E-301", "3E-301", "4E-301"}},
      // Far from 0, where the step counts reach 1E+14 and the 15 digits tell apart nothing
      // finer than the whole range: a step of 1000, its two numbers off the plot's edges.
      {"near 1E+17", Ranged(1e17, 1.00000000000001e17, 1e17, 1.00000000000001e17), true, 1000,
       1000, {}, {}},
      // x axis far below: its numbers run along the bottom edge, clear of the y numbers.
      {"x axis out of view", Ranged(-9, 9, 2, 14), true, 1, 1,
       {"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "1", "2", "3", "4", "5", "6", "7", "8"},
       {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
      // Mirrored: the same steps and numbers, each at its mirrored place (ExpectTidy).
      {"reversed x", Ranged(9, -9, -6, 6), true, 1, 1,
       {"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "1", "2", "3", "4", "5", "6", "7", "8"},
       {"-5", "-4", "-3", "-2", "-1", "1", "2", "3", "4", "5"}},
      // No axes: numbers along the bottom and left edges, 0 labelled.
      {"no axes", Ranged(-9, 9, -6, 6), false, 1, 1,
       {"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7",
        "8"},
       {"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"}},
      // clang-format on
  };
  for (const auto& c : cases) {
    const AxisNumbers n = PlaceAxisNumbers(c.state, c.axes, FixedFont);
    EXPECT_DOUBLE_EQ(n.xStep, c.xStep) << c.name;
    EXPECT_DOUBLE_EQ(n.yStep, c.yStep) << c.name;
    EXPECT_EQ(Texts(n.xNumbers), c.xTexts) << c.name;
    EXPECT_EQ(Texts(n.yNumbers), c.yTexts) << c.name;
    ExpectTidy(c.state, n, c.axes, c.name);
  }
}

TEST(AxisNumbers, AnAxisOutOfViewPutsItsNumbersAlongTheEdge) {
  const ViewState s = Ranged(2, 20, 3, 15);  // both axes off to the left and below
  const AxisNumbers n = PlaceAxisNumbers(s, true, FixedFont);
  ASSERT_FALSE(n.xNumbers.empty());
  ASSERT_FALSE(n.yNumbers.empty());
  for (const PlacedNumber& p : n.xNumbers)
    EXPECT_DOUBLE_EQ(p.top + RecordingCanvas::kLineHeight, s.PlotBottom - 2) << p.text;
  for (const PlacedNumber& p : n.yNumbers) EXPECT_DOUBLE_EQ(p.left, s.PlotLeft + 2) << p.text;
  ExpectTidy(s, n, true, "both out of view");
}

TEST(AxisNumbers, GridFollowsTheStepsAndNeedsNoText) {
  const ViewState s = Ranged(-9, 9, -6, 6);
  const AxisNumbers withText = PlaceAxisNumbers(s, true, FixedFont);
  const AxisNumbers without =
      PlaceAxisNumbers(s, true, [](const std::string&) { return TextExtent{}; });
  EXPECT_TRUE(without.xNumbers.empty());
  EXPECT_TRUE(without.yNumbers.empty());
  EXPECT_EQ(without.gridColumns, withText.gridColumns);
  EXPECT_EQ(without.gridRows, withText.gridRows);
  ASSERT_EQ(withText.gridColumns.size(), 19u);  // -9 .. 9
  EXPECT_DOUBLE_EQ(withText.gridColumns.front(), 34);
  EXPECT_DOUBLE_EQ(withText.gridColumns[9], 394);
  ASSERT_EQ(withText.gridRows.size(), 13u);
  EXPECT_DOUBLE_EQ(withText.gridRows.front(), 512);  // y = -6 at the bottom
}

// A grid line at each end of a range that is a whole number of steps, though the end divided
// by the step may round below (0.6 / 0.05) or above the whole number.
TEST(AxisNumbers, GridReachesTheRangeEnds) {
  const struct {
    double xMin, xMax, yMin, yMax;
    double xFirst, xLast, yFirst, yLast;
  } cases[] = {
      {0, 0.9, 0, 0.6, 0, 0.9, 0, 0.6},
      {-0.3, 0.9, -6, 6, -0.3, 0.9, -6, 6},
      {-0.7, 0.7, -0.35, 0.35, -0.7, 0.7, -0.35, 0.35},
      {0.1, 0.7, 0.3, 1.1, 0.1, 0.7, 0.3, 1.1},
  };
  for (const auto& c : cases) {
    const ViewState s = Ranged(c.xMin, c.xMax, c.yMin, c.yMax);
    const AxisNumbers n = PlaceAxisNumbers(s, true, FixedFont);
    ASSERT_FALSE(n.gridColumns.empty());
    ASSERT_FALSE(n.gridRows.empty());
    const auto column = [&](double v) { return s.PlotLeft + (v - s.XMin) / s.XScale; };
    const auto row = [&](double v) { return s.PlotTop + (v - s.YMax) / s.YScale; };
    SCOPED_TRACE(testing::Message() << c.xMin << "," << c.xMax << "," << c.yMin << "," << c.yMax);
    EXPECT_NEAR(n.gridColumns.front(), column(c.xFirst), 1e-9);
    EXPECT_NEAR(n.gridColumns.back(), column(c.xLast), 1e-9);
    EXPECT_NEAR(n.gridRows.front(), row(c.yFirst), 1e-9);
    EXPECT_NEAR(n.gridRows.back(), row(c.yLast), 1e-9);
  }
}

// Near the limit of double precision the step values are a few units in the last place apart,
// unevenly (5 or 6 of 1.8E-15 for steps of 1E-14 near 10): the numbers and grid lines stand at
// the exact steps' places, evenly spaced, and clear of each other.
TEST(AxisNumbers, EvenSpacingAtTheLimitOfPrecision) {
  const ViewState s = Ranged(-9.99999999999995, -9.9999999999999, -6, 6);
  const AxisNumbers n = PlaceAxisNumbers(s, true, FixedFont);
  EXPECT_DOUBLE_EQ(n.xStep, 1e-14);
  ASSERT_EQ(n.gridColumns.size(), 6u);
  EXPECT_DOUBLE_EQ(n.gridColumns.front(), s.PlotLeft);
  EXPECT_DOUBLE_EQ(n.gridColumns.back(), s.PlotRight);
  const double spacing = 1e-14 / s.XScale;
  for (std::size_t i = 2; i + 1 < n.gridColumns.size(); ++i)
    EXPECT_NEAR(n.gridColumns[i] - n.gridColumns[i - 1], spacing, 0.5) << i;
  ASSERT_EQ(Texts(n.xNumbers),
            (std::vector<std::string>{"-9.99999999999994", "-9.99999999999993", "-9.99999999999992",
                                      "-9.99999999999991"}));
  for (std::size_t i = 1; i < n.xNumbers.size(); ++i) {
    EXPECT_NEAR(n.xNumbers[i].left - n.xNumbers[i - 1].left, spacing, 0.5) << i;
    EXPECT_GE(n.xNumbers[i].left - n.xNumbers[i - 1].left, FixedFont(n.xNumbers[i - 1].text).width);
  }
}

// The plot with grid and numbers: the grid across the plot, the numbers in the axes' white,
// the axes as before, and without them nothing more than before.
TEST(AxisNumbers, DrawnByThePlotOnlyWhenAsked) {
  constexpr Rgb kWhite{255, 255, 255};
  const auto draw = [](bool grid, bool numbers) {
    PlotSettings settings;
    settings.gridAndNumbers = {grid, numbers};
    ViewState state;
    ExprTree tree;
    RecordingCanvas canvas;
    DrawPlot(state, settings, tree, canvas, {});
    return canvas;
  };
  const auto gridLines = [](const RecordingCanvas& c) {
    std::vector<RecordedShape> grid;
    for (const RecordedShape& b : c.boxes)
      if (b.colour == kGridColour && (b.x1 == b.x2 || b.y1 == b.y2)) grid.push_back(b);
    return grid;
  };
  const RecordingCanvas plain = draw(false, false);
  EXPECT_TRUE(plain.texts.empty());
  EXPECT_TRUE(gridLines(plain).empty());

  const RecordingCanvas both = draw(true, true);
  const std::vector<RecordedShape> grid = gridLines(both);
  ASSERT_EQ(grid.size(), 19u + 13u);
  // Across the whole plot rectangle.
  EXPECT_EQ(grid.front().y1, 32);
  EXPECT_EQ(grid.front().y2, 512);
  EXPECT_EQ(grid.back().x1, 34);
  EXPECT_EQ(grid.back().x2, 754);
  EXPECT_EQ(both.texts.size(), 16u + 10u);
  for (const RecordedText& t : both.texts) EXPECT_EQ(t.colour, kWhite);
  EXPECT_EQ(both.LinesIn(kWhite).size(), plain.LinesIn(kWhite).size());

  const RecordingCanvas gridOnly = draw(true, false);
  EXPECT_TRUE(gridOnly.texts.empty());
  EXPECT_EQ(gridLines(gridOnly).size(), 19u + 13u);
}
