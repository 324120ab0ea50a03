// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line text field that also reports the events the number fields and the trace field
// answer: focus got and lost, click, double click and key press. A paste with nothing copied
// (Ctrl+V, Shift+Insert, a middle click) is left out before Qt's own paste runs, as in the
// equation box (paste_guard.h). A text written from code while the field has no focus is shown
// from its start.
#pragma once

#include <QLineEdit>

class TextField : public QLineEdit {
  Q_OBJECT
 public:
  TextField(const QString& text, QWidget* parent);

 signals:
  void FocusGained();
  // Not for a popup (the field's own context menu), which takes the focus only for a moment.
  // `reason` tells a move within the window from the window itself losing the focus
  // (Qt::ActiveWindowFocusReason: another program, or a message box over this window).
  void FocusLost(Qt::FocusReason reason);
  void Clicked();
  void DoubleClicked();
  // Before the field itself handles the key; `key` is the Qt key code.
  void KeyPressed(int key, Qt::KeyboardModifiers modifiers);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
