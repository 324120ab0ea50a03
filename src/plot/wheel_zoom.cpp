// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel's zoom about the pointer; see wheel_zoom.h.
#include "plot/wheel_zoom.h"

#include <cmath>

#include "common/number_text.h"
#include "plot/log_axis.h"

namespace {

// On a logarithmic axis the zoom is about the fixed point's logarithm, so that the point stays
// where it is on the screen there too.
std::optional<ZoomedEnds> ZoomAxis(double from, double to, double fixed, double scale, bool log) {
  const double u = ToMapped(fixed, log);
  const double low = FromMapped(u + (ToMapped(from, log) - u) * scale, log);
  const double high = FromMapped(u + (ToMapped(to, log) - u) * scale, log);
  if (!std::isfinite(low) || !std::isfinite(high)) return std::nullopt;
  if (log && !(low > 0 && high > 0)) return std::nullopt;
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
  zoomed.x = ZoomAxis(last.XMin, last.XMax, fixed.x, scale, last.LogX);
  zoomed.y = ZoomAxis(last.YMin, last.YMax, fixed.y, scale, last.LogY);
  if (!zoomed.x || !zoomed.y) return std::nullopt;
  return zoomed;
}
