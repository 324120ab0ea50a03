// SPDX-License-Identifier: GPL-3.0-or-later
// The curve drawing: samples every parsed equation of the current kind and joins the samples
// with lines in the equation's colour, lifting the pen around samples that have no value.
#pragma once

#include "parse/expr_tree.h"
#include "plot/canvas.h"
#include "plot/sampling.h"
#include "plot/view_state.h"
#include "plot/worker_pool.h"

// Draws the curves of kind state.CurEqKind from slots 1..state.EqCount with the ranges and
// scales already set in `state` (finite, scales non-zero) and the level of detail and t ranges
// of `settings`. Leaves CurSlot one past the last slot drawn, CurX (explicit) or CurT where the
// last curve's loop stopped, and CurY, PixX, PixY at the last sample. The samples are evaluated
// on `threads` threads (kAllCores: one per core); the picture is the same for every count.
void DrawCurves(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                Canvas& canvas, int threads = kAllCores);
// The same, spending the samples' passes and work from `budget`.
void DrawCurves(ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                Canvas& canvas, RunBudget& budget, int threads = kAllCores);
