// SPDX-License-Identifier: GPL-3.0-or-later
// The equation panel; see equation_panel.h.
#include "tools/equation_panel.h"

#include "ui/button_roles.h"
#include "ui/plot_routine.h"

EquationPanel::EquationPanel(const EqControls& controls, QPushButton* eqButton,
                             PlotRoutine& routine, ButtonRoles& roles, QObject* parent)
    : QObject(parent), c_(controls), routine_(routine), roles_(roles) {
  setObjectName(QStringLiteral("EquationPanel"));
  connect(eqButton, &QPushButton::clicked, this, &EquationPanel::EqButtonClick);
  connect(c_.EqClear, &QPushButton::clicked, this, &EquationPanel::EqClearClick);
  connect(c_.EqCancel, &QPushButton::clicked, this, &EquationPanel::EqCancelClick);
  connect(c_.EqText, &QPlainTextEdit::textChanged, this, &EquationPanel::EqTextChange);
}

void EquationPanel::EqButtonClick() {
  c_.EqFrame->setHidden(IsShown(c_.EqFrame));
  if (!IsShown(c_.EqFrame)) return;  // closed: the text stays as edited
  c_.EqFrame->raise();
  c_.EqText->setFocus(Qt::OtherFocusReason);
  roles_.SetCancelButton(c_.EqCancel);
  savedEqText_ = c_.EqText->Text();
}

void EquationPanel::EqClearClick() {
  c_.EqText->clear();
  c_.EqText->setFocus(Qt::OtherFocusReason);
}

void EquationPanel::EqCancelClick() {
  // Hidden first, so that restoring the text does not count as an edit: whatever the user
  // typed before cancelling has set EqChanged already.
  c_.EqFrame->hide();
  c_.EqText->SetText(savedEqText_);
}

void EquationPanel::EqTextChange() {
  if (IsShown(c_.EqFrame)) routine_.State().EqChanged = true;
}
