// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of each curve's colour; see curve_ink.h.
#include "plot/curve_ink.h"

void InkCountingCanvas::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  // The colours differ from each other, and from the white axes and ticks.
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    if (colours_[i] == colour) ++lines_[i];
  }
  target_.Line(x1, y1, x2, y2, colour);
}

void InkCountingCanvas::Polyline(std::span<const CanvasPoint> points, Rgb colour) {
  if (points.size() > 1) {
    for (std::size_t i = 0; i < colours_.size(); ++i) {
      if (colours_[i] == colour) lines_[i] += static_cast<long long>(points.size() - 1);
    }
  }
  // Passed on whole, so a vector picture keeps the run as one path.
  target_.Polyline(points, colour);
}

std::vector<int> InkCountingCanvas::CurvesWithoutLines(int curveCount) const {
  std::vector<int> empty;
  for (int curve = 1; curve <= curveCount && curve <= static_cast<int>(lines_.size()); ++curve) {
    if (lines_[static_cast<std::size_t>(curve - 1)] == 0) empty.push_back(curve);
  }
  return empty;
}
