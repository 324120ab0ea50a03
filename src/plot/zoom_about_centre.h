// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom panel's arithmetic: the last plotted range zoomed in or out by a factor about its
// centre, on the axes the user checked, as the texts the range fields take.
#pragma once

#include <optional>
#include <string>

#include "plot/view_state.h"

struct ZoomChoice {
  bool xAxis = true;
  bool yAxis = true;
  bool zoomIn = true;  // In by f shows 1/f of the range, Out by f f times the range
  double factor = 4;
};

struct ZoomedEnds {
  std::string low, high;
  friend bool operator==(const ZoomedEnds&, const ZoomedEnds&) = default;
};

// The new texts of text(0), text(1) (x) and text(2), text(3) (y); an empty axis is unchecked and
// its fields keep their texts.
struct ZoomedRange {
  std::optional<ZoomedEnds> x, y;
};

// Zooms XMin..XMax and YMin..YMax of `last` (the last plotted range, not what the fields may
// hold now). No zoom, an empty optional, when the factor is not a finite number above 0 (0
// would divide by zero for In and collapse the range for Out), or when a checked axis would not
// get two distinct finite ends (a factor so large that the ends overflow, or so deep a zoom that
// both ends round to the same 15-digit text): a range the plot could not show is never written.
std::optional<ZoomedRange> ZoomAboutCentre(const ViewState& last, const ZoomChoice& choice);
