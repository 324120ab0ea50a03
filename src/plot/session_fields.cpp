// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields of an opened session; see session_fields.h.
#include "plot/session_fields.h"

#include "eval/eval_result.h"
#include "eval/evaluator.h"
#include "parse/parser.h"
#include "plot/number_field.h"

// A written number goes straight to the commit decision; an expression is parsed and evaluated
// first, and its result text then takes the same decision.
std::string LoadedFieldText(int field, const std::string& text, double ans, int kind) {
  std::string result;
  if (IsWrittenNumberText(text)) {
    result = text;
  } else {
    ExprTree tree;
    if (!ParseExpressions(ParseSource::NumberField, kind, tree, text).ok) return text;
    EvalContext context;
    context.ans = ans;
    context.curEqKind = kind;
    context.workLimit = kLoadedFieldWork;
    result = ResultText(EvaluateNode(tree, CalcSlot, 1, context));
    // Work at the limit counts as cut short, so the number just computed is dropped and the text
    // returned unevaluated.
    if (context.work >= context.workLimit) return text;
  }
  const NumberFieldCommit commit = DecideNumberFieldCommit(field, result);
  return commit.keepFocus ? std::string() : commit.text;
}
