// SPDX-License-Identifier: GPL-3.0-or-later
// The axes of the plot and their tick marks, one at every whole unit.
//
// Ticks run from the whole part of the low end (towards zero) to the floor of the high end, by
// a double counter growing by 1. Such a counter stops growing from 2^53 up, and a wide range
// asks for far more ticks than the plot has pixels (-1E+15 to 1E+15 would be 2E+15 ticks on
// 720 columns). So the loop draws each tick that lands on a new pixel, once, and jumps over
// the whole numbers that would land on the same pixel again; it stops where the counter would
// not advance. The ticks drawn are exactly the naive loop's ticks on distinct pixels, each at
// the position of the first whole number reaching that pixel; a pixel is the coordinate the
// canvas receives, rounded to the nearest whole number.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plot/canvas.h"
#include "plot/view_state.h"

// Calls tick(position) for the first value of each distinct pixel of the tick loop from
// trunc(low) to floor(high), `positionOf` mapping a value to its pixel position. `positionOf`
// must be monotonic, as every linear map of the plot is.
template <typename PositionOf, typename Tick>
void ForEachTick(double low, double high, PositionOf&& positionOf, Tick&& tick) {
  // Below 2^53 in magnitude every whole number is a double and v + 1 is exact.
  constexpr double kExactLimit = 9007199254740992.0;
  const auto pixelOf = [&](double v) {
    return std::round(static_cast<double>(CanvasCoordinate(positionOf(v))));
  };
  if (!std::isfinite(low) || !std::isfinite(high)) return;
  const double end = std::floor(high);
  double v = std::trunc(low);
  bool drawnAny = false;
  double lastPixel = 0;
  while (v <= end) {
    const double position = positionOf(v);
    const double pixel = pixelOf(v);
    if (!drawnAny || pixel != lastPixel) {
      tick(position);
      drawnAny = true;
      lastPixel = pixel;
    }
    if (std::abs(v) < kExactLimit) {
      // The last whole number up to the end on this pixel, by bisection; the magnitudes are
      // below 2^53, so they convert to integers exactly.
      auto lo = static_cast<std::int64_t>(v);
      auto hi = static_cast<std::int64_t>(std::min(end, kExactLimit));
      while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (pixelOf(static_cast<double>(mid)) == pixel) {
          lo = mid;
        } else {
          hi = mid - 1;
        }
      }
      v = static_cast<double>(lo);
    }
    const double next = v + 1;
    if (next == v) break;
    v = next;
  }
}

// Draws the x axis, the y axis and their ticks in `colour` (white on the screen), from the ranges
// and scales of `state` (which must be finite, the scales non-zero). Leaves PixY on the row of y =
// 0 and PixX on the column of x = 0.
void DrawAxes(ViewState& state, Canvas& canvas, Rgb colour = {255, 255, 255});
