// SPDX-License-Identifier: GPL-3.0-or-later
// Plots on logarithmic axes: the curves, ticks, numbers and grid placed by the logarithm of
// their values, the values that have no place there, the pointer's graph point and autoscale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "placed_equations.h"
#include "plot/autoscale.h"
#include "plot/axis_numbers.h"
#include "plot/draw_plot.h"
#include "plot/log_axis.h"
#include "recording_canvas.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};

PlotSettings LogSettings(double xMin, double xMax, double yMin, double yMax, LogAxes log) {
  PlotSettings settings;
  settings.xMin = xMin;
  settings.xMax = xMax;
  settings.yMin = yMin;
  settings.yMax = yMax;
  settings.logAxes = log;
  return settings;
}

struct LogPlot {
  ViewState state;
  ExprTree tree;
  RecordingCanvas canvas;

  LogPlot(const PlotSettings& settings, const std::vector<std::string>& equations, int kind = 0) {
    EXPECT_TRUE(PlaceEquations(tree, state, kind, equations));
    DrawPlot(state, settings, tree, canvas, {}, 1);
  }
  std::vector<CanvasPoint> CurvePoints() const {
    std::vector<CanvasPoint> points;
    for (const RecordedPolyline& p : canvas.polylines) {
      if (p.colour == state.CurveColours[0])
        points.insert(points.end(), p.points.begin(), p.points.end());
    }
    return points;
  }
};

}  // namespace

// y = x on two logarithmic axes of three decades each is the plot's diagonal; y = x^2 on a
// linear x and a logarithmic y is not.
TEST(LogPlot, CurvesFollowTheLogarithm) {
  const struct {
    const char* name;
    PlotSettings settings;
    std::string equation;
    int kind;
    // The pixel the curve should be at for graph point (x, y).
    double (*column)(double x);
    double (*row)(double y);
  } cases[] = {
      {"x on log x and log y", LogSettings(1, 1000, 1, 1000, {true, true}), "x", 0,
       [](double x) { return 34 + 240 * std::log10(x); },
       [](double y) { return 512 - 160 * std::log10(y); }},
      {"10^x on linear x, log y", LogSettings(-2, 4, 0.01, 1e4, {false, true}), "10^x", 0,
       [](double x) { return 34 + 120 * (x + 2); },
       [](double y) { return 512 - 80 * (std::log10(y) + 2); }},
      {"log(x) on log x, linear y", LogSettings(0.1, 100, -3, 5, {true, false}), "log(x)", 0,
       [](double x) { return 34 + 240 * (std::log10(x) + 1); },
       [](double y) { return 512 - 60 * (y + 3); }},
      {"a parametric pair on both", LogSettings(1, 1000, 1, 1000, {true, true}), "t;t^(1/2)", 1,
       [](double x) { return 34 + 240 * std::log10(x); },
       [](double y) { return 512 - 160 * std::log10(y); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlotSettings settings = c.settings;
    settings.parTMin = 1;
    settings.parTMax = 1000;
    std::vector<std::string> equations{c.equation};
    if (c.kind == 1) equations = {"t", "t^(1/2)"};
    const LogPlot plot(settings, equations, c.kind);
    const std::vector<CanvasPoint> points = plot.CurvePoints();
    ASSERT_GT(points.size(), 400u);
    // Each point stands where the curve's graph point maps: find the x of its column and
    // compare the row of the curve's y there.
    for (const CanvasPoint& p : points) {
      // The column's x, by inverting column(); the rows must agree within a pixel.
      double lo = settings.xMin, hi = settings.xMax;
      for (int i = 0; i < 200; ++i) {
        const double mid = settings.logAxes.x ? std::sqrt(lo * hi) : (lo + hi) / 2;
        (c.column(mid) < p.x ? lo : hi) = mid;
      }
      const double x = lo;
      const double y = c.kind == 1            ? std::sqrt(x)
                       : c.equation == "x"    ? x
                       : c.equation == "10^x" ? std::pow(10, x)
                                              : std::log(x);
      if (std::abs(c.row(y)) > 1e5) continue;
      EXPECT_NEAR(p.y, c.row(y), 1.0) << "at column " << p.x;
    }
  }
  // The explicit samples stand evenly over the columns, one per column at a detail of 1.
  const LogPlot diagonal(LogSettings(1, 1000, 1, 1000, {true, true}), {"x"});
  const std::vector<CanvasPoint> points = diagonal.CurvePoints();
  ASSERT_GE(points.size(), 720u);
  for (std::size_t i = 2; i < points.size(); ++i)
    EXPECT_NEAR(points[i].x - points[i - 1].x, 1, 0.01);
}

// A value not above 0 has no place on a logarithmic axis: the curve is lifted there and
// resumes where its values are positive again.
TEST(LogPlot, ValuesNotAbovZeroLiftThePen) {
  const LogPlot plot(LogSettings(1, 1000, 0.1, 1000, {true, true}), {"x-10"});
  const std::vector<CanvasPoint> points = plot.CurvePoints();
  ASSERT_FALSE(points.empty());
  // x = 10 is at column 274: nothing is drawn left of it.
  for (const CanvasPoint& p : points) EXPECT_GT(p.x, 274) << p.y;
}

// The ticks stand at 1, 2 and 5 times the powers of ten, on the axis along the plot's bottom
// (log y) or left edge (log x), where 0 would lie infinitely far off.
TEST(LogPlot, TicksAndAxes) {
  const LogPlot plot(LogSettings(1, 1000, 0.001, 1, {true, true}), {});
  std::vector<float> xTicks, yTicks;
  for (const RecordedShape& l : plot.canvas.LinesIn(kWhite)) {
    if (l.x1 == l.x2 && l.y2 - l.y1 == 7) xTicks.push_back(l.x1);
    if (l.y1 == l.y2 && l.x2 - l.x1 == 7) yTicks.push_back(l.y1);
  }
  std::vector<float> expectX, expectY;
  for (const double v : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000})
    expectX.push_back(static_cast<float>(34 + 240 * std::log10(v)));
  for (const double v : {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0})
    expectY.push_back(static_cast<float>(512 - 160 * (std::log10(v) + 3)));
  ASSERT_EQ(xTicks.size(), expectX.size());
  ASSERT_EQ(yTicks.size(), expectY.size());
  for (std::size_t i = 0; i < xTicks.size(); ++i) EXPECT_NEAR(xTicks[i], expectX[i], 1e-3);
  for (std::size_t i = 0; i < yTicks.size(); ++i) EXPECT_NEAR(yTicks[i], expectY[i], 1e-3);
  // The axes: the x axis along the bottom row, the y axis along the left column.
  const std::vector<RecordedShape> lines = plot.canvas.LinesIn(kWhite);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].y1, 512);
  EXPECT_EQ(lines[0].y2, 512);
  EXPECT_EQ(lines[1].x1, 34);
  EXPECT_EQ(lines[1].x2, 34);
  EXPECT_EQ(plot.state.PixY, 512);
  EXPECT_EQ(plot.state.PixX, 34);
}

TEST(LogPlot, NumbersAndGridFollowTheTicks) {
  ViewState state;
  state.XMin = 1;
  state.XMax = 1e6;
  state.YMin = 1e-3;
  state.YMax = 1e3;
  state.XScale = (state.XMax - state.XMin) / 720;
  state.YScale = (state.YMax - state.YMin) / -480;
  state.LogX = state.LogY = true;
  SetLogMapping(state);
  const RecordingCanvas canvas;
  const AxisNumbers numbers =
      PlaceAxisNumbers(state, true, [&](const std::string& t) { return canvas.MeasureText(t); });
  std::vector<std::string> xTexts, yTexts;
  for (const PlacedNumber& n : numbers.xNumbers) xTexts.push_back(n.text);
  for (const PlacedNumber& n : numbers.yNumbers) yTexts.push_back(n.text);
  // 120 pixels a decade on x: 1 to 2 is 36 pixels, too close for "500000"; the powers of ten,
  // but at the plot's edges.
  EXPECT_EQ(xTexts, (std::vector<std::string>{"10", "100", "1000", "10000", "100000"}));
  // 80 a decade on y: 1 to 2 is 24 pixels, too close for a line of text.
  EXPECT_EQ(yTexts, (std::vector<std::string>{"0.01", "0.1", "1", "10", "100"}));
  EXPECT_EQ(numbers.gridColumns.size(), 7u);
  EXPECT_EQ(numbers.gridRows.size(), 7u);
  EXPECT_NEAR(numbers.gridColumns[1], 34 + 120, 1e-9);  // 10
  EXPECT_NEAR(numbers.gridRows[3], 32 + 240, 1e-9);     // 1
}

// With an end not above 0 a logarithmic axis has nothing to map: the plot is only cleared.
TEST(LogPlot, ARangeNotPositiveDrawsNothing) {
  for (const PlotSettings& settings :
       {LogSettings(-9, 9, 1, 10, {true, false}), LogSettings(1, 10, 0, 6, {false, true})}) {
    const LogPlot plot(settings, {"x"});
    EXPECT_TRUE(plot.canvas.lines.empty());
    EXPECT_TRUE(plot.canvas.polylines.empty());
    EXPECT_FALSE(HasDrawableRange(plot.state));
  }
}

TEST(LogPlot, PointerAndAutoScaleInMappedCoordinates) {
  ViewState state;
  state.XMin = 1;
  state.XMax = 1000;
  state.YMin = 0.01;
  state.YMax = 100;
  state.LogX = state.LogY = true;
  SetLogMapping(state);
  const struct {
    double mx, my, x, y;
  } pointer[] = {
      {2, 2, 1, 100}, {722, 482, 1000, 0.01}, {362, 242, std::sqrt(1000.0), 1}, {242, 122, 10, 10}};
  for (const auto& p : pointer) {
    const GraphPoint g = PointerToGraph(state, p.mx, p.my);
    EXPECT_NEAR(g.x / p.x, 1, 1e-12) << p.mx;
    EXPECT_NEAR(g.y / p.y, 1, 1e-12) << p.my;
    const PixelPoint back = GraphToPixel(state, g.x, g.y);
    EXPECT_NEAR(back.x, 32 + p.mx, 1e-9);
    EXPECT_NEAR(back.y, 30 + p.my, 1e-9);
  }

  // Autoscale counts only the positive values on a logarithmic y axis: x-3 from x = 1 to 1000
  // by the logarithmic samples gives y from the first sample above 3, minus 3.
  ExprTree tree;
  ViewState scan;
  ASSERT_TRUE(PlaceEquations(tree, scan, 0, {"x-3"}));
  const AutoScaleResult range =
      ComputeAutoScale(scan, LogSettings(1, 1000, 1, 10, {true, true}), tree, 1);
  ASSERT_TRUE(range.y);
  EXPECT_GT(range.y->low, 0);
  EXPECT_LT(range.y->low, 0.03);  // the sample nearest above 3, a column's ratio of 1.0096 away
  EXPECT_GT(range.y->high, 980);  // the last sample, a column short of 1000
  EXPECT_LT(range.y->high, 997);
  EXPECT_FALSE(range.x);
}
