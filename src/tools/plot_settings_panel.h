// SPDX-License-Identifier: GPL-3.0-or-later
// PlotSettingsPanel: the plot settings panel PlotSetFrame, with the range, level of detail and
// t range fields and the Axes check. None of its actions plots: the next plot reads the fields
// as they then stand.
//
//   Open     (the options menu's item) takes the snapshot SavedSettings of the nine fields and
//            Axes, and shows the panel with OK as default and Cancel as cancel button.
//   OK       commits all ten fields in order, puts the four range pairs in order, and closes
//            the panel unless the x or the y range has equal ends (a warning, the focus on the
//            upper field) or a field of the panel was emptied by its commit (the focus goes to
//            the first such field, which must get a usable value first).
//   Cancel   a mouse press on it puts the snapshot back; its click (Esc too) only closes, so
//            Esc keeps the edits.
//   Default  closes the panel and puts back the settings the program starts with; the
//            start-up runs it too.
//
// The zoom panel stands in the same place: Opening asks the window to close it first.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "ui/window_controls.h"

class ButtonRoles;
class NumberFieldTool;
class PlotRoutine;

// The settings as the panel was opened: text(0)..text(4), text(6)..text(9), and Axes.
struct SavedSettings {
  std::array<QString, 9> Texts;
  bool Axes = true;
};

class PlotSettingsPanel : public QObject {
  Q_OBJECT
 public:
  PlotSettingsPanel(const PlotSetControls& controls, const NumberFields& fields,
                    NumberFieldTool& numberFields, PlotRoutine& routine, ButtonRoles& roles,
                    QObject* parent);

  // The menu item's action after its first step; run again, it takes a new snapshot.
  void Open();
  // Click action of PlotSetOK.
  void Ok();
  // Click action of PlotSetCancel: hides the panel, nothing else.
  void Close();
  // Click action of PlotDefault: hides the panel, writes the default range and detail, the t
  // range of the current kind, and checks Axes.
  void Default();

  const SavedSettings& Saved() const { return saved_; }

 signals:
  // Before the panel shows: the zoom panel, which shares its place, must close.
  void Opening();

 private:
  // Mouse press on PlotSetCancel, any button: the fields and Axes as the snapshot holds them.
  void RestoreSnapshot();

  PlotSetControls c_;
  NumberFields fields_;
  NumberFieldTool& numberFields_;
  PlotRoutine& routine_;
  ButtonRoles& roles_;
  SavedSettings saved_;
};
