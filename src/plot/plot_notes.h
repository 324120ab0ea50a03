// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished plot is worth saying about, in words: that its work ran out before the curves
// were done (the window's note, word for word), that its level of detail took no samples, or
// which curves drew nothing. The window shows the first in its message box; a picture drawn
// without a window (`--render`) has no one looking at it, so the command line prints them all.
//
// A curve that drew nothing is said to have no value in the plotted range only where that is
// known: after a plot cut short by its work a curve may simply not have been reached, and
// without samples no curve was looked at.
#pragma once

#include <string>
#include <vector>

// The note after a plot whose work ran out (RunBudget): the curves end where it did.
std::string PlotWorkSpentText();

struct FinishedPlot {
  bool workSpent = false;  // the run's (or the fit's) work ran out: the curves stop there
  bool sampled = true;     // the level of detail takes samples (not so at 0)
  // The equations of the curves that drew no line, in curve order.
  std::vector<std::string> curvesWithoutLines;
};

struct PlotNotes {
  std::vector<std::string> lines;  // each one note, without a line break
  bool cutShort = false;           // the picture is not the whole plot
};

PlotNotes NotesOnPlot(const FinishedPlot& plot);
