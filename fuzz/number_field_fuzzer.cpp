// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the text of a number field or of the calculator line, through the parser and
// the evaluator, as a field's commit and the calculator's Go! take it.
//
// The first byte picks the box (even: a number field, odd: the calculator line) and the
// equation kind; the rest is the box's text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool calculator = data[0] & 1;
  const int kind = (data[0] >> 1) % 3;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  static ExprTree* tree = new ExprTree;
  *tree = ExprTree();
  const ParseSource source = calculator ? ParseSource::CalcText : ParseSource::NumberField;
  const ParseResult result = ParseExpressions(source, kind, *tree, text);
  CheckParseOutcome(result, source, 0);
  if (!result.ok) return 0;

  long long workLeft = kFuzzWorkPerInput;
  for (const double ans : kAnsValues) {
    EvalContext context;
    context.ans = ans;
    context.curEqKind = kind;
    if (!EvaluateWithin(*tree, CalcSlot, context, workLeft)) return 0;
  }
  return 0;
}
