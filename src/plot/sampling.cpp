// SPDX-License-Identifier: GPL-3.0-or-later
// Curve sampling: the parts of the shared sampling that need no template.
#include "plot/sampling.h"

#include <algorithm>

#include "eval/compiled_tree.h"

int CurveCount(int eqKind, int eqCount) {
  switch (eqKind) {
    case 0:
    case 2:
      return std::clamp(eqCount, 0, kMaxCurves);
    case 1:
      return std::clamp(eqCount / 2, 0, kMaxCurves);
    default:
      return 0;
  }
}

RunBudget FittingBudget() {
  RunBudget budget;
  budget.workLeft = kMaxWorkPerRun / 2;
  return budget;
}

RunBudget DrawingBudgetAfter(const RunBudget& fitting) {
  RunBudget budget;
  budget.workLeft = kMaxWorkPerRun / 2 + std::max(fitting.workLeft, 0LL);
  budget.exhausted = fitting.exhausted;  // a fit to curves cut short is worth the same note
  return budget;
}

EvalResult EvaluateWithinRun(const CompiledTree& compiled, EvalContext& context, RunBudget& budget,
                             bool& spent) {
  if (spent || budget.workLeft <= 0) {
    spent = true;
    budget.exhausted = true;
    return EvalResult{EvalStatus::TooMuchWork};
  }
  budget.workLeft -= compiled.size + kSampleWork;
  context.passLimit = std::min(MaxSummationPasses, budget.passesLeft);
  context.workLimit = std::clamp(budget.workLeft, 0LL, MaxEvaluationWork);
  const EvalResult result = EvaluateCompiled(compiled, context);
  budget.passesLeft -= std::min(context.summationPasses, budget.passesLeft);
  budget.workLeft -= context.work;
  if (context.work > context.workLimit) {
    spent = true;
    budget.exhausted = true;
  }
  // A summation refused at once for its work: one that one evaluation could have done found
  // the run's work too short for it, the same as spending it to the end; one beyond any
  // evaluation's bound is "Too many terms" at this sample alone, and the curves go on. Either
  // way the plot is not all it was asked to be, and its note says why. (One refused for the
  // run's passes alone is "Too many terms" without a note, as the pass bound always gave.)
  if (context.refusedWork > 0) budget.exhausted = true;
  if (context.refusedWork > 0 && context.refusedWork <= MaxEvaluationWork) {
    spent = true;
    budget.workLeft = 0;
  }
  return result;
}

EvalResult EvaluateSample(const ViewState& state, const ExprTree& tree, int slot,
                          RunBudget& budget) {
  // A fresh context per sample: the summation counter and the work bound belong to one
  // evaluation, and nothing carries from one sample to the next.
  EvalContext context;
  context.x = state.CurX;
  context.t = state.CurT;
  context.ans = state.Ans;
  context.curEqKind = state.CurEqKind;
  context.named = &state.Named;
  CompiledTree compiled;
  CompileTree(tree, slot, 1, compiled, &state.Named);
  bool spent = false;
  return EvaluateWithinRun(compiled, context, budget, spent);
}
