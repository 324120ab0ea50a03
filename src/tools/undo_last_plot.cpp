// SPDX-License-Identifier: GPL-3.0-or-later
// Undo last plot; see undo_last_plot.h.
#include "tools/undo_last_plot.h"

#include "tools/undo_record.h"
#include "ui/plot_routine.h"

// Puts the saved texts and the Axes check back, then hands over the logarithmic axes saved with
// them, and draws last so that it sees all of them.
UndoLastPlot::UndoLastPlot(const UndoRecord& record, PlotRoutine& routine, QObject* parent)
    : QObject(parent), record_(record), routine_(routine) {
  setObjectName(QStringLiteral("UndoLastPlot"));
}

void UndoLastPlot::Run() {
  record_.Restore();
  routine_.SetLogAxes(record_.Saved().Log);
  routine_.DrawGraph();
}
