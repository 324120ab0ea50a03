// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/view_state.h"

void SetPlotRectangle(ViewState& state, const GraphFrame& frame) {
  // The first and last column and row inside the border, both included.
  state.PlotLeft = static_cast<float>(frame.left + GraphBorderWidth);
  state.PlotRight = static_cast<float>(frame.left + frame.width - GraphBorderWidth - 1);
  state.PlotTop = static_cast<float>(frame.top + GraphBorderWidth);
  state.PlotBottom = static_cast<float>(frame.top + frame.height - GraphBorderWidth - 1);
}

PixelPoint GraphToPixel(const ViewState& state, double x, double y) {
  return {state.PlotLeft + (x - state.XMin) / state.XScale,
          state.PlotTop + (y - state.YMax) / state.YScale};
}

double SinglePrecision(double v) {
  // Through memory: GCC 12 at -O2 vectorises two such round trips side by side and then drops
  // the rounding, handing back v unchanged.
  const volatile float rounded = static_cast<float>(v);
  return rounded;
}

GraphPoint PointerToGraph(const ViewState& state, double mx, double my) {
  const double offsetX = SinglePrecision(mx - GraphBorderWidth);
  const double offsetY = SinglePrecision(my - GraphBorderWidth);
  return {state.XMin + (state.XMax - state.XMin) * offsetX / (state.PlotRight - state.PlotLeft),
          state.YMax + (state.YMax - state.YMin) * offsetY / (state.PlotTop - state.PlotBottom)};
}
