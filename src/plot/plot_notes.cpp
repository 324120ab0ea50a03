// SPDX-License-Identifier: GPL-3.0-or-later
// The notes on a finished plot; see plot_notes.h.
#include "plot/plot_notes.h"

std::string PlotWorkSpentText() {
  return "The curves stop where this plot reached its limit of work. A lower level of detail or "
         "shorter sums draw them whole.";
}

PlotNotes NotesOnPlot(const FinishedPlot& plot) {
  PlotNotes notes;
  if (plot.workSpent) {
    notes.cutShort = true;
    notes.lines.push_back(PlotWorkSpentText());
    return notes;  // which curves were reached is not known, so none is said to have no value
  }
  if (!plot.sampled) {
    if (!plot.curvesWithoutLines.empty())
      notes.lines.push_back("Nothing was drawn: a level of detail of 0 takes no samples.");
    return notes;
  }
  for (const std::string& equation : plot.curvesWithoutLines)
    notes.lines.push_back("'" + equation + "' drew nothing: it has no value in the plotted range.");
  return notes;
}
