// SPDX-License-Identifier: GPL-3.0-or-later
// The notes on a finished plot: a plot cut short by its work says so in the window's words and
// gives no curve a reason it may not have; a level of detail of 0 says why nothing was drawn;
// curves without a value are named; a whole plot with every curve drawn says nothing.
#include "plot/plot_notes.h"

#include <gtest/gtest.h>

TEST(PlotNotes, SayWhatIsKnown) {
  const std::string cut =
      "The curves stop where this plot reached its limit of work. A lower level of detail or "
      "shorter sums draw them whole.";
  const struct {
    const char* name;
    FinishedPlot plot;
    std::vector<std::string> lines;
    bool cutShort;
  } cases[] = {
      {"cut, later curves never reached", {true, true, {"sum(1,9,n)", "x"}}, {cut}, true},
      {"cut, every curve drew", {true, true, {}}, {cut}, true},
      {"cut while fitting, no samples either", {true, false, {"x"}}, {cut}, true},
      {"nothing drawn",
       {false, true, {"sqrt(-1-x^2)", "log(-x^2)"}},
       {"'sqrt(-1-x^2)' drew nothing: it has no value in the plotted range.",
        "'log(-x^2)' drew nothing: it has no value in the plotted range."},
       false},
      {"no samples",
       {false, false, {"x", "sin(x)"}},
       {"Nothing was drawn: a level of detail of 0 takes no samples."},
       false},
      {"no samples and no curves", {false, false, {}}, {}, false},
      {"fine", {false, true, {}}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotNotes notes = NotesOnPlot(c.plot);
    EXPECT_EQ(notes.lines, c.lines);
    EXPECT_EQ(notes.cutShort, c.cutShort);
  }
  EXPECT_EQ(PlotWorkSpentText(), cut);
}
