// SPDX-License-Identifier: GPL-3.0-or-later
// WheelZoomTool: the wheel over the plot zooms in (turned away from the user) or out about the
// point under the pointer, which stays under the pointer.
//
// Each step writes the zoomed range into text(0)..text(3) and replots without parsing, as the
// zoom panel's OK does. A run of steps without a pause longer than half a second saves the
// undo record once, at its first step that zooms, so Undo goes back to before the run. The pause
// is the user's, between the turns as the windowing system timed them, not the time this
// program took to replot in between; only a turn without a time falls back on our clock. A step
// that would give a range the fields cannot hold (equal 15-digit ends, an end beyond the
// largest number) is refused as the zoom box refuses one: nothing changes. Parts of a notch
// from a touchpad are gathered until they make an eighth of one. The arithmetic is the
// core's (plot/wheel_zoom.h).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointF>

#include "plot/wheel_zoom.h"
#include "ui/window_controls.h"

class PlotRoutine;
class UndoRecord;

class WheelZoomTool : public QObject {
  Q_OBJECT
 public:
  WheelZoomTool(const PlotAreaControls& plotArea, const NumberFields& fields, PlotRoutine& routine,
                UndoRecord& undo, QObject* parent);

 private:
  void Turned(QPointF pos, QPoint angleDelta, qint64 timestampMs);

  NumberFields fields_;
  PlotRoutine& routine_;
  UndoRecord& undo_;
  QElapsedTimer clock_;
  WheelRun run_;
  bool runSaved_ = false;  // the undo record holds the range from before this run
  int gathered_ = 0;       // eighths of a degree not yet zoomed by
};
