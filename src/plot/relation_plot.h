// SPDX-License-Identifier: GPL-3.0-or-later
// The relations on the plot: each relation of the relations box traced on the plot's pixel
// grid (plot/relation_grid.h) and drawn over the curves, in the colour of its line number in
// the curves' palette. An equation is drawn as its curve; an inequality as its region, shaded
// in a dim version of the colour, and its boundary, dashed when the boundary is not part of it.
// A relation that holds everywhere or nowhere in view, or has no value there, draws nothing:
// its coverage says why, for a note.
//
// The values of left minus right come from the block evaluator, one grid row a block with y
// as a named variable (parse/relation_syntax.h: RelationVariables), on the workers of the
// worker pool.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "parse/expr_tree.h"
#include "parse/relation_syntax.h"
#include "plot/canvas.h"
#include "plot/relation_grid.h"
#include "plot/sampling.h"
#include "plot/view_state.h"
#include "plot/worker_pool.h"

// How much of a relation's colour its shaded region lays over what lies beneath, out of 255.
inline constexpr std::uint8_t kRelationShadeAlpha = 80;

// The relations of one parse of the relations box: the tree of relation k in slot k of their
// own node table, with its operator.
struct Relations {
  ExprTree tree;
  std::vector<RelationOp> ops;
};

// Traces relation `slot` (1..20) of `tree`, whose operator is `op`, over the plot rectangle of
// `state` with its ranges and scales (finite, scales non-zero), reading ans and the declared
// names of `state`. In grid units: column 0 is PlotLeft, row 0 is PlotTop. A tree with a
// summation spends its passes and work from `budget`, as the curves do (plot/sampling.h).
RelationTrace TraceRelationOnPlot(const ViewState& state, const ExprTree& tree, int slot,
                                  RelationOp op, RunBudget& budget, int threads = kAllCores);

// Draws every relation of `relations` on `canvas` over the plot of `state` (ranges and scales
// set): all the shaded regions first, then the curves. Returns each relation's coverage; only
// those with RelationCoverage::Mixed are drawn.
std::vector<RelationCoverage> DrawRelations(const ViewState& state, const Relations& relations,
                                            Canvas& canvas, int threads = kAllCores);
// The same, the summations spending from `budget`: a plot's what its curves left.
std::vector<RelationCoverage> DrawRelations(const ViewState& state, const Relations& relations,
                                            Canvas& canvas, RunBudget& budget,
                                            int threads = kAllCores);

// The note for relation `line` (its number in the box) that drew nothing for `coverage`; empty
// for Mixed.
std::string RelationNoteText(int line, RelationCoverage coverage);
