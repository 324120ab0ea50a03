// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom about the centre of the last plotted range; see zoom_about_centre.h.
#include "plot/zoom_about_centre.h"

#include <cmath>

#include "common/number_text.h"
#include "plot/log_axis.h"

namespace {

// On a logarithmic axis about the centre of the logarithms, the middle of the plot there.
std::optional<ZoomedEnds> ZoomAxis(double from, double to, double f, bool log) {
  const double mappedFrom = ToMapped(from, log), mappedTo = ToMapped(to, log);
  const double centre = (mappedTo + mappedFrom) / 2;
  const double half = (mappedTo - mappedFrom) / 2;
  const double low = FromMapped(centre - f * half, log);
  const double high = FromMapped(centre + f * half, log);
  if (!std::isfinite(low) || !std::isfinite(high)) return std::nullopt;
  if (log && !(low > 0 && high > 0)) return std::nullopt;
  ZoomedEnds ends{NumberText(low), NumberText(high)};
  if (ends.low == ends.high) return std::nullopt;
  return ends;
}

}  // namespace

std::optional<ZoomedRange> ZoomAboutCentre(const ViewState& last, const ZoomChoice& choice) {
  if (!std::isfinite(choice.factor) || !(choice.factor > 0)) return std::nullopt;
  const double f = choice.zoomIn ? 1 / choice.factor : choice.factor;
  ZoomedRange zoomed;
  if (choice.xAxis) {
    zoomed.x = ZoomAxis(last.XMin, last.XMax, f, last.LogX);
    if (!zoomed.x) return std::nullopt;
  }
  if (choice.yAxis) {
    zoomed.y = ZoomAxis(last.YMin, last.YMax, f, last.LogY);
    if (!zoomed.y) return std::nullopt;
  }
  return zoomed;
}
