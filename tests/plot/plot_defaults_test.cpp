// SPDX-License-Identifier: GPL-3.0-or-later
// The default settings have two forms, the field texts the window starts with and PlotSettings{}
// that the core's tests and callers start from; they must say the same.
#include "plot/plot_defaults.h"

#include <gtest/gtest.h>

#include "common/number_text.h"
#include "plot/view_state.h"

namespace {

TEST(PlotDefaults, FieldTextsAgreeWithPlotSettings) {
  const PlotSettings s;
  const struct {
    std::size_t field;
    double value;
  } cases[] = {
      {0, s.xMin},    {1, s.xMax},    {2, s.yMin},    {3, s.yMax},    {4, s.detail},
      {6, s.parTMin}, {7, s.parTMax}, {8, s.polTMin}, {9, s.polTMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_TRUE(IsNumberText(DefaultFieldTexts[c.field]));
    EXPECT_EQ(LeadingNumber(DefaultFieldTexts[c.field]), c.value);
    // The text is the value's own: written back by the program it reads the same.
    EXPECT_EQ(NumberText(c.value), DefaultFieldTexts[c.field]);
  }
  EXPECT_EQ(s.axes, DefaultAxes);
}

}  // namespace
