// SPDX-License-Identifier: GPL-3.0-or-later
// The table of values of the plotted curves: x (t for parametric and polar curves) from From
// to To by Step, then one column per curve, each cell the 15-digit text of its value or the
// evaluator's result text where it has none ("Infinite result"). A parametric pair has two
// columns, x(t) and y(t).
//
// The table panel shows it and copies a selection of it as tab-separated text; "Save..." and
// `plotwise --table` write it as CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parse/expr_tree.h"
#include "plot/sampling.h"

inline constexpr long long kMostTableRows = 100'000;

struct ValueTable {
  std::vector<std::string> headers;            // "x", "y1", "y2"; "t", "x1", "y1"; "t", "r1"
  std::vector<std::vector<std::string>> rows;  // each: the parameter, then one cell a column
};

struct TableOutcome {
  std::optional<ValueTable> table;
  std::string message;  // when there is none
};

// The number of rows from `from` to `to` by `step` (both ends included when the steps reach
// them), or the message why there is no table: a step of 0 or one leading away from To, or more
// than kMostTableRows rows.
struct TableRows {
  long long count = 0;
  std::string message;
};
TableRows CountTableRows(double from, double to, double step);

// The step the panel starts with for a range: 1, 2 or 5 times a power of ten, the smallest
// that gives at most 20 steps (1 for -9..9).
double TableStep(double from, double to);

// The table of the `eqCount` equations of kind `kind` in `tree`, with `ans` for ans. The work
// comes from `budget` when given (what the plot that asked for it has left), else from one
// plot's work of its own.
TableOutcome MakeValueTable(const ExprTree& tree, int kind, int eqCount, double ans, double from,
                            double to, double step, RunBudget* budget = nullptr);

// The table as CSV: the headers, then the rows; a cell with a comma, a quote or a line break
// stands between double quotes (sum(1,5,n) does not occur in cells, but a header may grow one).
std::string TableCsv(const ValueTable& table);

// Rows of cells as tab-separated text, one line each: what the panel copies.
std::string TabSeparated(const std::vector<std::vector<std::string>>& rows);
