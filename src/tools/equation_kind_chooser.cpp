// SPDX-License-Identifier: GPL-3.0-or-later
// The equation kind chooser; see equation_kind_chooser.h.
#include "tools/equation_kind_chooser.h"

#include "ui/button_roles.h"
#include "ui/plot_routine.h"

EquationKindChooser::EquationKindChooser(const EqTypeControls& controls, const EqControls& eq,
                                         const PlotSetControls& plotSet, const NumberFields& fields,
                                         PlotRoutine& routine, ButtonRoles& roles, QObject* parent)
    : QObject(parent),
      c_(controls),
      eq_(eq),
      plotSet_(plotSet),
      fields_(fields),
      routine_(routine),
      roles_(roles) {
  setObjectName(QStringLiteral("EquationKindChooser"));
  for (int k = 0; k < EqKindCount; ++k) {
    connect(c_.EqType[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { Choose(k); });
  }
  connect(c_.EqTypeCancel, &QPushButton::clicked, this, &EquationKindChooser::Cancel);
}

QRadioButton* EquationKindChooser::CurrentKindButton() const {
  return c_.EqType[static_cast<std::size_t>(routine_.State().CurEqKind)];
}

void EquationKindChooser::Open() {
  c_.EqTypeFrame->show();
  c_.EqTypeFrame->raise();
  roles_.SetCancelButton(c_.EqTypeCancel);
  // The focus on the current kind, so that the arrow keys and Space work from the start (the
  // arrows may have left the dot elsewhere at the last opening).
  CurrentKindButton()->setChecked(true);
  CurrentKindButton()->setFocus(Qt::OtherFocusReason);
}

void EquationKindChooser::Cancel() {
  c_.EqTypeFrame->hide();
  // The arrow keys move the dot without choosing: it goes back to the kind that stays.
  CurrentKindButton()->setChecked(true);
}

void EquationKindChooser::Choose(int kind) {
  Q_ASSERT(kind >= 0 && kind < EqKindCount);
  ViewState& state = routine_.State();
  auto& text = fields_.text;
  c_.EqTypeFrame->hide();
  eq_.EqFrame->setTitle(EqFrameCaption(kind));
  eq_.EqLabel->setText(EqPrompts(kind));
  plotSet_.PlotSetLabel->setText(PlotSetCaption(kind));
  // The t fields keep their texts; only the pair of the kind is shown.
  text[6]->setVisible(kind == 1);
  text[7]->setVisible(kind == 1);
  text[8]->setVisible(kind == 2);
  text[9]->setVisible(kind == 2);
  if (kind != state.CurEqKind) {
    state.EqChanged = true;
    eqTextByKind_[static_cast<std::size_t>(state.CurEqKind)] = eq_.EqText->Text();
    eq_.EqText->SetText(eqTextByKind_[static_cast<std::size_t>(kind)]);
  }
  const bool changed = kind != state.CurEqKind;
  state.CurEqKind = kind;
  if (changed) {
    state.EqCount = 0;
    emit KindChanged();
  }
}

const QString& EquationKindChooser::TextOfKind(int kind) const {
  Q_ASSERT(kind >= 0 && kind < EqKindCount);
  return eqTextByKind_[static_cast<std::size_t>(kind)];
}
