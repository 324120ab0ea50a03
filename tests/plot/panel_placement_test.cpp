// SPDX-License-Identifier: GPL-3.0-or-later
// Where an opening panel covers the least of the plot: the candidates along the plot's edges,
// held inside the window, and the choice of the one over the fewest drawn pixels.
#include "plot/panel_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelPlacement, ChoosesThePlaceOverTheFewestDrawnPixels) {
  const PixelBox plot{34, 32, 720, 480};
  const std::vector<PanelPlace> places = CandidatePanelPlaces(plot, 200, 100, 792, 553);
  ASSERT_EQ(places.size(), 6u);
  EXPECT_EQ(places[0], (PanelPlace{550, 36}));  // top right first
  EXPECT_EQ(places[1], (PanelPlace{38, 36}));
  EXPECT_EQ(places[3], (PanelPlace{38, 408}));

  // Drawn pixels: a curve across the upper half of the plot; the bottom left is empty.
  const auto upperHalf = [](const PixelBox& b) -> long long {
    const int bottom = std::min(b.top + b.height, 272);
    return bottom > b.top ? static_cast<long long>(b.width) * (bottom - b.top) : 0;
  };
  EXPECT_EQ(PlaceCoveringLeast(places, 200, 100, upperHalf), (PanelPlace{550, 408}));
  // Nothing drawn anywhere: the first place.
  EXPECT_EQ(PlaceCoveringLeast(places, 200, 100, [](const PixelBox&) { return 0LL; }), places[0]);
  // A panel larger than the plot stays inside the window.
  for (const PanelPlace& p : CandidatePanelPlaces(plot, 780, 540, 792, 553)) {
    EXPECT_GE(p.left, 0);
    EXPECT_LE(p.left, 12);
    EXPECT_GE(p.top, 0);
    EXPECT_LE(p.top, 13);
  }
}

}  // namespace
