// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel's zoom about the pointer; see wheel_zoom.h.
#include "plot/wheel_zoom.h"

#include <cmath>

#include "common/number_text.h"

namespace {

std::optional<ZoomedEnds> ZoomAxis(double from, double to, double fixed, double scale) {
  const double low = fixed + (from - fixed) * scale;
  const double high = fixed + (to - fixed) * scale;
  if (!std::isfinite(low) || !std::isfinite(high)) return std::nullopt;
  ZoomedEnds ends{NumberText(low), NumberText(high)};
  if (ends.low == ends.high) return std::nullopt;
  return ends;
}

}  // namespace

std::optional<ZoomedRange> ZoomAboutPoint(const ViewState& last, GraphPoint fixed, double notches) {
  // In by the factor shows 1/factor of the range.
  const double scale = std::pow(kWheelZoomFactor, -notches);
  if (!std::isfinite(scale) || !(scale > 0) || !std::isfinite(fixed.x) || !std::isfinite(fixed.y))
    return std::nullopt;
  ZoomedRange zoomed;
  zoomed.x = ZoomAxis(last.XMin, last.XMax, fixed.x, scale);
  zoomed.y = ZoomAxis(last.YMin, last.YMax, fixed.y, scale);
  if (!zoomed.x || !zoomed.y) return std::nullopt;
  return zoomed;
}
