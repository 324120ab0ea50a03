// SPDX-License-Identifier: GPL-3.0-or-later
// The cancel and default button roles of the window.
//
// At most one push button is the cancel button (Esc presses it) and at most one the default
// button (Enter or the keypad's Enter presses it); giving a role to a button takes it from the
// one that had it. A button answers only while it is shown and enabled, so a role left with a
// button of a closed panel does nothing. The press is a click(): synchronous, with the button's
// clicked() signal, but no mouse press. Enter in a multi-line field stays a line break there,
// default button or not, since that is what the user typing equations expects; so does Enter in a
// one-line field that answers Enter itself (the trace's equation number), which would otherwise
// press the button of whatever panel is open instead of doing what was typed for. The default
// button is drawn with a black outline, as a default button is.
//
// The window keeps one, shared by every tool that opens a panel; tests find it with
// findChild<ButtonRoles*>("ButtonRoles").
#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <vector>

class ButtonRoles : public QObject {
  Q_OBJECT
 public:
  explicit ButtonRoles(QObject* parent = nullptr);

  void SetCancelButton(QPushButton* button);
  void SetDefaultButton(QPushButton* button);
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* DefaultButton() const { return default_; }
  // `field` answers Enter itself: the default button never takes Enter from it.
  void KeepEnterIn(const QWidget* field);

  // Presses the button whose role answers `key` (a Qt key code) with the focus in `focus`;
  // returns true when a button was pressed, which uses the key up.
  bool PressForKey(int key, const QWidget* focus) const;

 private:
  QPointer<QPushButton> cancel_;
  QPointer<QPushButton> default_;
  std::vector<const QWidget*> enterKeepers_;
};
