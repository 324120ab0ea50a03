// The key filter and the window's key handling; see key_preview.h.
#include "ui/key_preview.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/main_window.h"

KeyPreviewFilter::KeyPreviewFilter(GraphWindow* window) : QObject(window), window_(window) {}

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_) return false;
  // A key that the focused control leaves unused travels on to its parents; it is seen only at
  // its first stop.
  QWidget* focus = QApplication::focusWidget();
  const bool firstStop = widget == focus || (focus == nullptr && widget == window_) ||
                         (focus != nullptr && focus->window() != window_ && widget == window_);
  if (!firstStop) return false;
  return window_->WindowKeyDown(*static_cast<QKeyEvent*>(event));
}

bool GraphWindow::WindowKeyDown(const QKeyEvent& event) {
  KeyPreview(event.key(), event.modifiers());
  return Roles.PressForKey(event.key(), QApplication::focusWidget());
}

void GraphWindow::KeyPreview(int key, Qt::KeyboardModifiers modifiers) {
  // Nothing in the window answers keys before the options menu does.
  static_cast<void>(key);
  static_cast<void>(modifiers);
}
