// The calculator line: typed lines in a row, each seeing the Ans the one before left.
#include "plot/calculator_line.h"

#include <gtest/gtest.h>

#include <string>

// Runs the rows in order through one tree and one context, feeding each outcome's ans into the
// next line, so moving or removing a row changes what later rows must expect.
TEST(CalculatorLine, LinesInARow) {
  const struct {
    const char* line;
    bool parsed;
    const char* written;
    const char* shown;  // after a syntax error: the message
    double ans;
  } steps[] = {
      // clang-format off
      {"2+3",        true,  "2+3",       " 5",                  5},
      {"ans*2",      true,  "ans*2",     " 10",                 10},
      {"2*",         false, "2*",        "Operator '*' doesn't have second operand", 10},
      {"ANS / 4",    true,  "ans/4",     " 2.5",                2.5},
      {"sqrt(-1)",   true,  "sqrt(-1)",  " Imaginary result",   0},
      {"ans+1",      true,  "ans+1",     " 1",                  1},
      {"2(3)",       true,  "2*(3)",     " 6",                  6},
      {"",           true,  "",          " Invalid expression", 0},
      {"7",          true,  "7",         " 7",                  7},
      {"   ",        true,  "   ",       " Invalid expression", 0},
      {"1/3",        true,  "1/3",       " 0.333333333333333",  0.333333333333333},
      {"log(0)",     true,  "log(0)",    " Infinite result",    0},
      {"10^400",     true,  "10^400",    " Overflow",           0},
      {"x",          true,  "x",         " 1.5",                1.5},
      // clang-format on
  };
  ExprTree tree;
  EvalContext context;
  context.x = 1.5;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.line);
    const CalculatorLineOutcome out = CalculateLine(tree, s.line, context);
    EXPECT_EQ(out.parsed, s.parsed);
    EXPECT_EQ(out.written, s.written);
    EXPECT_EQ(out.error.has_value(), !s.parsed);
    EXPECT_EQ(out.parsed ? out.shown : out.error.value_or(SyntaxReport{}).message, s.shown);
    EXPECT_DOUBLE_EQ(out.ans, s.ans);
    context.ans = out.ans;
  }
}
