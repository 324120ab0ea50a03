// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <type_traits>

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

}  // namespace

BlockProgram::BlockProgram(const CompiledTree& tree, const EvalContext& context) {
  Build(tree, context);
}

void BlockProgram::Build(const CompiledTree& tree, const EvalContext& context) {
  steps_.clear();
  depth_ = 0;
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
    once.named = context.named;  // a declared name is the same at every sample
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

namespace {

// An operand as the kernels read it: an array of lanes, or one value for every lane.
struct Lanes {
  const double* p;
  double operator[](int i) const { return p[i]; }
};
struct Same {
  double c;
  double operator[](int) const { return c; }
};

// The status NotFinite gives, without the call, so that the loop needs no branch.
std::uint8_t RoundedKind(double raw, double rounded) {
  if (std::isfinite(rounded)) return PlainKind;
  return std::isnan(raw) ? KindOf(EvalStatus::UndefinedResult) : KindOf(EvalStatus::Overflow);
}

// The values of an operator's lanes as if no operand had failed, with each lane's own status;
// `raw` and `rounded` are working arrays. `out` may be the storage of `v`, never of `u`. True
// when every lane's own status is a plain number; `own` is then left as it was.
template <typename U, typename V>
bool Operate(char op, U u, V v, int count, double* out, std::uint8_t* own, double* raw,
             double* rounded) {
  // After the rounding, a lane is plain exactly when its rounded value is finite.
  const auto ownFromRounding = [&](const double* result) {
    for (int i = 0; i < count; ++i) own[i] = RoundedKind(raw[i], result[i]);
  };
  switch (op) {
    case '+':
      for (int i = 0; i < count; ++i) raw[i] = u[i] + v[i];
      if (RoundTo15DigitsBlock(raw, out, count)) return true;
      ownFromRounding(out);
      return false;
    case '-': {
      if constexpr (std::is_same_v<U, Same>) {
        if (u.c == 0) {
          // A negation of every lane: -v of a rounded value is rounded already.
          for (int i = 0; i < count; ++i) out[i] = 0.0 - v[i];
          return true;
        }
      }
      for (int i = 0; i < count; ++i) raw[i] = u[i] - v[i];
      const bool allFinite = RoundTo15DigitsBlock(raw, rounded, count);
      // A negation is held as 0 - v: -v of a rounded value is rounded already.
      for (int i = 0; i < count; ++i) {
        const bool negation = u[i] == 0;
        own[i] = negation ? PlainKind : RoundedKind(raw[i], rounded[i]);
        out[i] = negation ? 0.0 - v[i] : rounded[i];
      }
      // Where every difference is finite, so is every negation's operand.
      return allFinite;
    }
    case '*':
      for (int i = 0; i < count; ++i) raw[i] = u[i] * v[i] + 0.0;
      if (RoundTo15DigitsBlock(raw, out, count)) return true;
      ownFromRounding(out);
      return false;
    case '/': {
      if constexpr (std::is_same_v<V, Same>) {
        if (v.c != 0) {
          // One divisor, not zero, for every lane: a loop the compiler vectorises.
          for (int i = 0; i < count; ++i) raw[i] = u[i] / v.c + 0.0;
          if (RoundTo15DigitsBlock(raw, out, count)) return true;
          ownFromRounding(out);
          return false;
        }
      }
      // The divisors are read before the rounding, which may write over them.
      bool anyByZero = false;
      for (int i = 0; i < count; ++i) {
        const bool byZero = v[i] == 0;
        raw[i] = u[i] / (byZero ? 1.0 : v[i]) + 0.0;
        own[i] = byZero ? (u[i] == 0 ? KindOf(EvalStatus::UndefinedResult)
                                     : KindOf(EvalStatus::InfiniteResult))
                        : PlainKind;
        anyByZero |= byZero;
      }
      if (RoundTo15DigitsBlock(raw, out, count) && !anyByZero) return true;
      for (int i = 0; i < count; ++i) {
        if (own[i] == PlainKind) own[i] = RoundedKind(raw[i], out[i]);
      }
      return false;
    }
    case '^': {
      if constexpr (std::is_same_v<V, Same>) {
        if (v.c == 2) {
          // The commonest power, x^2, as one loop of products that the compiler vectorises.
          for (int i = 0; i < count; ++i) raw[i] = u[i] * u[i];
          if (RoundTo15DigitsBlock(raw, out, count)) return true;
          ownFromRounding(out);
          return false;
        }
      }
      // Squares as products, the other powers through pow with Power's failures, and all of
      // them rounded in one block (v is read no more then).
      bool allDefined = true;
      for (int i = 0; i < count; ++i) {
        const double base = u[i];
        const double exponent = v[i];
        std::uint8_t kind = PlainKind;
        if (exponent == 2) {
          raw[i] = base * base;
        } else if (base == 0 && exponent < 0) {
          raw[i] = 0;
          kind = KindOf(EvalStatus::InfiniteResult);
        } else if (base < 0 && !IsWhole(exponent)) {
          raw[i] = 0;
          kind = KindOf(EvalStatus::ImaginaryResult);
        } else {
          raw[i] = std::pow(base, exponent) + 0.0;  // (-1e-200)^3 underflows to -0
        }
        own[i] = kind;
        allDefined &= kind == PlainKind;
      }
      if (RoundTo15DigitsBlock(raw, out, count) && allDefined) return true;
      for (int i = 0; i < count; ++i) {
        if (own[i] == PlainKind) own[i] = RoundedKind(raw[i], out[i]);
      }
      return false;
    }
    default:
      std::fill_n(out, count, 0.0);
      std::fill_n(own, count, KindOf(EvalStatus::InvalidExpression));
      return false;
  }
}

// The raw values of the functions that take every finite argument to a plain number or to an
// infinity (an overflow), lane by lane without the table's switch: the same calls, so the same
// values. False for the other functions.
bool ApplyPlainFunction(Function function, const double* in, double* raw, int count) {
  switch (function) {
    case Function::Sin:
      for (int i = 0; i < count; ++i) raw[i] = std::sin(in[i]) + 0.0;
      return true;
    case Function::Cos:
      for (int i = 0; i < count; ++i) raw[i] = std::cos(in[i]) + 0.0;
      return true;
    case Function::Tan:
      for (int i = 0; i < count; ++i) raw[i] = std::tan(in[i]) + 0.0;
      return true;
    case Function::Exp:
      for (int i = 0; i < count; ++i) raw[i] = std::exp(in[i]) + 0.0;
      return true;
    case Function::Atan:
      for (int i = 0; i < count; ++i) raw[i] = std::atan(in[i]) + 0.0;
      return true;
    default:
      return false;
  }
}

// The square root and the logarithm, which fail for some arguments, lane by lane without the
// table's switch: the same tests and calls as the table, so the same values and statuses.
// False for the other functions.
bool ApplyCheckedFunction(Function function, const double* in, double* raw, std::uint8_t* own,
                          int count) {
  switch (function) {
    case Function::Sqr:
    case Function::Sqrt:
      for (int i = 0; i < count; ++i) {
        const bool negative = in[i] < 0;
        raw[i] = negative ? 0.0 : std::sqrt(negative ? 0.0 : in[i]) + 0.0;
        own[i] = negative ? KindOf(EvalStatus::ImaginaryResult) : PlainKind;
      }
      return true;
    case Function::Log:
      for (int i = 0; i < count; ++i) {
        const double a = in[i];
        const bool positive = a > 0;
        raw[i] = positive ? std::log(a) + 0.0 : 0.0;
        own[i] = positive ? PlainKind
                 : a == 0 ? KindOf(EvalStatus::InfiniteResult)
                          : KindOf(EvalStatus::ImaginaryResult);
      }
      return true;
    default:
      return false;
  }
}

// Any function through the table, lane by lane; a lane whose argument failed passes that on.
void ApplyFunctionLaneByLane(Function function, const double* in, const std::uint8_t* argumentKinds,
                             double* raw, std::uint8_t* own, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint8_t argument = argumentKinds != nullptr ? argumentKinds[i] : PlainKind;
    if (!IsNumberKind(argument)) {
      raw[i] = 0;
      own[i] = argument;
      continue;
    }
    const NodeResult r = ApplyFunction(function, in[i]);
    raw[i] = r.value + 0.0;
    own[i] = r.kind;
  }
}

}  // namespace

bool BlockProgram::RoundVariable(const double* variable, int count, double* rounded) {
  // Rounded first and made +0 after: the rounding keeps the sign of zero and changes no other
  // value into a zero, so this is the rounding of variable + 0.
  const bool allFinite = RoundTo15DigitsBlock(variable, rounded, count);
  for (int i = 0; i < count; ++i) rounded[i] += 0.0;
  return allFinite;
}

template <typename Finish>
void BlockProgram::Run(const double* variable, int count, Scratch& scratch,
                       const double* roundedVariable, Finish finish) const {
  assert(count >= 1 && count <= B);
  // Storage for each stack entry, then the rounded variable and three working arrays.
  const std::size_t arrays = static_cast<std::size_t>(depth_) + 4;
  if (scratch.values.size() < arrays * B) {
    scratch.values.resize(arrays * B);
    scratch.kinds.resize(arrays * B);
  }
  const auto values = [&](std::size_t i) { return scratch.values.data() + i * B; };
  const auto kinds = [&](std::size_t i) { return scratch.kinds.data() + i * B; };
  const auto depth = static_cast<std::size_t>(depth_);
  double* const x = values(depth);
  std::uint8_t* const xKinds = kinds(depth);
  double* const raw = values(depth + 1);
  double* const rounded = values(depth + 2);
  std::uint8_t* const own = kinds(depth + 1);

  // A stack entry: an array of lanes or one value for all (a step's constant), and the lanes'
  // statuses, where `laneKinds` null means that every lane is a number of the plain form.
  // Without initialisers, so that the stack costs nothing until it is used.
  struct Entry {
    bool same;
    const NodeResult* constant;
    const double* lanes;
    const std::uint8_t* laneKinds;
    std::uint8_t Kind(int i) const {
      return same ? constant->kind : laneKinds != nullptr ? laneKinds[i] : PlainKind;
    }
    // Every lane a number, of any form: an operator's lanes then take the operator's own
    // status, whatever the form of a constant operand (a number typed in the formula has a
    // form of its own, the one its result text is written in).
    bool AllNumbers() const { return same ? IsNumberKind(constant->kind) : laneKinds == nullptr; }
  };
  Entry stack[NodesPerSlot + 1];

  // The variable, rounded once for all its leaves, as the evaluator of one sample does; or
  // as the caller rounded it already.
  bool variableRounded = roundedVariable != nullptr;
  const double* xLanes = variableRounded ? roundedVariable : x;
  const std::uint8_t* variableKinds = nullptr;
  const auto roundVariable = [&] {
    if (!RoundVariable(variable, count, x)) {
      for (int i = 0; i < count; ++i) xKinds[i] = RoundedKind(variable[i], x[i]);
      variableKinds = xKinds;
    }
    variableRounded = true;
  };

  std::size_t top = 0;  // entries in use
  for (const Step& step : steps_) {
    switch (step.kind) {
      case StepKind::Constant:
        stack[top++] = Entry{true, &step.constant, nullptr, nullptr};
        break;
      case StepKind::Variable:
        if (!variableRounded) roundVariable();
        stack[top++] = Entry{false, nullptr, xLanes, variableKinds};
        break;
      case StepKind::Function: {
        // A function's argument always reads the variable, so it is an array.
        Entry& e = stack[top - 1];
        assert(!e.same);
        double* const v = values(top - 1);
        std::uint8_t* const k = kinds(top - 1);
        const std::uint8_t* const argumentKinds = e.laneKinds;
        const Function function = step.function;
        bool allPlain = true;
        switch (function) {
          case Function::Abs:
            if (argumentKinds == nullptr) {
              // The magnitude of a plain number is one, rounded already.
              for (int i = 0; i < count; ++i) v[i] = std::fabs(e.lanes[i]);
              break;
            }
            [[fallthrough]];
          case Function::Int:
          case Function::Sgn:
          case Function::Fac:
          case Function::None:
            for (int i = 0; i < count; ++i) {
              const std::uint8_t argument = argumentKinds != nullptr ? argumentKinds[i] : PlainKind;
              if (!IsNumberKind(argument)) {
                v[i] = 0;
                k[i] = argument;
                allPlain = false;
                continue;
              }
              const NodeResult r = ApplyRoundedFunction(function, e.lanes[i]);
              v[i] = r.value;
              k[i] = r.kind;
              allPlain &= r.kind == PlainKind;
            }
            break;
          default:
            if (argumentKinds == nullptr && ApplyPlainFunction(function, e.lanes, raw, count)) {
              if (RoundTo15DigitsBlock(raw, v, count)) break;
              for (int i = 0; i < count; ++i) {
                k[i] = std::isfinite(v[i]) ? PlainKind : NotFinite(raw[i]).kind;
                allPlain &= k[i] == PlainKind;
              }
              break;
            }
            // The raw values of every lane, then their roundings in one block.
            if (argumentKinds != nullptr ||
                !ApplyCheckedFunction(function, e.lanes, raw, own, count)) {
              ApplyFunctionLaneByLane(function, e.lanes, argumentKinds, raw, own, count);
            }
            if (RoundTo15DigitsBlock(raw, v, count)) {
              // Every rounded value finite: each lane keeps its own status.
              for (int i = 0; i < count; ++i) {
                k[i] = own[i];
                allPlain &= own[i] == PlainKind;
              }
              break;
            }
            for (int i = 0; i < count; ++i) {
              k[i] = IsNumberKind(own[i]) && !std::isfinite(v[i]) ? NotFinite(raw[i]).kind : own[i];
              allPlain &= k[i] == PlainKind;
            }
            break;
        }
        e = Entry{false, nullptr, v, allPlain ? nullptr : k};
        break;
      }
      case StepKind::TwoChildren:
      case StepKind::Operator: {
        // The right operand was pushed first; the result takes its place and its storage.
        const Entry u = stack[top - 1];
        const Entry v = stack[top - 2];
        double* const out = values(top - 2);
        std::uint8_t* const outKinds = kinds(top - 2);
        const char op = step.kind == StepKind::Operator ? step.op : 0;
        bool ownPlain;
        if (u.same) {
          ownPlain =
              Operate(op, Same{u.constant->value}, Lanes{v.lanes}, count, out, own, raw, rounded);
        } else if (v.same) {
          ownPlain =
              Operate(op, Lanes{u.lanes}, Same{v.constant->value}, count, out, own, raw, rounded);
        } else {
          ownPlain = Operate(op, Lanes{u.lanes}, Lanes{v.lanes}, count, out, own, raw, rounded);
        }
        bool allPlain = ownPlain;
        if (!ownPlain) {
          allPlain = true;
          for (int i = 0; i < count; ++i) allPlain &= own[i] == PlainKind;
        }
        if (allPlain && u.AllNumbers() && v.AllNumbers()) {
          stack[top - 2] = Entry{false, nullptr, out, nullptr};
        } else {
          if (ownPlain) std::fill_n(own, count, PlainKind);
          // A failed operand's status, the right one's first, wins over the node's own.
          for (int i = 0; i < count; ++i) {
            const std::uint8_t right = v.Kind(i), left = u.Kind(i);
            outKinds[i] = !IsNumberKind(right) ? right : !IsNumberKind(left) ? left : own[i];
          }
          stack[top - 2] = Entry{false, nullptr, out, outKinds};
        }
        --top;
        break;
      }
    }
  }
  assert(top == 1);
  finish(stack[0]);
}

void BlockProgram::Evaluate(const double* variable, int count, EvalResult* results,
                            Scratch& scratch, const double* roundedVariable) const {
  Run(variable, count, scratch, roundedVariable, [&](const auto& result) {
    if (result.same) {
      for (int i = 0; i < count; ++i) results[i] = result.constant->Public();
      return;
    }
    for (int i = 0; i < count; ++i) {
      const std::uint8_t kind = result.Kind(i);
      // A failure carries no value, as from the evaluator of one sample.
      results[i] = NodeResult{IsNumberKind(kind) ? result.lanes[i] : 0, kind}.Public();
    }
  });
}

void BlockProgram::EvaluateValues(const double* variable, int count, double* values, bool* numbers,
                                  Scratch& scratch, const double* roundedVariable) const {
  Run(variable, count, scratch, roundedVariable, [&](const auto& result) {
    if (result.same) {
      const EvalResult only = result.constant->Public();
      std::fill_n(values, count, only.value);
      std::fill_n(numbers, count, only.IsNumber());
      return;
    }
    if (result.laneKinds == nullptr) {
      std::copy_n(result.lanes, count, values);
      std::fill_n(numbers, count, true);
      return;
    }
    for (int i = 0; i < count; ++i) {
      const bool number = IsNumberKind(result.laneKinds[i]);
      values[i] = number ? result.lanes[i] : 0;
      numbers[i] = number;
    }
  });
}
