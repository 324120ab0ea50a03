// The set-up that the window tests share: the style the program runs with, a window shown and
// active before a test touches it, and hooks for the message box, which is modal and would
// otherwise block the run. A hook set here is taken away again when its owner goes, so that
// the previous one (usually the real box) is back for the next test.
#pragma once

#include <QApplication>
#include <QColor>
#include <QString>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <utility>
#include <vector>

#include "ui/message_box.h"

// Colours that grabs of the plot are compared with: the plot box, the axes, the margins.
inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kRed = 0xffff0000;

// Fusion, as the program itself sets it: the face colours and the pixels that tests look at
// then do not depend on the platform's own style.
inline void UseProgramStyle() {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
}

// Shows `window` and waits until it is the active window, so that key clicks and focus changes
// reach it. False when it never became active.
[[nodiscard]] inline bool ShowActive(QWidget& window) {
  window.show();
  return QTest::qWaitForWindowActive(&window);
}

// One message as ShowMessage was asked to show it.
struct Message {
  QString text;
  MessageIcon icon;
};

// Sets `hook` for its own lifetime and then puts back the hook that was set before it.
class ScopedMessageHook {
 public:
  explicit ScopedMessageHook(MessageHook hook) : previous_(SetMessageHook(std::move(hook))) {}
  ~ScopedMessageHook() { SetMessageHook(std::move(previous_)); }
  ScopedMessageHook(const ScopedMessageHook&) = delete;
  ScopedMessageHook& operator=(const ScopedMessageHook&) = delete;

 private:
  MessageHook previous_;
};

// Keeps every message shown while it lives, in order, instead of showing a box.
class MessageRecorder {
 public:
  MessageRecorder()
      : hook_([this](const QString& text, MessageIcon icon) {
          messages_.push_back({text, icon});
        }) {}

  const std::vector<Message>& Messages() const { return messages_; }

 private:
  std::vector<Message> messages_;
  ScopedMessageHook hook_;  // after messages_: set last, taken away first
};

// Hooks for a ScopedMessageHook. FailOnMessage fails the running test with the message's text,
// for tests in which no message may appear; IgnoreMessage lets messages pass unseen, for tests
// that only need them not to block.
inline void FailOnMessage(const QString& text, MessageIcon) {
  QFAIL(qPrintable(text));
}

inline void IgnoreMessage(const QString&, MessageIcon) {}
