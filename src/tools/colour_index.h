// SPDX-License-Identifier: GPL-3.0-or-later
// ColourIndexTool: the colour index, a panel that shows which colour belongs to which equation.
//
// One row per curve of the last parse: a sample line in the curve's palette colour and, beside
// it, the equation's line of the text that stood in the equation box at the last plot (a
// parametric pair is one line, one curve, one colour), then one row per relation drawn, in the
// colour of its line. The panel grows and shrinks with the
// rows and its Close button stays beneath the last one (plot/colour_index_layout.h). The
// options menu's "C&olour Index" opens it; after every plot the label takes the equation text
// and, while the panel is shown, the panel is shown again with the new rows; Close or Esc
// hides it.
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

  // Shows the panel in front with the rows of the last parse; its Close takes the cancel role.
  // The menu item runs it after its first step, and every plot while the panel is shown.
  void ShowColourIndex();

 private:
  // The end of a plot: the label takes the equation text as it stands, one row per line.
  void AfterPlot();

  ColrIndControls c_;
  PlotRoutine& routine_;
  ButtonRoles& roles_;
};
