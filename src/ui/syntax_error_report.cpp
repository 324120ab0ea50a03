// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax error report; see syntax_error_report.h.
#include "ui/syntax_error_report.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <cassert>

#include "ui/button_roles.h"
#include "ui/message_box.h"
#include "ui/panel.h"

namespace {

// The selection cut to a text of `textLength` units: [from, to).
struct Span {
  int from, to;
};

Span CutToText(int textLength, int start, int length) {
  assert(start >= 0 && length >= 0);
  if (start >= textLength) return {textLength, textLength};
  return {start, start + std::min(length, textLength - start)};
}

void SelectInBox(QWidget* box, int start, int length) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
    const Span span = CutToText(static_cast<int>(edit->toPlainText().size()), start, length);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(span.from);
    cursor.setPosition(span.to, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    return;
  }
  auto* field = qobject_cast<QLineEdit*>(box);
  assert(field != nullptr);
  const Span span = CutToText(static_cast<int>(field->text().size()), start, length);
  if (span.to > span.from) {
    field->setSelection(span.from, span.to - span.from);
  } else {
    field->deselect();
    field->setCursorPosition(span.from);
  }
}

}  // namespace

void ReportSyntaxError(QWidget* window, const ReportPlace& place, ButtonRoles& roles, QWidget* box,
                       const SyntaxReport& report) {
  assert(place.panel->isAncestorOf(box));
  place.panel->show();
  place.panel->raise();
  roles.SetCancelButton(place.cancel);

  ShowMessage(window, QString::fromStdString(report.message), MessageIcon::None);

  // Only now: the message box would have taken the focus, and closing it hands the focus back
  // to whichever control the window last gave it to, which is then the box.
  box->setFocus(Qt::OtherFocusReason);
  SelectInBox(box, report.start, report.length);
}
