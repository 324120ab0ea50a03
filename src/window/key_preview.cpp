// SPDX-License-Identifier: GPL-3.0-or-later
// The key filter and the window's key handling; see key_preview.h.
#include "window/key_preview.h"

#include <QApplication>
#include <QKeyEvent>

#include "tools/program_keys.h"
#include "window/main_window.h"

KeyPreviewFilter::KeyPreviewFilter(GraphWindow* window) : QObject(window), window_(window) {}

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event) {
  const bool shortcutCheck = event->type() == QEvent::ShortcutOverride;
  if ((event->type() != QEvent::KeyPress && !shortcutCheck) || !watched->isWidgetType())
    return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_) return false;
  // A key that the focused control leaves unused travels on to its parents; it is seen only at
  // its first stop.
  QWidget* focus = QApplication::focusWidget();
  const bool firstStop = widget == focus || (focus == nullptr && widget == window_) ||
                         (focus != nullptr && focus->window() != window_ && widget == window_);
  if (!firstStop) return false;
  if (shortcutCheck) {
    // Before Qt looks for an access key: a key the options menu or the kind chooser claims is
    // taken from the shortcuts and arrives as a key press, which the preview then sees like any
    // other.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (window_->ClaimsShortcut(key->key(), key->modifiers())) {
      event->accept();
      return true;
    }
    // Otherwise the program's own keys go to their shortcuts, even from a field that would take
    // them (a line edit reads Ctrl+E as the end of its line).
    if (IsProgramKey(key->key(), key->modifiers())) {
      event->ignore();
      return true;
    }
    return false;
  }
  return window_->WindowKeyDown(*static_cast<QKeyEvent*>(event));
}
