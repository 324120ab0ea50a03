// The calculator line's road; see calculator_line.h.
#include "plot/calculator_line.h"

#include "common/number_text.h"
#include "parse/parser.h"

namespace {

// The calculator box as the parser sees it, kept in memory: the caller shows the outcome.
class LineHost : public ParseHost {
 public:
  explicit LineHost(CalculatorLineOutcome& outcome) : outcome_(outcome) {}

  std::string SourceText() override { return outcome_.written; }
  void WriteBack(const std::string& text) override { outcome_.written = text; }
  void ShowSyntaxError(const std::string& message, int start, int length) override {
    outcome_.message = message;
    outcome_.errorStart = start;
    outcome_.errorLength = length;
  }

 private:
  CalculatorLineOutcome& outcome_;
};

}  // namespace

CalculatorLineOutcome CalculateLine(ExprTree& tree, std::string_view line, EvalContext& context) {
  CalculatorLineOutcome outcome;
  outcome.written = std::string(line);
  tree.Node(CalcSlot, 1).Token = std::string(line);
  LineHost host(outcome);
  outcome.parsed = ParseExpressions(ParseSource::CalcText, context.curEqKind, tree, host).ok;
  if (!outcome.parsed) {
    outcome.ans = context.ans;
    return outcome;
  }
  outcome.result = ResultText(EvaluateNode(tree, CalcSlot, 1, context));
  outcome.shown = " " + outcome.result;
  outcome.ans = LeadingNumber(outcome.result);
  return outcome;
}
