// ColourIndexTool: the colour index, a panel that shows which colour belongs to which equation.
// After every plot the equation text goes into ColrIndLabel, and the panel is refreshed while it
// is shown; the options menu's "C&olour Index" item opens it.
//
// The refresh itself (rows, sample lines, panel height) is still to come: ShowColourIndex leaves
// the panel as it is.
#pragma once

#include <QObject>

#include "ui/window_controls.h"

class ButtonRoles;
class PlotRoutine;

class ColourIndexTool : public QObject {
  Q_OBJECT
 public:
  ColourIndexTool(const ColrIndControls& controls, PlotRoutine& routine, ButtonRoles& roles,
                  QObject* parent);

  // Refreshes the panel from the last parse; the menu item runs it after its first step.
  void ShowColourIndex();

 private:
  // The end of a plot: the label takes the equation text as it stands, one row per line.
  void AfterPlot();

  ColrIndControls c_;
  PlotRoutine& routine_;
  ButtonRoles& roles_;
};
