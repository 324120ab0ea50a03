// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom panel on the real window: OK zooms the last plotted range about its centre on the
// checked axes, saves the range fields for undo first and plots; a factor that gives no usable
// range zooms nothing and keeps the panel open; Cancel by mouse restores the factor of the
// opening while Esc only closes; Default.
#include "tools/zoom_panel.h"

#include <QApplication>
#include <QTest>

#include "ui/window_fixture.h"

class ZoomPanelTest : public WindowTest {
  Q_OBJECT
 private slots:
  void OpenRemembersTheFactor();
  void OkZoomsAndPlots_data();
  void OkZoomsAndPlots();
  void OkZoomsAboutTheLastPlottedRange();
  void SyntaxErrorInTheFactorZoomsByItsLeadingNumber();
  void UnusableFactorZoomsNothing_data();
  void UnusableFactorZoomsNothing();
  void MousePressOnCancelRestoresTheFactor();
  void EscClosesAndKeepsTheFactor();
  void DefaultResetsTheChoices();

 private:
  void Open() { W().Menu.RunItem(2); }
  QStringList RangeTexts() {
    QStringList texts;
    for (std::size_t i = 0; i < 4; ++i) texts << W().text[i]->text();
    return texts;
  }
};

void ZoomPanelTest::OpenRemembersTheFactor() {
  W().text[5]->setText("2.5");
  Open();
  QVERIFY(W().ZoomFrame->isVisible());
  QCOMPARE(W().Roles.CancelButton(), W().ZoomCancel);
  QCOMPARE(Find<ZoomPanel>(Window(), "ZoomPanel")->SavedZoomFactor(), 2.5);
}

void ZoomPanelTest::OkZoomsAndPlots_data() {
  QTest::addColumn<bool>("x");
  QTest::addColumn<bool>("y");
  QTest::addColumn<bool>("in");
  QTest::addColumn<QString>("factor");
  QTest::addColumn<QStringList>("expected");
  QTest::addColumn<QString>("factorAfter");
  QTest::newRow("the defaults") << true << true << true << "4"
                                << QStringList{"-2.25", "2.25", "-1.5", "1.5"} << "4";
  QTest::newRow("out by 4") << true << true << false << "4" << QStringList{"-36", "36", "-24", "24"}
                            << "4";
  QTest::newRow("only the x axis")
      << true << false << true << "4" << QStringList{"-2.25", "2.25", "-6", "6"} << "4";
  QTest::newRow("only the y axis")
      << false << true << false << "2" << QStringList{"-9", "9", "-12", "12"} << "2";
  QTest::newRow("neither axis") << false << false << true << "4"
                                << QStringList{"-9", "9", "-6", "6"} << "4";
  QTest::newRow("in by 1/2 zooms out")
      << true << true << true << "1/2" << QStringList{"-18", "18", "-12", "12"} << "0.5";
  QTest::newRow("out by 1/2 zooms in")
      << true << true << false << "1/2" << QStringList{"-4.5", "4.5", "-3", "3"} << "0.5";
}

void ZoomPanelTest::OkZoomsAndPlots() {
  QFETCH(bool, x);
  QFETCH(bool, y);
  QFETCH(bool, in);
  QFETCH(QString, factor);
  QFETCH(QStringList, expected);
  QFETCH(QString, factorAfter);
  Open();
  W().XZoom->setChecked(x);
  W().YZoom->setChecked(y);
  (in ? W().ZoomIn : W().ZoomOut)->setChecked(true);
  W().text[5]->setText(factor);
  W().text[4]->setText("0.5");  // not the zoom's: the undo record keeps its own detail entry
  QTest::mouseClick(W().ZoomOK, Qt::LeftButton);

  QVERIFY(Messages().empty());
  QVERIFY(!IsShown(W().ZoomFrame));
  QCOMPARE(W().text[5]->text(), factorAfter);
  QCOMPARE(RangeTexts(), expected);
  // Plotted at once: the drawn range is the new one.
  QCOMPARE(W().State.XMin, expected[0].toDouble());
  QCOMPARE(W().State.YMax, expected[3].toDouble());
  // The fields as they stood before the zoom; the detail entry is the start-up's.
  const RangeSnapshot& saved = W().Undo.Saved();
  QCOMPARE(QStringList(saved.Texts.begin(), saved.Texts.end()),
           (QStringList{"-9", "9", "-6", "6", "1"}));
}

void ZoomPanelTest::OkZoomsAboutTheLastPlottedRange() {
  // Edited but not plotted: the zoom starts from what is on screen, and undo goes back to the
  // edited texts.
  W().text[0]->setText("0");
  W().text[1]->setText("100");
  Open();
  W().ZoomOK->click();
  QCOMPARE(RangeTexts(), (QStringList{"-2.25", "2.25", "-1.5", "1.5"}));
  QCOMPARE(W().Undo.Saved().Texts[0], QString("0"));
  QCOMPARE(W().Undo.Saved().Texts[1], QString("100"));

  // And a second zoom starts from the first one's range.
  Open();
  W().ZoomOut->setChecked(true);
  W().text[5]->setText("3");
  W().ZoomOK->click();
  QCOMPARE(RangeTexts(), (QStringList{"-6.75", "6.75", "-4.5", "4.5"}));
}

void ZoomPanelTest::SyntaxErrorInTheFactorZoomsByItsLeadingNumber() {
  Open();
  W().text[5]->setText("2*");
  W().ZoomOK->click();
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Operator '*' doesn't have second operand"));
  QCOMPARE(W().text[5]->text(), QString("2*"));
  QVERIFY(!IsShown(W().ZoomFrame));
  QCOMPARE(RangeTexts(), (QStringList{"-4.5", "4.5", "-3", "3"}));
}

void ZoomPanelTest::UnusableFactorZoomsNothing_data() {
  QTest::addColumn<bool>("in");
  QTest::addColumn<QString>("factor");
  QTest::addColumn<QString>("factorAfter");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<int>("messages");
  QTest::newRow("0, in") << true << "0"
                         << ""
                         << "" << 0;
  QTest::newRow("0, out") << false << "0"
                          << ""
                          << "" << 0;
  QTest::newRow("negative") << false << "-2"
                            << ""
                            << "" << 0;
  QTest::newRow("an error text") << true << "sqrt(-4)"
                                 << ""
                                 << "" << 0;
  QTest::newRow("ends that would overflow") << false << "10^308"
                                            << "1E+308"
                                            << "1E+308" << 0;
  QTest::newRow("ends that would meet") << true << "10^20"
                                        << "1E+20"
                                        << "1E+20" << 0;
  QTest::newRow("a syntax error before no number") << true << "-2*"
                                                   << "-2*"
                                                   << "*" << 1;
}

void ZoomPanelTest::UnusableFactorZoomsNothing() {
  QFETCH(bool, in);
  QFETCH(QString, factor);
  QFETCH(QString, factorAfter);
  QFETCH(QString, selected);
  QFETCH(int, messages);
  // Plotted from 1 to 30, about the centre 15.5, then edited: an undo save would show the edit.
  W().text[0]->setText("1");
  W().text[1]->setText("30");
  W().routine.DrawGraph();
  W().text[0]->setText("-1");
  Open();
  (in ? W().ZoomIn : W().ZoomOut)->setChecked(true);
  W().text[5]->setText(factor);
  W().ZoomOK->click();

  QCOMPARE(static_cast<int>(Messages().size()), messages);
  QVERIFY(IsShown(W().ZoomFrame));
  QVERIFY(W().text[5]->hasFocus());
  QCOMPARE(W().text[5]->text(), factorAfter);
  QCOMPARE(W().text[5]->selectedText(), selected);
  QCOMPARE(RangeTexts(), (QStringList{"-1", "30", "-6", "6"}));
  QCOMPARE(W().Undo.Saved().Texts[0], QString("-9"));
  QCOMPARE(W().State.XMin, 1.0);
}

void ZoomPanelTest::MousePressOnCancelRestoresTheFactor() {
  W().text[5]->setText("0.5");
  Open();
  W().text[5]->setFocus();
  W().text[5]->setText("8");
  QTest::mouseClick(W().ZoomCancel, Qt::LeftButton);
  QVERIFY(!IsShown(W().ZoomFrame));
  // Written as the saved number without its sign blank.
  QCOMPARE(W().text[5]->text(), QString(".5"));
  QCOMPARE(W().State.XMin, -9.0);
}

void ZoomPanelTest::EscClosesAndKeepsTheFactor() {
  Open();
  W().text[5]->setFocus();
  W().text[5]->setText("8");
  QTest::keyClick(W().text[5], Qt::Key_Escape);
  QVERIFY(!IsShown(W().ZoomFrame));
  QCOMPARE(W().text[5]->text(), QString("8"));
  QCOMPARE(RangeTexts(), (QStringList{"-9", "9", "-6", "6"}));
}

void ZoomPanelTest::DefaultResetsTheChoices() {
  Open();
  W().XZoom->setChecked(false);
  W().YZoom->setChecked(false);
  W().ZoomOut->setChecked(true);
  W().text[5]->setText("7");
  QTest::mouseClick(W().ZoomDefault, Qt::LeftButton);
  QVERIFY(IsShown(W().ZoomFrame));
  QVERIFY(W().XZoom->isChecked());
  QVERIFY(W().YZoom->isChecked());
  QVERIFY(W().ZoomIn->isChecked());
  QCOMPARE(W().text[5]->text(), QString("4"));
  QCOMPARE(RangeTexts(), (QStringList{"-9", "9", "-6", "6"}));
}

QTEST_MAIN(ZoomPanelTest)
#include "zoom_panel_test.moc"
