// SPDX-License-Identifier: GPL-3.0-or-later
// Where a panel that opens over the plot covers the least of it: of a few places along the
// plot's edges and corners, the one over the fewest drawn pixels (curves, axes, grid), the
// first of them on a tie. The window counts the pixels on its canvas; the choice is here.
#pragma once

#include <functional>
#include <vector>

#include "plot/panel_drag.h"

struct PixelBox {
  int left = 0, top = 0, width = 0, height = 0;
};

// The places a panel of `width` x `height` may open at over `plot`: its four corners inset by
// `margin`, then the middles of its top and bottom edges; places are held inside `window`
// (width x height of the client area) where the panel fits.
std::vector<PanelPlace> CandidatePanelPlaces(const PixelBox& plot, int width, int height,
                                             int windowWidth, int windowHeight, int margin = 4);

// The candidate whose box covers the fewest drawn pixels as `drawnIn` counts them.
PanelPlace PlaceCoveringLeast(const std::vector<PanelPlace>& candidates, int width, int height,
                              const std::function<long long(const PixelBox&)>& drawnIn);
