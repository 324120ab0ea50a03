// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers on the axes and the grid: which steps get a number, where each number stands, and
// where the grid lines run. Both are off unless asked for (GridAndNumbers); with both off the
// plot is drawn exactly as without them.
//
// The steps come from a 1-2-5 ladder (..., 0.1, 0.2, 0.5, 1, 2, 5, 10, ...): the smallest step
// whose numbers have room between them, at least kMinNumberSpacing pixels apart. At the default
// range that is the whole unit, one number per tick; a wider range labels every 2nd, 5th, 10th,
// ... tick, and a narrow one (0 to 0.001) gets steps between the ticks. The texts are the
// program's number texts (NumberText), so a very large or small step is written with an
// exponent.
//
// The x numbers stand centred below the x axis, the y numbers right-aligned left of the y axis.
// A logarithmic axis has its numbers and grid lines at its own ticks (plot/log_axis.h), spaced
// as far apart as the steps'.
//
// An axis out of view (or no axes at all) puts its numbers along the plot's edge: the x numbers
// along the bottom or top, the y numbers along the left or right. A number never covers an axis
// line (so 0 stays unlabelled where the axes cross), another number, or the plot's edge.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plot/canvas.h"
#include "plot/view_state.h"

// The least distance in pixels between two neighbouring steps of the ladder, x and y.
inline constexpr double kMinNumberSpacingX = 36;
inline constexpr double kMinNumberSpacingY = 30;

// The colour of the grid: dim enough that every curve colour stands out on it.
inline constexpr Rgb kGridColour{56, 56, 56};

struct PlacedNumber {
  double left = 0, top = 0;  // the top-left corner of its text box, in canvas pixels
  double value = 0;
  std::string text;
};

struct AxisNumbers {
  double xStep = 0, yStep = 0;      // the steps chosen; 0 where an axis got none or is logarithmic
  std::vector<double> gridColumns;  // the canvas columns of the x steps in view
  std::vector<double> gridRows;     // the canvas rows of the y steps in view
  std::vector<PlacedNumber> xNumbers, yNumbers;
};

using TextMeasure = std::function<TextExtent(const std::string&)>;

// The steps, numbers and grid lines for the ranges and scales of `state` (which must be
// finite, the scales non-zero). `axes` tells whether the axes are drawn; `measure` gives the
// box of a text. A measure that gives no height places no numbers, only the grid.
AxisNumbers PlaceAxisNumbers(const ViewState& state, bool axes, const TextMeasure& measure);

// The grid lines in kGridColour, across the whole plot rectangle, as boxes one pixel wide.
void DrawGrid(const ViewState& state, const AxisNumbers& numbers, Canvas& canvas,
              Rgb colour = kGridColour);
// The numbers in the axes' colour (or `colour`).
void DrawAxisNumbers(const AxisNumbers& numbers, Canvas& canvas, Rgb colour = {255, 255, 255});
