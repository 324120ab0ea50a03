// SPDX-License-Identifier: GPL-3.0-or-later
// The accessibility events the program sends itself: the options menu's keyboard selection
// moving (a focus event), and read-out changes that a screen reader should speak, such as a
// point found on a curve, an area or a value worked out from the plot's menu. The pointer's
// coordinates change with every move and are not announced; a result the user asked for is.
//
// Every such event goes through SendAccessibilityEvent. Qt passes events on only while an
// assistive tool listens (never under the offscreen platform), so a watcher set here sees each
// one first, as the dialogs' hooks (dialogs.h) answer in a dialog's place: tests set one. An
// empty watcher removes it.
#pragma once

#include <QString>
#include <functional>

class QAccessibleEvent;
class QLabel;

void SendAccessibilityEvent(QAccessibleEvent& event);
using AccessibilityEventWatcher = std::function<void(QAccessibleEvent& event)>;
AccessibilityEventWatcher SetAccessibilityEventWatcher(AccessibilityEventWatcher watcher);

// Sets `text` on `readOut` and announces it. With Qt 6.8 and later the text goes out as an
// announcement event; before that there is no such event, so the read-out's name (its text)
// changes and that change is sent for its accessible object, which a screen reader watching
// the read-out speaks.
void ShowAndAnnounce(QLabel* readOut, const QString& text);
