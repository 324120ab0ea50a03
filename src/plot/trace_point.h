// SPDX-License-Identifier: GPL-3.0-or-later
// The traced point: where the trace cross stands for a trace position and an equation, the
// coordinates it shows, and where the cross is drawn.
//
// The trace position runs from 0 to TraceLastPosition, one step per pixel column of the plot
// rectangle, so that in explicit mode each step is one column. In parametric and polar mode it
// spans the t range of the last plot instead. The point is computed in graph units and held
// within TraceClamp of the origin before it is placed, so a huge value keeps the cross far off
// the plot instead of overflowing the pixel arithmetic.
#pragma once

#include <optional>

#include "parse/expr_tree.h"
#include "plot/sampling.h"
#include "plot/trace_geometry.h"
#include "plot/view_state.h"

struct TracedPoint {
  std::optional<double> x, y;  // empty where the coordinate has no value
};

// The x of trace position `position` in explicit mode: that of pixel column PlotLeft + position,
// on a logarithmic x axis too.
double TraceX(const ViewState& state, int position);
// The t of trace position `position` in parametric and polar mode: TMin at 0, TMax at the last.
double TraceT(const ViewState& state, int position);

// The point of curve `equation` (1-based: an explicit or polar equation, or a parametric pair)
// at `position`, by CurEqKind. Leaves CurX (explicit) or CurT (parametric, polar) at the traced
// value, as the evaluator's current variable. A polar r without a value leaves both
// coordinates without one. Its evaluations (two for a parametric pair) spend `budget` as a
// plot's samples do; a coordinate whose evaluation finds the work spent has no value.
TracedPoint TracePoint(ViewState& state, const ExprTree& tree, int equation, int position,
                       RunBudget& budget);
// The same as a step of its own, with TraceStepBudget.
TracedPoint TracePoint(ViewState& state, const ExprTree& tree, int equation, int position);
// The traced point at the parameter itself (x, or t for parametric and polar curves) rather
// than at a trace position: "Value at..." puts the cross at the x the user typed.
TracedPoint TracePointAt(ViewState& state, const ExprTree& tree, int equation, double parameter,
                         RunBudget& budget);
// The trace position (0..720) nearest to a parameter, for the scroll bar beneath the cross.
int TracePositionNear(const ViewState& state, double parameter);

// The work of one step of the trace (the user moves the cross or chooses a curve): one
// evaluation's work and passes, shared by the evaluations of the step, so a step takes no longer
// than one calculator line. Right after a plot the trace spends what the plot's run left instead.
RunBudget TraceStepBudget();

// Where the centre of the cross goes on the canvas, in single precision: a coordinate without
// a value at 0 on its axis, each held within TraceClamp and taken as its 15-digit text reads
// back, then mapped with the ranges of the last plot. Not clipped to the plot rectangle. On a
// logarithmic axis a coordinate without a value or not above 0 is placed on the axis line.
PixelPoint TraceCrossCentre(const ViewState& state, const TracedPoint& point);
