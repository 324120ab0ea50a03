// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/view_state.h"

#include "plot/log_axis.h"

// SetLogMapping reads this rectangle, so on logarithmic axes it has to run again after a change
// here.
void SetPlotRectangle(ViewState& state, const GraphFrame& frame) {
  // The first and last column and row inside the border, both included.
  state.PlotLeft = static_cast<float>(frame.left + GraphBorderWidth);
  state.PlotRight = static_cast<float>(frame.left + frame.width - GraphBorderWidth - 1);
  state.PlotTop = static_cast<float>(frame.top + GraphBorderWidth);
  state.PlotBottom = static_cast<float>(frame.top + frame.height - GraphBorderWidth - 1);
}

PixelPoint GraphToPixel(const ViewState& state, double x, double y) {
  return {ColumnOf(state, x), RowOf(state, y)};
}

// The logarithmic branch relies on LogXMin and LogXScale, which hold only until the range, the
// rectangle or LogX changes; SetLogMapping refreshes them.
double ColumnOf(const ViewState& state, double x) {
  if (state.LogX) return state.PlotLeft + (LogOf(x) - state.LogXMin) / state.LogXScale;
  return state.PlotLeft + (x - state.XMin) / state.XScale;
}

double RowOf(const ViewState& state, double y) {
  if (state.LogY) return state.PlotTop + (LogOf(y) - state.LogYMax) / state.LogYScale;
  return state.PlotTop + (y - state.YMax) / state.YScale;
}

void SetLogMapping(ViewState& state) {
  const double width = static_cast<double>(state.PlotRight) - state.PlotLeft;
  // Top minus bottom is negative, because rows grow downwards. LogYScale then comes out negative
  // for YMax above YMin, and RowOf puts larger values higher: with 1..100 over rows 0..200, y = 10
  // falls on row 100.
  const double height = static_cast<double>(state.PlotTop) - state.PlotBottom;
  state.LogXMin = state.LogX ? LogOf(state.XMin) : 0;
  // A linear axis or a rectangle without width gets scale 0 here, which avoids dividing by 0 at
  // this point.
  state.LogXScale = state.LogX && width != 0 ? (LogOf(state.XMax) - state.LogXMin) / width : 0;
  state.LogYMax = state.LogY ? LogOf(state.YMax) : 0;
  state.LogYScale = state.LogY && height != 0 ? (state.LogYMax - LogOf(state.YMin)) / height : 0;
}

// This is RowOf at y = 0, so the row can lie outside the rectangle when 0 is not in the range. A
// logarithmic axis has no 0 and uses the bottom edge.
double XAxisRow(const ViewState& state) {
  return state.LogY ? state.PlotBottom : state.PlotTop - state.YMax / state.YScale;
}

double YAxisColumn(const ViewState& state) {
  return state.LogX ? state.PlotLeft : state.PlotLeft - state.XMin / state.XScale;
}

double SinglePrecision(double v) {
  // Through memory: GCC 12 at -O2 vectorises two such round trips side by side and then drops
  // the rounding, handing back v unchanged.
  const volatile float rounded = static_cast<float>(v);
  return rounded;
}

// The way back from pixels to graph units, except that mx and my count from the outer corner of
// the graph's border: only the border width is taken off, not PlotLeft or PlotTop.
GraphPoint PointerToGraph(const ViewState& state, double mx, double my) {
  const double offsetX = SinglePrecision(mx - GraphBorderWidth);
  const double offsetY = SinglePrecision(my - GraphBorderWidth);
  if (state.LogX || state.LogY) {
    const double width = state.PlotRight - state.PlotLeft;
    const double height = state.PlotBottom - state.PlotTop;
    const double x = state.LogX ? LogValueAt(offsetX / width, state.XMin, state.XMax)
                                : state.XMin + (state.XMax - state.XMin) * offsetX / width;
    // YMax is passed first because offsetY grows downwards from the top edge, where y is largest.
    const double y = state.LogY ? LogValueAt(offsetY / height, state.YMax, state.YMin)
                                : state.YMax + (state.YMax - state.YMin) * offsetY / -height;
    return {x, y};
  }
  return {state.XMin + (state.XMax - state.XMin) * offsetX / (state.PlotRight - state.PlotLeft),
          state.YMax + (state.YMax - state.YMin) * offsetY / (state.PlotTop - state.PlotBottom)};
}
