// SPDX-License-Identifier: GPL-3.0-or-later
// Counting a tree's nodes as the evaluator walks them, and their work: what a plot charges for
// one evaluation and a summation for one pass. The compiler of trees and the evaluator both
// need it.
#include "eval/tree_size.h"

#include <bitset>
#include <cstddef>
#include <string_view>

#include "eval/function_cost.h"

namespace {

// A node's work, classified as the compiler of trees does: a function is a name with a right
// child and no left one; every other node costs one unit.
int NodeWork(const ExprNode& n) {
  const std::string_view token = n.Token;
  if (n.Right < 1 || n.Left >= 1 || token == "sum") return 1;
  return FunctionWork(FindFunction(token));
}

int NodeCount(const ExprNode&) {
  return 1;
}

// The nodes reachable from `node` through the links the evaluator follows, each counted once
// with its weight: linear in the slot, whatever a table left over from a failed build links.
template <typename Weight>
int WeighTree(const ExprNode* nodes, int node, Weight weight) {
  if (node < 1 || node > NodesPerSlot) return 0;
  std::bitset<NodesPerSlot + 1> seen;
  int stack[NodesPerSlot];
  int depth = 0;
  int count = 0;
  stack[depth++] = node;
  seen.set(static_cast<std::size_t>(node));
  while (depth > 0) {
    const int current = stack[--depth];
    const ExprNode& n = nodes[current - 1];
    count += weight(n);
    for (const int child : {static_cast<int>(n.Left), static_cast<int>(n.Right)}) {
      if (child > current && child <= NodesPerSlot && !seen.test(static_cast<std::size_t>(child))) {
        seen.set(static_cast<std::size_t>(child));
        stack[depth++] = child;
      }
    }
  }
  return count;
}

}  // namespace

int TreeSize(const ExprTree& tree, int slot, int node) {
  return WeighTree(tree.SlotNodes(slot), node, NodeCount);
}

int TreeWork(const ExprTree& tree, int slot, int node) {
  return WeighTree(tree.SlotNodes(slot), node, NodeWork);
}
