// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items' accessible interface; see option_item_accessible.h.
#include "ui/option_item_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include "ui/accessibility_events.h"
#include "ui/text_label.h"

namespace {

constexpr char kMenuItemProperty[] = "plotwiseMenuItem";

// The item the keyboard selection is on; one options menu per program.
QPointer<TextLabel>& FocusedItem() {
  static QPointer<TextLabel> item;
  return item;
}

class MenuItemAccessible : public QAccessibleWidget {
 public:
  explicit MenuItemAccessible(TextLabel* label) : QAccessibleWidget(label, QAccessible::MenuItem) {
    addControllingSignal(QStringLiteral("Clicked()"));
  }

  QString text(QAccessible::Text t) const override {
    // The label's caption without its "&", as the widget's accessible name holds it.
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
      return widget()->accessibleName();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    s.selectable = true;
    if (widget() == FocusedItem().data()) s.focused = s.selected = true;
    return s;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && widget()->isVisible())
      emit static_cast<TextLabel*>(widget())->Clicked();
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* MenuItemFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->property(kMenuItemProperty).toBool()) return nullptr;
  auto* label = qobject_cast<TextLabel*>(object);
  return label ? new MenuItemAccessible(label) : nullptr;
}

}  // namespace

void MarkAsMenuItem(TextLabel* label) {
  static const bool installed = [] {
    QAccessible::installFactory(MenuItemFactory);
    return true;
  }();
  static_cast<void>(installed);
  label->setProperty(kMenuItemProperty, true);
  // The label's first text may have made it a plain label's interface already; the next query
  // makes it anew, as a menu item.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
      made != nullptr && made->role() != QAccessible::MenuItem)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void FocusMenuItem(TextLabel* label) {
  FocusedItem() = label;
  if (label == nullptr) return;
  QAccessibleEvent event(label, QAccessible::Focus);
  SendAccessibilityEvent(event);
}
