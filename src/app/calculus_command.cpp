// SPDX-License-Identifier: GPL-3.0-or-later
// The calculus of the command line; see calculus_command.h.
#include "app/calculus_command.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/find_command.h"
#include "common/number_text.h"
#include "eval/calculator_line.h"
#include "parse/parser.h"
#include "parse/syntax_error_text.h"
#include "plot/area.h"
#include "plot/derivative.h"
#include "plot/sampling.h"
#include "plot/value_table.h"

namespace {

// Every failing path of the three commands returns this after writing to standard error. Standard
// output is written only as the last step, once a result exists, so a script never gets half an
// answer from a failed run.
constexpr int kFailure = 1;

void PrintError(const std::string& text) {
  std::fputs(("plotwise: " + text + "\n").c_str(), stderr);
}

// The start and length in the report are positions in the parsed string, so `text` must be that
// same string or the mark lands under the wrong characters.
void PrintSyntaxError(const SyntaxReport& e, const std::string& text) {
  std::fputs((e.message + "\n" + MarkSyntaxError(text, e.start, e.length)).c_str(), stderr);
}

// The value of an option, taken as a number field takes its text.
std::optional<double> ValueOf(const char* option, const QString& text) {
  // A fresh tree and context for each value, so ans is not carried from one option's value to the
  // next.
  ExprTree tree;
  EvalContext context;
  const std::string line = text.toStdString();
  const CalculatorOutcome outcome = EvaluateCalculatorLine(line, tree, context);
  if (outcome.parse.error) {
    PrintSyntaxError(*outcome.parse.error, line);
    return std::nullopt;
  }
  // A line that parses can still end in an error text such as "Infinite result", so the result is
  // tested before it is read as a number.
  if (!IsNumberText(outcome.resultText)) {
    PrintError(std::string(option) + ": '" + line + "' has no value (" +
               NoValueReason(outcome.resultText) + ")");
    return std::nullopt;
  }
  return LeadingNumber(outcome.resultText);
}

// The equations parsed as the equation box parses them; nothing after a syntax error, which
// has been printed.
std::optional<int> Parse(const CalculusRequest& request, ExprTree& tree) {
  const std::string text = request.equations.join(QLatin1Char('\n')).toStdString();
  const ParseResult parsed = ParseExpressions(ParseSource::EqText, request.kind, tree, text);
  if (parsed.error) {
    // Once the parser has rewritten the input, the error is marked in boxText rather than in the
    // joined arguments.
    PrintSyntaxError(*parsed.error, parsed.rewritten ? parsed.boxText : text);
    return std::nullopt;
  }
  // Curves, not equations: a parametric pair counts as one.
  return CurveCount(request.kind, parsed.eqCount);
}

}  // namespace

int RunDerive(const CalculusRequest& request) {
  ExprTree tree;
  // This parse only reports syntax errors and counts curves; DeriveEquations takes the text again,
  // not this tree.
  const std::optional<int> curves = Parse(request, tree);
  if (!curves) return kFailure;
  if (*curves == 0) {
    PrintError("--derive has no equation to differentiate.");
    return kFailure;
  }
  const DerivativeOutcome d =
      DeriveEquations(request.equations.join(QLatin1Char('\n')).toStdString(), request.kind);
  if (!d.text) {
    std::fputs((d.message + "\n").c_str(), stderr);
    return kFailure;
  }
  std::fputs((*d.text + "\n").c_str(), stdout);
  return 0;
}

int RunArea(const CalculusRequest& request) {
  // Null means the option was not given; an empty text that is not null goes on to ValueOf.
  if (request.from.isNull() || request.to.isNull()) {
    PrintError("--area needs --from A and --to B.");
    return kFailure;
  }
  const std::optional<double> from = ValueOf("--from", request.from);
  if (!from) return kFailure;
  const std::optional<double> to = ValueOf("--to", request.to);
  if (!to) return kFailure;
  ExprTree tree;
  const std::optional<int> curves = Parse(request, tree);
  if (!curves) return kFailure;
  if (*curves != 1) {
    PrintError("--area takes one equation (a parametric pair is one).");
    return kFailure;
  }
  // The bounds are passed in the order given, not sorted as --range sorts its pairs.
  const AreaOutcome area = ComputeArea(tree, request.kind, 1, *from, *to, 0);
  if (!area.value) {
    std::fputs((area.message + "\n").c_str(), stderr);
    return kFailure;
  }
  std::fputs((NumberText(*area.value) + "\n").c_str(), stdout);
  return 0;
}

int RunTable(const CalculusRequest& request) {
  // Split at the commas outside parentheses: sum(1,3,n) is one value.
  QStringList values{QString()};
  // With "0,sum(1,3,n),1" the depth is 1 at the inner commas, so they stay in the text and three
  // values result.
  int depth = 0;
  for (const QChar c : request.table) {
    if (c == QLatin1Char('(')) ++depth;
    if (c == QLatin1Char(')')) --depth;
    // An unmatched ")" takes the depth below 0, and commas still split there.
    if (c == QLatin1Char(',') && depth <= 0)
      values << QString();
    else
      values.last() += c;
  }
  if (values.size() != 3) {
    PrintError("--table needs three values: FROM,TO,STEP");
    return kFailure;
  }
  double v[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<double> value = ValueOf("--table", values[i]);
    if (!value) return kFailure;
    v[i] = *value;
  }
  ExprTree tree;
  const std::string text = request.equations.join(QLatin1Char('\n')).toStdString();
  // Parsed here rather than through Parse because MakeValueTable takes the raw equation count, not
  // the number of curves.
  const ParseResult parsed = ParseExpressions(ParseSource::EqText, request.kind, tree, text);
  if (parsed.error) {
    PrintSyntaxError(*parsed.error, parsed.rewritten ? parsed.boxText : text);
    return kFailure;
  }
  const TableOutcome table =
      MakeValueTable(tree, request.kind, parsed.eqCount, 0, v[0], v[1], v[2]);
  if (!table.table) {
    std::fputs((table.message + "\n").c_str(), stderr);
    return kFailure;
  }
  const std::string csv = TableCsv(*table.table);
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  return 0;
}
