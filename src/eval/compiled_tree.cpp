// SPDX-License-Identifier: GPL-3.0-or-later
// Compiling a tree: the classification of tokens that the evaluator would otherwise make at
// every visit, made once. The order of the tests is the evaluator's: a "sum" token first, then
// a node without a right child is a leaf, then operators and names.
#include "eval/compiled_tree.h"

#include <cassert>
#include <cstdint>
#include <string_view>

#include "common/decimal_constants.h"
#include "common/number_text.h"
#include "eval/function_cost.h"
#include "eval/node_arithmetic.h"
#include "eval/tree_size.h"

namespace {

// The usual number leaf: digits with at most one "." and at most 15 significant digits. Its
// mantissa and the power of ten are exact doubles, so one division gives the double nearest the
// decimal, and a decimal of at most 15 digits comes through the 15-digit rounding unchanged:
// no rounding call is needed. False for anything else.
bool ReadShortNumber(std::string_view token, double& value) {
  std::uint64_t mantissa = 0;
  int fractionDigits = -1;  // -1 until the "."
  bool anyDigit = false;
  for (const char c : token) {
    if (c >= '0' && c <= '9') {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (mantissa >= 1'000'000'000'000'000) return false;
      anyDigit = true;
      if (fractionDigits >= 0) ++fractionDigits;
    } else if (c == '.' && fractionDigits < 0) {
      fractionDigits = 0;
    } else {
      return false;
    }
  }
  const int scale = fractionDigits < 0 ? 0 : fractionDigits;
  if (!anyDigit || scale > MaxExactPowerOfTen) return false;
  value = static_cast<double>(mantissa);
  if (scale > 0) value /= ExactPowersOfTen[scale];
  return true;
}

// The value of a leaf that reads nothing from the context. A number leaf keeps the sign place's
// form without its blank ("0.5" alone gives ".5").
NodeResult ConstantLeaf(std::string_view token) {
  if (token == "pi") return NodeResult::Number(Pi15);
  if (token == "e") return NodeResult::Number(E15);
  double value = 0;
  if (ReadShortNumber(token, value)) return NodeResult::Number(value, NumberForm::Bare);
  // Longer numbers, and whatever else the number texts accept, take the general road: once per
  // compile, however many times a summation reads the leaf.
  if (IsNumberText(token)) return RoundedNonNegativeZero(LeadingNumber(token), NumberForm::Bare);
  return Failure(EvalStatus::InvalidExpression);
}

bool IsChild(int child, int parent) {
  return child > parent && child <= NodesPerSlot;
}

class Compiler {
 public:
  Compiler(const ExprTree& tree, int slot, CompiledTree& compiled, const NamedVariables* named)
      : tree_(tree), slot_(slot), compiled_(compiled), named_(named) {}

  // Compiles `node` and what it reaches; returns the index its parent links to.
  std::int16_t Compile(int node, int parent) {
    if (!IsChild(node, parent)) return 0;
    if (done_[node]) return static_cast<std::int16_t>(node);
    done_[node] = true;
    ++compiled_.reachable;
    const ExprNode& n = tree_.Node(slot_, node);
    CompiledNode& c = compiled_.nodes[node];
    c = CompiledNode{};
    const std::string_view token = n.Token;
    if (token == "sum") {
      compiled_.hasSummation = true;
      c.kind = CompiledKind::Sum;
      c.linksValid = IsChild(n.Left, node) && IsChild(n.Right, node);
      if (c.linksValid) {
        const ExprNode& bounds = tree_.Node(slot_, n.Left);
        c.linksValid = IsChild(bounds.Left, n.Left) && IsChild(bounds.Right, n.Left);
        if (c.linksValid) {
          c.left = Compile(bounds.Left, n.Left);
          c.right = Compile(bounds.Right, n.Left);
          c.term = Compile(n.Right, node);
          c.termSize = static_cast<std::int16_t>(TreeWork(tree_, slot_, n.Right));
          c.termHasSum = hasSum_[c.term];
        }
      }
    } else if (n.Right < 1) {
      CompileLeaf(token, c);
    } else if (token.size() == 1 && n.Left >= 1) {
      c.kind = CompiledKind::Operator;
      c.op = token[0];
      c.right = Compile(n.Right, node);
      c.left = Compile(n.Left, node);
    } else if (n.Left < 1) {
      c.kind = CompiledKind::Function;
      c.function = FindFunction(token);
      c.right = Compile(n.Right, node);
      if (c.function == Function::Fac && readsVariable_[c.right]) ++variableFactorials_;
    } else {
      c.kind = CompiledKind::TwoChildren;
      c.right = Compile(n.Right, node);
      c.left = Compile(n.Left, node);
    }
    hasSum_[node] =
        c.kind == CompiledKind::Sum || hasSum_[c.left] || hasSum_[c.right] || hasSum_[c.term];
    readsVariable_[node] = c.kind == CompiledKind::X || c.kind == CompiledKind::T ||
                           c.kind == CompiledKind::N || readsVariable_[c.left] ||
                           readsVariable_[c.right] || readsVariable_[c.term];
    return static_cast<std::int16_t>(node);
  }

  int VariableFactorials() const { return variableFactorials_; }

 private:
  void CompileLeaf(std::string_view token, CompiledNode& c) const {
    if (token.size() == 1 && token[0] >= '0' && token[0] <= '9') {
      c.constant = NodeResult::Number(static_cast<double>(token[0] - '0'), NumberForm::Bare);
    } else if (token == "x") {
      c.kind = CompiledKind::X;
    } else if (token == "t") {
      c.kind = CompiledKind::T;
    } else if (token == "n") {
      c.kind = CompiledKind::N;
    } else if (token == "ans") {
      c.kind = CompiledKind::Ans;
    } else if (const int named = named_ != nullptr ? named_->Find(token) : -1; named >= 0) {
      c.kind = CompiledKind::Named;
      c.slot = static_cast<std::uint8_t>(named);
    } else {
      c.constant = ConstantLeaf(token);
    }
  }

  const ExprTree& tree_;
  int slot_;
  CompiledTree& compiled_;
  const NamedVariables* named_;
  bool done_[NodesPerSlot + 1] = {};
  // Whether a node's value can change from one evaluation to the next; node 0 never does.
  bool readsVariable_[NodesPerSlot + 1] = {};
  bool hasSum_[NodesPerSlot + 1] = {};  // a summation is reached from the node
  int variableFactorials_ = 0;          // factorials whose argument reads x, t or n, each once
};

}  // namespace

void CompileTree(const ExprTree& tree, int slot, int root, CompiledTree& compiled,
                 const NamedVariables* named) {
  assert(root >= 1 && root <= NodesPerSlot);
  compiled.nodes[0] = CompiledNode{};
  compiled.root = root;
  compiled.hasSummation = false;
  compiled.reachable = 0;
  compiled.size = TreeWork(tree, slot, root);
  Compiler compiler(tree, slot, compiled, named);
  compiler.Compile(root, 0);
  compiled.worstSize = compiled.size + compiler.VariableFactorials() * MaxFactorialWork;
}
