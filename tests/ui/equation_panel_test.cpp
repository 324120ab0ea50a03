// SPDX-License-Identifier: GPL-3.0-or-later
// The equation panel: EqButton opens and closes it, EqClear empties the text, EqCancel closes
// it and brings back the text of its opening, and EqChanged follows the text only while the
// panel is shown.
#include <QTest>

#include "ui/window_fixture.h"
#include "window/main_window.h"

class EquationPanelTest : public WindowTest {
  Q_OBJECT
 private slots:
  void EqButtonTogglesThePanel();
  void EqButtonOpeningTakesTheTextAndTheCancelRole();
  void TextChangesCountOnlyWhileThePanelIsShown();
  void EqClearEmptiesAndFocuses();
  void EqCancelRestoresWithoutMarkingAChange();
  void EqCancelAfterStartUpEmptiesTheText();

 private:
  void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

void EquationPanelTest::EqButtonTogglesThePanel() {
  QVERIFY(IsShown(W().EqFrame));
  QTest::keyClicks(W().EqText, "x+1");
  Click(W().EqButton);
  QVERIFY(!IsShown(W().EqFrame));
  QCOMPARE(W().EqText->toPlainText(), QString("x+1"));  // closing keeps the text as edited
  Click(W().EqButton);
  QVERIFY(IsShown(W().EqFrame));
  QCOMPARE(W().EqText->toPlainText(), QString("x+1"));
}

void EquationPanelTest::EqButtonOpeningTakesTheTextAndTheCancelRole() {
  W().EqFrame->hide();
  W().EqText->setPlainText("sin(x)");
  W().Roles.SetCancelButton(W().OptionsCancel);
  W().OptionsFrame->show();
  W().OptionsFrame->raise();
  W().PlotButton->setFocus();

  Click(W().EqButton);
  QCOMPARE(W().Roles.CancelButton(), W().EqCancel);
  QVERIFY(W().EqText->hasFocus());
  // In front of the options menu it overlaps.
  const QObjectList& children = Window().children();
  QVERIFY(children.indexOf(W().EqFrame) > children.indexOf(W().OptionsFrame));

  // The text of the opening is what Cancel brings back.
  QTest::keyClicks(W().EqText, "+1");
  Click(W().EqCancel);
  QCOMPARE(W().EqText->toPlainText(), QString("sin(x)"));
}

void EquationPanelTest::TextChangesCountOnlyWhileThePanelIsShown() {
  W().State.EqChanged = false;
  QTest::keyClicks(W().EqText, "x");
  QVERIFY(W().State.EqChanged);

  W().EqFrame->hide();
  W().State.EqChanged = false;
  W().EqText->setPlainText("x^2");
  W().EqText->appendPlainText("x^3");
  QVERIFY(!W().State.EqChanged);

  W().EqFrame->show();
  W().EqText->setPlainText("x^4");
  QVERIFY(W().State.EqChanged);
}

void EquationPanelTest::EqClearEmptiesAndFocuses() {
  QTest::keyClicks(W().EqText, "2x");
  W().State.EqChanged = false;
  W().PlotButton->setFocus();
  Click(W().EqClear);
  QVERIFY(W().EqText->toPlainText().isEmpty());
  QVERIFY(W().EqText->hasFocus());
  QVERIFY(W().State.EqChanged);
}

void EquationPanelTest::EqCancelRestoresWithoutMarkingAChange() {
  W().EqFrame->hide();
  W().EqText->setPlainText("x");
  Click(W().EqButton);
  QTest::keyClick(W().EqText, Qt::Key_End);
  QTest::keyClicks(W().EqText, "^2");
  QVERIFY(W().State.EqChanged);  // typing counts

  // With the flag cleared by hand the restore alone is seen: it happens with the panel closed.
  W().State.EqChanged = false;
  Click(W().EqCancel);
  QVERIFY(!IsShown(W().EqFrame));
  QCOMPARE(W().EqText->toPlainText(), QString("x"));
  QVERIFY(!W().State.EqChanged);

  // Esc while EqCancel holds the role does the same.
  Click(W().EqButton);
  QTest::keyClicks(W().EqText, "+1");
  QTest::keyClick(W().EqText, Qt::Key_Escape);
  QVERIFY(!IsShown(W().EqFrame));
  QCOMPARE(W().EqText->toPlainText(), QString("x"));
}

void EquationPanelTest::EqCancelAfterStartUpEmptiesTheText() {
  // The panel open at start-up was not opened by EqButton: nothing was saved yet.
  QTest::keyClicks(W().EqText, "x^2");
  Click(W().EqCancel);
  QVERIFY(!IsShown(W().EqFrame));
  QVERIFY(W().EqText->toPlainText().isEmpty());
  QVERIFY(W().State.EqChanged);
}

QTEST_MAIN(EquationPanelTest)
#include "equation_panel_test.moc"
