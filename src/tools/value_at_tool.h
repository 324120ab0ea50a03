// SPDX-License-Identifier: GPL-3.0-or-later
// ValueAtTool: "Value at..." of the plot's menu. It asks for an x (t for parametric and polar
// curves) as an expression and hands the curve nearest to where the menu opened and that value
// on as TraceAtChosen, which the window gives to the trace: the cross goes there, the trace
// switched on if it was off, and the read-out shows the point as the trace does.
#pragma once

#include <QObject>

#include "plot/view_state.h"

class PlotRoutine;

class ValueAtTool : public QObject {
  Q_OBJECT
 public:
  ValueAtTool(QWidget* window, PlotRoutine& routine, QObject* parent);

  void Ask(GraphPoint near);

 signals:
  void TraceAtChosen(int curve, double parameter);

 private:
  QWidget* window_;
  PlotRoutine& routine_;
};
