// SPDX-License-Identifier: GPL-3.0-or-later
// TraceTool: the trace, a grey cross that walks along one plotted curve, with the coordinates of
// the traced point in the read-out CursorPosition, which belongs to the trace while it is on.
//
// It answers the routine: each parse of the equations starts it on equation 1 (Parsed), each
// plot moves the cross to the traced point of the fresh ranges or hides the controls when there
// are no equations (Plotted). The user moves the point with Trace (arrows, trough, keys, every
// step of a thumb drag), chooses the curve with the selector TraceScroll, whose value runs
// against the equation number, or by typing its number into TraceNum (Enter or leaving the
// field), and switches the trace with TraceCheck. The arithmetic (traced point, read-out text,
// cross centre, the typed number's equation) is the core's; this class reads and writes the
// controls. The cross is two line overlays: moving it never touches the plot on the canvas.
//
// The traced equation is always the selector's, whole and within 1..maximum, whatever text is
// standing in the field when a plot comes. The Right arrow key moves the cross to the right:
// Qt's horizontal scroll bar takes Left and Right the other way round.
#pragma once

#include <QObject>

#include "plot/sampling.h"
#include "plot/trace_point.h"
#include "ui/window_controls.h"

class PlotRoutine;

class TraceTool : public QObject {
  Q_OBJECT
 public:
  TraceTool(const TraceControls& controls, const TopRowControls& topRow, PlotRoutine& routine,
            QObject* parent);

  // After a parse of `count` equations with tracing on: equation 1 selected, the six trace
  // controls shown, EqChanged cleared. Does nothing with tracing off or no equations.
  void StartTrace(int count);
  // Hides the six trace controls.
  void HideTrace();
  // Computes the traced point for the trace position and the selected equation, writes the
  // read-out and moves the cross there: a step of its own, within TraceStepBudget.
  void UpdateTrace();
  // Selects the equation whose number is typed in TraceNum; a number above the last equation
  // selects the last, one that is no equation number keeps the traced one and puts its number
  // back in the field.
  void SelectTraceEquation();
  // Puts the cross on equation `equation` at the parameter itself (x, or t for parametric and
  // polar curves), switching the trace on if it was off; the scroll bar goes to the nearest
  // position, and the next step of it traces from there.
  void TraceAt(int equation, double parameter);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The end of a plot: with tracing on, the trace follows the curves or goes when there are none,
  // spending what the plot's run left.
  void AfterPlot();
  void UpdateTraceWithin(RunBudget& budget);
  void ShowTracedPoint(const TracedPoint& point);
  // A change of TraceScroll: the field shows the equation it selects, and that one is traced.
  void TraceScrollChange();
  // TraceCheck was clicked and has already toggled.
  void TraceCheckClick();
  void TraceNumKey(int key);

  TraceControls c_;
  TextLabel* cursorPosition_;
  PlotRoutine& routine_;
  // Set while StartTrace chooses equation 1: the plot that follows every parse traces it at its
  // end, within its own run's work, so the choice itself evaluates nothing.
  bool startingTrace_ = false;
};
