// SPDX-License-Identifier: GPL-3.0-or-later
// Autoscale: the smallest and largest values of the parsed curves, sampled exactly as drawn.
#pragma once

#include <optional>

#include "parse/expr_tree.h"
#include "plot/sampling.h"
#include "plot/view_state.h"
#include "plot/worker_pool.h"

struct AutoScaleRange {
  double low = 0, high = 0;
};

// The ranges to write into the settings fields: y whenever its samples span more than one value,
// x only for parametric and polar curves. An empty optional leaves that pair of fields alone.
struct AutoScaleResult {
  std::optional<AutoScaleRange> x;
  std::optional<AutoScaleRange> y;
};

// The samples are evaluated on `threads` threads (kAllCores: one per core), with the same
// result for every count.
AutoScaleResult ComputeAutoScale(ViewState& state, const PlotSettings& settings,
                                 const ExprTree& tree, int threads = kAllCores);
// The same, spending the samples' passes and work from `budget`, which the drawing that
// follows can go on spending.
AutoScaleResult ComputeAutoScale(ViewState& state, const PlotSettings& settings,
                                 const ExprTree& tree, RunBudget& budget, int threads = kAllCores);
