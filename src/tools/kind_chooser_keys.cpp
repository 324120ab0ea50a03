// The kind chooser's keys; see kind_chooser_keys.h.
#include "tools/kind_chooser_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "ui/equation_kinds.h"

namespace {

bool IsAccessModifier(Qt::KeyboardModifiers modifiers) {
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
         !modifiers.testFlag(Qt::MetaModifier);
}

}  // namespace

KindChooserKeys::KindChooserKeys(const EqTypeControls& controls, QObject* parent)
    : QObject(parent), c_(controls) {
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

bool KindChooserKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  int kind = -1;
  for (int k = 0; k < EqKindCount; ++k) {
    if (watched == c_.EqType[static_cast<std::size_t>(k)]) kind = k;
  }
  if (kind < 0) return false;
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
