// The colour index; see colour_index.h.
#include "tools/colour_index.h"

#include "ui/button_roles.h"
#include "ui/plot_routine.h"

ColourIndexTool::ColourIndexTool(const ColrIndControls& controls, PlotRoutine& routine,
                                 ButtonRoles& roles, QObject* parent)
    : QObject(parent), c_(controls), routine_(routine), roles_(roles) {
  setObjectName(QStringLiteral("ColourIndexTool"));
  connect(&routine_, &PlotRoutine::Plotted, this, &ColourIndexTool::AfterPlot);
}

void ColourIndexTool::ShowColourIndex() {}

void ColourIndexTool::AfterPlot() {
  c_.ColrIndLabel->setText(routine_.EquationText());
  c_.ColrIndLabel->SizeToText();
  if (IsShown(c_.ColrIndFrame)) ShowColourIndex();
}
