// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator; see calculator_panel.h.
#include "tools/calculator_panel.h"

#include "common/number_text.h"
#include "eval/calculator_line.h"
#include "ui/button_roles.h"
#include "ui/plot_routine.h"
#include "ui/syntax_error_report.h"

// Evaluates the typed line against the plot's live state and writes the result back there as Ans.
// Go hands over the current point, Ans, the curve kind and the declared parameters, so an
// expression can use them; TakeAns sets the same Ans from outside.
CalculatorPanel::CalculatorPanel(const CalcControls& controls, PlotRoutine& routine,
                                 ButtonRoles& roles, QObject* parent)
    : QObject(parent), c_(controls), routine_(routine), roles_(roles) {
  setObjectName(QStringLiteral("CalculatorPanel"));
  connect(c_.CalcGoButton, &QPushButton::clicked, this, &CalculatorPanel::Go);
  connect(c_.CalcClose, &QPushButton::clicked, c_.CalcFrame, &QWidget::hide);
}

void CalculatorPanel::Open() {
  c_.CalcFrame->show();
  c_.CalcFrame->raise();
  c_.CalcText->setFocus(Qt::OtherFocusReason);
  c_.CalcText->selectAll();
  roles_.SetDefaultButton(c_.CalcGoButton);
  roles_.SetCancelButton(c_.CalcClose);
}

void CalculatorPanel::Go() {
  ViewState& state = routine_.State();
  EvalContext context;
  context.x = state.CurX;
  context.t = state.CurT;
  context.ans = state.Ans;
  context.curEqKind = state.CurEqKind;
  context.named = &state.Named;
  const CalculatorOutcome outcome =
      EvaluateCalculatorLine(c_.CalcText->text().toStdString(), routine_.Tree(), context);

  // Comes before the error report, which selects characters in this box: setting the text
  // afterwards would clear that selection.
  if (outcome.parse.rewritten) c_.CalcText->setText(QString::fromStdString(outcome.parse.boxText));
  if (outcome.parse.error) {
    ReportSyntaxError(c_.CalcFrame->window(), {c_.CalcFrame, c_.CalcClose}, roles_, c_.CalcText,
                      *outcome.parse.error);
    return;
  }
  c_.CalcResText->setText(QStringLiteral(" ") + QString::fromStdString(outcome.resultText));
  state.Ans = outcome.ans;
  // The next expression types over this one; after Enter the focus is still in CalcText.
  c_.CalcText->selectAll();
}

void CalculatorPanel::TakeAns(double value) {
  // The round trip through text drops digits beyond the fifteenth, so ans equals the number as
  // written: two thirds is kept as 0.666666666666667.
  routine_.State().Ans = LeadingNumber(NumberText(value));
}
