// SPDX-License-Identifier: GPL-3.0-or-later
// The colour index; see colour_index.h.
#include "tools/colour_index.h"

#include "plot/colour_index_layout.h"
#include "plot/colour_names.h"
#include "ui/button_roles.h"
#include "ui/plot_routine.h"

// The label itself stores the equation texts between plots: AfterPlot fills it, and
// ShowColourIndex splits it into lines to name the sample lines. Row count, kind and colours are
// instead read from the routine's current state each time the panel is shown.
ColourIndexTool::ColourIndexTool(const ColrIndControls& controls, PlotRoutine& routine,
                                 ButtonRoles& roles, QObject* parent)
    : QObject(parent), c_(controls), routine_(routine), roles_(roles) {
  setObjectName(QStringLiteral("ColourIndexTool"));
  connect(&routine_, &PlotRoutine::Plotted, this, &ColourIndexTool::AfterPlot);
  connect(c_.ColrIndClose, &QPushButton::clicked, c_.ColrIndFrame, &QWidget::hide);
}

void ColourIndexTool::ShowColourIndex() {
  c_.ColrIndFrame->show();
  c_.ColrIndFrame->raise();
  roles_.SetCancelButton(c_.ColrIndClose);

  const ViewState& state = routine_.State();
  const int relations = static_cast<int>(routine_.PlottedRelations().ops.size());
  const ColourIndexLayout layout = LayOutColourIndex(state.EqCount, state.CurEqKind, relations);
  if (layout.noEquations && relations == 0) {
    c_.ColrIndLabel->setText(QString::fromLatin1(NoEquationsPlotted));
    c_.ColrIndLabel->SizeToText();
  }
  c_.ColrIndFrame->resize(c_.ColrIndFrame->width(), layout.panelHeight);
  c_.ColrIndClose->move(c_.ColrIndClose->x(), layout.closeTop);
  // Each sample line names its equation and its colour, for those who cannot see the two side
  // by side.
  const QStringList equations = c_.ColrIndLabel->text().split(QLatin1Char('\n'));
  for (int i = 0; i < ColourIndexMaxRows; ++i) {
    LineOverlay* line = c_.ColrIndLine[static_cast<std::size_t>(i)];
    line->setVisible(i < layout.rows);
    if (i >= layout.rows) continue;
    line->setAccessibleName(
        QStringLiteral("Equation %1: %2, %3")
            .arg(i + 1)
            .arg(equations.value(i), QString::fromStdString(ColourName(
                                         state.CurveColours[static_cast<std::size_t>(i)]))));
  }
  // The relations' rows, each with its relation's line of the label.
  const QStringList lines = c_.ColrIndLabel->text().split(QLatin1Char('\n'));
  for (int i = 0; i < ColourIndexMaxRows; ++i) {
    LineOverlay* line = c_.ColrIndRelLine[static_cast<std::size_t>(i)];
    line->setVisible(i < ColourIndexRelationRows(relations));
    if (i >= ColourIndexRelationRows(relations)) continue;
    const double y = ColourIndexLineY(ColourIndexRelationRow(layout) + i);
    line->SetLine(16, y, 56, y);
    line->setAccessibleName(QStringLiteral("Relation %1: %2, %3")
                                .arg(i + 1)
                                .arg(lines.value(ColourIndexRelationRow(layout) + i),
                                     QString::fromStdString(ColourName(
                                         state.CurveColours[static_cast<std::size_t>(i)]))));
  }
  // Lines longer than the label's box are cut off at the panel's right side.
  c_.ColrIndLabel->resize(ColourIndexLabelWidth, c_.ColrIndLabel->height());
}

void ColourIndexTool::AfterPlot() {
  const int relations = static_cast<int>(routine_.PlottedRelations().ops.size());
  if (relations == 0) {
    c_.ColrIndLabel->setText(routine_.EquationText());
  } else {
    // The curves' rows, then one row a relation: the box's lines beyond the plotted ones would
    // push the relations off their sample lines.
    const ViewState& state = routine_.State();
    const ColourIndexLayout layout = LayOutColourIndex(state.EqCount, state.CurEqKind, relations);
    QStringList rows = routine_.EquationText().split(QLatin1Char('\n'));
    if (layout.noEquations) rows = {QString::fromLatin1(NoEquationsPlotted)};
    rows = rows.mid(0, ColourIndexRelationRow(layout));
    while (rows.size() < ColourIndexRelationRow(layout)) rows << QString();
    rows += routine_.RelationText().split(QLatin1Char('\n')).mid(0, relations);
    c_.ColrIndLabel->setText(rows.join(QLatin1Char('\n')));
  }
  c_.ColrIndLabel->SizeToText();
  if (IsShown(c_.ColrIndFrame)) ShowColourIndex();
}
