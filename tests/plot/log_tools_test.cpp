// SPDX-License-Identifier: GPL-3.0-or-later
// The tools on logarithmic axes, in the mapped coordinates: a pan shifts the logarithms, the
// wheel and the zoom panel zoom about them, the trace steps evenly over the columns, Find
// samples as the curve is drawn. On linear axes every answer is today's.
#include <gtest/gtest.h>

#include <cmath>

#include "common/number_text.h"
#include "placed_equations.h"
#include "plot/curve_features.h"
#include "plot/log_axis.h"
#include "plot/range_gestures.h"
#include "plot/trace_point.h"
#include "plot/wheel_zoom.h"
#include "plot/zoom_about_centre.h"

namespace {

ViewState LogRange(double xMin, double xMax, double yMin, double yMax, LogAxes log) {
  ViewState state;
  state.XMin = xMin;
  state.XMax = xMax;
  state.YMin = yMin;
  state.YMax = yMax;
  state.XScale = (xMax - xMin) / 720;
  state.YScale = (yMax - yMin) / -480;
  state.LogX = log.x;
  state.LogY = log.y;
  SetLogMapping(state);
  return state;
}

}  // namespace

TEST(LogTools, PanAndZoomBox) {
  const struct {
    const char* name;
    GraphGesture gesture;
    RangeTexts fields;
    GraphPoint start, end;
    LogAxes log;
    bool newRange;
    RangeTexts expected;
  } cases[] = {
      {"pan by a decade right and half a decade down",
       GraphGesture::Pan,
       {"1", "1000", "0.01", "100"},
       {10, 1},
       {100, 1 / std::sqrt(10.0)},
       {true, true},
       true,
       {"0.1", "100", "0.0316227766016838", "316.227766016838"}},
      {"pan on log x, linear y",
       GraphGesture::Pan,
       {"1", "1000", "-6", "6"},
       {10, 1},
       {20, 3},
       {true, false},
       true,
       {"0.5", "500", "-8", "4"}},
      {"linear pan as before",
       GraphGesture::Pan,
       {"-9", "9", "-6", "6"},
       {0, 0},
       {2.25, -1.5},
       {},
       true,
       {"-11.25", "6.75", "-4.5", "7.5"}},
      {"zoom box on log axes",
       GraphGesture::ZoomBox,
       {"1", "1000", "1", "1000"},
       {2, 500},
       {50, 3},
       {true, true},
       true,
       {"2", "50", "3", "500"}},
      {"a pan that underflows to 0 is refused",
       GraphGesture::Pan,
       {"1E-300", "1", "1", "10"},
       {1e-300, 1},
       {1, 2},
       {true, false},
       false,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GestureOutcome outcome = ReleaseGesture(c.gesture, c.fields, c.start, c.end, c.log);
    EXPECT_EQ(outcome.newRange, c.newRange);
    if (c.newRange) {
      EXPECT_EQ(outcome.fields, c.expected);
    }
  }
}

TEST(LogTools, WheelAndZoomPanel) {
  // The wheel about 10 on 1..1000: a notch in shows 1/1.25 of the decades, 10 staying put.
  const ViewState logBoth = LogRange(1, 1000, 0.01, 100, {true, true});
  const std::optional<ZoomedRange> wheel = ZoomAboutPoint(logBoth, {10, 1}, 1);
  ASSERT_TRUE(wheel && wheel->x && wheel->y);
  EXPECT_EQ(wheel->x->low, NumberText(std::pow(10, 1 - 0.8)));
  EXPECT_EQ(wheel->x->high, NumberText(std::pow(10, 1 + 1.6)));
  EXPECT_EQ(wheel->y->low, NumberText(std::pow(10, -1.6)));
  EXPECT_EQ(wheel->y->high, NumberText(std::pow(10, 1.6)));
  // The zoom panel about the middle of the logarithms: In by 4 on 1..10000 keeps 10^1.5..10^2.5.
  const ViewState logX = LogRange(1, 10000, -6, 6, {true, false});
  const std::optional<ZoomedRange> panel = ZoomAboutCentre(logX, {true, true, true, 4});
  ASSERT_TRUE(panel && panel->x && panel->y);
  EXPECT_EQ(panel->x->low, "31.6227766016838");
  EXPECT_EQ(panel->x->high, "316.227766016838");
  EXPECT_EQ(panel->y->low, "-1.5");
  EXPECT_EQ(panel->y->high, "1.5");
  // Out so far that an end leaves the doubles: no zoom.
  EXPECT_FALSE(
      ZoomAboutCentre(LogRange(1e-300, 1e300, 1, 10, {true, true}), {true, true, false, 1e6}));
}

TEST(LogTools, TraceStepsOverTheColumns) {
  const ViewState state = LogRange(1, 1000, 0.1, 1000, {true, true});
  EXPECT_EQ(TraceX(state, 0), 1);
  EXPECT_EQ(TraceX(state, 720), 1000);
  EXPECT_NEAR(TraceX(state, 240), 10, 1e-12);
  EXPECT_NEAR(TraceX(state, 360), std::sqrt(1000.0), 1e-12);
  const struct {
    TracedPoint point;
    float cx, cy;
  } crosses[] = {
      {{10.0, 10.0}, 274, 272},          {{1.0, 1000.0}, 34, 32},
      {{std::nullopt, 1.0}, 34, 392},  // no x: on the y axis, along the left edge
      {{100.0, -5.0}, 514, 512},       // y below 0: on the x axis, along the bottom
      {{100.0, std::nullopt}, 514, 512},
  };
  for (const auto& c : crosses) {
    const PixelPoint p = TraceCrossCentre(state, c.point);
    EXPECT_NEAR(p.x, c.cx, 1e-3);
    EXPECT_NEAR(p.y, c.cy, 1e-3);
  }
}

TEST(LogTools, FindOnALogarithmicAxis) {
  ViewState state = LogRange(0.01, 100, 0.01, 100, {true, true});
  ExprTree tree;
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"log(x)-1", "1/x", "x"}));
  // The zero of log(x)-1 at e, searched from x = 3; on log y its y = 0 is out of view.
  FeatureSearch zero;
  zero.curve = 1;
  zero.start = 3;
  zero.low = 0.01;
  zero.high = 100;
  ViewState linearY = LogRange(0.01, 100, -5, 5, {true, false});
  const std::optional<FoundPoint> e = FindCurveFeature(linearY, tree, zero);
  ASSERT_TRUE(e);
  EXPECT_EQ(NumberText(e->x), "2.71828182845905");
  EXPECT_FALSE(FindCurveFeature(state, tree, zero));
  // The crossing of 1/x and x at 1, from far down the axis: the samples stand as densely at
  // 0.02 as at 50.
  FeatureSearch crossing = zero;
  crossing.feature = CurveFeature::Crossing;
  crossing.curve = 2;
  crossing.otherCurve = 3;
  crossing.start = 0.02;
  const std::optional<FoundPoint> one = FindCurveFeature(state, tree, crossing);
  ASSERT_TRUE(one);
  EXPECT_EQ(NumberText(one->x), "1");
  EXPECT_EQ(NumberText(one->y), "1");
  // The nearest curve counts in pixels as the axes map them: at (10, 0.2) 1/x (0.1) is a third
  // of a decade away, x (10) nearly two decades.
  const std::optional<CurveNearPoint> near = NearestCurve(state, tree, {10, 0.2}, 0.01, 100);
  ASSERT_TRUE(near);
  EXPECT_EQ(near->curve, 2);
}
