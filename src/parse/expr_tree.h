// SPDX-License-Identifier: GPL-3.0-or-later
// The node table: every expression the program evaluates lives here as a binary tree.
//
// The parser writes it and the evaluator reads it; it is the only channel between the two.
// 41 slots of 100 nodes, allocated once and never cleared as a whole: a parse overwrites the
// nodes it uses and leaves the others as they were. Slots and nodes count from 1.
//
// Node forms of a built tree (the evaluator relies on exactly these):
//   binary operation  "+" "-" "*" "/" "^"   Left = left operand, Right = right operand
//   negation          "-"                   Left = a leaf "0", Right = the operand (0 - a)
//   function call     a function name       Left = 0, Right = the argument
//   summation         "sum"                 Left = its bounds node, Right = the summand
//   bounds node       ""                    Left = start value, Right = end value
//   leaf              number, x, t, n, e, pi, ans, "" or a left-over argument text; links 0
// Children always have higher numbers than their parent, so a tree has no cycles.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

struct ExprNode {
  std::string Token;  // operator, function name, leaf text, or a sub-expression before expansion
  std::int16_t Left = 0;  // node number of the left child in the same slot, 0 = none
  std::int16_t Right =
      0;  // node number of the right child, 0 = none; a node with Right 0 is a leaf
};

inline constexpr int SlotCount = 41;
inline constexpr int NodesPerSlot = 100;
inline constexpr int CalcSlot = 41;  // the calculator line or the number field being committed

class ExprTree {
 public:
  ExprTree() : nodes_(SlotCount * NodesPerSlot) {}

  ExprNode& Node(int slot, int node) { return nodes_[Index(slot, node)]; }
  const ExprNode& Node(int slot, int node) const { return nodes_[Index(slot, node)]; }

  // The NodesPerSlot nodes of one slot, node 1 at index 0: lets the evaluator walk a tree
  // without recomputing the slot's offset at every node.
  const ExprNode* SlotNodes(int slot) const { return &nodes_[Index(slot, 1)]; }

 private:
  static std::size_t Index(int slot, int node) {
    assert(slot >= 1 && slot <= SlotCount && node >= 1 && node <= NodesPerSlot);
    return static_cast<std::size_t>((slot - 1) * NodesPerSlot + (node - 1));
  }
  std::vector<ExprNode> nodes_;
};
