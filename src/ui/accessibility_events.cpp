// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own accessibility events; see accessibility_events.h.
#include "ui/accessibility_events.h"

#include <QAccessible>
#include <QLabel>
#include <utility>

namespace {

AccessibilityEventWatcher& Watcher() {
  static AccessibilityEventWatcher watcher;
  return watcher;
}

}  // namespace

AccessibilityEventWatcher SetAccessibilityEventWatcher(AccessibilityEventWatcher watcher) {
  return std::exchange(Watcher(), std::move(watcher));
}

void SendAccessibilityEvent(QAccessibleEvent& event) {
  if (const AccessibilityEventWatcher& watcher = Watcher()) watcher(event);
  QAccessible::updateAccessibility(&event);
}

void ShowAndAnnounce(QLabel* readOut, const QString& text) {
  readOut->setText(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(readOut, text);
#else
  // QLabel sends one itself only while it has no accessible name of its own.
  QAccessibleEvent event(readOut, QAccessible::NameChanged);
#endif
  SendAccessibilityEvent(event);
}
