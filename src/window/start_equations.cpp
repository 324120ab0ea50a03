// SPDX-License-Identifier: GPL-3.0-or-later
// The equations of the command line in the window; see GraphWindow::PlotEquations.
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/number_text.h"
#include "plot/log_axis.h"
#include "ui/plot_routine.h"
#include "window/main_window.h"

void GraphWindow::PlotEquations(int kind, const QString& equations, LogAxes log) {
  const PlotSettings range = routine_->ReadPlotSettings();
  const auto positive = [this](std::size_t from, bool needed, bool already) {
    if (!needed || already) return;
    fields_.text[from]->setText(QString::fromStdString(NumberText(kDefaultLogFrom)));
    fields_.text[from + 1]->setText(QString::fromStdString(NumberText(kDefaultLogTo)));
  };
  positive(0, log.x, IsLogRange(range.xMin, range.xMax));
  positive(2, log.y, IsLogRange(range.yMin, range.yMax));
  routine_->SetLogAxes(log);
  // As the user would: the kind first (its text is kept apart), then the text, then PLOT, so a
  // syntax error is shown and selected as after a click.
  if (kind != routine_->State().CurEqKind) eqType_.EqType[static_cast<std::size_t>(kind)]->click();
  eq_.EqText->SetText(equations);
  routine_->PlotCommand();
}
