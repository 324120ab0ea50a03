// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the text of the equation box, of each kind, through the parser and the
// evaluator.
//
// The first byte picks the equation kind; the rest is the box's text. Every tree a successful
// parse leaves is evaluated at a few x and t values, from the plain to the extreme, and with
// each value of ans. An empty table of declared names changes nothing of the parse; with the
// names a, b and ab declared the text parses to a fixed point too, and its trees evaluate with
// their values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int kind = data[0] % 3;
  // One table for the whole run of the process would do as well, but a fresh one keeps each
  // input independent of the ones before it, as a replay needs.
  static ExprTree* tree = new ExprTree;
  *tree = ExprTree();
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const ParseResult result = ParseExpressions(ParseSource::EqText, kind, *tree, text);
  CheckParseOutcome(result, ParseSource::EqText, kind == 1 ? 40 : 20);
  {
    const NamedVariables none;
    ExprTree other;
    const ParseResult same = ParseExpressions(ParseSource::EqText, kind, other, text, &none);
    FUZZ_CHECK(same.ok == result.ok && same.eqCount == result.eqCount &&
               same.rewritten == result.rewritten && same.boxText == result.boxText);
    FUZZ_CHECK(same.error.has_value() == result.error.has_value());
    if (same.error) {
      FUZZ_CHECK(same.error->message == result.error->message &&
                 same.error->start == result.error->start &&
                 same.error->length == result.error->length);
    }
  }
  {
    NamedVariables named;
    named.Add("a", 2);
    named.Add("b", -0.5);
    named.Add("ab", 1e300);
    ExprTree withNames;
    const ParseResult declared =
        ParseExpressions(ParseSource::EqText, kind, withNames, text, &named);
    CheckParseOutcome(declared, ParseSource::EqText, kind == 1 ? 40 : 20);
    if (declared.ok && declared.rewritten) {
      ExprTree again;
      const ParseResult second =
          ParseExpressions(ParseSource::EqText, kind, again, declared.boxText, &named);
      FUZZ_CHECK(second.ok && second.eqCount == declared.eqCount);
      FUZZ_CHECK(!second.rewritten || second.boxText == declared.boxText);
    }
    long long namedWork = kFuzzWorkPerInput / 4;
    for (int slot = 1; declared.ok && slot <= declared.eqCount; ++slot) {
      EvalContext context;
      context.x = 1.5;
      context.t = 1.5;
      context.curEqKind = kind;
      context.named = &named;
      if (!EvaluateWithin(withNames, slot, context, namedWork)) break;
    }
  }
  if (!result.ok) return 0;
  // The rewritten text is the explicit form: parsed again, it stays as it is.
  if (result.rewritten) {
    ExprTree again;
    const ParseResult second = ParseExpressions(ParseSource::EqText, kind, again, result.boxText);
    FUZZ_CHECK(second.ok && second.eqCount == result.eqCount);
    FUZZ_CHECK(!second.rewritten || second.boxText == result.boxText);
  }

  constexpr double kPoints[] = {0.0, -1.5, 3.14159265358979, 1e15, -1e300, 1e-320};
  long long workLeft = kFuzzWorkPerInput;
  for (int slot = 1; slot <= result.eqCount; ++slot) {
    for (const double point : kPoints) {
      for (const double ans : kAnsValues) {
        EvalContext context;
        context.x = point;
        context.t = point;
        context.ans = ans;
        context.curEqKind = kind;
        if (!EvaluateWithin(*tree, slot, context, workLeft)) return 0;
      }
    }
  }
  return 0;
}
