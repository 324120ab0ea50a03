// The evaluator: the value of one expression tree of the node table at the current x, t and n.
//
// A result is a number or one of the fixed error texts; it never fails towards its caller.
// Results travel between nodes as a value with its status, not as text: every number value is
// already rounded to 15 significant digits, exactly as if it had been written with NumberText
// and read back, so ResultText gives the text the user sees without a second rounding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "parse/expr_tree.h"

enum class EvalStatus : std::uint8_t {
  Number,             // value holds the result
  InvalidExpression,  // "Invalid expression"
  UndefinedResult,    // "Undefined result"
  ImaginaryResult,    // "Imaginary result"
  InfiniteResult,     // "Infinite result"
  Overflow,           // "Overflow"
  NoValue,            // x or t read before they ever had a value: the empty text
  TooMuchWork,        // a summation that would run for far too long
};

// How a number result is written: with NumberText, with SignedNumberText (the leading blank of
// the special values of asin and acos), or with SignedNumberText less its blank (number leaves:
// "0.5" typed alone gives ".5").
enum class NumberForm : std::uint8_t { Plain, Signed, Bare };

struct EvalResult {
  EvalStatus status = EvalStatus::NoValue;
  double value = 0;  // meaningful for EvalStatus::Number only
  NumberForm form = NumberForm::Plain;

  bool IsNumber() const { return status == EvalStatus::Number; }
};

// The text of a result: what IsNumberText and LeadingNumber would read back.
std::string ResultText(const EvalResult& result);

// What one evaluation reads from its caller and what it leaves behind.
struct EvalContext {
  // Read: filled by the caller from the window's CurX, CurT, Ans and CurEqKind.
  std::optional<double> x;  // empty while x never had a value
  std::optional<double> t;
  double ans = 0;
  int curEqKind = 0;  // 0 explicit, 1 parametric, 2 polar

  // Written by the evaluation.
  double counter = 0;         // the summation counter n, shared by nested summations
  bool inSummation = false;   // a summation is open: n has a value
  EvalResult evalText;        // the last child result obtained
  long long summationPasses = 0;  // work done so far by this call, bounded
};

// Evaluates node `node` (normally 1, the root) of slot `slot` (1..41).
EvalResult EvaluateNode(const ExprTree& tree, int slot, int node, EvalContext& context);

// v! as 1 x 2 x ... x v in double precision; -1 for a negative or non-whole v.
double Factorial(double v);
