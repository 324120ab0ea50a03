// SPDX-License-Identifier: GPL-3.0-or-later
// PointerReadout: the read-out of the pointer's graph coordinates in CursorPosition while the
// pointer moves over the plot with no button held and the trace off.
//
// Every move over Graph, with or without a button, makes the point under the pointer the
// current point (CurX, CurY): CurX is also the evaluator's x, so an evaluation that reads x
// before the next plot sees the pointer's x. While a button is held the label stays as it was
// (the zoom box and panning follow the pointer then); while the trace is on the label is the
// trace's.
#pragma once

#include <QObject>
#include <QPointF>

#include "ui/window_controls.h"

class PlotRoutine;

class PointerReadout : public QObject {
  Q_OBJECT
 public:
  PointerReadout(const TopRowControls& topRow, const PlotAreaControls& plotArea,
                 const TraceControls& trace, PlotRoutine& routine, QObject* parent);

 private:
  void PointerMoved(Qt::MouseButtons buttons, QPointF pos);

  TextLabel* cursorPosition_;
  ToggleCheckBox* traceCheck_;
  PlotRoutine& routine_;
};
