// SPDX-License-Identifier: GPL-3.0-or-later
// The points found on a curve; see curve_feature_tool.h.
#include "tools/curve_feature_tool.h"

#include <cmath>

#include "plot/view_state.h"
#include "ui/accessibility_events.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"

namespace {

// Find stores a successful result in point_ and then places the marker, writes the read-out and
// emits Found. The point is kept in graph coordinates, so PlaceMarker can work out its pixel anew
// after each plot, whatever the range has become. An empty point_ means there is nothing to mark,
// the state Forget restores after a parse.
constexpr int kMarkerSide = 9;

}  // namespace

CurveFeatureTool::CurveFeatureTool(const TopRowControls& topRow, const PlotAreaControls& plotArea,
                                   PlotRoutine& routine, QObject* parent)
    : QObject(parent), cursorPosition_(topRow.CursorPosition), routine_(routine) {
  setObjectName(QStringLiteral("CurveFeatureTool"));
  // Above the plot box and below the zoom box and the panels.
  marker_ = new RectangleOverlay(QColor(255, 255, 255), plotArea.Graph->parentWidget());
  marker_->setObjectName(QStringLiteral("FeatureMarker"));
  marker_->setAccessibleName(QStringLiteral("Point found"));
  marker_->stackUnder(plotArea.Rectangle);
  marker_->hide();
  connect(&routine_, &PlotRoutine::Parsed, this, &CurveFeatureTool::Forget);
  connect(&routine_, &PlotRoutine::Plotted, this, &CurveFeatureTool::AfterPlot);
}

void CurveFeatureTool::Find(CurveFeature feature, GraphPoint near) {
  // The t range of the curves shown, not one typed since.
  const PlotSettings& settings = routine_.PlottedSettings();
  const ViewState& state = routine_.State();
  const TRange t = TRangeOf(settings, state.CurEqKind);
  const FeatureOutcome outcome =
      FindFeatureNear(state, routine_.Tree(), feature, near, t.low, t.high);
  if (!outcome.point) {
    ShowMessage(marker_->window(), QString::fromStdString(outcome.message));
    return;
  }
  point_ = outcome.point;
  feature_ = feature;
  PlaceMarker();
  ShowAndAnnounce(cursorPosition_, QString::fromStdString(FeatureReadoutText(
                                       feature, outcome.curve, outcome.otherCurve, *point_)));
  emit Found(point_->x);
}

void CurveFeatureTool::PlaceMarker() {
  if (!point_) return;
  const ViewState& state = routine_.State();
  const PixelPoint p = GraphToPixel(state, point_->x, point_->y);
  // The half pixel of slack admits points that rounding brings back onto the edge: with PlotRight
  // 400, 400.4 is drawn at 400 while 400.6 counts as off the plot. The finite test also keeps
  // lround from values it cannot convert.
  const bool onPlot = std::isfinite(p.x) && std::isfinite(p.y) && p.x >= state.PlotLeft - 0.5 &&
                      p.x <= state.PlotRight + 0.5 && p.y >= state.PlotTop - 0.5 &&
                      p.y <= state.PlotBottom + 0.5;
  if (!onPlot) {
    // point_ is kept, so a later plot that has the point in view shows the marker again.
    marker_->hide();
    return;
  }
  // The integer division 9 / 2 gives 4, which puts the rounded pixel in the middle: for p.x =
  // 100.3 the square covers columns 96 to 104.
  const int left = static_cast<int>(std::lround(p.x)) - kMarkerSide / 2;
  const int top = static_cast<int>(std::lround(p.y)) - kMarkerSide / 2;
  marker_->setGeometry(left, top, kMarkerSide, kMarkerSide);
  marker_->show();
}

void CurveFeatureTool::FollowCurves() {
  // Searched again after the replot that follows, on what is left of its work: a slider's step
  // is one action with one bound.
  if (point_) followPending_ = true;
}

void CurveFeatureTool::AfterPlot() {
  if (followPending_) {
    followPending_ = false;
    Follow(routine_.PlotRun());
  }
  PlaceMarker();
}

void CurveFeatureTool::Follow(RunBudget* budget) {
  if (!point_) return;
  const PlotSettings& settings = routine_.PlottedSettings();
  const ViewState& state = routine_.State();
  const TRange t = TRangeOf(settings, state.CurEqKind);
  const FeatureOutcome outcome = FindFeatureNear(
      state, routine_.Tree(), feature_, GraphPoint{point_->x, point_->y}, t.low, t.high, budget);
  if (!outcome.point) {
    Forget();
    return;
  }
  point_ = outcome.point;
  // Not announced: it changes with every frame of a sweep.
  cursorPosition_->setText(QString::fromStdString(
      FeatureReadoutText(feature_, outcome.curve, outcome.otherCurve, *point_)));
}

void CurveFeatureTool::Forget() {
  point_.reset();
  followPending_ = false;
  marker_->hide();
}
