// SPDX-License-Identifier: GPL-3.0-or-later
// The kind chooser's keys; see kind_chooser_keys.h.
#include "tools/kind_chooser_keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "ui/equation_kinds.h"
#include "ui/plot_routine.h"

namespace {

bool IsAccessModifier(Qt::KeyboardModifiers modifiers) {
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
         !modifiers.testFlag(Qt::MetaModifier);
}

}  // namespace

KindChooserKeys::KindChooserKeys(const EqTypeControls& controls, const PlotRoutine& routine,
                                 QObject* parent)
    : QObject(parent), c_(controls), routine_(routine) {
  setObjectName(QStringLiteral("KindChooserKeys"));
  for (QRadioButton* kind : c_.EqType) kind->installEventFilter(this);
}

int KindChooserKeys::KindOfAccessKey(int key, Qt::KeyboardModifiers modifiers) const {
  if (!IsShown(c_.EqTypeFrame) || !IsAccessModifier(modifiers)) return -1;
  for (int k = 0; k < EqKindCount; ++k) {
    // The letter marked with "&" in the caption, as Qt reads it.
    const QKeySequence mnemonic =
        QKeySequence::mnemonic(c_.EqType[static_cast<std::size_t>(k)]->text());
    if (!mnemonic.isEmpty() && mnemonic[0].key() == key) return k;
  }
  return -1;
}

bool KindChooserKeys::PressAccessKey(int key, Qt::KeyboardModifiers modifiers) {
  const int kind = KindOfAccessKey(key, modifiers);
  if (kind < 0) return false;
  // The focus stays where it was, so that typing goes on in the box the user was in.
  c_.EqType[static_cast<std::size_t>(kind)]->click();
  return true;
}

void KindChooserKeys::MoveSelection(int from, int step) {
  const int to = (from + step + EqKindCount) % EqKindCount;
  QRadioButton* next = c_.EqType[static_cast<std::size_t>(to)];
  // The dot moves with the focus, as in any radio group; the choice waits for Space or Enter.
  next->setChecked(true);
  next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

int KindChooserKeys::KindOf(const QObject* object) const {
  for (int k = 0; k < EqKindCount; ++k) {
    if (object == c_.EqType[static_cast<std::size_t>(k)]) return k;
  }
  return -1;
}

bool KindChooserKeys::eventFilter(QObject* watched, QEvent* event) {
  const int kind = KindOf(watched);
  if (kind < 0) return false;
  if (event->type() == QEvent::FocusOut) {
    // Only for a control of this window: a switch to another window keeps the dot, and a choice
    // hides the chooser before the focus moves on.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const bool toAnotherKind = KindOf(QApplication::focusWidget()) >= 0;
    if (IsShown(c_.EqTypeFrame) && !toAnotherKind && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
      c_.EqType[static_cast<std::size_t>(routine_.State().CurEqKind)]->setChecked(true);
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      MoveSelection(kind, -1);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
      MoveSelection(kind, 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      c_.EqType[static_cast<std::size_t>(kind)]->click();
      return true;
    default:
      return false;
  }
}
