// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box; see message_box.h.
#include "ui/message_box.h"

#include <QMessageBox>
#include <utility>

namespace {
MessageHook& CurrentHook() {
  // Being function-local, the hook is built on first use, so SetMessageHook works even during
  // static initialisation. It starts empty, which ShowMessage tests as false.
  static MessageHook hook;
  return hook;
}
}  // namespace

MessageHook SetMessageHook(MessageHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon) {
  if (const MessageHook& hook = CurrentHook()) {
    hook(text, icon);
    return;
  }
  QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromLatin1(kProgramTitle), text, QMessageBox::Ok, parent);
  // Without this, Qt guesses the format, and text resembling HTML tags would be rendered as
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
