// The drawing of one plot on the canvas: the black plot box, the axes with their ticks, the
// curves, and the repaint of the margins around the graph frame. The window's DrawGraph wraps
// it with what only the window can do (pointer, panels, colour index, trace).
#pragma once

#include "parse/expr_tree.h"
#include "plot/canvas.h"
#include "plot/view_state.h"

// Sets the ranges and scales of `state` from `settings`, then draws. Never divides by zero and
// always ends soon, whatever the settings.
void DrawPlot(ViewState& state, const PlotSettings& settings, const ExprTree& tree, Canvas& canvas,
              const GraphFrame& frame);
