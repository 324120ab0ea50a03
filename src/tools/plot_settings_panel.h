// PlotSettingsPanel: the plot settings panel PlotSetFrame, with the range, level of detail and
// t range fields and the Axes check. Its Default action puts back the settings the program
// starts with; the start-up runs it too.
//
// Opening the panel from the options menu, OK and Cancel are still to come.
#pragma once

#include <QObject>

#include "ui/window_controls.h"

class ButtonRoles;
class PlotRoutine;

class PlotSettingsPanel : public QObject {
  Q_OBJECT
 public:
  PlotSettingsPanel(const PlotSetControls& controls, const NumberFields& fields,
                    PlotRoutine& routine, ButtonRoles& roles, QObject* parent);

  // Click action of PlotDefault: hides the panel, writes the default range and detail, the t
  // range of the current kind, and checks Axes.
  void Default();

 private:
  PlotSetControls c_;
  NumberFields fields_;
  PlotRoutine& routine_;
  ButtonRoles& roles_;
};
