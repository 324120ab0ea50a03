// SPDX-License-Identifier: GPL-3.0-or-later
// The window's accessible role; see window_accessible.h.
#include "ui/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char kFrameProperty[] = "plotwiseFrame";

QAccessibleInterface* FrameFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || !object->property(kFrameProperty).toBool())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void PresentAsFrame(QWidget* window) {
  static const bool installed = [] {
    QAccessible::installFactory(FrameFactory);
    return true;
  }();
  static_cast<void>(installed);
  window->setProperty(kFrameProperty, true);
  // An interface made before the property was set is made anew at the next query.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(window);
      made != nullptr && made->role() != QAccessible::Window)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
