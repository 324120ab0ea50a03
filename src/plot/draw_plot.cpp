// SPDX-License-Identifier: GPL-3.0-or-later
// The plot routine's drawing steps: clear the plot box, take the ranges, draw axes and curves,
// repaint the margins around the graph frame. Curves and axes are drawn without clipping; the
// margin repaint removes whatever fell outside the frame.
#include "plot/draw_plot.h"

#include <cmath>
#include <utility>

#include "plot/axes.h"
#include "plot/axis_numbers.h"
#include "plot/curves.h"
#include "plot/log_axis.h"
#include "plot/paper_look.h"

namespace {

// The scale of a range over a span of pixels; 0 where the span is empty, which only a plot
// rectangle without width or height would give.
double ScaleOf(double from, double to, double pixelSpan) {
  return pixelSpan == 0 ? 0 : (to - from) / pixelSpan;
}

bool IsUsableScale(double scale) {
  return std::isfinite(scale) && scale != 0;
}

void DrawPlotWith(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                  const Relations* relations, Canvas& canvas, const GraphFrame& frame,
                  RunBudget& budget, std::vector<RelationCoverage>* coverage, int threads);

}  // namespace

bool HasDrawableRange(const ViewState& state) {
  // A logarithmic axis needs both ends above 0, so that their logarithms span the pixels.
  const bool logXUsable =
      !state.LogX || (IsLogRange(state.XMin, state.XMax) && IsUsableScale(state.LogXScale));
  const bool logYUsable =
      !state.LogY || (IsLogRange(state.YMin, state.YMax) && IsUsableScale(state.LogYScale));
  return std::isfinite(state.XMin) && std::isfinite(state.XMax) && std::isfinite(state.YMin) &&
         std::isfinite(state.YMax) && IsUsableScale(state.XScale) && IsUsableScale(state.YScale) &&
         logXUsable && logYUsable;
}

void DrawPlot(ViewState& state, const PlotSettings& settings, const ExprTree& tree, Canvas& canvas,
              const GraphFrame& frame, int threads) {
  RunBudget budget;
  DrawPlot(state, settings, tree, canvas, frame, budget, threads);
}

void DrawPlot(ViewState& state, const PlotSettings& settings, const ExprTree& tree, Canvas& canvas,
              const GraphFrame& frame, RunBudget& budget, int threads) {
  DrawPlotWith(state, settings, tree, nullptr, canvas, frame, budget, nullptr, threads);
}

void DrawPlot(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
              const Relations& relations, Canvas& canvas, const GraphFrame& frame,
              RunBudget& budget, std::vector<RelationCoverage>* coverage, int threads) {
  DrawPlotWith(state, settings, tree, &relations, canvas, frame, budget, coverage, threads);
}

namespace {

void DrawPlotWith(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                  const Relations* relations, Canvas& canvas, const GraphFrame& frame,
                  RunBudget& budget, std::vector<RelationCoverage>* coverage, int threads) {
  if (coverage) coverage->clear();
  const PlotLook look = settings.paper ? PaperLook() : ScreenLook();
  canvas.FillBox(state.PlotLeft, state.PlotTop, state.PlotRight, state.PlotBottom, look.plot);

  state.XMin = settings.xMin;
  state.XMax = settings.xMax;
  state.YMin = settings.yMin;
  state.YMax = settings.yMax;
  state.XScale =
      ScaleOf(state.XMin, state.XMax,
              static_cast<double>(state.PlotRight) - static_cast<double>(state.PlotLeft));
  state.YScale =
      ScaleOf(state.YMin, state.YMax,
              static_cast<double>(state.PlotTop) - static_cast<double>(state.PlotBottom));
  state.LogX = settings.logAxes.x;
  state.LogY = settings.logAxes.y;
  SetLogMapping(state);

  if (HasDrawableRange(state)) {
    // The grid lies under the axes and the curves; the numbers stand beside the axes.
    const GridAndNumbers& aids = settings.gridAndNumbers;
    AxisNumbers numbers;
    if (aids.grid || aids.numbers) {
      numbers = PlaceAxisNumbers(state, settings.axes, [&](const std::string& text) {
        return aids.numbers ? canvas.MeasureText(text) : TextExtent{};
      });
    }
    if (aids.grid) DrawGrid(state, numbers, canvas, look.grid);
    if (settings.axes) DrawAxes(state, canvas, look.axes);
    if (aids.numbers) DrawAxisNumbers(numbers, canvas, look.numbers);
    DrawCurves(state, settings, tree, canvas, budget, threads);
    // Over the current kind's curves; with no relation typed the picture is the curves' alone.
    if (relations && !relations->ops.empty()) {
      std::vector<RelationCoverage> shown =
          DrawRelations(state, *relations, canvas, budget, threads);
      if (coverage) *coverage = std::move(shown);
    }
  }

  const Rgb background = canvas.BackgroundColour();
  const auto w = static_cast<float>(canvas.Width());
  const auto h = static_cast<float>(canvas.Height());
  const auto frameLeft = static_cast<float>(frame.left);
  const auto frameTop = static_cast<float>(frame.top);
  const auto frameRight = static_cast<float>(frame.left + frame.width);
  const auto frameBottom = static_cast<float>(frame.top + frame.height);
  canvas.FillBox(0, 0, w, frameTop - 1, background);
  canvas.FillBox(0, frameBottom, w, h, background);
  canvas.FillBox(0, 0, frameLeft - 1, h, background);
  canvas.FillBox(frameRight, 0, w, h, background);
}

}  // namespace
