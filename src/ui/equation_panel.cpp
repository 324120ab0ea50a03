// The equation panel: opening and closing it, clearing and cancelling the text, and the flag
// that tells PLOT and AutoScale whether the equations must be parsed again.
//
// EqChanged follows the text only while the panel is shown: the user can type only then, and
// the program's own writes into EqText (the parser's write-backs, the restore on Cancel) happen
// with the panel hidden, so they leave the flag alone. The kind chooser is in equation_kinds.
#include "ui/main_window.h"

void GraphWindow::EqButtonClick() {
  EqFrame->setHidden(IsShown(EqFrame));
  if (!IsShown(EqFrame)) return;  // closed: the text stays as edited
  EqFrame->raise();
  EqText->setFocus(Qt::OtherFocusReason);
  Roles.SetCancelButton(EqCancel);
  SavedEqText = EqText->toPlainText();
}

void GraphWindow::EqClearClick() {
  EqText->clear();
  EqText->setFocus(Qt::OtherFocusReason);
}

void GraphWindow::EqCancelClick() {
  // Hidden first, so that restoring the text does not count as an edit: whatever the user
  // typed before cancelling has set EqChanged already.
  EqFrame->hide();
  EqText->setPlainText(SavedEqText);
}

void GraphWindow::EqTextChange() {
  if (IsShown(EqFrame)) State.EqChanged = true;
}

void GraphWindow::ConnectEquationPanel() {
  connect(EqButton, &QPushButton::clicked, this, &GraphWindow::EqButtonClick);
  connect(EqClear, &QPushButton::clicked, this, &GraphWindow::EqClearClick);
  connect(EqCancel, &QPushButton::clicked, this, &GraphWindow::EqCancelClick);
  connect(EqText, &QPlainTextEdit::textChanged, this, &GraphWindow::EqTextChange);
}
