// The calculator line, from typed text to the result the calculator shows: the line is parsed
// as the calculator's source into CalcSlot, evaluated, and its result text and the new value
// of Ans handed back. The calculator panel and the command line's evaluation both go this one
// road, so they give the same texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "eval/evaluator.h"
#include "parse/expr_tree.h"
#include "parse/parser.h"

struct CalculatorLineOutcome {
  bool parsed = false;  // false: a syntax error; nothing was evaluated, Ans is unchanged
  // After a syntax error: the message and the offending characters, counted in `written`.
  std::optional<SyntaxReport> error;
  // The text the calculator box holds afterwards: the rewritten expression ("2(3)" becomes
  // "2*(3)"), or after a syntax error what the parser had written back so far (the line as
  // typed when nothing was).
  std::string written;
  std::string result;  // the evaluation's result text: a number text or an error text
  std::string shown;   // what the result box shows: " " + result
  double ans = 0;      // the new Ans: the result's leading number, 0 for an error text
};

// Parses `line` into CalcSlot of `tree` and evaluates it with `context` (x, t, Ans and the
// equation kind as the window holds them). An empty line passes the parser without a tree and
// gives "Invalid expression".
CalculatorLineOutcome CalculateLine(ExprTree& tree, std::string_view line, EvalContext& context);
