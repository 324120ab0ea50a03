// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up that the window tests share: the style the program runs with, a window shown and
// active before a test touches it, its parts found by their object names, and hooks for the
// message box, which is modal and would otherwise block the run. A hook set here is taken away
// again when its owner goes, so that the previous one (usually the real box) is back for the
// next test.
//
// WindowTest is the base of the window tests: a fresh window for every test function, W() for
// its parts, Grab() for its pixels, and a recorder for its messages, which fails the test when
// a message came that the test did not ask for with ExpectMessages().
#pragma once

#include <QApplication>
#include <QColor>
#include <QString>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tools/equation_kind_chooser.h"
#include "tools/options_menu.h"
#include "tools/trace.h"
#include "tools/undo_record.h"
#include "ui/button_roles.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"
#include "window/main_window.h"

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

// Hooks for a ScopedMessageHook in tests that make their own window: FailOnMessage fails the
// running test with the message's text; IgnoreMessage lets messages pass unseen.
inline void FailOnMessage(const QString& text, MessageIcon) {
  QFAIL(qPrintable(text));
}

inline void IgnoreMessage(const QString&, MessageIcon) {}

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

// The child of `root` named `name`; a missing one stops the run, since every test that asks
// for a control by name needs it.
template <class T = QWidget>
T* Find(const QObject& root, const QString& name) {
  T* child = root.findChild<T*>(name);
  if (child == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
  return child;
}

template <class T, std::size_t N>
std::array<T*, N> FindArray(const QObject& root, const char* name) {
  std::array<T*, N> found{};
  for (std::size_t i = 0; i < N; ++i)
    found[i] = Find<T>(root, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
  return found;
}

// The parts of a window as the tests reach them: every control by its design name, the plot
// routine, the button roles and the tools whose state a test looks at.
struct WindowParts {
  explicit WindowParts(GraphWindow& w)
      : window(w),
        routine(*Find<PlotRoutine>(w, "PlotRoutine")),
        State(routine.State()),
        Roles(*Find<ButtonRoles>(w, "ButtonRoles")),
        Menu(*Find<OptionsMenu>(w, "OptionsMenu")),
        Undo(*Find<UndoRecord>(w, "UndoRecord")),
        Kinds(*Find<EquationKindChooser>(w, "EquationKindChooser")),
        traceTool(*Find<TraceTool>(w, "TraceTool")) {}

  GraphWindow& window;
  PlotRoutine& routine;
  ViewState& State;
  ButtonRoles& Roles;
  OptionsMenu& Menu;
  UndoRecord& Undo;
  EquationKindChooser& Kinds;
  TraceTool& traceTool;

  FaceButton* EqButton = Find<FaceButton>(window, "EqButton");
  FaceButton* OptionsButton = Find<FaceButton>(window, "OptionsButton");
  FaceButton* PlotButton = Find<FaceButton>(window, "PlotButton");
  TextLabel* CursorPosition = Find<TextLabel>(window, "CursorPosition");
  GraphBox* Graph = Find<GraphBox>(window, "Graph");
  RectangleOverlay* Rectangle = Find<RectangleOverlay>(window, "Rectangle");
  LineOverlay* TraceHLine = Find<LineOverlay>(window, "TraceHLine");
  LineOverlay* TraceVLine = Find<LineOverlay>(window, "TraceVLine");
  ToggleCheckBox* TraceCheck = Find<ToggleCheckBox>(window, "TraceCheck");
  PhraseLabel* TraceLabel = Find<PhraseLabel>(window, "TraceLabel");
  TextField* TraceNum = Find<TextField>(window, "TraceNum");
  QScrollBar* TraceScroll = Find<QScrollBar>(window, "TraceScroll");
  QScrollBar* Trace = Find<QScrollBar>(window, "Trace");
  TextLabel* NameLabel = Find<TextLabel>(window, "NameLabel");

  Panel* EqFrame = Find<Panel>(window, "EqFrame");
  Panel* OptionsFrame = Find<Panel>(window, "OptionsFrame");
  Panel* EqTypeFrame = Find<Panel>(window, "EqTypeFrame");
  Panel* PlotSetFrame = Find<Panel>(window, "PlotSetFrame");
  Panel* ZoomFrame = Find<Panel>(window, "ZoomFrame");
  Panel* CalcFrame = Find<Panel>(window, "CalcFrame");
  Panel* ColrIndFrame = Find<Panel>(window, "ColrIndFrame");
  // The seven panels in the design's order of the panel list.
  std::array<Panel*, 7> Panels = {EqFrame,     OptionsFrame, CalcFrame, ColrIndFrame,
                                  EqTypeFrame, PlotSetFrame, ZoomFrame};

  PhraseLabel* EqLabel = Find<PhraseLabel>(window, "EqLabel");
  QPlainTextEdit* EqText = Find<QPlainTextEdit>(window, "EqText");
  FaceButton* EqClear = Find<FaceButton>(window, "EqClear");
  FaceButton* EqCancel = Find<FaceButton>(window, "EqCancel");

  TextLabel* AutoScaleOption = Find<TextLabel>(window, "AutoScaleOption");
  TextLabel* ZoomOption = Find<TextLabel>(window, "ZoomOption");
  TextLabel* PlotSetOption = Find<TextLabel>(window, "PlotSetOption");
  TextLabel* EqTypeOption = Find<TextLabel>(window, "EqTypeOption");
  TextLabel* UndoOption = Find<TextLabel>(window, "UndoOption");
  TextLabel* CalcOption = Find<TextLabel>(window, "CalcOption");
  TextLabel* ColrIndOption = Find<TextLabel>(window, "ColrIndOption");
  FaceButton* OptionsCancel = Find<FaceButton>(window, "OptionsCancel");

  std::array<QRadioButton*, 3> EqType = FindArray<QRadioButton, 3>(window, "EqType");
  FaceButton* EqTypeCancel = Find<FaceButton>(window, "EqTypeCancel");

  std::array<TextField*, 10> text = FindArray<TextField, 10>(window, "text");

  PhraseLabel* PlotSetLabel = Find<PhraseLabel>(window, "PlotSetLabel");
  QCheckBox* Axes = Find<QCheckBox>(window, "Axes");
  FaceButton* PlotSetOK = Find<FaceButton>(window, "PlotSetOK");
  FaceButton* PlotSetCancel = Find<FaceButton>(window, "PlotSetCancel");
  FaceButton* PlotDefault = Find<FaceButton>(window, "PlotDefault");

  QCheckBox* XZoom = Find<QCheckBox>(window, "XZoom");
  QCheckBox* YZoom = Find<QCheckBox>(window, "YZoom");
  QRadioButton* ZoomIn = Find<QRadioButton>(window, "ZoomIn");
  QRadioButton* ZoomOut = Find<QRadioButton>(window, "ZoomOut");
  TextLabel* ZoomLabel = Find<TextLabel>(window, "ZoomLabel");
  FaceButton* ZoomOK = Find<FaceButton>(window, "ZoomOK");
  FaceButton* ZoomCancel = Find<FaceButton>(window, "ZoomCancel");
  FaceButton* ZoomDefault = Find<FaceButton>(window, "ZoomDefault");

  PhraseLabel* CalcLabel = Find<PhraseLabel>(window, "CalcLabel");
  TextField* CalcText = Find<TextField>(window, "CalcText");
  FaceButton* CalcGoButton = Find<FaceButton>(window, "CalcGoButton");
  TextField* CalcResText = Find<TextField>(window, "CalcResText");
  FaceButton* CalcClose = Find<FaceButton>(window, "CalcClose");

  TextLabel* ColrIndLabel = Find<TextLabel>(window, "ColrIndLabel");
  std::array<LineOverlay*, 20> ColrIndLine = FindArray<LineOverlay, 20>(window, "ColrIndLine");
  FaceButton* ColrIndClose = Find<FaceButton>(window, "ColrIndClose");
};

class WindowTest : public QObject {
  Q_OBJECT
 protected slots:
  void initTestCase() { UseProgramStyle(); }
  void init() {
    recorder_.emplace();
    messagesExpected_ = false;
    window_ = MakeWindow();
    QVERIFY(Show(*window_));
    parts_.emplace(*window_);
  }
  void cleanup() {
    parts_.reset();
    window_.reset();
    const std::vector<Message> messages =
        recorder_ ? recorder_->Messages() : std::vector<Message>{};
    recorder_.reset();
    if (!messagesExpected_) {
      for (const Message& m : messages) QFAIL(qPrintable("unexpected message: " + m.text));
    }
  }

 protected:
  // A test that watches the window builds its own kind here.
  virtual std::unique_ptr<GraphWindow> MakeWindow() { return std::make_unique<GraphWindow>(); }
  // Shows the window before each test; false when it could not be made ready.
  virtual bool Show(GraphWindow& window) { return ShowActive(window); }

  GraphWindow& Window() { return *window_; }
  WindowParts& W() { return *parts_; }
  QImage Grab() { return window_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The messages shown since the test began, in order; asking for them allows them.
  const std::vector<Message>& Messages() {
    messagesExpected_ = true;
    return recorder_->Messages();
  }
  // For tests in which messages may come and do not matter.
  void ExpectMessages() { messagesExpected_ = true; }
  // For tests of the message box itself: no recorder, the real box (or the test's own hook).
  void UseRealMessageBox() {
    ExpectMessages();
    recorder_.reset();
  }

  // As the user does it: opens the options menu and clicks `item`.
  void RunOption(TextLabel* item) {
    QTest::mouseClick(parts_->OptionsButton, Qt::LeftButton);
    QTest::mouseClick(item, Qt::LeftButton);
  }
  // Chooses kind 0..2 from the options menu with the mouse.
  void ChooseKind(int kind) {
    RunOption(parts_->EqTypeOption);
    QVERIFY(IsShown(parts_->EqTypeFrame));
    QRadioButton* radio = parts_->EqType[static_cast<std::size_t>(kind)];
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
    QVERIFY(!IsShown(parts_->EqTypeFrame));
    QVERIFY(radio->isChecked());
    QCOMPARE(parts_->State.CurEqKind, kind);
  }
  // Puts `equations` (free of syntax errors) into the equation panel, opened if it is closed,
  // and presses PLOT.
  void PlotEquations(const QString& equations) {
    if (!IsShown(parts_->EqFrame)) QTest::mouseClick(parts_->EqButton, Qt::LeftButton);
    parts_->EqText->setPlainText(equations);
    QTest::mouseClick(parts_->PlotButton, Qt::LeftButton);
    QVERIFY(!IsShown(parts_->EqFrame));
  }

 private:
  std::optional<MessageRecorder> recorder_;
  bool messagesExpected_ = false;
  std::unique_ptr<GraphWindow> window_;
  std::optional<WindowParts> parts_;
};
