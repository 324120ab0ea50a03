// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator: walks one tree of the node table and computes its value.
//
// The right child is evaluated before the left one, and a child's failure goes up the tree
// unchanged. Every node's value is rounded to 15 significant digits before its parent sees it,
// exactly as if it had been written as text and read back; pi and e are the 15-digit decimals.
// It walks the compiled form of the tree (eval/compiled_tree.h), where every token has been
// classified once and every number leaf read once; EvaluateNode compiles afresh at every call,
// since callers write node 1 of a slot directly and nothing compiled earlier could be trusted.
//
// Summations share one counter and one flag in the context, as nested summations always have:
// an inner summation counts on the outer one's counter and leaves it past its own end. That can
// keep an outer summation from ever ending, so all summations of one call share a bounded
// number of passes and give "Too many terms" beyond it. They also share a bounded work: each
// pass costs the nodes of its summand, counted once when the tree is compiled.
//
// The plot runs this once per sample for trees with a summation (the others go a block of
// samples at a time), so the common road (operators, constants, x) is kept small and free of
// calls other than the rounding; summations, functions, other leaves and failures are out of
// line.
#include "eval/evaluator.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "common/round15.h"
#include "eval/compiled_tree.h"
#include "eval/function_cost.h"
#include "eval/node_arithmetic.h"

namespace {

NodeResult Variable(const std::optional<double>& variable, bool available) {
  if (!available) return Failure(EvalStatus::InvalidExpression);
  if (!variable) return Failure(EvalStatus::NoValue);
  return RoundedNonNegativeZero(*variable);
}

class Evaluator {
 public:
  Evaluator(const CompiledNode* nodes, EvalContext& context) : nodes_(nodes), context_(context) {}

  // Hands the last child result to the context.
  void Finish() {
    if (evalText_.kind != NothingKept) context_.evalText = evalText_.Public();
  }

  // Node `node`, known to be no leaf. Not inlined, so that a leaf child is read in the parent
  // without the cost of a call.
  [[gnu::noinline]] NodeResult Evaluate(int node) {
    const CompiledNode& n = nodes_[node];
    // Operators are the common road; everything else is out of line.
    if (n.kind != CompiledKind::Operator) [[unlikely]] {
      return NotOperator(node);
    }
    const NodeResult right = Child(n.right);
    KeepEvalText(right);
    if (!right.IsNumber()) [[unlikely]] {
      return right;
    }
    const NodeResult left = Child(n.left);
    KeepEvalText(left);
    if (!left.IsNumber()) [[unlikely]] {
      return left;
    }
    return Operate(n.op, left.value, right.value);
  }

  // Any node.
  NodeResult EvaluateAny(int node) { return Child(node); }

 private:
  static bool IsLeaf(CompiledKind kind) { return kind <= CompiledKind::Named; }

  // A child; a leaf child is evaluated in place, saving a call at half the nodes. Links that
  // lead nowhere were compiled to node 0, an invalid constant.
  [[gnu::always_inline]] NodeResult Child(int child) {
    const CompiledNode& c = nodes_[child];
    if (IsLeaf(c.kind)) return Leaf(c);
    return Evaluate(child);
  }

  [[gnu::always_inline]] NodeResult Leaf(const CompiledNode& leaf) {
    switch (leaf.kind) {
      case CompiledKind::Constant:
        return leaf.constant;
      case CompiledKind::X:
        return x_.Read(context_.x, context_.curEqKind == 0);
      case CompiledKind::T:
        return t_.Read(context_.t, context_.curEqKind == 1 || context_.curEqKind == 2);
      default:
        return OtherLeaf(leaf);
    }
  }

  [[gnu::noinline]] NodeResult OtherLeaf(const CompiledNode& leaf) const {
    const CompiledKind kind = leaf.kind;
    if (kind == CompiledKind::Named) {
      const std::optional<double>* value =
          context_.named != nullptr ? &context_.named->values[leaf.slot] : nullptr;
      return Variable(value != nullptr ? *value : std::nullopt, value != nullptr && *value);
    }
    if (kind == CompiledKind::N) {
      if (!context_.inSummation) return Failure(EvalStatus::InvalidExpression);
      return RoundedWhole(context_.counter);
    }
    return RoundedNonNegativeZero(context_.ans);
  }

  // A summation, a function, or a node whose token fits no form (an operator with one child,
  // a name with two): those give "Invalid expression" once their children are evaluated.
  [[gnu::noinline]] NodeResult NotOperator(int node) {
    const CompiledNode& n = nodes_[node];
    if (n.kind == CompiledKind::Sum) return Summation(node);
    const NodeResult right = Child(n.right);
    KeepEvalText(right);
    if (!right.IsNumber()) return right;
    if (n.kind == CompiledKind::Function) {
      // A factorial's products cost more than its node: charged as they are made, so that a
      // summation ends on what its passes really spent.
      if (n.function == Function::Fac) context_.work += FactorialWork(right.value);
      return ApplyRoundedFunction(n.function, right.value);
    }
    const NodeResult left = Child(n.left);
    KeepEvalText(left);
    if (!left.IsNumber()) return left;
    return Failure(EvalStatus::InvalidExpression);
  }

  // The evaluation reads evalText nowhere, so it is kept here, in the compact form, and given
  // to the context once at the end.
  void KeepEvalText(const NodeResult& result) { evalText_ = result; }

  NodeResult Summation(int node) {
    context_.inSummation = true;
    const NodeResult result = Sum(node);
    context_.inSummation = false;  // also when an inner summation already cleared it
    return result;
  }

  NodeResult Sum(int node) {
    const CompiledNode& sum = nodes_[node];
    if (!sum.linksValid) return Failure(EvalStatus::InvalidExpression);
    const NodeResult low = EvaluateAny(sum.left);
    const NodeResult high = EvaluateAny(sum.right);
    if (!low.IsNumber() || !high.IsNumber()) return Failure(EvalStatus::InvalidExpression);

    double total = 0;
    const double end = std::floor(high.value);
    if (!sum.termHasSum && !BoundsAllow(std::floor(low.value), end, sum.termSize))
      return Failure(EvalStatus::TooMuchWork);
    long long subnormals = SubnormalRoundings();
    for (context_.counter = std::floor(low.value); context_.counter <= end; context_.counter += 1) {
      // The pass before this one is charged its subnormal values too: they cost what their
      // arithmetic costs.
      const long long now = SubnormalRoundings();
      context_.work += sum.termSize + (now - subnormals) * SubnormalWork;
      subnormals = now;
      if (++context_.summationPasses > context_.passLimit || context_.work > context_.workLimit) {
        return Failure(EvalStatus::TooMuchWork);
      }
      const NodeResult term = EvaluateAny(sum.term);
      KeepEvalText(term);
      if (!term.IsNumber()) return term;
      total += term.value;
      if (std::isinf(total)) return Failure(EvalStatus::Overflow);
    }
    return Rounded(total);
  }

  // Whether a summation from `start` to `end` at `termSize` a pass can end within the bounds.
  // Without a summation in its summand nothing moves its counter, so its passes are known
  // before the first: one that the pass bound or the work bound would stop anyway is refused
  // at once, instead of after spending all it may. (A summand that fails earlier, or a total
  // that overflows first, would have ended it sooner; the answer is "Too many terms" there.)
  bool BoundsAllow(double start, double end, int termSize) {
    if (!(end >= start)) return true;  // no pass, or a NaN bound, which the loop never enters
    const double passes = end - start + 1;
    // The work first: a summation past both bounds is one the work would have stopped, which
    // a plot notes, where the passes alone end a sum without a note.
    const double work = static_cast<double>(context_.work) + passes * termSize;
    if (work > static_cast<double>(context_.workLimit)) {
      context_.refusedWork =
          work > 9e18 ? std::numeric_limits<long long>::max() : static_cast<long long>(work);
      return false;
    }
    return passes <= static_cast<double>(context_.passLimit - context_.summationPasses);
  }

  // x and t keep their value through one call, so each is rounded once per call, not once per
  // leaf. Nothing of it outlives the call.
  class VariableOfCall {
   public:
    NodeResult Read(const std::optional<double>& variable, bool available) {
      if (!read_) {
        value_ = Variable(variable, available);
        read_ = true;
      }
      return value_;
    }

   private:
    NodeResult value_;
    bool read_ = false;
  };

  const CompiledNode* nodes_;
  EvalContext& context_;
  static constexpr std::uint8_t NothingKept = 0xff;  // a leaf or a pass-less sum keeps none
  NodeResult evalText_{0, NothingKept};
  VariableOfCall x_, t_;
};

}  // namespace

EvalResult EvaluateNode(const ExprTree& tree, int slot, int node, EvalContext& context) {
  assert(node >= 1 && node <= NodesPerSlot);
  CompiledTree compiled;
  CompileTree(tree, slot, node, compiled, context.named);
  return EvaluateCompiled(compiled, context);
}

EvalResult EvaluateCompiled(const CompiledTree& tree, EvalContext& context) {
  context.summationPasses = 0;
  context.work = 0;
  context.refusedWork = 0;
  Evaluator evaluator(tree.nodes.data(), context);
  const NodeResult result = evaluator.EvaluateAny(tree.root);
  evaluator.Finish();
  return result.Public();
}
