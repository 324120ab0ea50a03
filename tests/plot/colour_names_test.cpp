// SPDX-License-Identifier: GPL-3.0-or-later
// The curve colours' names: each of the twenty has its own, other colours are spelt out.
#include "plot/colour_names.h"

#include <gtest/gtest.h>

#include <set>

#include "plot/view_state.h"

TEST(ColourName, EveryCurveColourHasADistinctName) {
  std::set<std::string> names;
  for (const Rgb colour : ViewState::DefaultCurveColours()) {
    const std::string name = ColourName(colour);
    EXPECT_EQ(name.find("RGB"), std::string::npos) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 20u);
}

TEST(ColourName, Examples) {
  const struct {
    Rgb colour;
    const char* name;
  } cases[] = {
      {{0, 255, 195}, "aquamarine"},           {{0, 0, 255}, "blue"},
      {{255, 255, 170}, "pale yellow"},        {{1, 2, 3}, "RGB(1, 2, 3)"},
      {{255, 255, 255}, "RGB(255, 255, 255)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ColourName(c.colour), c.name);
}
