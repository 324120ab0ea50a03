// SPDX-License-Identifier: GPL-3.0-or-later
// Event signals of a one-line text field; see text_field.h.
#include "ui/text_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/design_look.h"
#include "ui/paste_guard.h"

TextField::TextField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  setPalette(FieldPalette());
  // Qt leaves the cursor after a text set from code, which scrolls a long number to its last
  // digits; a field the user is not typing in shows the start, sign and leading digits.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!hasFocus()) setCursorPosition(0);
  });
}

void TextField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit FocusGained();
}

void TextField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason) emit FocusLost(event->reason());
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && !HasPasteSource(QClipboard::Selection)) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
}

void TextField::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

void TextField::keyPressEvent(QKeyEvent* event) {
  emit KeyPressed(event->key(), event->modifiers());
  if (event->matches(QKeySequence::Paste) && !HasPasteSource(QClipboard::Clipboard)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
