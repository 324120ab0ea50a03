// SPDX-License-Identifier: GPL-3.0-or-later
// GraphWindow: the Calculus items of the plot's menu and their tools; see main_window.h. Each
// item works on the curve nearest to where the menu opened; the area's value becomes Ans as a
// found point's x does.
#include <QAction>

#include "tools/area_tool.h"
#include "tools/calculator_panel.h"
#include "tools/derivative_tool.h"
#include "tools/plot_menu.h"
#include "tools/session_tool.h"
#include "tools/table_panel.h"
#include "tools/trace.h"
#include "tools/value_at_tool.h"
#include "window/main_window.h"

void GraphWindow::CreateCalculusTools() {
  derivativeTool_ = new DerivativeTool(eq_, *routine_, this);
  areaTool_ = new AreaTool(topRow_, plotArea_, *routine_, this);
  valueAtTool_ = new ValueAtTool(this, *routine_, this);
  const auto item = [this](const char* name, const QString& text, auto run) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, run] { run(plotMenu_->MenuPoint()); });
    plotMenu_->AddAction(PlotMenuGroup::Calculus, action);
  };
  item("AddDerivativeAction", QStringLiteral("Add &derivative"),
       [this](GraphPoint near) { derivativeTool_->Add(near); });
  item("AreaAction", QStringLiteral("&Area\u2026"),
       [this](GraphPoint near) { areaTool_->Ask(near); });
  item("ValueAtAction", QStringLiteral("&Value at\u2026"),
       [this](GraphPoint near) { valueAtTool_->Ask(near); });
  tablePanel_ = new TablePanel(this, *routine_, this);
  auto* table = new QAction(QStringLiteral("&Table of values\u2026"), this);
  table->setObjectName(QStringLiteral("TableOfValuesAction"));
  connect(table, &QAction::triggered, tablePanel_, &TablePanel::Open);
  plotMenu_->AddAction(PlotMenuGroup::Calculus, table);
  connect(areaTool_, &AreaTool::Found, calculator_, &CalculatorPanel::TakeAns);
  connect(areaTool_, &AreaTool::Found, sessionTool_, &SessionTool::UpdateTitle);
  connect(valueAtTool_, &ValueAtTool::TraceAtChosen, traceTool_, &TraceTool::TraceAt);
}
