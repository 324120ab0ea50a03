// SPDX-License-Identifier: GPL-3.0-or-later
// The options menu on the real window: opening, toggling and cancelling it, the highlight under
// the mouse and under the keyboard selection, the arrow keys, Enter and the letter keys, what
// the keys do besides (a key the menu uses is spent there, others reach the focused control,
// access keys do not also fire), and
// how Enter is shared with a default button.
#include "tools/options_menu.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

// Counts events of one type that reach the watched objects.
class EventCounter : public QObject {
 public:
  explicit EventCounter(QEvent::Type type) : type_(type) {}
  void Watch(QObject* object) { object->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

}  // namespace

class OptionsMenuTest : public WindowTest {
  Q_OBJECT
 private slots:
  void OpeningRaisesTheMenuAndClaimsEsc();
  void ToggleKeepsTheHighlightAndRestartsTheSelection();
  void ArrowKeysMoveTheSelection_data();
  void ArrowKeysMoveTheSelection();
  void EnterRunsTheSelectedItem_data();
  void EnterRunsTheSelectedItem();
  void ClickRunsTheItem_data();
  void ClickRunsTheItem();
  void LettersRunTheirItemsWithAnyModifier_data();
  void LettersRunTheirItemsWithAnyModifier();
  void KeysDoNothingWhileTheMenuIsHidden();
  void MouseHighlightLeavesTheSelection();
  void ARunItemLeavesAnotherHighlight();
  void MenuKeysAreUsedUpOthersReachTheControl_data();
  void MenuKeysAreUsedUpOthersReachTheControl();
  void MenuLettersOutrankAccessKeys_data();
  void MenuLettersOutrankAccessKeys();
  void CancelClearsEveryHighlight();
  void MovingOverTheHighlightedLabelChangesNothing();
  void EnterIsSharedWithTheDefaultButton();

 private:
  TextLabel* Item(int item) { return W().Menu.Label(item); }
  // The items whose labels are highlighted, in menu order.
  std::vector<int> Highlighted() {
    std::vector<int> items;
    for (int i = 1; i <= OptionItemCount; ++i) {
      if (Item(i)->TextColour() == QColor(255, 255, 255)) items.push_back(i);
    }
    return items;
  }
  void OpenMenu() {
    QVERIFY(!IsShown(W().OptionsFrame));
    QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
    QVERIFY(IsShown(W().OptionsFrame));
  }
  // A key as the user presses it: at the control that has the focus.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  }
  void MoveOver(int item) { QTest::mouseMove(Item(item), QPoint(40, 12)); }
  // The pixel of the label's background at its left end, where no text stands.
  QColor BackgroundPixel(int item) { return Item(item)->grab().toImage().pixelColor(2, 2); }
};

void OptionsMenuTest::OpeningRaisesTheMenuAndClaimsEsc() {
  // With the equation panel lifted above it, the menu must come to the front when it opens:
  // this point is the menu's own surface and also lies inside EqFrame.
  W().EqFrame->raise();
  const QPoint overlap(107, 160);
  QCOMPARE(W().window.childAt(overlap), W().EqFrame);
  // A selection left from an earlier opening.
  OpenMenu();
  for (int i = 0; i < 5; ++i) Press(Qt::Key_Down);
  QCOMPARE(W().Menu.MenuIndex(), 5);
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  W().EqFrame->raise();
  OpenMenu();
  QCOMPARE(W().window.childAt(overlap), W().OptionsFrame);
  QCOMPARE(W().Menu.MenuIndex(), 0);
  QCOMPARE(W().Roles.CancelButton(), W().OptionsCancel);
  QSignalSpy eqCancel(W().EqCancel, &QPushButton::clicked);
  Press(Qt::Key_Escape);
  QVERIFY(!IsShown(W().OptionsFrame));
  QCOMPARE(eqCancel.count(), 0);
}

void OptionsMenuTest::ToggleKeepsTheHighlightAndRestartsTheSelection() {
  OpenMenu();
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  QCOMPARE(Highlighted(), std::vector<int>{2});
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QVERIFY(!IsShown(W().OptionsFrame));
  QCOMPARE(Highlighted(), std::vector<int>{2});
  OpenMenu();
  QCOMPARE(Highlighted(), std::vector<int>{2});
  QCOMPARE(W().Menu.MenuIndex(), 0);
  Press(Qt::Key_Down);  // from no selection to item 1, not on from item 2
  QCOMPARE(Highlighted(), std::vector<int>{1});
}

void OptionsMenuTest::ArrowKeysMoveTheSelection_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<int>("item");
  const int up = Qt::Key_Up;
  const int down = Qt::Key_Down;
  QTest::newRow("down x3 is Change Plot Settings") << QList<int>{down, down, down} << 3;
  QTest::newRow("up from none is the last item") << QList<int>{up} << 7;
  QTest::newRow("down from none is the first item") << QList<int>{down} << 1;
  QTest::newRow("up from the first wraps") << QList<int>{down, up} << 7;
  QTest::newRow("down from the last wraps") << QList<int>{up, down} << 1;
  QTest::newRow("down x8 wraps once") << QList<int>(8, down) << 1;
  QTest::newRow("up and down") << QList<int>{up, up, up, down} << 6;
}

void OptionsMenuTest::ArrowKeysMoveTheSelection() {
  QFETCH(QList<int>, keys);
  QFETCH(int, item);
  OpenMenu();
  for (int key : keys) Press(key);
  QCOMPARE(W().Menu.MenuIndex(), item);
  QCOMPARE(Highlighted(), std::vector<int>{item});
  QCOMPARE(Item(item)->TextColour(), QColor(255, 255, 255));
  QCOMPARE(Item(item)->Background(), QColor(0, 0, 255));
  // On screen too: the selected label inverted, the others on the panel's pink.
  for (int i = 1; i <= OptionItemCount; ++i) {
    QCOMPARE(BackgroundPixel(i), i == item ? QColor(0, 0, 255) : QColor(255, 192, 255));
    if (i != item) QCOMPARE(Item(i)->TextColour(), QColor(0, 0, 255));
  }
  QVERIFY(IsShown(W().OptionsFrame));
}

void OptionsMenuTest::EnterRunsTheSelectedItem_data() {
  QTest::addColumn<int>("item");
  QTest::addColumn<QString>("opens");  // the panel the item shows, if any yet
  QTest::addColumn<bool>("equationsShown");
  QTest::newRow("AutoScale") << 1 << "" << false;  // autoscale hides the equation panel
  QTest::newRow("Zoom") << 2 << "" << true;
  QTest::newRow("Plot settings") << 3 << "" << true;
  QTest::newRow("Equation type") << 4 << "EqTypeFrame" << true;
  QTest::newRow("Undo") << 5 << "" << true;
  QTest::newRow("Calculator") << 6 << "" << true;
  QTest::newRow("Colour index") << 7 << "" << true;
}

void OptionsMenuTest::EnterRunsTheSelectedItem() {
  QFETCH(int, item);
  QFETCH(QString, opens);
  QFETCH(bool, equationsShown);
  OpenMenu();
  W().EqText->setFocus();  // where an Enter that went on would be a line break
  for (int i = 0; i < item; ++i) Press(Qt::Key_Down);
  QCOMPARE(Highlighted(), std::vector<int>{item});
  Press(Qt::Key_Return);
  QVERIFY(!IsShown(W().OptionsFrame));
  QVERIFY(Highlighted().empty());  // the item's own label is back to normal
  QCOMPARE(Item(item)->Background(), QColor(255, 192, 255));
  QCOMPARE(IsShown(W().EqFrame), equationsShown);
  if (!opens.isEmpty()) QVERIFY(IsShown(W().window.findChild<QWidget*>(opens)));
  QCOMPARE(W().EqText->toPlainText(), QString());  // the Enter was spent on the item
}

void OptionsMenuTest::ClickRunsTheItem_data() {
  QTest::addColumn<int>("item");
  const char* const names[OptionItemCount] = {"AutoScaleOption", "ZoomOption", "PlotSetOption",
                                              "EqTypeOption",    "UndoOption", "CalcOption",
                                              "ColrIndOption"};
  for (int i = 1; i <= OptionItemCount; ++i) QTest::newRow(names[i - 1]) << i;
}

void OptionsMenuTest::ClickRunsTheItem() {
  QFETCH(int, item);
  OpenMenu();
  MoveOver(item);
  QCOMPARE(Highlighted(), std::vector<int>{item});
  QCOMPARE(W().Menu.MenuIndex(), 0);
  QTest::mouseClick(Item(item), Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
  QVERIFY(!IsShown(W().OptionsFrame));
  QVERIFY(Highlighted().empty());
  QCOMPARE(IsShown(W().EqTypeFrame), item == 4);
}

void OptionsMenuTest::LettersRunTheirItemsWithAnyModifier_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("item");
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  QTest::newRow("T") << int(Qt::Key_T) << none << 4;
  QTest::newRow("Shift+T") << int(Qt::Key_T) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 4;
  QTest::newRow("Ctrl+T") << int(Qt::Key_T) << Qt::KeyboardModifiers(Qt::ControlModifier) << 4;
  QTest::newRow("Alt+T") << int(Qt::Key_T) << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
  QTest::newRow("Z") << int(Qt::Key_Z) << none << 2;
  QTest::newRow("S") << int(Qt::Key_S) << none << 3;
  QTest::newRow("U") << int(Qt::Key_U) << none << 5;
  QTest::newRow("L") << int(Qt::Key_L) << none << 6;
  QTest::newRow("O") << int(Qt::Key_O) << none << 7;
  QTest::newRow("Ctrl+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::ControlModifier) << 7;
  QTest::newRow("A") << int(Qt::Key_A) << none << 1;
  QTest::newRow("B is no item") << int(Qt::Key_B) << none << 0;
  QTest::newRow("F5 is no item") << int(Qt::Key_F5) << none << 0;
}

void OptionsMenuTest::LettersRunTheirItemsWithAnyModifier() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, item);
  OpenMenu();
  // The letter runs its item by itself, while no item is selected or highlighted.
  QVERIFY(Highlighted().empty());
  W().EqClear->setFocus();  // a control that ignores letters
  Press(key, modifiers);
  QCOMPARE(IsShown(W().OptionsFrame), item == 0);
  QCOMPARE(IsShown(W().EqTypeFrame), item == 4);
  QCOMPARE(IsShown(W().EqFrame), item != 1);
  QCOMPARE(W().Menu.MenuIndex(), 0);
}

void OptionsMenuTest::KeysDoNothingWhileTheMenuIsHidden() {
  W().EqText->setFocus();
  for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return}) Press(key);
  for (int key : {Qt::Key_A, Qt::Key_Z, Qt::Key_S, Qt::Key_T, Qt::Key_U, Qt::Key_L, Qt::Key_O})
    Press(key);
  QCOMPARE(W().Menu.MenuIndex(), 0);
  QVERIFY(Highlighted().empty());
  QVERIFY(!IsShown(W().OptionsFrame));
  QVERIFY(!IsShown(W().EqTypeFrame));
  QVERIFY(IsShown(W().EqFrame));  // A would have run AutoScale, which hides it
  // The keys went to the equations as usual.
  QCOMPARE(W().EqText->toPlainText(), QString("\nazstulo"));
}

void OptionsMenuTest::MouseHighlightLeavesTheSelection() {
  OpenMenu();
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  QCOMPARE(Highlighted(), std::vector<int>{2});
  MoveOver(5);
  QCOMPARE(Highlighted(), std::vector<int>{5});
  QCOMPARE(W().Menu.MenuIndex(), 2);
  // Moving off the labels keeps the highlight.
  QTest::mouseMove(W().OptionsFrame, QPoint(3, 150));
  QCOMPARE(Highlighted(), std::vector<int>{5});
  Press(Qt::Key_Down);  // on from the selection, not from the label under the mouse
  QCOMPARE(Highlighted(), std::vector<int>{3});
  QCOMPARE(W().Menu.MenuIndex(), 3);
}

void OptionsMenuTest::ARunItemLeavesAnotherHighlight() {
  // Enter runs item MenuIndex even while the mouse has highlighted another label; that label
  // stays highlighted into the next opening, and so does one left by a letter key.
  OpenMenu();
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);  // item 4, the kind chooser
  MoveOver(6);
  Press(Qt::Key_Enter);
  QVERIFY(IsShown(W().EqTypeFrame));
  QVERIFY(!IsShown(W().OptionsFrame));
  QCOMPARE(Highlighted(), std::vector<int>{6});
  QTest::mouseClick(W().EqTypeCancel, Qt::LeftButton);
  OpenMenu();
  QCOMPARE(Highlighted(), std::vector<int>{6});
  QCOMPARE(W().Menu.MenuIndex(), 0);
  W().EqClear->setFocus();
  Press(Qt::Key_S);
  QCOMPARE(Highlighted(), std::vector<int>{6});
  QVERIFY(!IsShown(W().OptionsFrame));
}

void OptionsMenuTest::MenuKeysAreUsedUpOthersReachTheControl_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("equation box") << "EqText";
  QTest::newRow("number field") << "text(5)";
  QTest::newRow("calculator line") << "CalcText";
}

void OptionsMenuTest::MenuKeysAreUsedUpOthersReachTheControl() {
  // A key the menu acts on is spent there: the letter that runs an item must not also be typed
  // into the text the user is editing. Keys the menu ignores still reach the focused control.
  // Undo is the item used: it leaves the focus and the panels where they are.
  QFETCH(QString, control);
  QWidget* field = Find<QWidget>(W().window, control);
  const auto text = [field] {
    if (auto* box = qobject_cast<QPlainTextEdit*>(field)) return box->toPlainText();
    return static_cast<QLineEdit*>(field)->text();
  };
  if (control == "CalcText") RunOption(W().CalcOption);
  if (control == "text(5)") RunOption(W().ZoomOption);
  QVERIFY(field->isVisible());
  // After the click that opened the menu, which a number field leaves (and commits).
  const auto focusAtStart = [field] {
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->setText("9/4"), line->home(false);
    if (auto* box = qobject_cast<QPlainTextEdit*>(field))
      box->setPlainText("9/4"), box->moveCursor(QTextCursor::Start);
  };
  OpenMenu();
  focusAtStart();
  Press(Qt::Key_X);  // no item's letter
  Press(Qt::Key_Down);
  Press(Qt::Key_Up);
  QVERIFY(IsShown(W().OptionsFrame));
  QCOMPARE(W().Menu.MenuIndex(), 7);
  QCOMPARE(text(), QString("x9/4"));
  QSignalSpy undo(&W().Menu, &OptionsMenu::UndoChosen);
  Press(Qt::Key_U);
  QCOMPARE(undo.count(), 1);
  QVERIFY(!IsShown(W().OptionsFrame));
  QCOMPARE(text(), QString("x9/4"));
  // Enter on a selected item is spent on the item too (the box would take a new line).
  OpenMenu();
  focusAtStart();
  for (int i = 0; i < 5; ++i) Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  QCOMPARE(undo.count(), 2);
  QVERIFY(!IsShown(W().OptionsFrame));
  QCOMPARE(QApplication::focusWidget(), field);
  QCOMPARE(text(), QString("9/4"));
}

void OptionsMenuTest::MenuLettersOutrankAccessKeys_data() {
  // Each of these letters is also a shown button's access key: Alt+A is EqCancel ("C&ancel"),
  // Alt+L is EqClear ("Clear &List"), Alt+O is OptionsButton ("&Options").
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("button");
  QTest::newRow("Alt+A, not EqCancel") << int(Qt::Key_A) << "EqCancel";
  QTest::newRow("Alt+L, not EqClear") << int(Qt::Key_L) << "EqClear";
  QTest::newRow("Alt+O, not OptionsButton") << int(Qt::Key_O) << "OptionsButton";
}

void OptionsMenuTest::MenuLettersOutrankAccessKeys() {
  QFETCH(int, key);
  QFETCH(QString, button);
  auto* other = W().window.findChild<QPushButton*>(button);
  QVERIFY(other);
  EventCounter shortcuts(QEvent::Shortcut);
  shortcuts.Watch(other);
  W().EqText->setPlainText("x");
  OpenMenu();
  W().EqClear->setFocus();
  Press(key, Qt::AltModifier);
  QCOMPARE(shortcuts.count, 0);
  QVERIFY(!IsShown(W().OptionsFrame));  // the item ran: its first step closes the menu
  // Neither cleared nor restored to the empty text of the panel's opening.
  QVERIFY(W().EqText->toPlainText().startsWith("x"));
  // With the menu closed the access key is the button's, as ever.
  W().EqFrame->show();
  W().EqClear->setFocus();
  Press(key, Qt::AltModifier);
  QCOMPARE(shortcuts.count, 1);
}

void OptionsMenuTest::CancelClearsEveryHighlight() {
  OpenMenu();
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  MoveOver(3);
  QCOMPARE(Highlighted(), std::vector<int>{3});
  QTest::mouseClick(W().OptionsCancel, Qt::LeftButton);
  QVERIFY(!IsShown(W().OptionsFrame));
  QVERIFY(Highlighted().empty());
  OpenMenu();
  QVERIFY(Highlighted().empty());
  for (int i = 1; i <= OptionItemCount; ++i) QCOMPARE(BackgroundPixel(i), QColor(255, 192, 255));
}

void OptionsMenuTest::MovingOverTheHighlightedLabelChangesNothing() {
  OpenMenu();
  MoveOver(4);
  QCOMPARE(Highlighted(), std::vector<int>{4});
  EventCounter changes(QEvent::PaletteChange);
  for (int i = 1; i <= OptionItemCount; ++i) changes.Watch(Item(i));
  for (int x : {30, 60, 90, 60}) QTest::mouseMove(Item(4), QPoint(x, 10));
  QCOMPARE(changes.count, 0);
  QCOMPARE(Highlighted(), std::vector<int>{4});
  MoveOver(5);
  QVERIFY(changes.count > 0);
  QCOMPARE(Highlighted(), std::vector<int>{5});
}

void OptionsMenuTest::EnterIsSharedWithTheDefaultButton() {
  // A panel has made PlotButton the default button. While the menu has a selection, Enter runs
  // the item and nothing else; otherwise Enter presses the default button as before.
  W().Roles.SetDefaultButton(W().PlotButton);
  QSignalSpy plot(W().PlotButton, &QPushButton::clicked);
  OpenMenu();
  W().EqClear->setFocus();
  Press(Qt::Key_Return);  // no selection yet: the default button's
  QCOMPARE(plot.count(), 1);
  QVERIFY(IsShown(W().OptionsFrame));
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);  // item 2
  QCOMPARE(plot.count(), 1);
  QVERIFY(!IsShown(W().OptionsFrame));
  Press(Qt::Key_Return);  // menu closed: the default button's again
  QCOMPARE(plot.count(), 2);
  // In the equations Enter is a line break, except the one that runs an item.
  W().EqFrame->show();
  OpenMenu();
  W().EqText->setFocus();
  Press(Qt::Key_Up);
  Press(Qt::Key_Return);
  QVERIFY(!IsShown(W().OptionsFrame));
  QCOMPARE(W().EqText->toPlainText(), QString());
  Press(Qt::Key_Return);
  QCOMPARE(W().EqText->toPlainText(), QString("\n"));
  QCOMPARE(plot.count(), 2);
}

QTEST_MAIN(OptionsMenuTest)
#include "options_menu_test.moc"
