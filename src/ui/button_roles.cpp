// SPDX-License-Identifier: GPL-3.0-or-later
// The cancel and default button roles; see button_roles.h.
#include "ui/button_roles.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace {
// isVisible() is also false when a parent is hidden, so closing a panel silences its buttons. Null
// covers both a role never given and a deleted button, which QPointer clears.
bool Answers(const QPushButton* button) {
  return button != nullptr && button->isVisible() && button->isEnabled();
}
}  // namespace

ButtonRoles::ButtonRoles(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("ButtonRoles"));
}

void ButtonRoles::SetCancelButton(QPushButton* button) {
  cancel_ = button;
}

void ButtonRoles::SetDefaultButton(QPushButton* button) {
  // Passing null only takes the role away. Passing the current default again skips the needless
  // switch off and on.
  if (default_ && default_ != button) default_->setDefault(false);
  default_ = button;
  if (button) button->setDefault(true);
}

void ButtonRoles::KeepEnterIn(const QWidget* field) {
  enterKeepers_.push_back(field);
}

bool ButtonRoles::PressForKey(int key, const QWidget* focus) const {
  if (key == Qt::Key_Escape && Answers(cancel_)) {
    cancel_->click();
    return true;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Answers(default_)) {
    const bool multiLine = qobject_cast<const QPlainTextEdit*>(focus) != nullptr ||
                           qobject_cast<const QTextEdit*>(focus) != nullptr;
    const bool keeper =
        std::find(enterKeepers_.begin(), enterKeepers_.end(), focus) != enterKeepers_.end();
    // Returning false leaves Enter to the field. A null focus matches neither editor type, so the
    // default button is then pressed unless null was itself registered as a keeper.
    if (multiLine || keeper) return false;
    default_->click();
    return true;
  }
  return false;
}
