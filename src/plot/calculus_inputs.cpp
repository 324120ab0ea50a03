// SPDX-License-Identifier: GPL-3.0-or-later
// The curve and the typed values of the calculus items; see calculus_inputs.h.
#include "plot/calculus_inputs.h"

#include "common/number_text.h"
#include "eval/calculator_line.h"
#include "plot/curve_features.h"
#include "plot/number_field.h"
#include "plot/sampling.h"

std::optional<int> ChosenCurve(const ViewState& state, const ExprTree& tree, GraphPoint near,
                               double tLow, double tHigh, std::string& message) {
  // Without this test an empty plot would fall through to NearestCurve, find nothing and be
  // reported as a matter of the view.
  if (CurveCount(state.CurEqKind, state.EqCount) == 0) {
    message = "There is no curve: plot an equation first.";
    return std::nullopt;
  }
  const bool explicitKind = state.CurEqKind == 0;
  // Explicit curves are searched over the window's x range, so tLow and tHigh count only for the
  // other kinds.
  const std::optional<CurveNearPoint> curve = NearestCurve(
      state, tree, near, explicitKind ? state.XMin : tLow, explicitKind ? state.XMax : tHigh);
  if (!curve) {
    message = "No curve has a value in view.";
    return std::nullopt;
  }
  // Curves are numbered from 1; the start parameter found with the curve is dropped.
  return curve->curve;
}

std::optional<double> TypedValue(const std::string& field, const std::string& text, double ans,
                                 std::string& message) {
  if (IsWrittenNumberText(text)) return LeadingNumber(text);
  // A tree of its own keeps this parse away from the plotted equations, and only Ans is carried
  // into the context.
  ExprTree tree;
  EvalContext context;
  context.ans = ans;
  const CalculatorOutcome outcome = EvaluateCalculatorLine(text, tree, context);
  if (outcome.parse.error) {
    message = field + ": " + outcome.parse.error->message;
    return std::nullopt;
  }
  // This must come before LeadingNumber, which would turn an error text into 0.
  if (!IsNumberText(outcome.resultText)) {
    message = field + ": '" + text + "' has no value" +
              (outcome.resultText.empty() ? std::string(".") : " (" + outcome.resultText + ").");
    return std::nullopt;
  }
  return LeadingNumber(outcome.resultText);
}
