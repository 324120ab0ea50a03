// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled form of one tree of the node table: every node reached from the root, with its
// token classified once. Function names are resolved to their entry of the function table, and
// number leaves, pi, e and tokens that are no leaf are read into their value or failure, so an
// evaluation looks nothing up by name and reads no text.
//
// A tree is compiled when it is about to be evaluated: by EvaluateNode for every call, and by
// the plot once per curve and drawing run. Callers write node 1 of a slot directly, so nothing
// compiled is kept beyond the evaluations it was made for.
#pragma once

#include <array>
#include <cstdint>

#include "eval/function_table.h"
#include "parse/expr_tree.h"
#include "parse/named_variables.h"

enum class CompiledKind : std::uint8_t {
  Constant,  // `constant` is the value or failure, whatever the context
  X,         // the variables and ans, read from the context
  T,
  N,
  Ans,
  Named,        // a declared name: `slot` of the context's named variables
  Operator,     // a one-character token with two children; `op` may be no operator at all
  Function,     // a name with one child; Function::None gives "Invalid expression"
  TwoChildren,  // a name with two children: "Invalid expression" once both have a value
  Sum,          // "sum": `left` and `right` are its bounds, `term` the summand
};

struct CompiledNode {
  CompiledKind kind = CompiledKind::Constant;
  char op = 0;
  Function function = Function::None;
  std::uint8_t slot = 0;   // of a Named leaf
  bool linksValid = true;  // a "sum" whose links all lead to higher nodes of the slot
  // Children; 0 stands for a link that leads to no node of the tree, which evaluates to
  // "Invalid expression" like the node 0 of the compiled tree.
  std::int16_t left = 0, right = 0, term = 0;
  // Of a "sum": the work of one pass, its summand's as TreeWork counts it (the products of its
  // factorials come on top, as they are made).
  std::int16_t termSize = 0;
  NodeResult constant = Failure(EvalStatus::InvalidExpression);
};

struct CompiledTree {
  // Indexed by node number; node 0 is the constant "Invalid expression" that links which lead
  // nowhere point to. Nodes that the root does not reach stay that constant too.
  std::array<CompiledNode, NodesPerSlot + 1> nodes{};
  int root = 1;
  bool hasSummation = false;  // a "sum" node is reachable
  int reachable = 0;          // nodes reached from the root
  // The work of one evaluation as TreeWork counts it, the products of factorials apart: what a
  // plot charges for one evaluation before the evaluator adds what its summations and
  // factorials spend.
  int size = 0;
  // The most one evaluation without a summation can cost: `size` with every factorial whose
  // argument reads x or t at its dearest. What the block road charges per sample, since it
  // charges before it evaluates (a factorial of constants is evaluated once per program there).
  int worstSize = 0;
};

// Compiles the tree of `slot` rooted at `root` (1..100). A leaf that holds one of the names of
// `named` reads that name's slot; without `named` such a leaf is an unknown token.
void CompileTree(const ExprTree& tree, int slot, int root, CompiledTree& compiled,
                 const NamedVariables* named = nullptr);
