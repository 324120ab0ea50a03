// TraceTool: the trace, a grey cross that walks along one plotted curve, with its coordinates in
// the read-out. It owns the six trace controls' behaviour: started after each parse of the
// equations (the routine's Parsed), refreshed or hidden after each plot (Plotted), and the
// equation selector TraceScroll.
//
// The cross's walk along the curve (UpdateTrace) is still to come: it leaves the cross and the
// read-out as they are.
#pragma once

#include <QObject>

#include "ui/window_controls.h"

class PlotRoutine;

class TraceTool : public QObject {
  Q_OBJECT
 public:
  TraceTool(const TraceControls& controls, PlotRoutine& routine, QObject* parent);

  // After a parse of `count` equations with tracing on: equation 1 selected, the six trace
  // controls shown, EqChanged cleared. Does nothing with tracing off or no equations.
  void StartTrace(int count);
  // Hides the six trace controls.
  void HideTrace();
  // Moves the cross to the traced point and writes the read-out.
  void UpdateTrace();

 private:
  // The end of a plot: with tracing on, the trace follows the curves or goes when there are none.
  void AfterPlot();
  // A change of TraceScroll: the equation it selects is traced.
  void SelectTraceEquation();

  TraceControls c_;
  PlotRoutine& routine_;
};
