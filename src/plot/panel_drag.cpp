// SPDX-License-Identifier: GPL-3.0-or-later
// The drag and snap arithmetic of the panels; see panel_drag.h.
#include "plot/panel_drag.h"

#include <cstdlib>

// Pure arithmetic from places and buttons to a new place, with no state kept between calls.
bool DragMovesPanel(unsigned heldButtons) {
  return heldButtons == kDragLeft;
}

PanelPlace DraggedPanelPlace(PanelPlace place, PanelPoint grab, PanelPoint pointer,
                             unsigned heldButtons) {
  if (!DragMovesPanel(heldButtons)) return place;
  // The pointer is measured from the panel's own corner: grabbed at x 10 with the pointer at 13,
  // the panel moves 3 right, after which the pointer reads 10 again.
  return {place.left + pointer.x - grab.x, place.top + pointer.y - grab.y};
}

PanelPlace ReleasedPanelPlace(PanelPlace place, PanelPlace home, unsigned releasedButton) {
  if (releasedButton != kDragLeft) return place;
  const bool nearHome =
      std::abs(place.left - home.left) <= SnapAcross && std::abs(place.top - home.top) <= SnapDown;
  return nearHome ? home : place;
}
