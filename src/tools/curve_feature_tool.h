// SPDX-License-Identifier: GPL-3.0-or-later
// CurveFeatureTool: the points found on a curve from the plot's menu (Find zero, minimum,
// maximum, crossing). The search is the core's (plot/curve_features.h), from the point where
// the menu opened, on the curve nearest to it.
//
// A point found is shown by a small square marker over the plot (an overlay, like the trace
// cross, so the canvas is untouched), its curve and coordinates stand in the read-out
// CursorPosition ("Zero of equation 2: x = ... y = ...", announced to assistive tools), and
// its x is handed on as Found(x), which the window gives to the calculator as Ans. No such point in
// view: a message says so and nothing changes. The marker follows its point through later plots of
// the same equations, off the plot it hides, and a new parse of the equations takes it away.
#pragma once

#include <QObject>
#include <optional>

#include "plot/curve_features.h"
#include "ui/window_controls.h"

class PlotRoutine;

class CurveFeatureTool : public QObject {
  Q_OBJECT
 public:
  CurveFeatureTool(const TopRowControls& topRow, const PlotAreaControls& plotArea,
                   PlotRoutine& routine, QObject* parent);

  // Searches for `feature` from graph point `near`.
  void Find(CurveFeature feature, GraphPoint near);
  // The curves moved under the point (a parameter's new value): after the replot that follows,
  // the same feature is searched again from where the point was, on what is left of the plot's
  // work; none found there takes the point away. Ans is left as it is.
  void FollowCurves();

 signals:
  void Found(double x);

 private:
  void AfterPlot();
  void Follow(RunBudget* budget);
  void PlaceMarker();
  void Forget();

  TextLabel* cursorPosition_;
  PlotRoutine& routine_;
  RectangleOverlay* marker_;
  std::optional<FoundPoint> point_;
  CurveFeature feature_{};
  bool followPending_ = false;
};
