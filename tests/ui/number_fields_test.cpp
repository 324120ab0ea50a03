// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields on the real window: an expression replaced by its value when the field
// loses the focus, a refused value emptied with the focus kept, a syntax error reported with
// the text left, a click selecting all and a double click writing the default; commits that
// never bounce the focus between two refused fields, and none when the window only loses the
// focus.
#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include "ui/window_fixture.h"

class NumberFieldsTest : public WindowTest {
  Q_OBJECT
 private slots:
  void LeavingAFieldCommitsIt_data();
  void LeavingAFieldCommitsIt();
  void WrittenNumberShowsItsStart_data();
  void WrittenNumberShowsItsStart();
  void SyntaxErrorKeepsTheTextAndSelectsTheFault();
  void TwoRefusedFieldsDoNotBounceTheFocus();
  void TheWindowLosingTheFocusCommitsNothing();
  void ClickSelectsTheWholeText();
  void DoubleClickWritesTheDefault_data();
  void DoubleClickWritesTheDefault();

 private:
  // Opens the panel that holds field `i` (for the t fields, with their kind chosen first).
  void OpenPanelOf(int i);
  // A control of the same panel that takes the focus when the field is left.
  QWidget* ElsewhereInPanelOf(int i) {
    return i == 5 ? W().XZoom : static_cast<QWidget*>(W().Axes);
  }
};

void NumberFieldsTest::OpenPanelOf(int i) {
  if (i >= 6) W().Kinds.Choose(i <= 7 ? 1 : 2);
  W().Menu.RunItem(i == 5 ? 2 : 3);  // Zoom, Change Plot Settings
  QVERIFY(W().text[static_cast<std::size_t>(i)]->isVisible());
}

void NumberFieldsTest::LeavingAFieldCommitsIt_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<bool>("keepsFocus");
  QTest::newRow("2*pi in the highest x") << 1 << "2*pi"
                                         << "6.28318530717958" << false;
  QTest::newRow("pi as the zoom factor") << 5 << "pi"
                                         << "3.14159265358979" << false;
  QTest::newRow("-4 as the lowest x") << 0 << "-4"
                                      << "-4" << false;
  QTest::newRow("sqrt(2)/2 as the level of detail") << 4 << "sqrt(2)/2"
                                                    << "0.70710678118655" << false;
  QTest::newRow("blanks and capitals") << 3 << " 3 * E "
                                       << "8.15484548537715" << false;
  QTest::newRow("ans is read") << 2 << "ans-1"
                               << "-1" << false;
  QTest::newRow("polar t end") << 9 << "4pi"
                               << "12.5663706143592" << false;
  QTest::newRow("a written number keeps its exponent") << 4 << "1E-05"
                                                       << "1E-05" << false;
  QTest::newRow("a typed e is the constant") << 0 << "2e3"
                                             << "16.3096909707543" << false;
  QTest::newRow("1-1 as the level of detail") << 4 << "1-1"
                                              << "" << true;
  QTest::newRow("-4 as the zoom factor") << 5 << "-4"
                                         << "" << true;
  QTest::newRow("0 as the zoom factor") << 5 << "0"
                                        << "" << true;
  QTest::newRow("log(0) in a range end") << 0 << "log(0)"
                                         << "" << true;
  QTest::newRow("sqrt(-1) in a t end") << 6 << "sqrt(-1)"
                                       << "" << true;
  QTest::newRow("an empty field") << 3 << ""
                                  << "" << true;
  QTest::newRow("blanks only") << 1 << "   "
                               << "" << true;
}

void NumberFieldsTest::LeavingAFieldCommitsIt() {
  QFETCH(int, field);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  QFETCH(bool, keepsFocus);
  OpenPanelOf(field);
  TextField* box = W().text[static_cast<std::size_t>(field)];
  box->setFocus();
  box->setText(typed);
  QWidget* elsewhere = ElsewhereInPanelOf(field);
  elsewhere->setFocus();

  QCOMPARE(box->text(), expected);
  QCOMPARE(QApplication::focusWidget(), keepsFocus ? static_cast<QWidget*>(box) : elsewhere);
  // Refused silently: no message.
  QVERIFY(Messages().empty());
}

void NumberFieldsTest::SyntaxErrorKeepsTheTextAndSelectsTheFault() {
  OpenPanelOf(2);
  TextField* box = W().text[2];
  box->setFocus();
  box->setText("2*");
  W().Axes->setFocus();

  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Operator '*' doesn't have second operand"));
  QCOMPARE(box->text(), QString("2*"));
  QVERIFY(box->hasFocus());
  QCOMPARE(box->selectedText(), QString("*"));
  QCOMPARE(W().Roles.CancelButton(), W().PlotSetCancel);
}

void NumberFieldsTest::TwoRefusedFieldsDoNotBounceTheFocus() {
  OpenPanelOf(0);
  W().text[1]->setText("");
  W().text[0]->setFocus();
  W().text[0]->setText("log(0)");
  // Refused, text(0) keeps the focus; the move into text(1) that its commit undoes must not
  // commit text(1), which would take the focus back again, and so on for ever.
  W().text[1]->setFocus();
  QCOMPARE(W().text[0]->text(), QString());
  QVERIFY(W().text[0]->hasFocus());
  QCOMPARE(W().text[1]->text(), QString());

  // Refused again on the next try, and a usable value lets the focus go.
  W().text[1]->setFocus();
  QVERIFY(W().text[0]->hasFocus());
  W().text[0]->setText("3");
  W().text[1]->setFocus();
  QCOMPARE(W().text[0]->text(), QString("3"));
  QVERIFY(W().text[1]->hasFocus());
  QVERIFY(Messages().empty());
}

void NumberFieldsTest::TheWindowLosingTheFocusCommitsNothing() {
  OpenPanelOf(0);
  TextField* box = W().text[0];
  box->setFocus();
  box->setText("2*");
  // What the field receives when another program (or a message box) becomes active.
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(box, &away);
  QCOMPARE(box->text(), QString("2*"));
  QVERIFY(Messages().empty());
}

void NumberFieldsTest::ClickSelectsTheWholeText() {
  OpenPanelOf(4);
  TextField* box = W().text[4];
  box->setText("12345");
  box->setFocus();
  box->setCursorPosition(2);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
  QCOMPARE(box->selectedText(), QString("12345"));
  // Every click, also in a field that has the focus already.
  box->deselect();
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
  QCOMPARE(box->selectedText(), QString("12345"));
}

void NumberFieldsTest::DoubleClickWritesTheDefault_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("expected");
  QTest::newRow("text(0)") << 0 << "-9";
  QTest::newRow("text(4)") << 4 << "1";
  QTest::newRow("text(5)") << 5 << "4";
  QTest::newRow("text(7)") << 7 << "12";
  QTest::newRow("text(9)") << 9 << "12.5663706143592";
}

void NumberFieldsTest::DoubleClickWritesTheDefault() {
  QFETCH(int, field);
  QFETCH(QString, expected);
  OpenPanelOf(field);
  TextField* box = W().text[static_cast<std::size_t>(field)];
  box->setText("77");
  QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
  QCOMPARE(box->text(), expected);
}

void NumberFieldsTest::WrittenNumberShowsItsStart_data() {
  QTest::addColumn<QString>("writer");
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("expected");
  QTest::newRow("the field committed") << "commit" << 1 << "6.28318530717958";
  QTest::newRow("the zoom panel") << "zoom" << 0 << "-1.28571428571429";
  QTest::newRow("undo") << "undo" << 0 << "-2.57142857142857";
}

// A number longer than its field is shown from its start, sign and leading digits in view,
// not scrolled to its last digits ("28571429" for -1.28571428571429).
void NumberFieldsTest::WrittenNumberShowsItsStart() {
  QFETCH(QString, writer);
  QFETCH(int, field);
  QFETCH(QString, expected);
  TextField* box = W().text[static_cast<std::size_t>(field)];
  if (writer == "commit") {
    OpenPanelOf(field);
    box->setFocus();
    box->setText("2*pi");
    ElsewhereInPanelOf(field)->setFocus();
  } else {
    if (writer == "undo") box->setText("-2.57142857142857");
    OpenPanelOf(5);
    W().text[5]->setText("7");
    QTest::mouseClick(W().ZoomOK, Qt::LeftButton);
    if (writer == "undo") W().Menu.RunItem(5);  // Undo last plot
    OpenPanelOf(field);
  }
  QCOMPARE(box->text(), expected);
  QCOMPARE(box->cursorPosition(), 0);
}

QTEST_MAIN(NumberFieldsTest)
#include "number_fields_test.moc"
