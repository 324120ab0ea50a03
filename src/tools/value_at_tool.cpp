// SPDX-License-Identifier: GPL-3.0-or-later
// "Value at..."; see value_at_tool.h.
#include "tools/value_at_tool.h"

#include "common/number_text.h"
#include "plot/calculus_inputs.h"
#include "ui/dialogs.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"

// Asks for a value of x or t and emits it with the number of a curve. Ask chooses the curve, opens
// the dialog and then evaluates the typed text. A failure in choosing or evaluating shows a
// message, a cancelled dialog ends silently, and neither way sends the signal.
ValueAtTool::ValueAtTool(QWidget* window, PlotRoutine& routine, QObject* parent)
    : QObject(parent), window_(window), routine_(routine) {
  setObjectName(QStringLiteral("ValueAtTool"));
}

void ValueAtTool::Ask(GraphPoint near) {
  const ViewState& state = routine_.State();
  const PlotSettings& settings = routine_.PlottedSettings();
  const int kind = state.CurEqKind;
  const TRange t = TRangeOf(settings, kind);
  const double tLow = t.low, tHigh = t.high;
  std::string message;
  // Chosen before the question, so the user is not asked for a value that no curve could take.
  const std::optional<int> curve = ChosenCurve(state, routine_.Tree(), near, tLow, tHigh, message);
  if (!curve) {
    ShowMessage(window_, QString::fromStdString(message));
    return;
  }
  // The field starts at the point where the menu opened (its x; the middle of the t range).
  const double start = kind == 0 ? near.x : tLow + (tHigh - tLow) / 2;
  const QString name = kind == 0 ? QStringLiteral("x") : QStringLiteral("t");
  // A t range of 0 to 6 opens the field with 3, and the text may be replaced by an expression.
  const std::optional<QStringList> texts =
      AskExpressions(window_, {QStringLiteral("Value at"),
                               {QStringLiteral("&%1:").arg(name)},
                               {QString::fromStdString(NumberText(start))}});
  if (!texts) return;
  const std::optional<double> value =
      TypedValue(name.toStdString(), texts->value(0).toStdString(), state.Ans, message);
  if (!value) {
    ShowMessage(window_, QString::fromStdString(message));
    return;
  }
  emit TraceAtChosen(*curve, *value);
}
