// The size of a tree of the node table, as the evaluator walks it.
#pragma once

#include "parse/expr_tree.h"

// The nodes of the tree below and including `node` of `slot`, as the evaluator walks them.
int TreeSize(const ExprTree& tree, int slot, int node);
