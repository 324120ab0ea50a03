// SPDX-License-Identifier: GPL-3.0-or-later
// Where an opening panel covers the least of the plot; see panel_placement.h.
#include "plot/panel_placement.h"

#include <algorithm>

// Lists six places around the plot, then picks the one whose box gets the lowest count from the
// caller's function. The order of the list is a preference, since the first of equal counts wins,
// so the top right corner comes before the rest.
std::vector<PanelPlace> CandidatePanelPlaces(const PixelBox& plot, int width, int height,
                                             int windowWidth, int windowHeight, int margin) {
  const int left = plot.left + margin;
  const int right = plot.left + plot.width - margin - width;
  const int top = plot.top + margin;
  const int bottom = plot.top + plot.height - margin - height;
  const int middle = plot.left + (plot.width - width) / 2;
  std::vector<PanelPlace> places = {{right, top},   {left, top},   {right, bottom},
                                    {left, bottom}, {middle, top}, {middle, bottom}};
  for (PanelPlace& p : places) {
    // The inner max keeps the upper bound from falling below 0 for a panel wider than the window,
    // which std::clamp does not allow; such a panel opens at 0.
    p.left = std::clamp(p.left, 0, std::max(0, windowWidth - width));
    p.top = std::clamp(p.top, 0, std::max(0, windowHeight - height));
  }
  return places;
}

PanelPlace PlaceCoveringLeast(const std::vector<PanelPlace>& candidates, int width, int height,
                              const std::function<long long(const PixelBox&)>& drawnIn) {
  PanelPlace best{};
  // -1 means nothing counted yet.
  long long least = -1;
  for (const PanelPlace& p : candidates) {
    const long long drawn = drawnIn({p.left, p.top, width, height});
    if (least < 0 || drawn < least) {
      least = drawn;
      best = p;
    }
  }
  return best;
}
