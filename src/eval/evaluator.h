// The evaluator: the value of one expression tree of the node table at the current x, t and n.
//
// A result is a number or one of the fixed error texts; it never fails towards its caller.
// Results travel between nodes as a value with its status, not as text: every number value is
// already rounded to 15 significant digits, exactly as if it had been written with NumberText
// and read back, so ResultText gives the text the user sees without a second rounding. The
// per-sample path formats no text and allocates nothing.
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
  TooMuchWork,        // "Too many terms": the summations of one evaluation ran out of passes
                      // or of work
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

// The passes that all summations of one evaluation may make together. Far above any sensible
// sum, it bounds the work of summations that would otherwise run for hours or never end (nested
// summations share one counter, so an inner one can keep pulling the outer counter back).
inline constexpr long long MaxSummationPasses = 1'000'000;

// The work one evaluation may do, in node evaluations: every pass of a summation costs the
// nodes of its summand. The passes alone do not bound the time: a pass over a summand of 97
// nodes takes a hundred times as long as a pass over "n". Number leaves cost nothing per pass,
// since they are read once, when the tree is compiled. Within the pass bound no summand of a
// slot reaches this, so on its own it changes no result; a plot hands each evaluation what is
// left of its run's work instead (plot/sampling.h), and there it ends a summation early.
inline constexpr long long MaxEvaluationWork = 120'000'000;

// What one evaluation reads from its caller and what it leaves behind.
struct EvalContext {
  // Read: filled by the caller from the window's CurX, CurT, Ans and CurEqKind.
  std::optional<double> x;  // empty while x never had a value
  std::optional<double> t;
  double ans = 0;
  int curEqKind = 0;  // 0 explicit, 1 parametric, 2 polar
  // The summation passes this evaluation may make; a caller that evaluates many times in a row
  // (a plot) hands each call what is left of a budget of its own.
  long long passLimit = MaxSummationPasses;
  // The work this evaluation may do, counted as `work`; a caller with a budget of its own
  // (a plot) hands each call what is left of it.
  long long workLimit = MaxEvaluationWork;

  // Written by the evaluation.
  double counter = 0;        // the summation counter n, shared by nested summations
  bool inSummation = false;  // a summation is open: n has a value
  EvalResult evalText;  // the last child result obtained (a leaf or a pass-less sum: unchanged)
  long long summationPasses = 0;  // passes made by the current top-level call, bounded
  long long work = 0;             // summation work of the call, bounded by workLimit
};

// Evaluates node `node` (normally 1, the root) of slot `slot` (1..41). Each call is a top-level
// call: it starts the summation pass count and the work afresh.
EvalResult EvaluateNode(const ExprTree& tree, int slot, int node, EvalContext& context);

// The same for a tree compiled beforehand (eval/compiled_tree.h), for callers that evaluate one
// tree many times while the node table stays as it is.
struct CompiledTree;
EvalResult EvaluateCompiled(const CompiledTree& tree, EvalContext& context);

// The nodes of the tree below and including `node` of `slot`, as the evaluator walks them.
int TreeSize(const ExprTree& tree, int slot, int node);

// v! as 1 x 2 x ... x v in double precision; -1 for a negative or non-whole v; infinite from
// 171 up.
double Factorial(double v);
