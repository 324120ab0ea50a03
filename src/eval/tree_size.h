// SPDX-License-Identifier: GPL-3.0-or-later
// The size of a tree of the node table, as the evaluator walks it, and its work.
#pragma once

#include "parse/expr_tree.h"

// The nodes of the tree below and including `node` of `slot`, as the evaluator walks them.
int TreeSize(const ExprTree& tree, int slot, int node);

// The work of one evaluation of that tree in the units of the work bounds: each node one unit,
// a function what it costs (eval/function_cost.h), the products of a factorial not included.
int TreeWork(const ExprTree& tree, int slot, int node);
