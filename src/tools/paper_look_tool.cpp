// SPDX-License-Identifier: GPL-3.0-or-later
// The paper look's switch; see paper_look_tool.h.
#include "tools/paper_look_tool.h"

#include <QAction>

#include "tools/plot_menu.h"
#include "ui/plot_routine.h"

PaperLookTool::PaperLookTool(PlotMenu& menu, PlotRoutine& routine, QObject* parent)
    : QObject(parent), routine_(routine) {
  setObjectName(QStringLiteral("PaperLookTool"));
  paper_ = new QAction(QStringLiteral("&Paper look"), this);
  paper_->setObjectName(QStringLiteral("PaperLookAction"));
  paper_->setCheckable(true);
  paper_->setToolTip(QStringLiteral("Print, export and copy the plot on white"));
  // The signal triggered comes from the user's choice and not from setChecked, so the check mark
  // can follow PaperLookChanged below without calling SetPaperLook again.
  connect(paper_, &QAction::triggered, this, [this](bool on) { routine_.SetPaperLook(on); });
  connect(&routine_, &PlotRoutine::PaperLookChanged, paper_, &QAction::setChecked);
  // The signal reports later changes only, so the starting state is read here.
  paper_->setChecked(routine_.PaperLook());
  menu.AddAction(PlotMenuGroup::View, paper_);
}
