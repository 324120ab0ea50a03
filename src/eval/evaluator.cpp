// The evaluator: walks one tree of the node table and computes its value.
//
// The right child is evaluated before the left one, and a child's failure goes up the tree
// unchanged. Every node's value is rounded to 15 significant digits before its parent sees it,
// exactly as if it had been written as text and read back; pi and e are the 15-digit decimals.
// Tokens are classified here at every visit, from their text alone: callers write node 1 of a
// slot directly, so nothing cached beside a token could be trusted.
//
// Summations share one counter and one flag in the context, as nested summations always have:
// an inner summation counts on the outer one's counter and leaves it past its own end. That can
// keep an outer summation from ever ending, so all summations of one call share a bounded
// number of passes and give "Too many terms" beyond it.
//
// The plot runs this once per sample, so the common road (operators, digits, x) is kept small
// and free of calls other than the rounding; summations, functions, other leaves and failures
// are out of line.
#include "eval/evaluator.h"

#include <bitset>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/decimal_constants.h"
#include "common/number_text.h"
#include "common/round15.h"
#include "eval/function_table.h"

namespace {

[[gnu::noinline]] NodeResult NotFinite(double raw) {
  return Failure(std::isnan(raw) ? EvalStatus::UndefinedResult : EvalStatus::Overflow);
}

// A node's value as its parent reads it: rounded to 15 digits. The rounding passes infinities
// through, and a finite value that rounds past the largest double has overflowed too.
//
// No result may be a negative zero (its text is "0", so the parent reads +0). The operands of
// every node are never -0, and from such operands only a product, a quotient or a power can
// give one ((-2) * 0, (-0.1)^401); those, the functions and the caller's values go through
// RoundedNonNegativeZero. Elsewhere the extra addition would lengthen every chain of nodes.
inline NodeResult Rounded(double raw, NumberForm form = NumberForm::Plain) {
  const double value = RoundTo15Digits(raw);
  if (!std::isfinite(value)) [[unlikely]] {
    return NotFinite(raw);
  }
  return NodeResult::Number(value, form);
}

inline NodeResult RoundedNonNegativeZero(double raw, NumberForm form = NumberForm::Plain) {
  return Rounded(raw + 0.0, form);  // -0 + 0 is +0
}

// For the values that are mostly whole numbers (the counter, int, sgn, fac): a whole number
// below 10^15 has at most 15 digits and comes through the rounding unchanged. Elsewhere the
// test would cost more than it saves.
NodeResult RoundedWhole(double raw) {
  if (std::fabs(raw) < 1e15 && static_cast<double>(static_cast<std::int64_t>(raw)) == raw) {
    return NodeResult::Number(raw + 0.0, NumberForm::Plain);
  }
  return RoundedNonNegativeZero(raw);
}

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

NodeResult Variable(const std::optional<double>& variable, bool available) {
  if (!available) return Failure(EvalStatus::InvalidExpression);
  if (!variable) return Failure(EvalStatus::NoValue);
  return RoundedNonNegativeZero(*variable);
}

// Every leaf but a digit, x or t, which the evaluator reads in place.
[[gnu::noinline]] NodeResult OtherLeaf(std::string_view token, EvalContext& context) {
  switch (token.size()) {
    case 1:
      switch (token[0]) {
        case 'n':
          if (!context.inSummation) return Failure(EvalStatus::InvalidExpression);
          return RoundedWhole(context.counter);
        case 'e':
          return NodeResult::Number(E15, NumberForm::Plain);
        default:
          break;
      }
      break;
    case 2:
      if (token == "pi") return NodeResult::Number(Pi15);
      break;
    case 3:
      if (token == "ans") return RoundedNonNegativeZero(context.ans);
      break;
    default:
      break;
  }
  double value = 0;
  if (ReadShortNumber(token, value)) return NodeResult::Number(value, NumberForm::Bare);
  // Longer numbers, and whatever else the number texts accept, take the general road, whose
  // time grows with the text.
  context.work += NumberLeafWork(token.size());
  if (IsNumberText(token)) return RoundedNonNegativeZero(LeadingNumber(token), NumberForm::Bare);
  return Failure(EvalStatus::InvalidExpression);
}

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

bool IsSum(std::string_view token) {
  return token.size() == 3 && std::memcmp(token.data(), "sum", 3) == 0;
}

// Without a call to floor: from 2^52 up every double is whole.
bool IsWhole(double v) {
  return std::fabs(v) >= 0x1p52 || static_cast<double>(static_cast<std::int64_t>(v)) == v;
}

[[gnu::noinline]] NodeResult Power(double u, double v) {
  // 0 to a negative power divides by zero.
  if (u == 0 && v < 0) return Failure(EvalStatus::InfiniteResult);
  // A negative base has a real power only for a whole exponent.
  if (u < 0 && !IsWhole(v)) return Failure(EvalStatus::ImaginaryResult);
  return RoundedNonNegativeZero(std::pow(u, v));  // (-1e-200)^3 underflows to -0
}

inline NodeResult Operate(char op, double u, double v) {
  switch (op) {
    case '+':
      return Rounded(u + v);
    case '-':
      // A negation is held as 0 - v, and -v of a rounded value is rounded already.
      if (u == 0) return NodeResult::Number(0.0 - v, NumberForm::Plain);
      return Rounded(u - v);
    case '*':
      return RoundedNonNegativeZero(u * v);
    case '/':
      if (v == 0) [[unlikely]] {
        return Failure(u == 0 ? EvalStatus::UndefinedResult : EvalStatus::InfiniteResult);
      }
      return RoundedNonNegativeZero(u / v);
    case '^':
      // The square is the one power whose correctly rounded value a product gives: the same
      // double, and the commonest power in a plot, without the cost of pow.
      if (v == 2) return Rounded(u * u);
      return Power(u, v);
    default:
      return Failure(EvalStatus::InvalidExpression);
  }
}

class Evaluator {
 public:
  Evaluator(const ExprNode* nodes, EvalContext& context) : nodes_(nodes), context_(context) {}

  // Hands the last child result to the context.
  void Finish() {
    if (evalText_.kind != NothingKept) context_.evalText = evalText_.Public();
  }

  // Node `node`, known to be no leaf, or a "sum" leaf. Not inlined, so that a leaf child is
  // read in the parent without the cost of a call.
  [[gnu::noinline]] NodeResult Evaluate(int node) {
    const ExprNode& n = nodes_[node - 1];
    // An operator is one character and has two children; everything else is out of line.
    if (n.Token.size() != 1 || n.Left < 1) [[unlikely]] {
      return NotOperator(node);
    }
    const NodeResult right = Child(n.Right, node);
    KeepEvalText(right);
    if (!right.IsNumber()) [[unlikely]] {
      return right;
    }
    const NodeResult left = Child(n.Left, node);
    KeepEvalText(left);
    if (!left.IsNumber()) [[unlikely]] {
      return left;
    }
    return Operate(n.Token[0], left.value, right.value);
  }

  // Any node.
  NodeResult EvaluateAny(int node) {
    const ExprNode& n = nodes_[node - 1];
    if (n.Right < 1 && !IsSum(n.Token)) return Leaf(n.Token);
    return Evaluate(node);
  }

 private:
  // A child of `parent`; a leaf child is evaluated in place, saving a call at half the nodes.
  [[gnu::always_inline]] NodeResult Child(int child, int parent) {
    if (!IsChild(child, parent)) [[unlikely]] {
      return Failure(EvalStatus::InvalidExpression);
    }
    const ExprNode& c = nodes_[child - 1];
    if (c.Right < 1 && !IsSum(c.Token)) return Leaf(c.Token);
    return Evaluate(child);
  }

  [[gnu::always_inline]] NodeResult Leaf(std::string_view token) {
    if (token.size() == 1) {
      const char c = token[0];
      if (c >= '0' && c <= '9') {
        return NodeResult::Number(static_cast<double>(c - '0'), NumberForm::Bare);
      }
      if (c == 'x') return x_.Read(context_.x, context_.curEqKind == 0);
      if (c == 't') return t_.Read(context_.t, context_.curEqKind == 1 || context_.curEqKind == 2);
    }
    return OtherLeaf(token, context_);
  }

  // A summation, a function, or a node whose token fits no form (an operator with one child,
  // a name with two): those give "Invalid expression" once their children are evaluated.
  [[gnu::noinline]] NodeResult NotOperator(int node) {
    const ExprNode& n = nodes_[node - 1];
    const std::string_view token = n.Token;
    if (IsSum(token)) return Summation(node);
    const NodeResult right = Child(n.Right, node);
    KeepEvalText(right);
    if (!right.IsNumber()) return right;
    if (n.Left < 1) {
      const Function function = FindFunction(token);
      const NodeResult result = ApplyFunction(function, right.value);
      if (!result.IsNumber()) return result;
      switch (function) {
        case Function::Int:
        case Function::Sgn:
        case Function::Fac:
          return RoundedWhole(result.value);
        case Function::Abs:
          return result;  // the magnitude of a rounded value is rounded
        default:
          return RoundedNonNegativeZero(result.value, static_cast<NumberForm>(result.kind));
      }
    }
    const NodeResult left = Child(n.Left, node);
    KeepEvalText(left);
    if (!left.IsNumber()) return left;
    return Failure(EvalStatus::InvalidExpression);
  }

  // The evaluation reads evalText nowhere, so it is kept here, in the compact form, and given
  // to the context once at the end.
  void KeepEvalText(const NodeResult& result) { evalText_ = result; }

  // A built tree links every node to higher ones of its slot; anything else is left over from
  // a failed build, and refusing it bounds the recursion whatever the table holds.
  static bool IsChild(int child, int parent) { return child > parent && child <= NodesPerSlot; }

  NodeResult Summation(int node) {
    context_.inSummation = true;
    const NodeResult result = Sum(node);
    context_.inSummation = false;  // also when an inner summation already cleared it
    return result;
  }

  NodeResult Sum(int node) {
    const ExprNode& sum = nodes_[node - 1];
    if (!IsChild(sum.Left, node) || !IsChild(sum.Right, node)) {
      return Failure(EvalStatus::InvalidExpression);
    }
    const ExprNode& bounds = nodes_[sum.Left - 1];
    if (!IsChild(bounds.Left, sum.Left) || !IsChild(bounds.Right, sum.Left)) {
      return Failure(EvalStatus::InvalidExpression);
    }
    const NodeResult low = EvaluateAny(bounds.Left);
    const NodeResult high = EvaluateAny(bounds.Right);
    if (!low.IsNumber() || !high.IsNumber()) return Failure(EvalStatus::InvalidExpression);

    double total = 0;
    const double end = std::floor(high.value);
    const long long passWork = TreeSize(nodes_, sum.Right);
    for (context_.counter = std::floor(low.value); context_.counter <= end; context_.counter += 1) {
      context_.work += passWork;
      if (++context_.summationPasses > context_.passLimit || context_.work > context_.workLimit) {
        return Failure(EvalStatus::TooMuchWork);
      }
      const NodeResult term = EvaluateAny(sum.Right);
      KeepEvalText(term);
      if (!term.IsNumber()) return term;
      total += term.value;
      if (std::isinf(total)) return Failure(EvalStatus::Overflow);
    }
    return Rounded(total);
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

  const ExprNode* nodes_;
  EvalContext& context_;
  static constexpr std::uint8_t NothingKept = 0xff;  // a leaf or a pass-less sum keeps none
  NodeResult evalText_{0, NothingKept};
  VariableOfCall x_, t_;
};

}  // namespace

std::string ResultText(const EvalResult& result) {
  switch (result.status) {
    case EvalStatus::Number:
      switch (result.form) {
        case NumberForm::Plain:
          return NumberText(result.value);
        case NumberForm::Signed:
          return SignedNumberText(result.value);
        case NumberForm::Bare: {
          std::string text = SignedNumberText(result.value);
          if (!text.empty() && text.front() == ' ') text.erase(0, 1);
          return text;
        }
      }
      break;
    case EvalStatus::InvalidExpression:
      return "Invalid expression";
    case EvalStatus::UndefinedResult:
      return "Undefined result";
    case EvalStatus::ImaginaryResult:
      return "Imaginary result";
    case EvalStatus::InfiniteResult:
      return "Infinite result";
    case EvalStatus::Overflow:
      return "Overflow";
    case EvalStatus::NoValue:
      return "";
    case EvalStatus::TooMuchWork:
      return "Too many terms";
  }
  return "Invalid expression";
}

int TreeSize(const ExprTree& tree, int slot, int node) {
  return TreeSize(tree.SlotNodes(slot), node);
}

EvalResult EvaluateNode(const ExprTree& tree, int slot, int node, EvalContext& context) {
  assert(node >= 1 && node <= NodesPerSlot);
  context.summationPasses = 0;
  context.work = 0;
  Evaluator evaluator(tree.SlotNodes(slot), context);
  const NodeResult result = evaluator.EvaluateAny(node);
  evaluator.Finish();
  return result.Public();
}
