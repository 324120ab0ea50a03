// SPDX-License-Identifier: GPL-3.0-or-later
// The two mouse gestures on the plot that set a new range: dragging the whole plot with the
// left button (panning) and dragging a box with the right one (the zoom box). Here are the
// outline shown during the drag and the range fields' texts after the release.
//
// Both gestures change the fields only when the pointer moved in both directions. A new range
// whose two ends come out as the same 15-digit text (a box a pixel wide at the limit of what
// the digits can tell apart) or without a finite value has no width to plot: the gesture is
// then refused as a whole, leaving the fields and the picture as they were.
#pragma once

#include <array>
#include <string>

#include "plot/view_state.h"

// The texts of the range fields: x from, x to, y from, y to.
using RangeTexts = std::array<std::string, 4>;

struct PixelRect {
  double left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pan outline: the whole frame, displaced by the pointer's movement from the press at
// (dragX, dragY) to (px, py), all in window pixels.
PixelRect PanOutline(const GraphFrame& frame, float dragX, float dragY, double px, double py);

// The zoom box from the press pixel (dragX, dragY) to the pointer pixel (px, py), both pixels
// inside the box whichever way it was drawn.
PixelRect ZoomBox(float dragX, float dragY, double px, double py);

enum class GraphGesture {
  Pan,      // the left button
  ZoomBox,  // the right button
  Other,    // any other button: a replot and nothing else
};

struct GestureOutcome {
  bool newRange = false;  // `fields` holds the new texts of the four range fields
  RangeTexts fields;
  bool replot = false;  // PLOT runs after the release
};

// What the release of `gesture` does, the press having been on graph point `start` and the
// release on `end`; `fields` are the range fields' texts now. A pan shifts the fields' own
// numbers by the distance dragged, so the picture follows the pointer; a zoom box becomes the
// range, each pair of ends in order. Every release replots except a zoom box released where it
// was pressed and a refused gesture. On the logarithmic axes of `log` a pan shifts the fields'
// logarithms, and a range not above 0 is refused.
GestureOutcome ReleaseGesture(GraphGesture gesture, const RangeTexts& fields, GraphPoint start,
                              GraphPoint end, LogAxes log = {});
