// SPDX-License-Identifier: GPL-3.0-or-later
// Every box of the window is read with its characters as typed: a no-break space, a line
// separator and a paragraph separator typed into the equations, the calculator line or a
// number field are refused as the command line and a session refuse them, the box keeps them,
// and a saved session holds them.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "tools/session_tool.h"
#include "ui/window_fixture.h"

namespace {

const QChar kNoBreakSpace(0x00A0), kLineSeparator(0x2028), kParagraphSeparator(0x2029);

// Types `text` into `box` key by key, as a keyboard whose keys give these characters would;
// QTest::keyClicks takes Latin-1 only.
void Type(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
  }
}

void AddCharacterRows() {
  QTest::addColumn<QString>("character");
  QTest::newRow("no-break space") << QString(kNoBreakSpace);
  QTest::newRow("line separator") << QString(kLineSeparator);
  QTest::newRow("paragraph separator") << QString(kParagraphSeparator);
}

}  // namespace

class BoxCharactersTest : public WindowTest {
  Q_OBJECT
 private slots:
  void EquationsAreReadAsTyped_data() { AddCharacterRows(); }
  void EquationsAreReadAsTyped();
  void CalculatorLineIsReadAsTyped_data() { AddCharacterRows(); }
  void CalculatorLineIsReadAsTyped();
  void NumberFieldIsReadAsTyped_data() { AddCharacterRows(); }
  void NumberFieldIsReadAsTyped();
  void SessionHoldsTheEquationsAsTyped_data() { AddCharacterRows(); }
  void SessionHoldsTheEquationsAsTyped();

 private:
  SessionTool& Tool() { return *Find<SessionTool>(Window(), "SessionTool"); }
  QString Equations() { return QString::fromStdString(Tool().CurrentSession().equations[0]); }
};

void BoxCharactersTest::EquationsAreReadAsTyped() {
  QFETCH(QString, character);
  ExpectMessages();
  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  W().EqText->clear();
  W().EqText->setFocus();
  const QString typed = "sin(x)" + character + "+1";
  Type(W().EqText, typed);
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Meaningless quantity"));
  QCOMPARE(Equations(), typed);  // the box keeps the text as typed
  // The character first: the scan meets it where the command line meets it.
  W().EqText->clear();
  Type(W().EqText, character + "sin(x)");
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(Messages().size(), std::size_t{2});
  QCOMPARE(Messages()[1].text, QString("Invalid function"));
}

void BoxCharactersTest::CalculatorLineIsReadAsTyped() {
  QFETCH(QString, character);
  ExpectMessages();
  W().CalcFrame->show();
  W().CalcText->clear();
  W().CalcText->setFocus();
  const QString typed = "1" + character + "+2";
  Type(W().CalcText, typed);
  QTest::mouseClick(W().CalcGoButton, Qt::LeftButton);
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Meaningless quantity"));
  QCOMPARE(W().CalcText->text(), typed);
}

void BoxCharactersTest::NumberFieldIsReadAsTyped() {
  QFETCH(QString, character);
  ExpectMessages();
  W().PlotSetFrame->show();
  QLineEdit* field = W().text[1];
  field->setFocus();
  field->clear();
  const QString typed = "3" + character + "+2";
  Type(field, typed);
  W().text[0]->setFocus();
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Meaningless quantity"));
  QCOMPARE(field->text(), typed);
}

void BoxCharactersTest::SessionHoldsTheEquationsAsTyped() {
  QFETCH(QString, character);
  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  W().EqText->clear();
  W().EqText->setFocus();
  const QString typed = "sin(x)" + character + "+1\nx";
  Type(W().EqText, "sin(x)" + character + "+1");
  QTest::keyClick(W().EqText, Qt::Key_Return);
  Type(W().EqText, "x");
  QCOMPARE(Equations(), typed);
}

QTEST_MAIN(BoxCharactersTest)
#include "box_characters_test.moc"
