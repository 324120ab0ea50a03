// SPDX-License-Identifier: GPL-3.0-or-later
// The equation box; see equation_box.h.
#include "ui/equation_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include "ui/paste_guard.h"

namespace {

// What the box holds for a typed U+2029: a character of the private use area, which no text
// of the program's own means anything either.
constexpr char16_t kParagraphStandIn = 0xE029;

QString WithStandIns(QString text) {
  return text.replace(QChar::ParagraphSeparator, QChar(kParagraphStandIn));
}

}  // namespace

EquationBox::EquationBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString EquationBox::Text() const {
  // The raw form keeps every character of a line and separates the lines (the document's
  // blocks) by U+2029.
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar(kParagraphStandIn), QChar::ParagraphSeparator);
  return text;
}

void EquationBox::SetText(const QString& text) {
  setPlainText(WithStandIns(text));
}

void EquationBox::keyPressEvent(QKeyEvent* event) {
  if (event->text().contains(QChar::ParagraphSeparator)) {
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), WithStandIns(event->text()),
                    event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QPlainTextEdit::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void EquationBox::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().contains(QChar::ParagraphSeparator)) {
    QInputMethodEvent typed(event->preeditString(), event->attributes());
    typed.setCommitString(WithStandIns(event->commitString()), event->replacementStart(),
                          event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&typed);
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

bool EquationBox::canInsertFromMimeData(const QMimeData* source) const {
  return IsPasteSource(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void EquationBox::insertFromMimeData(const QMimeData* source) {
  // Every paste path (keys, context menu, middle click, drop) ends here.
  if (!IsPasteSource(source)) return;
  if (source->hasText() && source->text().contains(QChar::ParagraphSeparator)) {
    insertPlainText(WithStandIns(source->text()));
    return;
  }
  QPlainTextEdit::insertFromMimeData(source);
}
