// SPDX-License-Identifier: GPL-3.0-or-later
// The busy pointer; see busy_pointer.h.
#include "ui/busy_pointer.h"

#include <QApplication>
#include <QCursor>
#include <utility>

namespace {
// Built on first use and empty until a hook is set, which is why both callers test it before
// calling.
BusyPointerHook& CurrentHook() {
  static BusyPointerHook hook;
  return hook;
}
}  // namespace

BusyPointer::BusyPointer() {
  // Qt stacks override cursors, so nested objects each restore just their own.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (const BusyPointerHook& hook = CurrentHook()) hook(true);
}

BusyPointer::~BusyPointer() {
  if (const BusyPointerHook& hook = CurrentHook()) hook(false);
  QApplication::restoreOverrideCursor();
}

BusyPointerHook SetBusyPointerHook(BusyPointerHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}
