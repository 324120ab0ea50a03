// SPDX-License-Identifier: GPL-3.0-or-later
// KindChooserKeys: the equation kind chooser from the keyboard.
//
// The kinds' captions share their access letters with the top row ("2-Variable &Explicit " and
// "&Equations", "&Parametric" and "&PLOT", "P&olar" and "&Options"). While the chooser is
// shown its own access keys win: Alt+E, Alt+P and Alt+O choose their kinds as a click does,
// and the top row's buttons keep those keys whenever the chooser is hidden. The options menu's
// letters, which answer with any modifier, still outrank them while the menu is open (the
// window asks the menu first).
//
// Inside the chooser the kinds behave as a radio group: the arrow keys move the focus and the
// dot to the next kind, round from the last to the first, without choosing; Space or Enter
// chooses the kind under the focus. When the focus leaves the kinds for another control while
// the chooser stays open, the dot goes back to the current kind, so that it never shows a kind
// the plot does not use. The chooser itself puts the focus on the current kind when it opens
// and the dot back on it when cancelled (tools/equation_kind_chooser.h).
#pragma once

#include <QObject>

#include "ui/window_controls.h"

class PlotRoutine;

class KindChooserKeys : public QObject {
  Q_OBJECT
 public:
  KindChooserKeys(const EqTypeControls& controls, const PlotRoutine& routine, QObject* parent);

  // The kind 0..2 that `key` with `modifiers` chooses as an access key, or -1: only while the
  // chooser is shown, and only with Alt (Shift may come too, Ctrl and Meta may not).
  int KindOfAccessKey(int key, Qt::KeyboardModifiers modifiers) const;
  // Chooses the kind of an access key as a click on its button does; true when there was one.
  bool PressAccessKey(int key, Qt::KeyboardModifiers modifiers);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves the focus and the dot from kind `from` by `step` (1 or -1), round the group.
  void MoveSelection(int from, int step);

  // The kind 0..2 of a watched button, -1 for another object.
  int KindOf(const QObject* object) const;

  EqTypeControls c_;
  const PlotRoutine& routine_;
};
