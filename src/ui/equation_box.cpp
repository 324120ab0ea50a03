// SPDX-License-Identifier: GPL-3.0-or-later
// The equation box; see equation_box.h.
#include "ui/equation_box.h"

#include "ui/paste_guard.h"

EquationBox::EquationBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool EquationBox::canInsertFromMimeData(const QMimeData* source) const {
  return IsPasteSource(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void EquationBox::insertFromMimeData(const QMimeData* source) {
  // Every paste path (keys, context menu, middle click, drop) ends here.
  if (!IsPasteSource(source)) return;
  QPlainTextEdit::insertFromMimeData(source);
}
