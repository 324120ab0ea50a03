// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's search for a point on a curve; see find_command.h.
#include "app/find_command.h"

#include <cstdio>
#include <string>

#include "common/number_text.h"
#include "eval/calculator_line.h"
#include "parse/parser.h"
#include "parse/syntax_error_text.h"
#include "plot/curve_features.h"
#include "plot/sampling.h"
#include "plot/view_state.h"

namespace {

constexpr int kFailure = 1;

// Goes to standard error, so that standard output holds nothing but a found point.
void PrintError(const std::string& text) {
  std::fputs(("plotwise: " + text + "\n").c_str(), stderr);
}

// Matches the exact lower-case word: "min" gives Minimum, while "Min" or an empty name gives
// nullopt, which RunFind reports before it looks at the equations.
std::optional<CurveFeature> FeatureOf(const QString& name) {
  if (name == QLatin1String("zero")) return CurveFeature::Zero;
  if (name == QLatin1String("min")) return CurveFeature::Minimum;
  if (name == QLatin1String("max")) return CurveFeature::Maximum;
  if (name == QLatin1String("crossing")) return CurveFeature::Crossing;
  return std::nullopt;
}

}  // namespace

std::string NoValueReason(const std::string& resultText) {
  return resultText.empty() ? "x and t have values only on a plotted curve" : resultText;
}

namespace {

// The value of --near, taken as a number field takes its text.
std::optional<double> NearValue(const QString& text) {
  ExprTree tree;
  EvalContext context;
  const std::string line = text.toStdString();
  const CalculatorOutcome outcome = EvaluateCalculatorLine(line, tree, context);
  if (outcome.parse.error) {
    const SyntaxReport& e = *outcome.parse.error;
    std::fputs((e.message + "\n" + MarkSyntaxError(line, e.start, e.length)).c_str(), stderr);
    return std::nullopt;
  }
  // The number is read back from the result's text, so this test has to come before LeadingNumber:
  // a text such as "Infinite result", or the empty one for x and t, ends here with its reason.
  if (!IsNumberText(outcome.resultText)) {
    PrintError("--near: '" + line + "' has no value (" + NoValueReason(outcome.resultText) + ")");
    return std::nullopt;
  }
  return LeadingNumber(outcome.resultText);
}

}  // namespace

// Checks the request in steps, each returning at its first failure: the feature, the count of
// equations, the kind, --near, then the equations themselves. Only then does it build the view
// that a plot would have and search in it, with no window.
int RunFind(const FindRequest& request) {
  const std::optional<CurveFeature> feature = FeatureOf(request.feature);
  if (!feature) {
    PrintError("--find is zero, min, max or crossing, not '" + request.feature.toStdString() +
               "'.");
    return kFailure;
  }
  const bool crossing = *feature == CurveFeature::Crossing;
  // Used twice: as the exact number of equations given, and after the parse as the least number of
  // curves left.
  const qsizetype wanted = crossing ? 2 : 1;
  if (request.equations.size() != wanted) {
    PrintError(crossing ? "--find crossing takes two equations." : "--find takes one equation.");
    return kFailure;
  }
  if (crossing && request.kind != 0) {
    PrintError("crossings are found between explicit equations only.");
    return kFailure;
  }
  const std::optional<double> near = NearValue(request.near);
  if (!near) return kFailure;

  ViewState state;
  state.CurEqKind = request.kind;
  // Comes before the scales below, which divide by the width and height of this rectangle.
  SetPlotRectangle(state, GraphFrame{});
  ExprTree tree;
  const std::string text = request.equations.join(QLatin1Char('\n')).toStdString();
  const ParseResult parsed = ParseExpressions(ParseSource::EqText, request.kind, tree, text);
  if (parsed.error) {
    const SyntaxReport& e = *parsed.error;
    // The error's positions count in the text as the parser left it, so after a rewrite the mark
    // would sit under the wrong characters of the text given.
    const std::string shown = parsed.rewritten ? parsed.boxText : text;
    std::fputs((e.message + "\n" + MarkSyntaxError(shown, e.start, e.length)).c_str(), stderr);
    return kFailure;
  }
  state.EqCount = parsed.eqCount;
  // The tidying drops blank and repeated equations, and a parametric line without its y(t) is
  // no curve.
  if (CurveCount(request.kind, state.EqCount) < wanted) {
    // For example, a crossing asked of the same equation twice passes the count of two above, but
    // one curve is left.
    PrintError(crossing ? "--find crossing needs two different curves."
                        : "--find has no curve to search.");
    return kFailure;
  }

  // The view as a plot of these settings leaves it.
  PlotSettings settings;
  if (request.range) {
    settings.xMin = request.range->xMin;
    settings.xMax = request.range->xMax;
    settings.yMin = request.range->yMin;
    settings.yMax = request.range->yMax;
  }
  state.XMin = settings.xMin;
  state.XMax = settings.xMax;
  state.YMin = settings.yMin;
  state.YMax = settings.yMax;
  // Plot units per step of the rectangle: the default -9..9 gives 18 divided by its width. YScale
  // takes top minus bottom, so it is negative where the top has the smaller coordinate.
  state.XScale = (state.XMax - state.XMin) / (state.PlotRight - state.PlotLeft);
  state.YScale = (state.YMax - state.YMin) / (state.PlotTop - state.PlotBottom);

  FeatureSearch search;
  search.feature = *feature;
  search.curve = 1;
  // Curves count from 1, which leaves 0 to mean no second curve.
  search.otherCurve = crossing ? 2 : 0;
  search.start = *near;
  // --range changes x and y only, so the t limits of kinds 1 and 2 stay those of the default
  // settings.
  switch (request.kind) {
    case 1:
      search.low = settings.parTMin;
      search.high = settings.parTMax;
      break;
    case 2:
      search.low = settings.polTMin;
      search.high = settings.polTMax;
      break;
    default:
      search.low = state.XMin;
      search.high = state.XMax;
  }
  const FeatureOutcome outcome = SearchCurveFeature(state, tree, search);
  if (!outcome.point) {
    std::fputs((outcome.message + "\n").c_str(), stderr);
    return kFailure;
  }
  const FoundPoint& point = *outcome.point;
  std::fputs((NumberText(point.x) + " " + NumberText(point.y) + "\n").c_str(), stdout);
  return 0;
}
