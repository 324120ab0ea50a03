// The syntax error report; see syntax_error_report.h.
#include "ui/syntax_error_report.h"

#include <QTextCursor>
#include <algorithm>
#include <cassert>

#include "ui/main_window.h"
#include "ui/message_box.h"

namespace {

// The panel that holds a box, and the button that closes it.
struct BoxPanel {
  Panel* panel;
  QPushButton* cancel;
};

BoxPanel PanelOfBox(const GraphWindow& w, const QWidget* box) {
  if (box == w.EqText) return {w.EqFrame, w.EqCancel};
  if (box == w.CalcText) return {w.CalcFrame, w.CalcClose};
  if (box == w.text[5]) return {w.ZoomFrame, w.ZoomCancel};
  assert(std::find(w.text.begin(), w.text.end(), box) != w.text.end());
  return {w.PlotSetFrame, w.PlotSetCancel};
}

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

void ReportSyntaxError(GraphWindow& window, QWidget* box, const QString& message, int start,
                       int length) {
  const BoxPanel place = PanelOfBox(window, box);
  place.panel->show();
  place.panel->raise();
  window.Roles.SetCancelButton(place.cancel);

  ShowMessage(&window, message, MessageIcon::None);

  // Only now: the message box would have taken the focus, and closing it hands the focus back
  // to whichever control the window last gave it to, which is then the box.
  box->setFocus(Qt::OtherFocusReason);
  SelectInBox(box, start, length);
}
