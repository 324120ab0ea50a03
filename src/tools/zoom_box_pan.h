// SPDX-License-Identifier: GPL-3.0-or-later
// ZoomBoxPanTool: the two mouse gestures on the plot that set a new range. Dragging with the
// left button drags an outline of the whole plot, and on release the range follows the pointer
// (panning); dragging with the right button draws a box that becomes the range (the zoom box).
//
// Every press on Graph first saves text(0)..text(4) in the undo record, whatever they hold. The
// release writes the new range into the range fields text(0)..text(3) when the pointer moved
// in both directions, and runs PLOT, which reads them again; a right click in place does
// nothing more. A range that would come out with two equal ends (a box too small for the 15
// digits of the fields to tell its ends apart) or beyond the largest number is refused: the
// fields and the picture stay as they were, as after a right click in place. The arithmetic is
// the core's (range_gestures.h); this class reads and writes the controls.
//
// The pointer over Graph is the arrow while a button is down and the cross-hair from the first
// release on.
#pragma once

#include <QObject>
#include <QPointF>

#include "plot/view_state.h"
#include "ui/window_controls.h"

class PlotRoutine;
class UndoRecord;

class ZoomBoxPanTool : public QObject {
  Q_OBJECT
 public:
  ZoomBoxPanTool(const PlotAreaControls& plotArea, const NumberFields& fields, PlotRoutine& routine,
                 UndoRecord& undo, QObject* parent);

 private:
  void Pressed(Qt::MouseButton button, QPointF pos);
  void Moved(Qt::MouseButtons buttons, QPointF pos);
  void Released(Qt::MouseButton button, QPointF pos);

  PlotAreaControls c_;
  NumberFields fields_;
  PlotRoutine& routine_;
  UndoRecord& undo_;

  GraphPoint zoomStart_;         // the graph point under the pointer at the press
  float dragX_ = 0, dragY_ = 0;  // the press position in window pixels
};
