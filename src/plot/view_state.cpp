#include "plot/view_state.h"

void SetPlotRectangle(ViewState& state, const GraphFrame& frame) {
  state.PlotLeft = static_cast<float>(frame.left + 2);
  state.PlotRight = static_cast<float>(frame.left + frame.width - 3);
  state.PlotTop = static_cast<float>(frame.top + 2);
  state.PlotBottom = static_cast<float>(frame.top + frame.height - 3);
}

PixelPoint GraphToPixel(const ViewState& state, double x, double y) {
  return {state.PlotLeft + (x - state.XMin) / state.XScale,
          state.PlotTop + (y - state.YMax) / state.YScale};
}

GraphPoint PixelToGraph(const ViewState& state, double px, double py) {
  return {state.XMin + (px - state.PlotLeft) * state.XScale,
          state.YMax + (py - state.PlotTop) * state.YScale};
}
