// SPDX-License-Identifier: GPL-3.0-or-later
// The plot settings panel on the real window: opened with its snapshot, OK committing every
// field and putting the pairs in order before the equal-ends checks, hidden fields committed
// without a word, Cancel by mouse going back to the snapshot while Esc keeps the edits, Default
// by kind, and the zoom panel never open beside it.
#include <QApplication>
#include <QTest>

#include "tools/plot_settings_panel.h"
#include "ui/window_fixture.h"

// Sets the window's fields by index, presses a button or key, then reads back the field texts, the
// recorded messages and the visible panels. Fields 0 and 1 hold the x ends, 2 and 3 the y ends, 5
// the zoom factor, 6 and 7 the parametric t range, 8 and 9 the polar one. Edits made before Open()
// become part of the snapshot, while those made after it are what OK, Cancel, Esc or Default act
// on, so their order matters. The expected values count on each test starting from the start-up
// settings, such as -9 to 9 for x.
class PlotSettingsTest : public WindowTest {
  Q_OBJECT
 private slots:
  void OpenTakesTheSnapshotAndTheRoles();
  // Qt Test does not run a _data slot as a test of its own: it supplies the rows for the slot of
  // the same name, which runs once per row.
  void OkOrdersAndChecksTheRanges_data();
  void OkOrdersAndChecksTheRanges();
  void OkCommitsHiddenFieldsQuietly();
  void OkWithAClickCommitsTheFieldLeft();
  void MousePressOnCancelRestoresTheSnapshot();
  void EscClosesAndKeepsTheEdits();
  void DefaultSetsOnlyTheCurrentKindsTRange_data();
  void DefaultSetsOnlyTheCurrentKindsTRange();
  void ZoomAndSettingsPanelsCloseEachOther();

 private:
  void Open() { W().Menu.RunItem(3); }
  QStringList Texts(std::initializer_list<int> fields) {
    QStringList texts;
    for (int i : fields) texts << W().text[static_cast<std::size_t>(i)]->text();
    return texts;
  }
};

void PlotSettingsTest::OpenTakesTheSnapshotAndTheRoles() {
  W().text[0]->setText("-3");
  W().text[9]->setText("7");
  W().Axes->setChecked(false);
  Open();
  QVERIFY(W().PlotSetFrame->isVisible());
  QCOMPARE(W().Roles.DefaultButton(), W().PlotSetOK);
  QCOMPARE(W().Roles.CancelButton(), W().PlotSetCancel);
  const SavedSettings& saved = Find<PlotSettingsPanel>(Window(), "PlotSettingsPanel")->Saved();
  // Nine texts for ten fields: field 5, the zoom factor, is not in the snapshot, so the last entry
  // is field 9, set to 7 above.
  const std::array<QString, 9> texts = {"-3", "9", "-6", "6", "1", "-12", "12", "0", "7"};
  QCOMPARE(saved.Texts, texts);
  QVERIFY(!saved.Axes);
  // Nothing is plotted: the range drawn is still the start-up's.
  QCOMPARE(W().State.XMin, -9.0);
}

void PlotSettingsTest::OkOrdersAndChecksTheRanges_data() {
  QTest::addColumn<QStringList>("typed");     // text(0)..text(3)
  QTest::addColumn<QStringList>("expected");  // the same fields after OK
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<int>("focus");  // the field with the focus afterwards, or -1
  QTest::addColumn<bool>("open");
  const QStringList none;
  QTest::newRow("9 to 2 is put in order")
      << QStringList{"9", "2", "-6", "6"} << QStringList{"2", "9", "-6", "6"} << none << -1
      << false;
  // The ends are compared as numbers: as strings "10" sorts before "2" and the pair would be
  // swapped.
  QTest::newRow("2 to 10 is left") << QStringList{"2", "10", "-6", "6"}
                                   << QStringList{"2", "10", "-6", "6"} << none << -1 << false;
  // Both pairs are evaluated, then swapped: 1/4 gives 0.25, which goes before 3, and 2^3 gives 8,
  // which goes after -1.
  QTest::newRow("the moved text is the committed one")
      << QStringList{"3", "1/4", "2^3", "-1"} << QStringList{"0.25", "3", "-1", "8"} << none << -1
      << false;
  QTest::newRow("numbers written with an exponent keep their value")
      << QStringList{"1E-05", "-1.5E-05", "-6", "6"} << QStringList{"-1.5E-05", "1E-05", "-6", "6"}
      << none << -1 << false;
  // 2-1 commits as 1, so the ends are equal only once evaluated; the focus goes to the second
  // field of the pair.
  QTest::newRow("1 to 2-1: equal x ends")
      << QStringList{"1", "2-1", "-6", "6"} << QStringList{"1", "1", "-6", "6"}
      << QStringList{"Minimum and maximum X values should be different."} << 1 << true;
  QTest::newRow("0 to 0: equal y ends")
      << QStringList{"-9", "9", "0", "0"} << QStringList{"-9", "9", "0", "0"}
      << QStringList{"Minimum and maximum Y values should be different."} << 3 << true;
  QTest::newRow("both equal: only the X message")
      << QStringList{"5", "5", "0", "0"} << QStringList{"5", "5", "0", "0"}
      << QStringList{"Minimum and maximum X values should be different."} << 1 << true;
  // log(0) parses but has no value, so the commit empties the field. No message appears; the focus
  // on field 2 is the only pointer to it.
  QTest::newRow("an emptied field keeps the panel open")
      << QStringList{"-9", "9", "log(0)", "6"} << QStringList{"-9", "9", "", "6"} << none << 2
      << true;
  // Unlike an emptied field, a syntax error is reported and the panel still closes, with both
  // texts left as typed.
  QTest::newRow("a syntax error's text is not put in order")
      << QStringList{"9*", "2", "-6", "6"} << QStringList{"9*", "2", "-6", "6"}
      << QStringList{"Operator '*' doesn't have second operand"} << -1 << false;
}

void PlotSettingsTest::OkOrdersAndChecksTheRanges() {
  QFETCH(QStringList, typed);
  QFETCH(QStringList, expected);
  QFETCH(QStringList, messages);
  QFETCH(int, focus);
  QFETCH(bool, open);
  Open();
  for (int i = 0; i < 4; ++i) W().text[static_cast<std::size_t>(i)]->setText(typed[i]);
  // click() activates the button without moving the focus, so no field is left first and OK itself
  // has to commit them.
  W().PlotSetOK->click();  // as Enter does

  QCOMPARE(Texts({0, 1, 2, 3}), expected);
  // Compared before the loop, because a failed QCOMPARE returns from the test and so keeps the
  // indexing below in range.
  QCOMPARE(static_cast<qsizetype>(Messages().size()), messages.size());
  for (qsizetype k = 0; k < messages.size(); ++k) {
    const Message& m = Messages()[static_cast<std::size_t>(k)];
    QCOMPARE(m.text, messages[k]);
    const bool syntax = m.text.startsWith("Operator");
    QCOMPARE(m.icon, syntax ? MessageIcon::None : MessageIcon::Warning);
  }
  // Rows with -1 make no claim about where the focus ends up.
  if (focus >= 0) QVERIFY(W().text[static_cast<std::size_t>(focus)]->hasFocus());
  QCOMPARE(IsShown(W().PlotSetFrame), open);
  // OK never plots.
  QCOMPARE(W().State.XMin, -9.0);
  // The row ending at 10 shows the difference: its field reads 10 while the state keeps 9.
  QCOMPARE(W().State.XMax, 9.0);
}

void PlotSettingsTest::OkCommitsHiddenFieldsQuietly() {
  // Explicit equations: the t fields are hidden, and so is the zoom factor.
  W().text[5]->setText("2*");
  W().text[6]->setText("5");
  W().text[7]->setText("3*4-11");
  W().text[8]->setText("log(0)");
  W().text[9]->setText("");
  Open();
  W().PlotSetOK->click();

  QVERIFY(Messages().empty());
  QVERIFY(!IsShown(W().ZoomFrame));
  QVERIFY(!IsShown(W().PlotSetFrame));
  // 3*4-11 gives 1, so fields 6 and 7 turn from 5, 1 into 1, 5. Hidden texts that give no number
  // stay as typed, whereas a visible log(0) is emptied.
  QCOMPARE(Texts({5, 6, 7, 8, 9}), (QStringList{"2*", "1", "5", "log(0)", ""}));
}

void PlotSettingsTest::OkWithAClickCommitsTheFieldLeft() {
  Open();
  W().text[0]->setFocus();
  W().text[0]->setText("12");
  W().text[1]->setText("sqrt(16)");
  // A real mouse click, unlike click(), takes the focus from field 0 first, so that field is
  // committed on leaving and OK then handles the pair: sqrt(16) gives 4, which goes before 12.
  QTest::mouseClick(W().PlotSetOK, Qt::LeftButton);
  QCOMPARE(Texts({0, 1}), (QStringList{"4", "12"}));
  QVERIFY(!IsShown(W().PlotSetFrame));
  QVERIFY(Messages().empty());
}

void PlotSettingsTest::MousePressOnCancelRestoresTheSnapshot() {
  Open();
  W().text[0]->setFocus();
  W().text[0]->setText("5");
  W().text[4]->setText("0.5");
  W().Axes->setChecked(false);
  // The press puts the snapshot back and leaves the panel open; the click closes it.
  QTest::mousePress(W().PlotSetCancel, Qt::LeftButton);
  QCOMPARE(Texts({0, 4}), (QStringList{"-9", "1"}));
  QVERIFY(W().Axes->isChecked());
  QVERIFY(IsShown(W().PlotSetFrame));
  QTest::mouseRelease(W().PlotSetCancel, Qt::LeftButton);
  QVERIFY(!IsShown(W().PlotSetFrame));
  // Checked again after the release, since closing the panel must not bring the edits back.
  QCOMPARE(Texts({0, 4}), (QStringList{"-9", "1"}));
  QVERIFY(Messages().empty());
}

void PlotSettingsTest::EscClosesAndKeepsTheEdits() {
  Open();
  W().text[1]->setFocus();
  W().text[1]->setText("3*3*3");
  W().Axes->setChecked(false);
  // Sent to the focused field, so Esc has to reach the panel from there.
  QTest::keyClick(W().text[1], Qt::Key_Escape);
  QVERIFY(!IsShown(W().PlotSetFrame));
  // The field was left as its panel closed, and committed.
  QCOMPARE(W().text[1]->text(), QString("27"));
  QVERIFY(!W().Axes->isChecked());
  QVERIFY(Messages().empty());
}

void PlotSettingsTest::DefaultSetsOnlyTheCurrentKindsTRange_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QStringList>("tTexts");  // text(6)..text(9) after Default
  QTest::newRow("explicit") << 0 << QStringList{"1", "2", "3", "4"};
  QTest::newRow("parametric") << 1 << QStringList{"-12", "12", "3", "4"};
  QTest::newRow("polar") << 2 << QStringList{"1", "2", "0", "12.5663706143592"};
}

void PlotSettingsTest::DefaultSetsOnlyTheCurrentKindsTRange() {
  QFETCH(int, kind);
  QFETCH(QStringList, tTexts);
  // The kind is chosen before the panel opens, as it decides which t range Default resets.
  W().Kinds.Choose(kind);
  Open();
  // 8 is the default of none of these five fields, so a field that Default missed would show.
  for (int i = 0; i < 5; ++i) W().text[static_cast<std::size_t>(i)]->setText("8");
  // Fields 6 to 9 get 1 to 4, so a row that still expects those numbers proves its range was left
  // alone. Field 5 is skipped, being the zoom factor.
  for (int i = 6; i < 10; ++i)
    W().text[static_cast<std::size_t>(i)]->setText(QString::number(i - 5));
  W().Axes->setChecked(false);
  QTest::mouseClick(W().PlotDefault, Qt::LeftButton);

  QVERIFY(!IsShown(W().PlotSetFrame));
  QCOMPARE(Texts({0, 1, 2, 3, 4}), (QStringList{"-9", "9", "-6", "6", "1"}));
  QCOMPARE(Texts({6, 7, 8, 9}), tTexts);
  QVERIFY(W().Axes->isChecked());
}

void PlotSettingsTest::ZoomAndSettingsPanelsCloseEachOther() {
  W().Menu.RunItem(2);
  QVERIFY(IsShown(W().ZoomFrame));
  Open();
  QVERIFY(IsShown(W().PlotSetFrame));
  QVERIFY(!IsShown(W().ZoomFrame));
  W().text[0]->setText("-1");
  W().Menu.RunItem(2);
  QVERIFY(IsShown(W().ZoomFrame));
  QVERIFY(!IsShown(W().PlotSetFrame));
  // Closed as its Cancel click closes it: the edit stays.
  QCOMPARE(W().text[0]->text(), QString("-1"));
  // The cancel role follows the open panel, so it now belongs to the zoom panel's button.
  QCOMPARE(W().Roles.CancelButton(), W().ZoomCancel);
}

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included here,
// after the class, for the test to link.
QTEST_MAIN(PlotSettingsTest)
#include "plot_settings_test.moc"
