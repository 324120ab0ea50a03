// SPDX-License-Identifier: GPL-3.0-or-later
// The table of values; see value_table.h.
#include "plot/value_table.h"

#include <cmath>

#include "common/number_text.h"
#include "eval/compiled_tree.h"
#include "plot/sampling.h"

TableRows CountTableRows(double from, double to, double step) {
  // NaN passes the first test, as NaN != 0 is true, and is stopped by isfinite together with
  // infinite steps.
  if (!(step != 0) || !std::isfinite(step)) return {0, "The step must not be 0."};
  const double steps = (to - from) / step;
  if (!std::isfinite(steps)) return {0, "The table would have too many rows."};
  // A step that reaches To within rounding reaches it.
  if (steps < -1e-9) return {0, "The step leads away from To: give it the other sign."};
  // Floor alone would lose the last row of 0 to 0.3 by 0.1, where the quotient is
  // 2.9999999999999996; the tolerance makes it 3 steps, hence 4 rows. Equal ends give one row.
  const double count = std::floor(steps + 1e-9) + 1;
  // The limit is compared in double, before the cast below, because converting a count too large
  // for long long is undefined.
  if (count > static_cast<double>(kMostTableRows))
    return {0, "The table would have " + NumberText(count) +
                   " rows; at most 100000 fit. Take a larger step or a shorter range."};
  return {static_cast<long long>(count), {}};
}

double TableStep(double from, double to) {
  const double wanted = std::abs(to - from) / 20;
  if (!(wanted > 0) || !std::isfinite(wanted)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  // The slack of 1e-12 keeps a rounding error in the power from pushing an exact fit up to the
  // next step. The trip through text drops stray last digits from the product.
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= wanted * (1 - 1e-12)) return LeadingNumber(NumberText(m * power));
  return 10 * power;
}

TableOutcome MakeValueTable(const ExprTree& tree, int kind, int eqCount, double ans, double from,
                            double to, double step, RunBudget* shared) {
  const TableRows rows = CountTableRows(from, to, step);
  if (!rows.message.empty()) return {std::nullopt, rows.message};
  const int curves = CurveCount(kind, eqCount);
  if (curves == 0) return {std::nullopt, "There is no curve: plot an equation first."};
  ValueTable table;
  table.headers.push_back(kind == 0 ? "x" : "t");
  // Each curve is compiled once here and evaluated in every row. The order must match the headers,
  // since cells are appended in this order without looking at the names.
  std::vector<CompiledTree> compiled;
  for (int curve = 1; curve <= curves; ++curve) {
    const int slot = CurveSlot(kind, curve);
    const std::string n = std::to_string(curve);
    if (kind == 1) {
      table.headers.push_back("x" + n);
      table.headers.push_back("y" + n);
    } else {
      table.headers.push_back((kind == 2 ? "r" : "y") + n);
    }
    // The two halves of a parametric pair sit in neighbouring slots, x first, as TracePointAt also
    // reads them.
    for (int part = 0; part < (kind == 1 ? 2 : 1); ++part) {
      compiled.emplace_back();
      CompileTree(tree, slot + part, 1, compiled.back());
    }
  }
  // One plot's work for the whole table, so sums in many rows cannot hold the window.
  RunBudget own;
  RunBudget& budget = shared ? *shared : own;
  table.rows.reserve(static_cast<std::size_t>(rows.count));
  for (long long i = 0; i < rows.count; ++i) {
    // Multiplying instead of adding the step row by row keeps rounding errors from piling up over
    // as many as 100000 rows.
    const double p = from + step * static_cast<double>(i);
    std::vector<std::string> row;
    row.reserve(compiled.size() + 1);
    row.push_back(NumberText(p));
    for (const CompiledTree& c : compiled) {
      // A fresh context for each cell, so nothing set for one evaluation reaches the next.
      EvalContext context;
      (kind == 0 ? context.x : context.t) = p;
      context.ans = ans;
      context.curEqKind = kind;
      bool spent = false;
      const EvalResult r = EvaluateWithinRun(c, context, budget, spent);
      // The loop does not stop when the work is spent: such a cell gets its result text, and each
      // row stays as wide as the headers.
      row.push_back(r.IsNumber() ? NumberText(r.value) : ResultText(r));
    }
    table.rows.push_back(std::move(row));
  }
  return {std::move(table), {}};
}

namespace {

// Inner quotes are doubled inside the outer pair, so a"b is written as "a""b". Cells without
// special characters pass unchanged.
std::string CsvCell(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Each line ends with a line break, the last one included, and an empty list of cells still gives
// a line.
std::string Joined(const std::vector<std::string>& cells, char separator, bool csv) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += separator;
    line += csv ? CsvCell(cells[i]) : cells[i];
  }
  return line + "\n";
}

}  // namespace

std::string TableCsv(const ValueTable& table) {
  std::string text = Joined(table.headers, ',', true);
  for (const std::vector<std::string>& row : table.rows) text += Joined(row, ',', true);
  return text;
}

std::string TabSeparated(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const std::vector<std::string>& row : rows) text += Joined(row, '\t', false);
  return text;
}
