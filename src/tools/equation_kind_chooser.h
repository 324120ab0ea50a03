// SPDX-License-Identifier: GPL-3.0-or-later
// EquationKindChooser: the panel EqTypeFrame that chooses the equation kind (explicit,
// parametric, polar), opened from the options menu, and the switch between kinds: the captions
// and prompts of the kind, the t fields of its range, and each kind's own equation text.
//
// The text of the current kind lives in EqText itself; on a switch it is put away in
// EqTextByKind and the new kind's text is brought back, so a kind's equations survive any number
// of switches. A choice of the kind that is current (Qt reports the click on the selected radio
// button too) closes the chooser and sets the texts, and changes nothing else.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "ui/equation_kinds.h"
#include "ui/window_controls.h"

class ButtonRoles;
class PlotRoutine;

class EquationKindChooser : public QObject {
  Q_OBJECT
 public:
  EquationKindChooser(const EqTypeControls& controls, const EqControls& eq,
                      const PlotSetControls& plotSet, const NumberFields& fields,
                      PlotRoutine& routine, ButtonRoles& roles, QObject* parent);

  // The menu item's action after its first step: the chooser opens in front with the focus on
  // the current kind, its Cancel takes the cancel role.
  void Open();
  // Click of EqTypeCancel (also Esc while it is the cancel button): the chooser closes and the
  // kind stays.
  void Cancel();
  // Choosing kind 0..2 with EqType(kind). A new kind also leaves no equation parsed: the trees
  // of the last parse are equations of the kind just left, and a plot that does not parse (zoom,
  // undo, the settings' OK) or the trace would read them as curves of the new one.
  void Choose(int kind);
  // The text kept for `kind` while another kind is current.
  const QString& TextOfKind(int kind) const;

 signals:
  // The kind changed; no equation of it is parsed yet (EqCount is 0).
  void KindChanged();

 private:
  QRadioButton* CurrentKindButton() const;

  EqTypeControls c_;
  EqControls eq_;
  PlotSetControls plotSet_;
  NumberFields fields_;
  PlotRoutine& routine_;
  ButtonRoles& roles_;
  std::array<QString, EqKindCount> eqTextByKind_;
};
