// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of dragging a panel by its surface: where a move puts the panel and where a
// release leaves one of the two panels that have a home place.
//
// Every place is a panel's outer top-left corner in window pixels; the grab point and the
// pointer are in pixels from that corner. A drag keeps the grabbed point under the pointer, so
// the panel follows without drift, and nothing keeps it inside the window: a panel may be
// dragged partly or wholly past an edge and back again. The window's panel code turns mouse
// events into these calls and moves the widget.
#pragma once

struct PanelPlace {
  int left = 0, top = 0;
  friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};

// A point inside a panel, in pixels from its outer top-left corner.
struct PanelPoint {
  int x = 0, y = 0;
};

// The mouse buttons held or concerned, one bit each, as a drag looks at them.
enum DragButton : unsigned { kDragLeft = 1u, kDragRight = 2u, kDragMiddle = 4u };

// The home places of the equation panel and the options menu, their design places.
inline constexpr PanelPlace EqFrameHome{24, 24};
inline constexpr PanelPlace OptionsFrameHome{104, 24};

// How far from its home a released panel may lie and still snap back, both bounds included.
inline constexpr int SnapAcross = 40;
inline constexpr int SnapDown = 16;

// True when the held buttons move a panel: the left button alone, not with another.
bool DragMovesPanel(unsigned heldButtons);

// Where a move with `heldButtons` and the pointer at `pointer` puts a panel at `place` that was
// grabbed at `grab`: moved by the pointer's displacement from the grab point, or left as it is
// unless the left button alone is held.
PanelPlace DraggedPanelPlace(PanelPlace place, PanelPoint grab, PanelPoint pointer,
                             unsigned heldButtons);

// Where the release of `releasedButton` leaves a panel at `place` whose home is `home`: at home
// when it is the left button and the panel lies within SnapAcross and SnapDown of it, else
// where it is.
PanelPlace ReleasedPanelPlace(PanelPlace place, PanelPlace home, unsigned releasedButton);
