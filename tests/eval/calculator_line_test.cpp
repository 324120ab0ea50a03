// SPDX-License-Identifier: GPL-3.0-or-later
// One calculator line from text to what the calculator shows: the result text, the ans carried
// from line to line, the rewritten line, and a syntax error that evaluates nothing.
#include "eval/calculator_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineCase {
  const char* line;
  bool ok;
  const char* result;     // the result text, or the syntax message
  double ans;             // ans after the line
  const char* rewritten;  // the line as written back (after success)
  int errorStart = 0, errorLength = 0;
};

// The lines run in order on one node table and one ans, as in the calculator panel.
TEST(CalculatorLineTest, RunsAChainOfLines) {
  const LineCase cases[] = {
      {"2+3", true, "5", 5, "2+3"},
      {"ans*2", true, "10", 10, "ans*2"},
      {"2 (3)", true, "6", 6, "2*(3)"},  // blanks go, the implied product is written out
      {"sqrt(-1)", true, "Imaginary result", 0, "sqrt(-1)"},
      {"ans+1", true, "1", 1, "ans+1"},
      {"2*", false, "Operator '*' doesn't have second operand", 1, "", 1, 1},
      {"ans", true, "1", 1, "ans"},     // the syntax error kept ans
      {"0.5", true, ".5", 0.5, "0.5"},  // a number alone keeps the sign place's form
      {"1/0", true, "Infinite result", 0, "1/0"},
      {"  T + 1", false, "Parameter 't' not allowed in explicit equations", 0, "", 2, 1},
      {"x", true, "", 0, "x"},                  // x never had a value
      {"", true, "Invalid expression", 0, ""},  // an empty line has no tree
      {"pi", true, "3.14159265358979", 3.14159265358979, "pi"},
      {"1 + sim(2)", false, "Invalid function", 3.14159265358979, "", 4, 3},
  };
  ExprTree tree;
  EvalContext context;
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const CalculatorOutcome outcome = EvaluateCalculatorLine(c.line, tree, context);
    ASSERT_EQ(outcome.ok(), c.ok);
    if (c.ok) {
      EXPECT_EQ(outcome.resultText, c.result);
      // An empty line leaves the box as it was; every other accepted line is written back.
      EXPECT_EQ(outcome.parse.rewritten ? outcome.parse.boxText : c.line, c.rewritten);
    } else {
      EXPECT_FALSE(outcome.parse.rewritten);
      ASSERT_TRUE(outcome.parse.error);
      EXPECT_EQ(outcome.parse.error->message, c.result);
      EXPECT_EQ(outcome.parse.error->start, c.errorStart);
      EXPECT_EQ(outcome.parse.error->length, c.errorLength);
    }
    EXPECT_DOUBLE_EQ(outcome.ans, c.ans);
    context.ans = outcome.ans;
  }
}

}  // namespace
