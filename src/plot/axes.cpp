// SPDX-License-Identifier: GPL-3.0-or-later
// The axes of the plot and their tick marks; the tick loop itself is in the header.
#include "plot/axes.h"

#include "plot/log_axis.h"

void DrawAxes(ViewState& state, Canvas& canvas, Rgb colour) {
  const double left = state.PlotLeft, right = state.PlotRight;
  const double top = state.PlotTop, bottom = state.PlotBottom;

  // Both axes are drawn even when 0 lies outside the range; they then fall outside the plot.
  const double y0 = XAxisRow(state);
  const double x0 = YAxisColumn(state);
  DrawCanvasLine(canvas, left, y0, right, y0, colour);
  DrawCanvasLine(canvas, x0, top, x0, bottom, colour);

  state.PixY = y0;
  const double tickRow = state.PixY;
  if (state.LogX) {
    for (const double v : LogTicks(state.XMin, state.XMax, right - left, kLogTickSpacing)) {
      const double px = ColumnOf(state, v);
      DrawCanvasLine(canvas, px, tickRow - 3, px, tickRow + 4, colour);
    }
  } else {
    ForEachTick(
        state.XMin, state.XMax, [&](double v) { return left + (v - state.XMin) / state.XScale; },
        [&](double px) { DrawCanvasLine(canvas, px, tickRow - 3, px, tickRow + 4, colour); });
  }

  state.PixX = x0;
  const double tickColumn = state.PixX;
  if (state.LogY) {
    for (const double v : LogTicks(state.YMin, state.YMax, bottom - top, kLogTickSpacing)) {
      const double py = RowOf(state, v);
      DrawCanvasLine(canvas, tickColumn - 3, py, tickColumn + 4, py, colour);
    }
    return;
  }
  ForEachTick(
      state.YMin, state.YMax,
      [&](double v) {
        return bottom + (v - state.YMin) * (top - bottom) / (state.YMax - state.YMin);
      },
      [&](double py) { DrawCanvasLine(canvas, tickColumn - 3, py, tickColumn + 4, py, colour); });
}
