// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel's zoom: the last plotted range zoomed about the point under the pointer, so that
// this point stays where it is on the screen, and what makes one run of wheel steps.
//
// One notch (120 eighths of a degree, as wheels report it) zooms by kWheelZoomFactor; turned
// away from the user the wheel zooms in. Touchpads report parts of a notch, which zoom by the
// same part of the factor, so a slow swipe zooms smoothly and a whole notch's worth of swipes
// zooms exactly as one notch.
#pragma once

#include <cstdint>
#include <optional>

#include "plot/view_state.h"
#include "plot/zoom_about_centre.h"

inline constexpr double kWheelZoomFactor = 1.25;
inline constexpr int kWheelNotch = 120;
// Wheel steps closer together than this belong to one run, which saves the undo record once.
inline constexpr std::int64_t kWheelRunPauseMs = 500;

// The range of `last` (the last plotted one) zoomed by `notches` about graph point `fixed`:
// positive notches zoom in. Both axes are zoomed. No zoom, as the zoom box and the zoom panel
// refuse it, when an axis would not get two distinct finite ends as 15-digit texts.
std::optional<ZoomedRange> ZoomAboutPoint(const ViewState& last, GraphPoint fixed, double notches);

// Tells the steps of one run from those of the next.
class WheelRun {
 public:
  // A wheel step at `nowMs` (a monotonic clock): true when it starts a new run, the first step
  // or one after a pause longer than kWheelRunPauseMs.
  bool Step(std::int64_t nowMs) {
    const bool starts = !last_ || nowMs - *last_ > kWheelRunPauseMs;
    last_ = nowMs;
    return starts;
  }
  // Ends the run at once: the next step starts a new one.
  void End() { last_.reset(); }

 private:
  std::optional<std::int64_t> last_;
};
