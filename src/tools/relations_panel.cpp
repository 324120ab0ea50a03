// SPDX-License-Identifier: GPL-3.0-or-later
// The relations panel; see relations_panel.h.
#include "tools/relations_panel.h"

#include <QAction>

#include "plot/relation_plot.h"
#include "ui/button_roles.h"
#include "ui/plot_routine.h"

// Ties the relations box to the plot in two separate steps. An edit only tells the plot routine
// that the relations changed, and the notes are rewritten when a plot has finished. The frame's
// own visibility is the open state that Toggle reads, so closing it with the button needs no
// further bookkeeping here.
RelationsPanel::RelationsPanel(const RelControls& controls, QWidget* window, PlotRoutine& routine,
                               ButtonRoles& roles, QObject* parent)
    : QObject(parent), c_(controls), routine_(routine), roles_(roles) {
  setObjectName(QStringLiteral("RelationsPanel"));
  action_ = new QAction(QStringLiteral("&Relations"), this);
  action_->setObjectName(QStringLiteral("RelationsAction"));
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  action_->setShortcutContext(Qt::WindowShortcut);
  // A QAction's shortcut works only once the action belongs to a widget; the window makes Ctrl+R
  // work wherever the focus is in it.
  window->addAction(action_);
  connect(action_, &QAction::triggered, this, &RelationsPanel::Toggle);
  connect(c_.RelClose, &QPushButton::clicked, c_.RelFrame, &QWidget::hide);
  connect(c_.RelClear, &QPushButton::clicked, this, [this] {
    c_.RelText->clear();
    c_.RelText->setFocus(Qt::OtherFocusReason);
  });
  connect(c_.RelText, &QPlainTextEdit::textChanged, &routine_, &PlotRoutine::RelationsChanged);
  connect(&routine_, &PlotRoutine::Plotted, this, &RelationsPanel::AfterPlot);
}

void RelationsPanel::Toggle() {
  c_.RelFrame->setHidden(IsShown(c_.RelFrame));
  if (!IsShown(c_.RelFrame)) return;
  c_.RelFrame->raise();
  c_.RelText->setFocus(Qt::OtherFocusReason);
  roles_.SetCancelButton(c_.RelClose);
}

void RelationsPanel::AfterPlot() {
  QStringList notes;
  const std::vector<RelationCoverage>& coverage = routine_.RelationCoverageShown();
  for (std::size_t k = 0; k < coverage.size(); ++k) {
    // Relations are numbered from 1 and those without a note are skipped: notes at k = 0 and k = 2
    // speak of relations 1 and 3.
    const std::string note = RelationNoteText(static_cast<int>(k) + 1, coverage[k]);
    if (!note.empty()) notes << QString::fromStdString(note);
  }
  // Set even when there are no notes, which clears those of the plot before.
  c_.RelNotes->setText(notes.join(QLatin1Char(' ')));
}
