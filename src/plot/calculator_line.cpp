// The calculator line's road; see calculator_line.h.
#include "plot/calculator_line.h"

#include "common/number_text.h"

// Parses the line into CalcSlot and evaluates it from node 1; the new Ans is only returned in the
// outcome, as nothing here assigns context.ans.
CalculatorLineOutcome CalculateLine(ExprTree& tree, std::string_view line, EvalContext& context) {
  CalculatorLineOutcome outcome;
  const ParseResult parse =
      ParseExpressions(ParseSource::CalcText, context.curEqKind, tree, std::string(line));
  outcome.written = parse.rewritten ? parse.boxText : std::string(line);
  outcome.error = parse.error;
  outcome.parsed = parse.ok;
  if (!outcome.parsed) {
    outcome.ans = context.ans;
    return outcome;
  }
  outcome.result = ResultText(EvaluateNode(tree, CalcSlot, 1, context));
  outcome.shown = " " + outcome.result;
  // Ans is read back from the text, not the evaluated value, so it carries no more digits than the
  // result shows.
  outcome.ans = LeadingNumber(outcome.result);
  return outcome;
}
