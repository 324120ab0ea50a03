// The block evaluator: a stack machine whose every entry is a block of samples.
//
// The program is the tree in the order the evaluator of one sample walks it (right child, left
// child, node), so a node's operands are the two top entries of the stack. Every step runs the
// same arithmetic as that evaluator (eval/node_arithmetic.h) lane by lane, in loops without a
// branch where the operation allows: the raw values of all lanes first, then their roundings in
// one block, then the statuses. A lane whose operand failed passes that failure on, the right
// operand's before the left one's, as the evaluator of one sample does.
#include "eval/block_evaluator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "common/round15.h"
#include "eval/node_arithmetic.h"

namespace {

constexpr int B = BlockProgram::BlockSize;
constexpr std::uint8_t PlainKind = static_cast<std::uint8_t>(NumberForm::Plain);

std::uint8_t KindOf(EvalStatus status) {
  return Failure(status).kind;
}

bool IsNumberKind(std::uint8_t kind) {
  return kind < NodeResult::NumberKinds;
}

// The statuses of rounded values: a number, or the failure NotFinite gives for its raw value.
void RoundedKinds(const double* raw, const double* rounded, std::uint8_t* kinds, int count,
                  std::uint8_t form = PlainKind) {
  for (int i = 0; i < count; ++i) {
    kinds[i] = std::isfinite(rounded[i]) ? form : NotFinite(raw[i]).kind;
  }
}

// A failed operand's status, the right one's first, wins over the node's own.
void PassFailures(const std::uint8_t* right, const std::uint8_t* left, std::uint8_t* kinds,
                  int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint8_t own = IsNumberKind(left[i]) ? kinds[i] : left[i];
    kinds[i] = IsNumberKind(right[i]) ? own : right[i];
  }
}

}  // namespace

BlockProgram::BlockProgram(const CompiledTree& tree, const EvalContext& context) {
  assert(!tree.hasSummation);
  assert(context.curEqKind >= 0 && context.curEqKind <= 2);
  variable_ = context.curEqKind == 0 ? CompiledKind::X : CompiledKind::T;
  Emit(tree, tree.root, context);
  nodeCount_ = Visits(tree, tree.root);
  int depth = 0;
  for (const Step& step : steps_) {
    switch (step.kind) {
      case StepKind::Constant:
      case StepKind::Variable:
        depth_ = std::max(depth_, ++depth);
        break;
      case StepKind::Operator:
      case StepKind::TwoChildren:
        --depth;
        break;
      case StepKind::Function:
        break;
    }
  }
  assert(depth == 1);
}

int BlockProgram::Visits(const CompiledTree& tree, int node) {
  if (node == 0) return 0;  // a link that leads nowhere: no node is visited
  const CompiledNode& n = tree.nodes[node];
  switch (n.kind) {
    case CompiledKind::Operator:
    case CompiledKind::TwoChildren:
      return 1 + Visits(tree, n.right) + Visits(tree, n.left);
    case CompiledKind::Function:
      return 1 + Visits(tree, n.right);
    default:
      return 1;
  }
}

bool BlockProgram::ReadsVariable(const CompiledTree& tree, int node) const {
  const CompiledNode& n = tree.nodes[node];
  switch (n.kind) {
    case CompiledKind::X:
    case CompiledKind::T:
      return n.kind == variable_;
    case CompiledKind::Operator:
    case CompiledKind::TwoChildren:
      return ReadsVariable(tree, n.right) || ReadsVariable(tree, n.left);
    case CompiledKind::Function:
      return ReadsVariable(tree, n.right);
    default:
      return false;
  }
}

void BlockProgram::Emit(const CompiledTree& tree, int node, const EvalContext& context) {
  const CompiledNode& n = tree.nodes[node];
  if (!ReadsVariable(tree, node)) {
    // The same value at every sample: evaluated once, by the evaluator of one sample.
    CompiledTree subtree = tree;
    subtree.root = node;
    EvalContext once;
    once.ans = context.ans;
    once.curEqKind = context.curEqKind;
    const EvalResult result = EvaluateCompiled(subtree, once);
    Step step;
    step.constant =
        result.IsNumber() ? NodeResult::Number(result.value, result.form) : Failure(result.status);
    steps_.push_back(step);
    return;
  }
  switch (n.kind) {
    case CompiledKind::X:
    case CompiledKind::T:
      steps_.push_back(Step{StepKind::Variable, 0, Function::None, {}});
      break;
    case CompiledKind::Operator:
    case CompiledKind::TwoChildren:
      Emit(tree, n.right, context);
      Emit(tree, n.left, context);
      steps_.push_back(
          Step{n.kind == CompiledKind::Operator ? StepKind::Operator : StepKind::TwoChildren,
               n.op,
               Function::None,
               {}});
      break;
    case CompiledKind::Function:
      Emit(tree, n.right, context);
      steps_.push_back(Step{StepKind::Function, 0, n.function, {}});
      break;
    default:
      assert(false && "only the variable and inner nodes read the variable");
      break;
  }
}

void BlockProgram::Evaluate(const double* variable, int count, EvalResult* results,
                            Scratch& scratch) const {
  assert(count >= 1 && count <= B);
  // Stack entries 0..depth_-1, then one for the rounded variable and one for raw values.
  const std::size_t entries = static_cast<std::size_t>(depth_) + 2;
  if (scratch.values.size() < entries * B) {
    scratch.values.resize(entries * B);
    scratch.kinds.resize(entries * B);
  }
  const auto values = [&](std::size_t entry) { return scratch.values.data() + entry * B; };
  const auto kinds = [&](std::size_t entry) { return scratch.kinds.data() + entry * B; };
  double* const x = values(static_cast<std::size_t>(depth_));
  std::uint8_t* const xKinds = kinds(static_cast<std::size_t>(depth_));
  double* const raw = values(static_cast<std::size_t>(depth_) + 1);

  // The variable, rounded once for all its leaves, as the evaluator of one sample does.
  bool variableRounded = false;
  const auto roundVariable = [&] {
    for (int i = 0; i < count; ++i) raw[i] = variable[i] + 0.0;
    RoundTo15DigitsBlock(raw, x, count);
    RoundedKinds(raw, x, xKinds, count);
    variableRounded = true;
  };

  std::size_t top = 0;  // entries in use
  for (const Step& step : steps_) {
    switch (step.kind) {
      case StepKind::Constant: {
        std::fill_n(values(top), count, step.constant.value);
        std::fill_n(kinds(top), count, step.constant.kind);
        ++top;
        break;
      }
      case StepKind::Variable: {
        if (!variableRounded) roundVariable();
        std::copy_n(x, count, values(top));
        std::copy_n(xKinds, count, kinds(top));
        ++top;
        break;
      }
      case StepKind::Function: {
        double* v = values(top - 1);
        std::uint8_t* k = kinds(top - 1);
        const Function function = step.function;
        switch (function) {
          case Function::Int:
          case Function::Sgn:
          case Function::Fac:
          case Function::Abs:
          case Function::None:
            for (int i = 0; i < count; ++i) {
              if (!IsNumberKind(k[i])) continue;
              const NodeResult r = ApplyRoundedFunction(function, v[i]);
              v[i] = r.value;
              k[i] = r.kind;
            }
            break;
          default: {
            // The raw values of every lane, then their roundings in one block.
            for (int i = 0; i < count; ++i) {
              if (!IsNumberKind(k[i])) {
                raw[i] = 0;
                continue;
              }
              const NodeResult r = ApplyFunction(function, v[i]);
              raw[i] = r.value + 0.0;
              k[i] = r.kind;
            }
            RoundTo15DigitsBlock(raw, v, count);
            for (int i = 0; i < count; ++i) {
              if (IsNumberKind(k[i]) && !std::isfinite(v[i])) k[i] = NotFinite(raw[i]).kind;
            }
            break;
          }
        }
        break;
      }
      case StepKind::TwoChildren:
      case StepKind::Operator: {
        // The right operand was pushed first.
        double* const u = values(top - 1);
        const std::uint8_t* const uk = kinds(top - 1);
        double* const v = values(top - 2);
        std::uint8_t* const vk = kinds(top - 2);
        double* const out = v;  // the result replaces the right operand
        std::uint8_t own[B];
        const char op = step.kind == StepKind::Operator ? step.op : 0;
        switch (op) {
          case '+':
            for (int i = 0; i < count; ++i) raw[i] = u[i] + v[i];
            RoundTo15DigitsBlock(raw, out, count);
            RoundedKinds(raw, out, own, count);
            break;
          case '-':
            for (int i = 0; i < count; ++i) raw[i] = u[i] - v[i];
            RoundTo15DigitsBlock(raw, raw, count);
            // A negation is held as 0 - v: -v of a rounded value is rounded already.
            for (int i = 0; i < count; ++i) {
              const double negated = 0.0 - v[i];
              const bool negation = u[i] == 0;
              own[i] = negation || std::isfinite(raw[i]) ? PlainKind : KindOf(EvalStatus::Overflow);
              out[i] = negation ? negated : raw[i];
            }
            break;
          case '*':
            for (int i = 0; i < count; ++i) raw[i] = u[i] * v[i] + 0.0;
            RoundTo15DigitsBlock(raw, out, count);
            RoundedKinds(raw, out, own, count);
            break;
          case '/':
            for (int i = 0; i < count; ++i) {
              const bool byZero = v[i] == 0;
              raw[i] = u[i] / (byZero ? 1.0 : v[i]) + 0.0;
              own[i] = byZero ? (u[i] == 0 ? KindOf(EvalStatus::UndefinedResult)
                                           : KindOf(EvalStatus::InfiniteResult))
                              : PlainKind;
            }
            RoundTo15DigitsBlock(raw, raw, count);
            for (int i = 0; i < count; ++i) {
              if (own[i] == PlainKind && !std::isfinite(raw[i])) {
                own[i] = KindOf(EvalStatus::Overflow);
              }
              out[i] = raw[i];
            }
            break;
          default:
            // Powers, and tokens that are no operator, lane by lane.
            for (int i = 0; i < count; ++i) {
              const NodeResult r =
                  op == 0 ? Failure(EvalStatus::InvalidExpression) : Operate(op, u[i], v[i]);
              raw[i] = r.value;
              own[i] = r.kind;
            }
            std::copy_n(raw, count, out);
            break;
        }
        PassFailures(vk, uk, own, count);
        std::copy_n(own, count, vk);
        --top;
        break;
      }
    }
  }
  assert(top == 1);
  const double* const v = values(0);
  const std::uint8_t* const k = kinds(0);
  for (int i = 0; i < count; ++i) results[i] = NodeResult{v[i], k[i]}.Public();
}
