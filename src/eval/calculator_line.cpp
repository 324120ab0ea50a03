// SPDX-License-Identifier: GPL-3.0-or-later
// One calculator line; see calculator_line.h.
#include "eval/calculator_line.h"

#include "common/number_text.h"

CalculatorOutcome EvaluateCalculatorLine(const std::string& line, ExprTree& tree,
                                         EvalContext& context) {
  CalculatorOutcome outcome;
  outcome.ans = context.ans;
  outcome.parse =
      ParseExpressions(ParseSource::CalcText, context.curEqKind, tree, line, context.named);
  if (!outcome.parse.ok) return outcome;
  outcome.resultText = ResultText(EvaluateNode(tree, CalcSlot, 1, context));
  // The evaluation above reads the old ans from context.ans, and nothing here overwrites that
  // field, so the caller has to store outcome.ans there before a later line can use it.
  outcome.ans = LeadingNumber(outcome.resultText);
  return outcome;
}
