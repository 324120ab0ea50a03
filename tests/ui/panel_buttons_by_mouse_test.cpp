// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of the zoom and the plot settings panels clicked with the mouse while the focus
// is in a field holding a syntax error. The click moves the focus out of the field; OK then
// shows the field's message once and goes on as Alt+K does, and Cancel and Default do their
// work without a message about a text they throw away.
#include <QApplication>
#include <QTest>

#include "common/number_text.h"
#include "ui/window_fixture.h"

class PanelButtonsByMouseTest : public WindowTest {
  Q_OBJECT
 private slots:
  void ButtonsGoPastASyntaxError_data();
  void ButtonsGoPastASyntaxError();
};

void PanelButtonsByMouseTest::ButtonsGoPastASyntaxError_data() {
  QTest::addColumn<int>("item");  // the menu item that opens the panel
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("messages");
  QTest::addColumn<bool>("panelOpen");
  QTest::addColumn<QStringList>("fields");  // text(0)..text(5) afterwards

  QTest::newRow("zoom OK zooms by 2")
      << 2 << 5 << "2*"
      << "ZoomOK" << 1 << false << QStringList{"-4.5", "4.5", "-3", "3", "1", "2*"};
  QTest::newRow("zoom Cancel closes")
      << 2 << 5 << "2*"
      << "ZoomCancel" << 0 << false << QStringList{"-9", "9", "-6", "6", "1", "4"};
  QTest::newRow("zoom Default resets")
      << 2 << 5 << "2*"
      << "ZoomDefault" << 0 << true << QStringList{"-9", "9", "-6", "6", "1", "4"};
  QTest::newRow("settings OK keeps the range")
      << 3 << 1 << "5*"
      << "PlotSetOK" << 1 << false << QStringList{"-9", "5*", "-6", "6", "1", "4"};
  QTest::newRow("settings Cancel returns to the snapshot")
      << 3 << 1 << "5*"
      << "PlotSetCancel" << 0 << false << QStringList{"-9", "9", "-6", "6", "1", "4"};
  QTest::newRow("settings Default")
      << 3 << 1 << "5*"
      << "PlotDefault" << 0 << false << QStringList{"-9", "9", "-6", "6", "1", "4"};
}

void PanelButtonsByMouseTest::ButtonsGoPastASyntaxError() {
  QFETCH(int, item);
  QFETCH(int, field);
  QFETCH(QString, typed);
  QFETCH(QString, button);
  QFETCH(int, messages);
  QFETCH(bool, panelOpen);
  QFETCH(QStringList, fields);
  W().EqText->setPlainText("x^2");
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  W().Menu.RunItem(item);
  Panel* panel = item == 2 ? W().ZoomFrame : W().PlotSetFrame;
  QVERIFY(panel->isVisible());
  TextField* box = W().text[static_cast<std::size_t>(field)];
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, typed);
  QCOMPARE(QApplication::focusWidget(), box);

  auto* target = Find<QPushButton>(W().window, button);
  // The real box is modal: shown as the press moves the focus out of the field, it takes the
  // release, and the click never comes. Here the recorder returns at once, so the fault shows
  // as a message too many (OK) or one that should not be there at all (Cancel, Default).
  QTest::mouseClick(target, Qt::LeftButton);
  // A second click must not repeat the message: the first one already got past it.
  if (panelOpen) QTest::mouseClick(target, Qt::LeftButton);
  QCOMPARE(static_cast<int>(Messages().size()), messages);
  if (messages == 1)
    QCOMPARE(Messages()[0].text, QString("Operator '*' doesn't have second operand"));
  QCOMPARE(panel->isVisible(), panelOpen);
  QStringList texts;
  for (std::size_t i = 0; i < 6; ++i) texts << W().text[i]->text();
  QCOMPARE(texts, fields);
  // The settings panel's OK stores what the fields hold; PLOT then draws it.
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(W().State.XMax, LeadingNumber(fields[1].toStdString()));
  QCOMPARE(W().State.YMax, LeadingNumber(fields[3].toStdString()));
}

QTEST_MAIN(PanelButtonsByMouseTest)
#include "panel_buttons_by_mouse_test.moc"
