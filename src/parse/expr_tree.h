// The node table: every expression the program evaluates lives here as a binary tree.
//
// The parser writes it and the evaluator reads it; it is the only channel between the two.
// 41 slots of 100 nodes, allocated once and never cleared as a whole: a parse overwrites the
// nodes it uses and leaves the others as they were. Slots and nodes count from 1.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

struct ExprNode {
  std::string Token;     // operator, function name, leaf text, or a sub-expression before expansion
  std::int16_t Left = 0;   // node number of the left child in the same slot, 0 = none
  std::int16_t Right = 0;  // node number of the right child, 0 = none; a node with Right 0 is a leaf
};

inline constexpr int SlotCount = 41;
inline constexpr int NodesPerSlot = 100;
inline constexpr int CalcSlot = 41;  // the calculator line or the number field being committed

class ExprTree {
 public:
  ExprTree() : nodes_(SlotCount * NodesPerSlot) {}

  ExprNode& Node(int slot, int node) { return nodes_[Index(slot, node)]; }
  const ExprNode& Node(int slot, int node) const { return nodes_[Index(slot, node)]; }

 private:
  static std::size_t Index(int slot, int node) {
    assert(slot >= 1 && slot <= SlotCount && node >= 1 && node <= NodesPerSlot);
    return static_cast<std::size_t>((slot - 1) * NodesPerSlot + (node - 1));
  }
  std::vector<ExprNode> nodes_;
};
