// Curve sampling: the parts of the shared sampling that need no template.
#include "plot/sampling.h"

#include <algorithm>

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

EvalResult EvaluateSample(const ViewState& state, const ExprTree& tree, int slot,
                          SummationBudget& budget) {
  // A fresh context per sample: the summation counter and the work bound belong to one
  // evaluation, and nothing carries from one sample to the next.
  EvalContext context;
  context.x = state.CurX;
  context.t = state.CurT;
  context.ans = state.Ans;
  context.curEqKind = state.CurEqKind;
  context.passLimit = std::min(MaxSummationPasses, budget.passesLeft);
  const EvalResult result = EvaluateNode(tree, slot, 1, context);
  budget.passesLeft -= std::min(context.summationPasses, budget.passesLeft);
  return result;
}
