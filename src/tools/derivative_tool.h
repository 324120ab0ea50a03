// SPDX-License-Identifier: GPL-3.0-or-later
// DerivativeTool: "Add derivative" of the plot's menu. The derivative of the curve nearest to
// where the menu opened (chosen as Find chooses it) is appended to the equation box as an
// equation of the same kind (a parametric pair as the pair x'(t); y'(t)) and plotted. The text
// is the core's (plot/derivative.h); where there is none, a message says why and nothing is
// added.
#pragma once

#include <QObject>

#include "plot/view_state.h"
#include "ui/window_controls.h"

class PlotRoutine;

class DerivativeTool : public QObject {
  Q_OBJECT
 public:
  DerivativeTool(const EqControls& eq, PlotRoutine& routine, QObject* parent);

  // Adds the derivative of the curve nearest to graph point `near`.
  void Add(GraphPoint near);

 private:
  EquationBox* eqText_;
  PlotRoutine& routine_;
};
