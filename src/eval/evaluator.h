// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "eval/eval_result.h"
#include "eval/tree_size.h"
#include "parse/expr_tree.h"
#include "parse/named_variables.h"

// The passes that all summations of one evaluation may make together. Far above any sensible
// sum, it bounds the work of summations that would otherwise run for hours or never end (nested
// summations share one counter, so an inner one can keep pulling the outer counter back).
inline constexpr long long MaxSummationPasses = 1'000'000;

// The work one evaluation may do, in node evaluations: every pass of a summation costs the
// work of its summand (a node one unit, a function what a call of it takes, a factorial also
// its products as it makes them: eval/function_cost.h). The passes alone do not bound the
// time: a pass over a summand of 97 nodes takes a hundred times as long as a pass over "n",
// and one over sixteen quotients of fac(170) a thousand times. Number leaves cost nothing per
// pass, since they are read once, when the tree is compiled. Within the pass bound no summand
// of operators and leaves reaches this; a plot hands each evaluation what is left of its run's
// work instead (plot/sampling.h), and there it ends a summation early. A unit takes up to about
// 8.5 ns on one core of the machines the figures in bench/README.md come from (the plainest
// nodes; a factorial's products, a square root and the block road cost less), so the bound
// lets every evaluation of up to about a second end: one action may run a plot's run and one
// evaluation of its own (a trace step, a calculator line), and the two stay within three.
inline constexpr long long MaxEvaluationWork = 120'000'000;

// What one evaluation reads from its caller and what it leaves behind.
struct EvalContext {
  // Read: filled by the caller from the window's CurX, CurT, Ans and CurEqKind.
  std::optional<double> x;  // empty while x never had a value
  std::optional<double> t;
  double ans = 0;
  int curEqKind = 0;  // 0 explicit, 1 parametric, 2 polar
  // The declared names and their values (parse/named_variables.h); none when empty. A tree
  // compiled with these names reads a name's value from its slot; a slot without a value is
  // "Invalid expression". Constant through one evaluation, like ans.
  const NamedVariables* named = nullptr;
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
  long long work = 0;             // summation and factorial work of the call, bounded by workLimit
  // The work a summation would have taken that was refused before its first pass, since it
  // was more than workLimit: 0 when none was (one refused for its passes alone included).
  long long refusedWork = 0;
};

// Evaluates node `node` (normally 1, the root) of slot `slot` (1..41). Each call is a top-level
// call: it starts the summation pass count and the work afresh. The tree is compiled with the
// names of `context.named`.
EvalResult EvaluateNode(const ExprTree& tree, int slot, int node, EvalContext& context);

// The same for a tree compiled beforehand (eval/compiled_tree.h), for callers that evaluate one
// tree many times while the node table stays as it is.
struct CompiledTree;
EvalResult EvaluateCompiled(const CompiledTree& tree, EvalContext& context);
