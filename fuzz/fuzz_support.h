// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: the checks every parse and every evaluation result must pass,
// a bound of work per input, and a canvas that keeps nothing.
//
// A failed check calls std::abort, which libFuzzer reports as a crash with the input saved.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "common/round15.h"
#include "eval/evaluator.h"
#include "parse/parser.h"
#include "plot/canvas.h"

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

// The parse's own promises: an error exactly when it failed, with a message and a selection;
// no more equations than the box may hold; a number field never written back.
inline void CheckParseOutcome(const ParseResult& result, ParseSource source, int maxCount) {
  FUZZ_CHECK(result.ok != result.error.has_value());
  if (result.error) {
    FUZZ_CHECK(!result.error->message.empty());
    FUZZ_CHECK(result.error->start >= 0 && result.error->length >= 0);
  }
  FUZZ_CHECK(result.eqCount >= 0 && result.eqCount <= maxCount);
  if (source == ParseSource::NumberField) FUZZ_CHECK(!result.rewritten);
}

// A number result is finite, rounded to 15 digits, never -0, and its text reads back to it.
inline void CheckResult(const EvalResult& result) {
  const std::string text = ResultText(result);
  if (!result.IsNumber()) {
    FUZZ_CHECK(!IsNumberText(text));
    FUZZ_CHECK(LeadingNumber(text) == 0);
    return;
  }
  FUZZ_CHECK(std::isfinite(result.value));
  FUZZ_CHECK(!(result.value == 0 && std::signbit(result.value)));
  FUZZ_CHECK(RoundTo15Digits(result.value) == result.value);
  FUZZ_CHECK(IsNumberText(text));
  FUZZ_CHECK(LeadingNumber(text) == result.value);
}

// The work one input may do, in the evaluator's units (node evaluations). The program allows
// 150 times as much per command, a second or two of a release build; the sanitized,
// instrumented build is some fifteen times slower, so the same bound would look like a hang.
// This one lets an ordinary input finish within a fraction of a second here, and the 2-second
// hang limit catches any input whose time per unit of work is far above the ordinary one (work
// that goes uncounted, such as a long text read again on every pass).
inline constexpr long long kFuzzWorkPerInput = 1'000'000;

// Evaluates node 1 of `slot`, spending the work it counts (and its tree's work) from
// `workLeft`; once that is spent, evaluates nothing more and returns false.
inline bool EvaluateWithin(const ExprTree& tree, int slot, EvalContext& context,
                           long long& workLeft) {
  if (workLeft <= 0) return false;
  context.workLimit = std::min(workLeft, MaxEvaluationWork);
  CheckResult(EvaluateNode(tree, slot, 1, context));
  workLeft -= context.work + TreeWork(tree, slot, 1);
  return true;
}

// The values of ans every expression target tries: zero, negative zero, huge and tiny.
inline constexpr double kAnsValues[] = {0.0, -0.0, 1.79769313486231e308, -1e300, 5e-324, 1e-300};

// A canvas that draws nothing and checks that every coordinate it gets is a number in range.
class NullCanvas : public Canvas {
 public:
  void Line(float x1, float y1, float x2, float y2, Rgb) override {
    Check(x1), Check(y1), Check(x2), Check(y2);
  }
  void FillBox(float x1, float y1, float x2, float y2, Rgb) override {
    Check(x1), Check(y1), Check(x2), Check(y2);
  }
  Rgb BackgroundColour() const override { return {212, 208, 200}; }
  int Width() const override { return 790; }
  int Height() const override { return 600; }

 private:
  static void Check(float v) {
    FUZZ_CHECK(std::isfinite(v) && std::fabs(v) <= kCanvasCoordinateLimit);
  }
};
