// SPDX-License-Identifier: GPL-3.0-or-later
// The window's key preview: every key pressed in the window is offered to the window first.
//
// An application event filter sees each key press once, at the control that has the focus (or
// at the window when nothing has it), before that control does. It hands the key to
// GraphWindow::WindowKeyDown, which runs the key preview and then the cancel and default button
// roles, which use up Esc or Enter when a button answers. While the options menu is open, a key
// that the menu acts on (an arrow, Enter on a selected item, one of its seven letters) is used
// up by the menu, and the letters are kept from the access keys so that they reach it; every
// other key goes on to the focused control. Likewise
// the kind chooser's access keys are kept from the top row's while the chooser is shown, and
// are then used up by the choice. Keys of other windows, such as an open message box, are left
// alone.
#pragma once

#include <QObject>

class GraphWindow;

class KeyPreviewFilter : public QObject {
  Q_OBJECT
 public:
  explicit KeyPreviewFilter(GraphWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GraphWindow* window_;
};
