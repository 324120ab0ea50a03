// SPDX-License-Identifier: GPL-3.0-or-later
// The equations of the command line in the window; see GraphWindow::PlotEquations.
#include <QPlainTextEdit>
#include <QRadioButton>

#include "ui/plot_routine.h"
#include "window/main_window.h"

void GraphWindow::PlotEquations(int kind, const QString& equations) {
  // As the user would: the kind first (its text is kept apart), then the text, then PLOT, so a
  // syntax error is shown and selected as after a click.
  if (kind != routine_->State().CurEqKind) eqType_.EqType[static_cast<std::size_t>(kind)]->click();
  eq_.EqText->SetText(equations);
  routine_->PlotCommand();
}
