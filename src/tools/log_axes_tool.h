// SPDX-License-Identifier: GPL-3.0-or-later
// LogAxesTool: "Logarithmic x" and "Logarithmic y" in the plot's menu (View), each switching
// its axis between linear and logarithmic (plot/log_axis.h) and replotting.
//
// A logarithmic axis needs a range above 0: switching one on while the fields hold a range that
// is not gives a message and changes nothing. A switch saves the undo record first, which keeps
// the axes with the range, so "Undo last plot" goes back to the axes before it. The check marks
// follow the plot routine's LogAxes, however they changed (a session file, an undo).
#pragma once

#include <QObject>

#include "plot/view_state.h"

class PlotMenu;
class PlotRoutine;
class QAction;
class QWidget;
class UndoRecord;

class LogAxesTool : public QObject {
  Q_OBJECT
 public:
  // `window` is the parent of the message.
  LogAxesTool(PlotMenu& menu, PlotRoutine& routine, UndoRecord& undo, QWidget* window,
              QObject* parent);

  // The menu item's action: axis x (or y) on or off.
  void Switch(bool xAxis, bool on);

 private:
  void ShowChecks(const LogAxes& log);

  PlotRoutine& routine_;
  UndoRecord& undo_;
  QWidget* window_;
  QAction* x_ = nullptr;
  QAction* y_ = nullptr;
};
