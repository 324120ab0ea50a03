// SPDX-License-Identifier: GPL-3.0-or-later
// One line of the calculator, from its text to what the calculator shows: the parse of the line
// into CalcSlot, its evaluation with the last result as ans, the result text and the new ans.
//
// The calculator panel of the window and `plotwise --eval` both go this one way, so the two
// cannot differ. The panel writes `parse.boxText` into its box when `parse.rewritten`, reports
// `parse.error` in its own panel, and otherwise shows " " + resultText and takes the new ans.
#pragma once

#include <string>

#include "eval/evaluator.h"
#include "parse/expr_tree.h"
#include "parse/parser.h"

struct CalculatorOutcome {
  // What the parse decided: the rewritten line ("2(3)" gives "2*(3)") or the first syntax
  // error, whose positions count in the line as given.
  ParseResult parse;
  std::string resultText;  // after success: the number or error text ("5", "Imaginary result")
  double ans = 0;  // the new ans: the result's value, 0 for an error text; after a syntax error
                   // the ans the line was given, unchanged

  bool ok() const { return parse.ok; }
};

// Parses `line` (UTF-8, as typed) into CalcSlot of `tree` and evaluates it. `context` supplies
// ans, x, t and the equation kind as the window holds them, and receives what the evaluation
// leaves behind.
CalculatorOutcome EvaluateCalculatorLine(const std::string& line, ExprTree& tree,
                                         EvalContext& context);
