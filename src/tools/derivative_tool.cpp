// SPDX-License-Identifier: GPL-3.0-or-later
// "Add derivative"; see derivative_tool.h.
#include "tools/derivative_tool.h"

#include <QTextCursor>

#include "plot/calculus_inputs.h"
#include "plot/derivative.h"
#include "plot/sampling.h"
#include "ui/equation_box.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"

namespace {

constexpr int kMostCurves = 20;

}  // namespace

DerivativeTool::DerivativeTool(const EqControls& eq, PlotRoutine& routine, QObject* parent)
    : QObject(parent), eqText_(eq.EqText), routine_(routine) {
  setObjectName(QStringLiteral("DerivativeTool"));
}

void DerivativeTool::Add(GraphPoint near) {
  ViewState& state = routine_.State();
  const PlotSettings& settings = routine_.PlottedSettings();
  const int kind = state.CurEqKind;
  const TRange t = TRangeOf(settings, kind);
  std::string message;
  const std::optional<int> curve =
      ChosenCurve(state, routine_.Tree(), near, t.low, t.high, message);
  if (curve && CurveCount(kind, state.EqCount) >= kMostCurves)
    message = "Twenty curves are plotted already: there is no room for the derivative.";
  if (!curve || !message.empty()) {
    ShowMessage(eqText_->window(), QString::fromStdString(message));
    return;
  }
  const int slot = CurveSlot(kind, *curve);
  std::string lines;
  for (int part = 0; part < (kind == 1 ? 2 : 1); ++part) {
    const DerivativeOutcome d =
        DeriveTree(routine_.Tree(), slot + part, kind == 0 ? "x" : "t", kind);
    if (!d.text) {
      ShowMessage(eqText_->window(), QString::fromStdString(d.message));
      return;
    }
    // A pair stands on one line, as the box's tidying writes it.
    lines += (part == 0 ? "\n" : ";") + *d.text;
  }
  // At the end of the box, as if typed there, so that the box's own undo takes it back.
  QTextCursor cursor(eqText_->document());
  cursor.movePosition(QTextCursor::End);
  const bool endsWithBreak = eqText_->toPlainText().endsWith(QLatin1Char('\n'));
  cursor.insertText(QString::fromStdString(endsWithBreak ? lines.substr(1) : lines));
  // The box may be hidden, where typing marks nothing: the new line is to be parsed.
  state.EqChanged = true;
  routine_.PlotCommand();
}
