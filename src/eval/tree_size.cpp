// Counting a tree's nodes as the evaluator walks them: the work a plot charges for one
// evaluation and a summation for one pass. The compiler of trees and the evaluator both need it.
#include "eval/tree_size.h"

#include <bitset>
#include <cstddef>

namespace {

// The nodes reachable from `node` through the links the evaluator follows, each counted once:
// linear in the slot, whatever a table left over from a failed build links.
int TreeSize(const ExprNode* nodes, int node) {
  if (node < 1 || node > NodesPerSlot) return 0;
  std::bitset<NodesPerSlot + 1> seen;
  int stack[NodesPerSlot];
  int depth = 0;
  int count = 0;
  stack[depth++] = node;
  seen.set(static_cast<std::size_t>(node));
  while (depth > 0) {
    const int current = stack[--depth];
    ++count;
    const ExprNode& n = nodes[current - 1];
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
  return TreeSize(tree.SlotNodes(slot), node);
}
