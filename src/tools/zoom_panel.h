// SPDX-License-Identifier: GPL-3.0-or-later
// ZoomPanel: the zoom panel ZoomFrame, which zooms the last plotted range in or out by a factor
// about its centre, on the x axis, the y axis or both, and replots at once.
//
//   Open     (the options menu's item) remembers the factor as SavedZoomFactor and shows the
//            panel with Cancel as cancel button.
//   OK       commits the factor field; then saves the range fields into the undo record, writes
//            the zoomed range into them and draws without parsing the equations again. A factor
//            that gives no usable range (not above 0, or so large or small that the ends would
//            overflow or meet) zooms nothing: the panel stays open with the factor field
//            focused and selected for a new value, and neither the undo record nor the plot
//            changes.
//   Cancel   a mouse press on it puts the saved factor back; its click (Esc too) only closes.
//   Default  both axes, In, factor 4; the panel stays open and nothing is plotted.
//
// The plot settings panel stands in the same place: Opening asks the window to close it first.
#pragma once

#include <QObject>

#include "ui/window_controls.h"

class ButtonRoles;
class NumberFieldTool;
class PlotRoutine;
class UndoRecord;

class ZoomPanel : public QObject {
  Q_OBJECT
 public:
  ZoomPanel(const ZoomControls& controls, const NumberFields& fields, NumberFieldTool& numberFields,
            PlotRoutine& routine, UndoRecord& undo, ButtonRoles& roles, QObject* parent);

  // The menu item's action after its first step.
  void Open();
  // Click action of ZoomOK.
  void Ok();
  // Click action of ZoomCancel: hides the panel, nothing else.
  void Close();
  // Click action of ZoomDefault.
  void Default();

  double SavedZoomFactor() const { return savedZoomFactor_; }

 signals:
  // Before the panel shows: the plot settings panel, which shares its place, must close.
  void Opening();

 private:
  // Mouse press on ZoomCancel, any button: the factor as the panel was opened.
  void RestoreFactor();

  ZoomControls c_;
  TextField* factor_;
  NumberFields fields_;
  NumberFieldTool& numberFields_;
  PlotRoutine& routine_;
  UndoRecord& undo_;
  ButtonRoles& roles_;
  double savedZoomFactor_ = 4;
};
