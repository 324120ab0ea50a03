// SPDX-License-Identifier: GPL-3.0-or-later
// AreaTool: "Area..." of the plot's menu. It asks for From and To (expression fields, filled
// with the visible x range, or the t range for parametric and polar curves), computes the area
// of the curve nearest to where the menu opened (plot/area.h), shades it over the plot in a dim
// version of the curve's colour, shows "Area from A to B = V" in the read-out and hands V on as
// Found(V), which the window gives to the calculator as Ans.
//
// The shading is an overlay, so the canvas keeps the curves' picture; it follows later plots of
// the same equations and goes with a new parse of them. An area that cannot be computed gets
// the core's message, and nothing changes.
#pragma once

#include <QObject>
#include <optional>

#include "plot/view_state.h"
#include "ui/window_controls.h"

class PlotRoutine;
class ShadeOverlay;

class AreaTool : public QObject {
  Q_OBJECT
 public:
  AreaTool(const TopRowControls& topRow, const PlotAreaControls& plotArea, PlotRoutine& routine,
           QObject* parent);

  // Asks for the range and computes the area of the curve nearest to graph point `near`.
  void Ask(GraphPoint near);

 signals:
  void Found(double value);

 private:
  void Shade();
  void Forget();

  TextLabel* cursorPosition_;
  PlotRoutine& routine_;
  ShadeOverlay* shade_;
  struct Shown {
    int kind = 0;
    int curve = 1;
    double from = 0, to = 0;
  };
  std::optional<Shown> shown_;
};
