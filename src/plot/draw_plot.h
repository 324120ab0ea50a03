// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of one plot on the canvas: the black plot box, the axes with their ticks, the
// curves, and the repaint of the margins around the graph frame. The window's DrawGraph wraps
// it with what only the window can do (pointer, panels, colour index, trace).
#pragma once

#include <vector>

#include "parse/expr_tree.h"
#include "plot/canvas.h"
#include "plot/relation_plot.h"
#include "plot/sampling.h"
#include "plot/view_state.h"
#include "plot/worker_pool.h"

// Sets the ranges and scales of `state` from `settings`, then draws. Never divides by zero and
// always ends soon, whatever the settings. A range with equal ends (or ends or a scale that are
// not finite numbers) leaves nothing to map: the plot box is then only cleared to black and the
// margins repainted, with no axes and no curves. A level of detail of 0 draws the axes and no
// curves. With settings.paper the plot, axes, numbers and grid take the paper look; the curves
// keep the state's colours (PaperColours gives those of paper). The curves are sampled on
// `threads` threads (kAllCores: one per core); the picture
// is the same for every count.
void DrawPlot(ViewState& state, const PlotSettings& settings, const ExprTree& tree, Canvas& canvas,
              const GraphFrame& frame, int threads = kAllCores);
// The same, the curves spending their passes and work from `budget`.
void DrawPlot(ViewState& state, const PlotSettings& settings, const ExprTree& tree, Canvas& canvas,
              const GraphFrame& frame, RunBudget& budget, int threads = kAllCores);

// The same with the relations of `relations` drawn over the curves; when `coverage` is given it
// is filled with what each relation showed (empty when nothing could be drawn).
void DrawPlot(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
              const Relations& relations, Canvas& canvas, const GraphFrame& frame,
              RunBudget& budget, std::vector<RelationCoverage>* coverage = nullptr,
              int threads = kAllCores);

// True when the ranges and scales of `state` map graph points to finite pixel positions.
bool HasDrawableRange(const ViewState& state);
