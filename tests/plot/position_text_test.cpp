// SPDX-License-Identifier: GPL-3.0-or-later
// The position read-out's text: its glue texts and the coordinates in their signed form.
#include "plot/position_text.h"

#include <gtest/gtest.h>

#include <optional>

// The slot after each colon holds a sign or a blank, so -9 reads ": -9" where 2 reads ":  2";
// Undefined also takes the blank. Fractions drop their leading zero, and 1.0 / 3 stops at 15
// digits.
TEST(PositionText, GlueAndCoordinates) {
  const std::optional<double> none;
  const struct {
    std::optional<double> x, y;
    const char* text;
  } cases[] = {
      {0, 0, "Position :   X  :  0    Y  :  0"},
      {2, none, "Position :   X  :  2    Y  :  Undefined"},
      {-1.5, 0.25, "Position :   X  : -1.5    Y  :  .25"},
      {none, none, "Position :   X  :  Undefined    Y  :  Undefined"},
      {1e20, -1e-5, "Position :   X  :  1E+20    Y  : -1E-05"},
      {1.0 / 3, -9, "Position :   X  :  .333333333333333    Y  : -9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PositionText(c.x, c.y), c.text);
  }
}
