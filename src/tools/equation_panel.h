// SPDX-License-Identifier: GPL-3.0-or-later
// EquationPanel: the equation panel EqFrame, opened and closed with EqButton, its text cleared
// with EqClear and restored with EqCancel, and the flag EqChanged that tells PLOT and AutoScale
// whether the equations must be parsed again.
//
// EqChanged follows the text only while the panel is shown: the user can type only then, and
// the program's own writes into EqText (the parse's write-back, the restore on Cancel) happen
// with the panel hidden, so they leave the flag alone.
#pragma once

#include <QObject>
#include <QString>

#include "ui/window_controls.h"

class ButtonRoles;
class PlotRoutine;

class EquationPanel : public QObject {
  Q_OBJECT
 public:
  // `eqButton` opens and closes the panel.
  EquationPanel(const EqControls& controls, QPushButton* eqButton, PlotRoutine& routine,
                ButtonRoles& roles, QObject* parent);

 private:
  void EqButtonClick();
  void EqClearClick();
  void EqCancelClick();
  void EqTextChange();

  EqControls c_;
  PlotRoutine& routine_;
  ButtonRoles& roles_;
  QString savedEqText_;  // the text as the panel was opened
};
