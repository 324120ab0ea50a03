// SPDX-License-Identifier: GPL-3.0-or-later
// The equation kind chooser from the keyboard, on the real window: the focus on the current kind
// when it opens, its access keys choosing kinds while it is shown (and the top row's buttons
// keeping theirs otherwise), the arrows moving the dot round the group without choosing, Space
// and Enter choosing, Esc putting the dot back, and the options menu's letters ranking first.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

// Counts the access key events that reach the watched buttons: a button's access key animates
// its click, which would land only later, but the event comes at once.
class ShortcutCounter : public QObject {
 public:
  void Watch(QObject* object) { object->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Shortcut) ++count;
    return false;
  }
};

}  // namespace

class KindChooserKeysTest : public WindowTest {
  Q_OBJECT
 private slots:
  void OpeningFocusesTheCurrentKind_data();
  void OpeningFocusesTheCurrentKind();
  void AccessKeysChooseTheirKinds_data();
  void AccessKeysChooseTheirKinds();
  void TopRowKeepsItsKeysWhileTheChooserIsHidden();
  void ArrowsMoveRoundTheGroupWithoutChoosing();
  void EnterChoosesTheKindUnderTheFocus();
  void EscPutsTheDotBack();
  void LeavingTheKindsPutsTheDotBack();
  void MenuLettersRankFirst();

 private:
  void Open() {
    QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
    QTest::mouseClick(W().EqTypeOption, Qt::LeftButton);
    QVERIFY(IsShown(W().EqTypeFrame));
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  }
  QRadioButton* Kind(int k) { return W().EqType[static_cast<std::size_t>(k)]; }
  // The kind under the focus, -1 for none.
  int FocusedKind() {
    for (int k = 0; k < 3; ++k) {
      if (QApplication::focusWidget() == Kind(k)) return k;
    }
    return -1;
  }
  int DottedKind() {
    for (int k = 0; k < 3; ++k) {
      if (Kind(k)->isChecked()) return k;
    }
    return -1;
  }
};

void KindChooserKeysTest::OpeningFocusesTheCurrentKind_data() {
  QTest::addColumn<int>("kind");
  QTest::newRow("explicit") << 0;
  QTest::newRow("parametric") << 1;
  QTest::newRow("polar") << 2;
}

void KindChooserKeysTest::OpeningFocusesTheCurrentKind() {
  QFETCH(int, kind);
  W().Kinds.Choose(kind);
  W().EqText->setFocus();
  Open();
  QCOMPARE(FocusedKind(), kind);
  QCOMPARE(DottedKind(), kind);
}

void KindChooserKeysTest::AccessKeysChooseTheirKinds_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("focusInEquations");
  QTest::addColumn<int>("kind");
  QTest::newRow("Alt+E") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << false << 0;
  QTest::newRow("Alt+P") << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::AltModifier) << false << 1;
  QTest::newRow("Alt+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << false << 2;
  QTest::newRow("Alt+Shift+O") << int(Qt::Key_O)
                               << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)
                               << false << 2;
  QTest::newRow("Alt+P typed in the equations")
      << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::AltModifier) << true << 1;
}

void KindChooserKeysTest::AccessKeysChooseTheirKinds() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, focusInEquations);
  QFETCH(int, kind);
  W().EqText->setPlainText(QStringLiteral("x"));
  Open();
  if (focusInEquations) W().EqText->setFocus();
  ShortcutCounter topRow;
  for (QWidget* button : {W().EqButton, W().PlotButton, W().OptionsButton}) topRow.Watch(button);
  Press(key, modifiers);
  QVERIFY(!IsShown(W().EqTypeFrame));
  QCOMPARE(W().State.CurEqKind, kind);
  QCOMPARE(DottedKind(), kind);
  QCOMPARE(topRow.count, 0);
  if (focusInEquations) QCOMPARE(QApplication::focusWidget(), W().EqText);
  QVERIFY(!IsShown(W().OptionsFrame));
  // The access key is used up by the choice: nothing is typed into the equations. (A change
  // of kind brings the new kind's own, empty, text.)
  if (kind == 0) {
    QCOMPARE(W().EqText->toPlainText(), QStringLiteral("x"));
  } else {
    QCOMPARE(W().EqText->toPlainText(), QString());
    QCOMPARE(W().Kinds.TextOfKind(0), QStringLiteral("x"));
  }
}

void KindChooserKeysTest::TopRowKeepsItsKeysWhileTheChooserIsHidden() {
  QSignalSpy eqButton(W().EqButton, &QPushButton::clicked);
  QSignalSpy plotButton(W().PlotButton, &QPushButton::clicked);
  QSignalSpy optionsButton(W().OptionsButton, &QPushButton::clicked);
  // On a button: the equation box keeps Alt+letter keys to itself.
  W().EqClear->setFocus();
  // An access key animates its button's click, which lands a moment later.
  Press(Qt::Key_O, Qt::AltModifier);
  QTRY_COMPARE(optionsButton.count(), 1);
  QVERIFY(IsShown(W().OptionsFrame));
  QTest::mouseClick(W().OptionsCancel, Qt::LeftButton);
  Press(Qt::Key_P, Qt::AltModifier);
  QTRY_COMPARE(plotButton.count(), 1);
  Press(Qt::Key_E, Qt::AltModifier);
  QTRY_COMPARE(eqButton.count(), 1);
  QCOMPARE(W().State.CurEqKind, 0);
  // Ctrl+Alt is no access key of the chooser's.
  Open();
  Press(Qt::Key_P, Qt::AltModifier | Qt::ControlModifier);
  QVERIFY(IsShown(W().EqTypeFrame));
  QCOMPARE(W().State.CurEqKind, 0);
}

void KindChooserKeysTest::ArrowsMoveRoundTheGroupWithoutChoosing() {
  W().EqText->setPlainText(QStringLiteral("x"));
  Open();
  const struct {
    int key;
    int kind;
  } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 0},
               {Qt::Key_Up, 2},   {Qt::Key_Left, 1}, {Qt::Key_Right, 2}};
  for (const auto& step : steps) {
    Press(step.key);
    QCOMPARE(FocusedKind(), step.kind);
    QCOMPARE(DottedKind(), step.kind);
    QVERIFY(IsShown(W().EqTypeFrame));
    QCOMPARE(W().State.CurEqKind, 0);
    QCOMPARE(W().EqText->toPlainText(), QStringLiteral("x"));
  }
  Press(Qt::Key_Space);
  QVERIFY(!IsShown(W().EqTypeFrame));
  QCOMPARE(W().State.CurEqKind, 2);
  QCOMPARE(W().EqFrame->title(), QStringLiteral(" 2-Var. Polar Equations(max. 20) "));
}

void KindChooserKeysTest::EnterChoosesTheKindUnderTheFocus() {
  Open();
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  QVERIFY(!IsShown(W().EqTypeFrame));
  QCOMPARE(W().State.CurEqKind, 1);
  // Space on the current kind chooses it again: the chooser closes, the kind stays.
  Open();
  QCOMPARE(FocusedKind(), 1);
  Press(Qt::Key_Space);
  QVERIFY(!IsShown(W().EqTypeFrame));
  QCOMPARE(W().State.CurEqKind, 1);
}

void KindChooserKeysTest::EscPutsTheDotBack() {
  Open();
  Press(Qt::Key_Down);
  QCOMPARE(DottedKind(), 1);
  Press(Qt::Key_Escape);
  QVERIFY(!IsShown(W().EqTypeFrame));
  QCOMPARE(W().State.CurEqKind, 0);
  QCOMPARE(DottedKind(), 0);
  Open();
  QCOMPARE(FocusedKind(), 0);
}

void KindChooserKeysTest::LeavingTheKindsPutsTheDotBack() {
  Open();
  Press(Qt::Key_Down);
  QCOMPARE(DottedKind(), 1);
  // A press on the equation panel takes the focus into the equations; the chooser stays open.
  const QPoint surface = W().EqFrame->mapTo(&Window(), QPoint(10, 150));
  QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, {}, surface);
  QCOMPARE(QApplication::focusWidget(), W().EqText);
  QVERIFY(IsShown(W().EqTypeFrame));
  QCOMPARE(DottedKind(), 0);
  QCOMPARE(W().State.CurEqKind, 0);
  // Tab comes back to the group at the current kind, and Space chooses from there as before.
  Kind(0)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Up);
  Press(Qt::Key_Space);
  QCOMPARE(W().State.CurEqKind, 2);
  QCOMPARE(DottedKind(), 2);
}

void KindChooserKeysTest::MenuLettersRankFirst() {
  Open();
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QVERIFY(IsShown(W().OptionsFrame));
  // O is the menu's "C&olour Index" as well as the chooser's "P&olar": the menu's item runs.
  Press(Qt::Key_O, Qt::AltModifier);
  QVERIFY(IsShown(W().ColrIndFrame));
  QVERIFY(IsShown(W().EqTypeFrame));
  QCOMPARE(W().State.CurEqKind, 0);
  // P is no letter of the menu's: the chooser takes it.
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  Press(Qt::Key_P, Qt::AltModifier);
  QCOMPARE(W().State.CurEqKind, 1);
  QVERIFY(!IsShown(W().EqTypeFrame));
}

QTEST_MAIN(KindChooserKeysTest)
#include "kind_chooser_keys_test.moc"
