// SPDX-License-Identifier: GPL-3.0-or-later
// The press entries of the panels; see panel_press.h.
#include "ui/panel_press.h"

#include <QLineEdit>

#include "ui/button_roles.h"
#include "ui/panel.h"

void AnswerPanelPresses(Panel* panel, ButtonRoles& roles, PanelPressEntry entry) {
  // The connection keeps its own copy of `entry` but only a reference to `roles`, which must stay
  // alive as long as the panel can be pressed.
  QObject::connect(panel, &Panel::Pressed, panel, [&roles, entry] {
    if (entry.focus != nullptr) {
      entry.focus->setFocus(Qt::MouseFocusReason);
      if (entry.selectAll) {
        if (auto* field = qobject_cast<QLineEdit*>(entry.focus)) field->selectAll();
      }
    }
    // A null button leaves that role with whichever button holds it.
    if (entry.defaultButton != nullptr) roles.SetDefaultButton(entry.defaultButton);
    if (entry.cancelButton != nullptr) roles.SetCancelButton(entry.cancelButton);
  });
}
