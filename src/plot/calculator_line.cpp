// The calculator line's road; see calculator_line.h.
#include "plot/calculator_line.h"

#include "common/number_text.h"
#include "parse/parser.h"

CalculatorLineOutcome CalculateLine(ExprTree& tree, std::string_view line, EvalContext& context) {
  CalculatorLineOutcome outcome;
  const ParseResult parse =
      ParseExpressions(ParseSource::CalcText, context.curEqKind, tree, std::string(line));
  outcome.written = parse.rewritten ? parse.boxText : std::string(line);
  if (parse.error) {
    outcome.message = parse.error->message;
    outcome.errorStart = parse.error->start;
    outcome.errorLength = parse.error->length;
  }
  outcome.parsed = parse.ok;
  if (!outcome.parsed) {
    outcome.ans = context.ans;
    return outcome;
  }
  outcome.result = ResultText(EvaluateNode(tree, CalcSlot, 1, context));
  outcome.shown = " " + outcome.result;
  outcome.ans = LeadingNumber(outcome.result);
  return outcome;
}
