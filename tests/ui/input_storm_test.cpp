// SPDX-License-Identifier: GPL-3.0-or-later
// The input storm: a seeded random sequence of user actions on the real window, with the
// window's promises checked after every one of them.
//
// The controls are found anew before each action, by type, among the visible widgets of the
// window: push buttons, check boxes, radio buttons, text fields, scroll bars, the options
// menu's labels, the plot box and the panels. A panel or control added later is in the storm
// without a change here.
//
// After each action: it returned within the time bound (a hang detector with a generous bound;
// a watchdog thread ends the run with the seed if an action never returns); the equation text
// changed only by typing into it, by Clear, by Cancel, by a change of kind (each kind keeps its
// own text) or by the parse's own rewrite of it; the plot settings and the zoom panel, which
// share one place, are not shown together; at most one menu label is highlighted and the menu's
// selection is an item or none; the kind's radio buttons agree with the current kind and show
// the t fields of that kind only.
//
// PLOTWISE_STORM_SEED=<n> replays a run (the seed of a failure is printed with it);
// PLOTWISE_STORM_STEPS=<n> sets the number of actions (at least the default in CI);
// PLOTWISE_STORM_LOG=1 prints every action, to follow a replay up to its failure.
//
// The program's keys (files, the picture, the list of keys) are among the actions, and their
// dialogs are answered by hooks at random: cancelled, or a name in a folder of the storm's own
// (a good session, a damaged one, a picture of each format, a suffix of no format, a folder),
// Save / Discard / Cancel to the question about unsaved changes, cancel or a PDF to the print
// dialog; the table of keys is closed. The window is closed now and then: it asks exactly when
// it holds unsaved work, closes as the answer says, and comes back for the next action. After a
// session was opened, every kind's text is the file's. The plot's keys (Ctrl+G, Ctrl+L, Shift+F10
// and the Menu key, which open the plot's menu) go with them, the wheel turns over the plot, and an
// item of the plot's menu is clicked while it is open (the finds, the switches, the picture's copy
// and export, the undo).
//
// Two kinds of action are left out because they open nested modal loops that no user event
// can end here: context menus (right-clicks on text fields, the menu key), which the storm
// swallows, and dragging selected text out of a text field, so the storm drags only on the
// plot, the panels and the scroll bars.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "parse/parser.h"
#include "plot/session_file.h"
#include "tools/program_keys.h"
#include "tools/session_tool.h"
#include "ui/dialog_hooks.h"
#include "ui/equation_box.h"
#include "ui/window_fixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 10;  // the sanitizers slow every step down
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSlowdown = 10;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif

// What the work bounds promise: no action holds the window past three seconds.
constexpr qint64 kStepBoundMs = 3000 * kSlowdown;

// The processor time of the window's own thread so far, in milliseconds; called on it. A step
// is slow when the program worked that long, not when a shared machine held the process back:
// such a pause costs wall time but no processor time. The sampling threads do not count: the
// window's thread runs its share of every sampling run beside them, so it works as long as the
// run holds the window, while the helpers' time grows with the cores and with their short waits
// for work, which they spend yielding and which a loaded machine stretches. Qt's own threads
// and the watchdog hold no step.
qint64 WindowThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
// The equation text as the window reads it: its plain-text form would turn a no-break space
// into a blank, and the rewrite a parse writes back would then seem to come from nowhere.
QString BoxText(const WindowParts& w) {
  return static_cast<const EquationBox*>(w.EqText)->Text();
}

// An action that has not returned by then never will: the watchdog ends the run.
constexpr int kHangSeconds = 60 * kSlowdown;
constexpr int kDefaultSteps = 30000;

unsigned long long EnvironmentNumber(const char* name, unsigned long long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// Context menus run a nested modal loop: the storm never lets one open.
class ContextMenuBlocker : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::ContextMenu;
  }
};

// Counts the user's edits of one widget: keys, input and mouse presses on it (a middle click
// pastes).
class EditWatcher : public QObject {
 public:
  int edits = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        ++edits;
        break;
      default:
        break;
    }
    return false;
  }
};

// Types `text` into `widget`: its first characters key by key, the rest in one event carrying
// the whole rest, as a paste or an input method gives it (a user types no 3,000 keys in one
// go). Characters that have no key of their own also arrive as the text of a key event.
void TypeText(QWidget* widget, const QString& text) {
  constexpr std::size_t kKeyByKey = 40;
  const std::u32string characters = text.toStdU32String();
  if (characters.size() > kKeyByKey) {
    TypeText(widget, QString::fromStdU32String(characters.substr(0, kKeyByKey)));
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown,
                        QString::fromStdU32String(characters.substr(kKeyByKey)), Qt::NoModifier);
    return;
  }
  for (const char32_t c : characters) {
    if (c == '\n') {
      QTest::keyClick(widget, Qt::Key_Return);
    } else if (c == '\t') {
      QTest::keyClick(widget, Qt::Key_Tab);
    } else if (c >= 0x20 && c < 0x7f) {
      QTest::keyClick(widget, static_cast<char>(c));
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown,
                          QString::fromStdU32String(std::u32string(1, c)), Qt::NoModifier);
    }
  }
}

// Ends the process with the seed and the step when one action runs far too long.
class Watchdog {
 public:
  Watchdog(unsigned long long seed) : seed_(seed), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }
  void StartStep(int step) {
    step_ = step;
    startedMs_ = NowMs();
  }

 private:
  static long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void Watch() {
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (startedMs_ != 0 && NowMs() - startedMs_ > kHangSeconds * 1000LL) {
        std::fprintf(stderr, "input storm: step %d of seed %llu hangs (over %d s)\n", step_.load(),
                     seed_, kHangSeconds);
        std::abort();
      }
    }
  }
  unsigned long long seed_;
  std::atomic<bool> done_{false};
  std::atomic<int> step_{0};
  std::atomic<long long> startedMs_{0};
  std::thread thread_;
};

// A million passes, each over sixteen quotients of fac(170): with the trace on, the parse, the
// plot and the trace after it must all end within one run's work.
constexpr const char* kFactorialQuotients =
    "sum(1,1000000,fac(170)/fac(170)+fac(170)/fac(170)+fac(170)/fac(170)+fac(170)/fac(170)+"
    "fac(170)/fac(170)+fac(170)/fac(170)+fac(170)/fac(170)+fac(170)/fac(170)+fac(170)/fac(170)+"
    "fac(170)/fac(170)+fac(170)/fac(170)+fac(170)/fac(170)+fac(170)/fac(170)+fac(170)/fac(170)+"
    "fac(170)/fac(170)+fac(170)/fac(170))";

// Texts a user might type: numbers, equations of every kind, syntax errors, other characters,
// long texts. Levels of detail between a thousand and a trillion are left out of the numbers:
// they are slow by design (a million samples a curve), not hangs.
class TextMaker {
 public:
  explicit TextMaker(std::mt19937_64& random) : random_(random) {}

  QString Make() {
    switch (Pick(10)) {
      case 0:
      case 1:
        return Choose(kNumbers);
      case 2:
      case 3:
        return Choose(kEquations);
      case 4:
        return Choose(kErrors);
      case 5:
        return Choose(kNumbers) + Choose(kOperators) + Choose(kEquations);
      case 6:
        return RandomCharacters(1 + Pick(12));
      case 7:
        return Choose(kForeign);
      case 8: {
        // A long text: a long number, many lines, or a long run of one character.
        switch (Pick(3)) {
          case 0:
            return "0." + QString(200 + Pick(2000), '0') + "1";
          case 1: {
            QString lines;
            for (int i = 0, n = 2 + Pick(30); i < n; ++i) lines += Choose(kEquations) + "\n";
            return lines;
          }
          default:
            return QString(100 + Pick(3000), QChar(kPrintable[Pick(kPrintable.size())]));
        }
      }
      default:
        return Choose(kEquations) + "\n" + Choose(kEquations);
    }
  }

 private:
  int Pick(std::size_t n) { return static_cast<int>(random_() % n); }
  QString Choose(const std::vector<const char*>& from) {
    return QString::fromUtf8(from[Pick(from.size())]);
  }
  QString RandomCharacters(int count) {
    QString text;
    for (int i = 0; i < count; ++i) text += QChar(kPrintable[Pick(kPrintable.size())]);
    return text;
  }

  std::mt19937_64& random_;
  inline static const std::string kPrintable =
      " !\"#$%&'()*+,-./"
      "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"
      "{|}~";
  inline static const std::vector<const char*> kNumbers = {"0",
                                                           "1",
                                                           "-1",
                                                           "2",
                                                           "0.5",
                                                           "-9",
                                                           "9",
                                                           "12",
                                                           "-6",
                                                           "100",
                                                           "0.001",
                                                           "1E+15",
                                                           "1E+300",
                                                           "-1E+300",
                                                           "1E-300",
                                                           "1E+308",
                                                           "1D2",
                                                           "-0",
                                                           ".25",
                                                           "1.5E-05",
                                                           "3.14159265358979",
                                                           "99999999999999999999",
                                                           "1e400",
                                                           "7.25741561530799E+306",
                                                           " 5 ",
                                                           "12.5663706143592"};
  // The last two: a NaN exponent in some samples, and a million passes over factorials.
  inline static const std::vector<const char*> kEquations = {"x",
                                                             "x^2",
                                                             "sin(x)",
                                                             "2x+1",
                                                             "(x+1)(x-1)",
                                                             "1/x",
                                                             "tan(x)",
                                                             "sqr(x)",
                                                             "log(x)",
                                                             "exp(x)",
                                                             "cos(t);sin(t)",
                                                             "t;t^2",
                                                             "cos(4t)",
                                                             "1+cos(t)",
                                                             "sum(1,10,x^n/fac(n))",
                                                             "fac(x)",
                                                             "ans",
                                                             "pi*e",
                                                             "int(x)",
                                                             "sgn(x)*abs(x)",
                                                             "atn(x)",
                                                             "asin(x)",
                                                             "acos(x/9)",
                                                             "sinh(x)",
                                                             "x^x",
                                                             "-x^2",
                                                             "3sin(x)",
                                                             "sum(1,100,n)",
                                                             "0^x",
                                                             "(-2)^x",
                                                             "(-x)^(x*10^308-x*10^308)",
                                                             kFactorialQuotients};
  inline static const std::vector<const char*> kOperators = {"+", "-", "*", "/", "^", "", ";"};
  inline static const std::vector<const char*> kErrors = {
      "3sin(x", "1+",   "((",  "sin()",  "x^^2", ",,",  "sum(1,2)", "x y",
      ")(",     "2..3", "e e", "foo(x)", "x=1",  "1,2", "sum(n)",   ";;;"};
  inline static const std::vector<const char*> kForeign = {
      "é", "π", "€", "😀", "x²", "√x", "\t", "ß", "中文", "\u00a0", "x\u200by"};
};

const QString kNothing = QStringLiteral("nothing to act on");

}  // namespace

class InputStormTest : public WindowTest {
  Q_OBJECT
 private slots:
  void WindowKeepsItsPromisesUnderAStormOfInput();

 private:
  enum class Action {
    Click,
    Type,
    Key,
    GraphMouse,
    ScrollBar,
    MenuLabel,
    PanelDrag,
    DoubleClick,
    ProgramKey,
    Wheel,
    PlotMenuItem,
    Close
  };

  struct Controls {
    std::vector<QAbstractButton*> buttons;
    std::vector<QWidget*> texts;
    std::vector<QScrollBar*> scrollBars;
    std::vector<TextLabel*> menuLabels;
    std::vector<Panel*> panels;
    GraphBox* graph = nullptr;
  };

  Controls FindControls();
  QString RunAction(const Controls& controls);
  QString Check(const QString& textBefore, int kindBefore, const QString& action);
  // The answers of the file dialogs, the question and the print dialog.
  QString AnswerFileDialog(const FileDialogRequest& request);
  void PrepareFiles();

  template <class T>
  T* PickFrom(const std::vector<T*>& from) {
    return from.empty() ? nullptr : from[random_() % from.size()];
  }
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  QPoint PointIn(const QWidget* widget) {
    return {Pick(std::max(1, widget->width())), Pick(std::max(1, widget->height()))};
  }
  Qt::KeyboardModifiers Modifiers() {
    Qt::KeyboardModifiers m;
    if (Pick(4) == 0) m |= Qt::ShiftModifier;
    if (Pick(6) == 0) m |= Qt::ControlModifier;
    if (Pick(6) == 0) m |= Qt::AltModifier;
    return m;
  }
  Qt::MouseButton Button() {
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton};
    return buttons[Pick(4)];
  }

  std::mt19937_64 random_;
  std::unique_ptr<TextMaker> texts_;
  EditWatcher eqEdits_;
  int clears_ = 0, cancels_ = 0;
  std::array<QString, 3> textOfKind_;  // the text each kind had when it was last left
  QTemporaryDir files_;
  bool opened_ = false;  // a session file was chosen to open during the step
  int questions_ = 0;    // the questions about unsaved work, and the last answer
  SaveChoice lastChoice_ = SaveChoice::Cancel;
  QString closeBroken_;               // what the last close did wrong
  std::optional<Session> discarded_;  // the work a close's Discard let go
};

void InputStormTest::PrepareFiles() {
  Session session = DefaultSession();
  session.equations = {"sin(x)\ncos(x)\n2x", "cos(t); sin(t)", "t/4"};
  session.fields[0] = "-2*pi";
  session.kind = 1;
  session.tracing = false;
  const std::string good = WriteSession(session);
  const auto write = [this](const char* name, const std::string& bytes) {
    QFile file(files_.filePath(QLatin1String(name)));
    if (file.open(QIODevice::WriteOnly))
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  };
  write("good.plotwise", good);
  write("damaged.plotwise", good.substr(0, good.size() / 2));
  QDir(files_.path()).mkdir(QStringLiteral("folder.plotwise"));
}

QString InputStormTest::AnswerFileDialog(const FileDialogRequest& request) {
  if (Pick(4) == 0) return {};  // cancelled
  static const char* const kOpen[] = {"good.plotwise", "good.plotwise", "damaged.plotwise",
                                      "missing.plotwise", "folder.plotwise"};
  static const char* const kSave[] = {"saved.plotwise", "folder.plotwise", "good.plotwise"};
  static const char* const kExport[] = {"plot.png", "plot.svg", "plot.pdf", "plot.jpg",
                                        "folder.plotwise"};
  const char* name = nullptr;
  switch (request.kind) {
    case FileDialogKind::OpenSession:
      name = kOpen[Pick(std::size(kOpen))];
      opened_ = true;
      break;
    case FileDialogKind::SaveSession:
      name = kSave[Pick(std::size(kSave))];
      break;
    case FileDialogKind::ExportPicture:
      name = kExport[Pick(std::size(kExport))];
      break;
    case FileDialogKind::SaveTable:
      name = Pick(2) == 0 ? "table.csv" : "folder.plotwise";
      break;
  }
  return files_.filePath(QLatin1String(name));
}

InputStormTest::Controls InputStormTest::FindControls() {
  Controls c;
  for (QWidget* widget : Window().findChildren<QWidget*>()) {
    if (!widget->isVisible() || !widget->isEnabled()) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      c.buttons.push_back(button);
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
      c.texts.push_back(widget);
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
      // The text fields' own scroll bars are theirs; the window's stand on their own.
      if (qobject_cast<QPlainTextEdit*>(bar->parentWidget()) == nullptr &&
          qobject_cast<QPlainTextEdit*>(bar->parentWidget()->parentWidget()) == nullptr)
        c.scrollBars.push_back(bar);
    } else if (auto* label = qobject_cast<TextLabel*>(widget);
               label != nullptr && label->objectName().endsWith("Option")) {
      c.menuLabels.push_back(label);
    } else if (auto* panel = qobject_cast<Panel*>(widget)) {
      c.panels.push_back(panel);
    } else if (auto* graph = qobject_cast<GraphBox*>(widget)) {
      c.graph = graph;
    }
  }
  return c;
}

// Runs one random action and says what it was, for the failure message.
QString InputStormTest::RunAction(const Controls& c) {
  static const Action kActions[] = {
      Action::Click,      Action::Click,      Action::Click,        Action::Type,
      Action::Type,       Action::Type,       Action::Key,          Action::Key,
      Action::Key,        Action::GraphMouse, Action::GraphMouse,   Action::ScrollBar,
      Action::MenuLabel,  Action::MenuLabel,  Action::PanelDrag,    Action::DoubleClick,
      Action::ProgramKey, Action::Wheel,      Action::PlotMenuItem, Action::Close};
  const Action action = kActions[Pick(std::size(kActions))];
  switch (action) {
    case Action::Click: {
      QAbstractButton* button = PickFrom(c.buttons);
      if (button == nullptr) break;
      // Mostly the left button; now and then another, which presses without clicking.
      const Qt::MouseButton b = Pick(8) == 0 ? Button() : Qt::LeftButton;
      QTest::mouseClick(button, b, Modifiers(), PointIn(button));
      return "click " + button->objectName();
    }
    case Action::Type: {
      QWidget* field = PickFrom(c.texts);
      if (field == nullptr) break;
      QTest::mouseClick(field, Qt::LeftButton, {}, PointIn(field));
      const QString text = texts_->Make();
      if (Pick(3) == 0) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);  // replace all
      TypeText(field, text);
      if (Pick(3) == 0) QTest::keyClick(field, Pick(2) ? Qt::Key_Tab : Qt::Key_Return);
      return "type into " + field->objectName() + ": " + text.left(60);
    }
    case Action::Key: {
      static const Qt::Key kKeys[] = {
          Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backtab,
          Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Home,
          Qt::Key_End,    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_PageUp, Qt::Key_PageDown,
          Qt::Key_Space,  Qt::Key_A,         Qt::Key_Z,      Qt::Key_S,      Qt::Key_T,
          Qt::Key_U,      Qt::Key_L,         Qt::Key_O,      Qt::Key_P,      Qt::Key_E,
          Qt::Key_C,      Qt::Key_V,         Qt::Key_X,      Qt::Key_Y,      Qt::Key_1,
          Qt::Key_F1,     Qt::Key_F4,        Qt::Key_Insert, Qt::Key_G,      Qt::Key_D};
      const Qt::Key key = kKeys[Pick(std::size(kKeys))];
      const Qt::KeyboardModifiers modifiers = Modifiers();
      QWidget* target = QApplication::focusWidget();
      if (target == nullptr || target->window() != &Window()) target = &Window();
      QTest::keyClick(target, key, modifiers);
      return QString("key %1 (modifiers %2) to %3")
          .arg(key)
          .arg(modifiers.toInt())
          .arg(target->objectName());
    }
    case Action::ProgramKey: {
      // The program's keys and those of the plot, which its menu binds.
      static const QKeyCombination kPlotKeys[] = {QKeyCombination(Qt::ControlModifier, Qt::Key_G),
                                                  QKeyCombination(Qt::ControlModifier, Qt::Key_L),
                                                  QKeyCombination(Qt::ShiftModifier, Qt::Key_F10),
                                                  QKeyCombination(Qt::NoModifier, Qt::Key_Menu)};
      const int pick = Pick(static_cast<int>(std::size(kProgramKeys) + std::size(kPlotKeys)));
      const QKeyCombination key =
          pick < static_cast<int>(std::size(kProgramKeys))
              ? kProgramKeys[static_cast<std::size_t>(pick)].combination
              : kPlotKeys[static_cast<std::size_t>(pick) - std::size(kProgramKeys)];
      QWidget* target = QApplication::focusWidget();
      if (target == nullptr || target->window() != &Window()) target = &Window();
      QTest::keyClick(target, key.key(), key.keyboardModifiers());
      return QString("program key %1 to %2")
          .arg(QKeySequence(key).toString(), target->objectName());
    }
    case Action::Wheel: {
      if (c.graph == nullptr) break;
      // Whole notches either way, a touchpad's small steps, and a fast spin.
      const int deltas[] = {120, -120, 120, -120, 15, -15, 600, -960};
      const int delta = deltas[Pick(std::size(deltas))];
      const QPointF at = PointIn(c.graph);
      QWheelEvent event(at, c.graph->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Modifiers(), Qt::NoScrollPhase, false);
      QApplication::sendEvent(c.graph, &event);
      return QString("wheel %1 over Graph").arg(delta);
    }
    case Action::PlotMenuItem: {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // The menu or one of its submenus (a submenu's title opens it).
      if (menu == nullptr || !menu->objectName().startsWith(QLatin1String("PlotMenu"))) break;
      std::vector<QAction*> items;
      for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible()) items.push_back(a);
      QAction* item = PickFrom(items);
      if (item == nullptr) break;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
      return "plot menu item " + item->objectName();
    }
    case Action::Close: {
      // Closing asks exactly when the window holds work that differs from its file or, never
      // saved, from its start; it closes on Discard or a Save that saved, and a closed window is
      // shown again for the next action.
      auto* session = Window().findChild<SessionTool*>(QStringLiteral("SessionTool"));
      if (session == nullptr) break;
      // Work discarded on an earlier close and not changed since is not asked about again.
      const auto same = [](Session a, Session b) {
        if (a.ans != a.ans && b.ans != b.ans) a.ans = b.ans = 0;
        return a == b;
      };
      const bool modified =
          session->Modified() && !(discarded_ && same(session->CurrentSession(), *discarded_));
      const int questionsBefore = questions_;
      const bool closed = Window().close();
      const bool asked = questions_ > questionsBefore;
      if (asked && lastChoice_ == SaveChoice::Discard) discarded_ = session->CurrentSession();
      const bool mayClose = !modified || lastChoice_ == SaveChoice::Discard ||
                            (lastChoice_ == SaveChoice::Save && !session->Modified());
      if (asked != modified)
        closeBroken_ = modified ? "closing did not ask about unsaved work"
                                : "closing asked with nothing to lose";
      else if (closed != mayClose)
        closeBroken_ = closed ? "the window closed against the answer"
                              : "the window stayed open against the answer";
      if (closed && !ShowActive(Window())) closeBroken_ = "the window did not come back";
      return QString("close the window (%1, %2)")
          .arg(modified ? "unsaved work" : "nothing to lose", closed ? "closed" : "stayed open");
    }
    case Action::GraphMouse: {
      if (c.graph == nullptr) break;
      const Qt::MouseButton b = Button();
      const QPoint from = PointIn(c.graph);
      if (Pick(4) == 0) {  // a move alone: the read-out
        QTest::mouseMove(c.graph, from);
        return "move over Graph";
      }
      QTest::mousePress(c.graph, b, Modifiers(), from);
      QPoint at = from;
      for (int i = 0, n = Pick(6); i < n; ++i) {
        // Sometimes off the plot box, even off the window.
        at = Pick(5) == 0 ? QPoint(Pick(1200) - 200, Pick(900) - 200) : PointIn(c.graph);
        QTest::mouseMove(c.graph, at);
      }
      QTest::mouseRelease(c.graph, b, {}, at);
      return QString("drag on Graph with button %1").arg(b);
    }
    case Action::ScrollBar: {
      QScrollBar* bar = PickFrom(c.scrollBars);
      if (bar == nullptr) break;
      switch (Pick(3)) {
        case 0:
          bar->setValue(bar->minimum() + Pick(bar->maximum() - bar->minimum() + 1));
          break;
        case 1:
          QTest::mouseClick(bar, Qt::LeftButton, {}, PointIn(bar));
          break;
        default:
          bar->setFocus();
          QTest::keyClick(bar, Pick(2) ? Qt::Key_Right : Qt::Key_PageDown);
          break;
      }
      return "scroll bar " + bar->objectName();
    }
    case Action::MenuLabel: {
      TextLabel* label = PickFrom(c.menuLabels);
      if (label == nullptr) break;
      QTest::mouseMove(label, PointIn(label));
      if (Pick(2) == 0) {
        QTest::mouseClick(label, Qt::LeftButton, {}, PointIn(label));
        return "click " + label->objectName();
      }
      return "move over " + label->objectName();
    }
    case Action::PanelDrag: {
      Panel* panel = PickFrom(c.panels);
      if (panel == nullptr) break;
      // A point on the panel's own surface, not on one of its controls.
      QPoint at = PointIn(panel);
      for (int tries = 0; tries < 8 && panel->childAt(at) != nullptr; ++tries) at = PointIn(panel);
      if (panel->childAt(at) != nullptr) break;
      const Qt::MouseButton b = Button();
      QTest::mousePress(panel, b, {}, at);
      for (int i = 0, n = Pick(4); i < n; ++i) {
        at += QPoint(Pick(81) - 40, Pick(41) - 20);
        QTest::mouseMove(panel, at);
      }
      QTest::mouseRelease(panel, b, {}, at);
      return "drag " + panel->objectName();
    }
    case Action::DoubleClick: {
      std::vector<QWidget*> targets(c.buttons.begin(), c.buttons.end());
      targets.insert(targets.end(), c.menuLabels.begin(), c.menuLabels.end());
      if (c.graph != nullptr) targets.push_back(c.graph);
      QWidget* target = PickFrom(targets);
      if (target == nullptr) break;
      QTest::mouseDClick(target, Qt::LeftButton, {}, PointIn(target));
      return "double click " + target->objectName();
    }
  }
  return kNothing;
}

// The window's promises after one action; an empty text when all hold.
QString InputStormTest::Check(const QString& textBefore, int kindBefore, const QString& action) {
  WindowParts& w = W();
  const QString text = BoxText(w);
  const bool edited = eqEdits_.edits > 0 || clears_ > 0 || cancels_ > 0;
  const int kind = w.State.CurEqKind;
  if (!closeBroken_.isEmpty()) return std::exchange(closeBroken_, QString());
  const QString title = Window().windowTitle();
  if (title != QLatin1String("Plotwise") &&
      !(title.endsWith(QStringLiteral(".plotwise \u2014 Plotwise")) ||
        title.endsWith(QStringLiteral(".plotwise* \u2014 Plotwise"))))
    return "the title is \"" + title + "\"";
  if (std::exchange(opened_, false)) {
    // A session file may have been opened: every kind's text is then the file's.
    for (int k = 0; k < 3; ++k)
      textOfKind_[static_cast<std::size_t>(k)] = k == kind ? text : w.Kinds.TextOfKind(k);
  } else if (kind != kindBefore && kind >= 0 && kind <= 2) {
    // Each kind keeps its own text: the one it had when it was left comes back.
    const QString kept = textOfKind_[static_cast<std::size_t>(kind)];
    textOfKind_[static_cast<std::size_t>(kindBefore)] = textBefore;
    if (text != kept && !edited)
      return "the equation text of the kind chosen is \"" + text.left(80) + "\", not \"" +
             kept.left(80) + "\" as it was left";
  } else if (text != textBefore && !edited) {
    // The one other writer: the parse, which writes its rewrite of the text.
    ExprTree scratch;
    const ParseResult parsed = ParseExpressions(ParseSource::EqText, kindBefore, scratch,
                                                textBefore.toStdString(), &w.State.Named);
    const QString rewritten = QString::fromStdString(parsed.boxText);
    // "Add derivative" appends lines to the text as it stood, and the plot that follows
    // tidies it.
    const bool derived = action.endsWith(QLatin1String("AddDerivativeAction")) &&
                         (text.startsWith(textBefore.trimmed()) ||
                          (parsed.rewritten && text.startsWith(rewritten.trimmed())));
    if (!derived && (!parsed.rewritten || text != rewritten))
      return "the equation text changed without typing, Clear or Cancel: \"" + textBefore.left(80) +
             "\" became \"" + text.left(80) + "\"";
  }
  if (w.PlotSetFrame->isVisible() && w.ZoomFrame->isVisible())
    return "the plot settings and the zoom panel are shown together";

  int highlighted = 0;
  for (int item = 1; item <= 7; ++item) highlighted += IsHighlightedOption(w.Menu.Label(item));
  if (highlighted > 1) return QString("%1 menu labels are highlighted").arg(highlighted);
  if (w.Menu.MenuIndex() < 0 || w.Menu.MenuIndex() > 7)
    return QString("the menu selection is %1").arg(w.Menu.MenuIndex());

  // The dot shows the kind in use, except inside the open chooser while the focus is on one of
  // its kinds: there the arrow keys move the dot with the focus without choosing.
  bool focusOnAKind = false;
  for (QRadioButton* button : w.EqType) focusOnAKind = focusOnAKind || button->hasFocus();
  const bool dotMayWander = w.EqTypeFrame->isVisible() && focusOnAKind;
  if (kind < 0 || kind > 2 ||
      (!dotMayWander && !w.EqType[static_cast<std::size_t>(kind)]->isChecked()))
    return QString("the kind is %1 but its radio button is not selected").arg(kind);
  for (int field = 6; field <= 9; ++field) {
    const bool shown = w.text[static_cast<std::size_t>(field)]->isVisibleTo(w.PlotSetFrame);
    const bool belongs = (kind == 1 && field <= 7) || (kind == 2 && field >= 8);
    if (shown != belongs)
      return QString("text(%1) shown %2 for kind %3").arg(field).arg(shown).arg(kind);
  }
  Q_UNUSED(action);
  return {};
}

void InputStormTest::WindowKeepsItsPromisesUnderAStormOfInput() {
  ExpectMessages();  // syntax errors and refused settings come by the thousand
  const unsigned long long seed = EnvironmentNumber(
      "PLOTWISE_STORM_SEED", static_cast<unsigned long long>(std::random_device{}()));
  const int steps = static_cast<int>(EnvironmentNumber("PLOTWISE_STORM_STEPS", kDefaultSteps));
  const bool logActions = EnvironmentNumber("PLOTWISE_STORM_LOG", 0) != 0;
  std::printf("input storm: seed %llu, %d actions (PLOTWISE_STORM_SEED=%llu replays it)\n", seed,
              steps, seed);
  std::fflush(stdout);
  random_.seed(seed);
  texts_ = std::make_unique<TextMaker>(random_);

  ContextMenuBlocker blocker;
  qApp->installEventFilter(&blocker);
  QVERIFY(files_.isValid());
  PrepareFiles();
  const ScopedFileDialogHook files(
      [this](const FileDialogRequest& request) { return AnswerFileDialog(request); });
  const ScopedSaveQuestionHook question([this](const QString&) {
    const SaveChoice choices[] = {SaveChoice::Save, SaveChoice::Discard, SaveChoice::Cancel};
    ++questions_;
    lastChoice_ = choices[Pick(3)];
    return lastChoice_;
  });
  // The table of keys is looked at and closed.
  const ScopedKeyTableHook keys([](QDialog& dialog) { dialog.reject(); });
  // A close that went through must not end the run.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // The calculus items' fields: cancelled, left as filled, or given a text of the storm's.
  const ScopedExpressionsDialogHook expressions(
      [this](const ExpressionsRequest& request) -> std::optional<QStringList> {
        if (Pick(4) == 0) return std::nullopt;
        QStringList texts = request.texts;
        if (!texts.isEmpty() && Pick(2) == 0)
          texts[static_cast<qsizetype>(Pick(static_cast<int>(texts.size())))] = texts_->Make();
        return texts;
      });
  const ScopedPrintDialogHook print([this](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(files_.filePath(QStringLiteral("printed.pdf")));
    return Pick(2) == 0;
  });
  // Clear and Cancel also come from their access keys and Esc, a moment later (an animated
  // click): their signals say when they ran.
  connect(W().EqClear, &QPushButton::clicked, this, [this] { ++clears_; });
  connect(W().EqCancel, &QPushButton::clicked, this, [this] { ++cancels_; });
  W().EqText->installEventFilter(&eqEdits_);
  W().EqText->viewport()->installEventFilter(&eqEdits_);
  Watchdog watchdog(seed);

  qint64 slowest = 0;
  QString slowestAction;
  int plots = 0, nothing = 0;
  connect(&W().routine, &PlotRoutine::Plotted, this, [&plots] { ++plots; });
  QElapsedTimer total;
  total.start();
  for (int step = 1; step <= steps; ++step) {
    const Controls controls = FindControls();
    const QString textBefore = BoxText(W());
    const int kindBefore = W().State.CurEqKind;
    eqEdits_.edits = clears_ = cancels_ = 0;

    watchdog.StartStep(step);
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuBefore = WindowThreadCpuMs();
    // An action needs a target shown at the time (no scroll bar of the trace while it is off):
    // another kind of action is tried then.
    QString action;
    for (int attempt = 0; attempt < 10 && (action.isEmpty() || action == kNothing); ++attempt)
      action = RunAction(controls);
    nothing += action == kNothing;
    if (logActions) std::printf("%d: %s\n", step, qPrintable(action.left(100)));
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    const qint64 cpu = WindowThreadCpuMs() - cpuBefore;
    if (elapsed > slowest) {
      slowest = elapsed;
      slowestAction = action;
    }

    const QString where = QString("step %1 of seed %2 (%3): ").arg(step).arg(seed).arg(action);
    QVERIFY2(
        elapsed <= kStepBoundMs || cpu <= kStepBoundMs,
        qPrintable(where + QString("took %1 ms, %2 ms of processor time").arg(elapsed).arg(cpu)));
    const QString broken = Check(textBefore, kindBefore, action);
    QVERIFY2(broken.isEmpty(), qPrintable(where + broken));
  }
  qApp->removeEventFilter(&blocker);
  std::printf(
      "input storm: %d actions in %lld ms (%d without a target), %d plots, %zu messages; the "
      "slowest %lld ms (%s)\n",
      steps, total.elapsed(), nothing, plots, Messages().size(), slowest,
      qPrintable(slowestAction.left(100)));
}

QTEST_MAIN(InputStormTest)
#include "input_storm_test.moc"
