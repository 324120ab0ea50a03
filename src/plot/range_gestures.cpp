// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/range_gestures.h"

#include <utility>

#include "common/number_text.h"
#include "plot/log_axis.h"

namespace {

// The box edge from a start pixel and a signed extent that counts both end pixels.
void BoxSpan(double start, double extent, double& low, double& size) {
  if (extent > 0) {
    low = start;
    size = extent;
  } else {
    // From pixel 10 back to 7 the extent is -2, so low is 10 - 2 - 1 = 7 and size is 4, covering
    // pixels 7 to 10.
    low = start + extent - 1;
    size = -extent + 2;
  }
}

void PutInOrder(std::string& from, std::string& to) {
  if (LeadingNumber(from) > LeadingNumber(to)) std::swap(from, to);
}

bool HasWidth(const std::string& from, const std::string& to) {
  return IsNumberText(from) && IsNumberText(to) && from != to;
}

bool IsPlottable(const RangeTexts& r, LogAxes log) {
  const auto positive = [&r](std::size_t i) {
    return LeadingNumber(r[i]) > 0 && LeadingNumber(r[i + 1]) > 0;
  };
  return HasWidth(r[0], r[1]) && HasWidth(r[2], r[3]) && (!log.x || positive(0)) &&
         (!log.y || positive(2));
}

// The shift is in the mapped coordinates: on a logarithmic axis the ends are divided by the
// ratio dragged, so the picture follows the pointer there too.
RangeTexts PannedFields(const RangeTexts& fields, GraphPoint start, GraphPoint end, LogAxes log) {
  const double dx = ToMapped(end.x, log.x) - ToMapped(start.x, log.x);
  const double dy = ToMapped(end.y, log.y) - ToMapped(start.y, log.y);
  const auto shifted = [](const std::string& field, double d, bool onLog) {
    return NumberText(FromMapped(ToMapped(LeadingNumber(field), onLog) - d, onLog));
  };
  return {shifted(fields[0], dx, log.x), shifted(fields[1], dx, log.x),
          shifted(fields[2], dy, log.y), shifted(fields[3], dy, log.y)};
}

RangeTexts ZoomBoxFields(GraphPoint start, GraphPoint end) {
  // A drag from the upper left gives x from and y to at the press.
  RangeTexts r{NumberText(start.x), NumberText(end.x), NumberText(end.y), NumberText(start.y)};
  PutInOrder(r[0], r[1]);
  PutInOrder(r[2], r[3]);
  return r;
}

}  // namespace

PixelRect PanOutline(const GraphFrame& frame, float dragX, float dragY, double px, double py) {
  return {frame.left + (px - dragX), frame.top + (py - dragY), static_cast<double>(frame.width),
          static_cast<double>(frame.height)};
}

PixelRect ZoomBox(float dragX, float dragY, double px, double py) {
  PixelRect box;
  BoxSpan(dragX, px - dragX + 1, box.left, box.width);
  BoxSpan(dragY, py - dragY + 1, box.top, box.height);
  return box;
}

GestureOutcome ReleaseGesture(GraphGesture gesture, const RangeTexts& fields, GraphPoint start,
                              GraphPoint end, LogAxes log) {
  const bool movedBoth = end.x != start.x && end.y != start.y;
  GestureOutcome outcome;
  outcome.replot = true;
  if (gesture == GraphGesture::ZoomBox && end.x == start.x && end.y == start.y) {
    outcome.replot = false;  // a right click in place
    return outcome;
  }
  if (!movedBoth || gesture == GraphGesture::Other) return outcome;

  const RangeTexts next = gesture == GraphGesture::Pan ? PannedFields(fields, start, end, log)
                                                       : ZoomBoxFields(start, end);
  if (!IsPlottable(next, log)) {
    outcome.replot = false;
    return outcome;
  }
  outcome.newRange = true;
  outcome.fields = next;
  return outcome;
}
