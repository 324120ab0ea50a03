// SPDX-License-Identifier: GPL-3.0-or-later
// The paste guard; see paste_guard.h.
#include "ui/paste_guard.h"

#include <QGuiApplication>
#include <QMimeData>

bool IsPasteSource(const QMimeData* source) {
  // The null test comes first because formats() is called through the pointer.
  return source != nullptr && !source->formats().isEmpty();
}

bool HasPasteSource(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // Platforms without a primary selection answer false before mimeData is asked for that mode.
  if (mode == QClipboard::Selection && !clipboard->supportsSelection()) return false;
  return IsPasteSource(clipboard->mimeData(mode));
}
