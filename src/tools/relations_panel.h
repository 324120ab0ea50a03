// SPDX-License-Identifier: GPL-3.0-or-later
// RelationsPanel: the relations panel RelFrame, with its own box RelText of relations in x and y
// (one a line: "x^2+y^2=4", "y<sin(x)"), drawn over the curves of every kind.
//
// Ctrl+R and the plot menu's "Relations" item open and close it; Close or Esc closes it, Clear
// List empties the box. Every edit tells the plot routine that the relations must be parsed
// again at the next PLOT. After each plot the panel's notes name the relations that drew
// nothing and why (everywhere true, nowhere true, no value in view).
#pragma once

#include <QObject>

#include "ui/window_controls.h"

class ButtonRoles;
class PlotRoutine;
class QAction;

class RelationsPanel : public QObject {
  Q_OBJECT
 public:
  // `window` takes the Ctrl+R shortcut; Action() is the plot menu's item for it.
  RelationsPanel(const RelControls& controls, QWidget* window, PlotRoutine& routine,
                 ButtonRoles& roles, QObject* parent);

  QAction* Action() const { return action_; }
  // Opens the panel in front, the focus in its box, or closes it when it is open.
  void Toggle();

 private:
  void AfterPlot();

  RelControls c_;
  PlotRoutine& routine_;
  ButtonRoles& roles_;
  QAction* action_;
};
