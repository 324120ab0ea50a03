// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax error report on the real window: the panel of each kind of box comes to the front
// with its closing button as the cancel button, the message has no icon, and the focus and the
// selection, cut to the text, land in the box after the message box is gone. Also the parse of
// the calculator line and of a number field into CalcSlot.
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include "ui/message_box.h"
#include "ui/syntax_error_report.h"
#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

// The selected text and the caret of either kind of box.
QString SelectedText(QWidget* box) {
  // The multi-line box is tried first; a box that fails this cast is taken to be a QLineEdit
  // without a check, so callers pass only these two kinds.
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) return edit->textCursor().selectedText();
  return qobject_cast<QLineEdit*>(box)->selectedText();
}

// Counts UTF-16 units from the start of the whole text, line breaks included. Both classes report
// the moving end of a selection here, so after a forward selection the result is its start plus
// its length.
int Caret(QWidget* box) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) return edit->textCursor().position();
  return qobject_cast<QLineEdit*>(box)->cursorPosition();
}

QString SourceText(QWidget* box) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) return edit->toPlainText();
  return qobject_cast<QLineEdit*>(box)->text();
}

// Setting the text also drops any old selection in either class, so a selection seen after a
// report was made by that report.
void SetBoxText(QWidget* box, const QString& text) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
    edit->setPlainText(text);
  else
    qobject_cast<QLineEdit*>(box)->setText(text);
}

}  // namespace

// The tables name widgets as strings and the tests look them up by object name, so one test body
// serves every row. The first three tests call ReportSyntaxError directly with a chosen start and
// length; the last goes through ParseField, where the parser itself supplies the error and its
// place.
class SyntaxErrorTest : public WindowTest {
  Q_OBJECT
 private slots:
  void ReportOpensThePanelOfTheBox_data();
  void ReportOpensThePanelOfTheBox();
  void SelectionIsCutToTheText_data();
  void SelectionIsCutToTheText();
  void FocusAndSelectionFollowTheClosedMessage();
  void FieldsParseIntoTheCalcSlot_data();
  void FieldsParseIntoTheCalcSlot();

 private:
  // Searches all levels below the window and gives null when no widget has the name.
  QWidget* Box(const QString& name) { return W().window.findChild<QWidget*>(name); }
  // The shown child widget of the window that lies on top of the others.
  QWidget* TopChild();
};

// Qt keeps sibling widgets in stacking order in children(), and raise() moves one to the end, so
// the last child that isn't hidden is the front one. Children that aren't widgets are skipped
// before the cast. Null if no child widget is shown.
QWidget* SyntaxErrorTest::TopChild() {
  QWidget* top = nullptr;
  for (QObject* child : Window().children())
    if (child->isWidgetType() && !static_cast<QWidget*>(child)->isHidden())
      top = static_cast<QWidget*>(child);
  return top;
}

// The numbered fields don't share one panel: text(5) belongs to the zoom panel, text(0) and
// text(4) to the plot settings.
void SyntaxErrorTest::ReportOpensThePanelOfTheBox_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("panel");
  QTest::addColumn<QString>("cancel");
  QTest::newRow("equations") << "EqText"
                             << "EqFrame"
                             << "EqCancel";
  QTest::newRow("calculator") << "CalcText"
                              << "CalcFrame"
                              << "CalcClose";
  QTest::newRow("zoom factor") << "text(5)"
                               << "ZoomFrame"
                               << "ZoomCancel";
  QTest::newRow("lowest x") << "text(0)"
                            << "PlotSetFrame"
                            << "PlotSetCancel";
  QTest::newRow("level of detail") << "text(4)"
                                   << "PlotSetFrame"
                                   << "PlotSetCancel";
}

void SyntaxErrorTest::ReportOpensThePanelOfTheBox() {
  QFETCH(QString, box);
  QFETCH(QString, panel);
  QFETCH(QString, cancel);
  QWidget* source = Box(box);
  auto* button = W().window.findChild<QPushButton*>(cancel);
  // Checked before use: QVERIFY leaves the test at once, so a misspelt name in a row fails here
  // instead of dereferencing null.
  QVERIFY(source && button);
  // Everything checked after the report is first put in a different state: the box's panel hidden,
  // another panel in front, another cancel button, the focus on PlotButton. Without this the
  // checks could pass even if the report did nothing.
  for (Panel* p : W().Panels) p->hide();
  W().OptionsFrame->show();  // another panel, in front until the report
  W().Roles.SetCancelButton(W().OptionsCancel);
  SetBoxText(source, "abcdef");
  W().PlotButton->setFocus();

  // Start 2 and length 3 cover offsets 2, 3 and 4 of "abcdef", which gives "cde" with the caret at
  // 5.
  ReportSyntaxError(&Window(), {Find<Panel>(Window(), panel), button}, W().Roles, source,
                    {"Meaningless quantity", 2, 3});

  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Meaningless quantity"));
  QCOMPARE(Messages()[0].icon, MessageIcon::None);
  QVERIFY(IsShown(Box(panel)));
  QCOMPARE(TopChild(), Box(panel));
  QCOMPARE(W().Roles.CancelButton(), button);
  QVERIFY(source->hasFocus());
  QCOMPARE(SelectedText(source), QString("cde"));
  QCOMPARE(Caret(source), 5);

  QCOMPARE(SourceText(source), QString("abcdef"));  // the report never changes the text

  // Esc now presses that panel's button.
  QSignalSpy clicks(button, &QPushButton::clicked);
  // The key goes to the text box, not to the button, so the click can only come by way of the
  // cancel role. The spy is made after the report and counts nothing earlier.
  QTest::keyClick(source, Qt::Key_Escape);
  QCOMPARE(clicks.count(), 1);
}

// Both ends are cut to the text length. In "abc", start 1 with length 5 would end at 6 and is cut
// to 3, leaving "bc"; start 9 becomes 3, an empty selection with the caret at the end.
void SyntaxErrorTest::SelectionIsCutToTheText_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<int>("caret");
  // The emoji is one character but two UTF-16 units, at offsets 2 and 3. Start 2 with length 2
  // must take both halves and leave the caret at 4.
  const QString emoji = QString::fromUtf8("2+\xf0\x9f\x98\x80(x)");
  for (const char* box : {"EqText", "CalcText"}) {
    const QByteArray b(box);
    QTest::newRow(b + " inside") << box << "abcdef" << 0 << 2 << "ab" << 2;
    QTest::newRow(b + " past the end") << box << "abc" << 1 << 5 << "bc" << 3;
    QTest::newRow(b + " start at the end") << box << "abc" << 3 << 1 << "" << 3;
    QTest::newRow(b + " start past the end") << box << "abc" << 9 << 2 << "" << 3;
    QTest::newRow(b + " empty selection") << box << "abc" << 1 << 0 << "" << 1;
    QTest::newRow(b + " surrogate pair") << box << emoji << 2 << 2 << emoji.mid(2, 2) << 4;
  }
  // Offsets run on across lines: the first line and its break take 0 to 3, so the second point of
  // "1.2.3" is at 7. Only EqText has this row, as a line edit holds a single line.
  QTest::newRow("EqText second line") << "EqText"
                                      << "2*x\n1.2.3\n"
                                      << 7 << 1 << "." << 8;
}

void SyntaxErrorTest::SelectionIsCutToTheText() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(QString, selected);
  QFETCH(int, caret);
  ExpectMessages();
  QWidget* source = Box(box);
  SetBoxText(source, text);
  Panel* panel = box == "EqText" ? W().EqFrame : W().CalcFrame;
  QPushButton* cancel = box == "EqText" ? W().EqCancel : W().CalcClose;
  ReportSyntaxError(&Window(), {panel, cancel}, W().Roles, source,
                    {"Invalid function", start, length});
  QVERIFY(source->hasFocus());
  QCOMPARE(SelectedText(source), selected);
  QCOMPARE(Caret(source), caret);
}

void SyntaxErrorTest::FocusAndSelectionFollowTheClosedMessage() {
  // A stand-in for the modal box: it takes the activation and the focus, as the real one does,
  // and gives them back when it closes. Focus or selection set before it would be lost.
  W().EqText->setPlainText("x\n2+y\n");
  // Starts as true so that the test also fails if the hook is never called.
  bool selectedEarly = true;
  const ScopedMessageHook standIn([&](const QString&, MessageIcon) {
    selectedEarly = W().EqText->textCursor().hasSelection();
    QDialog box(&Window());
    box.setModal(true);
    box.setFocusPolicy(Qt::StrongFocus);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    W().PlotButton->setFocus();  // the window's own focus moves too while the box is up
  });

  // In "x\n2+y\n" the y is at offset 4, after two units for the first line and two for "2+".
  ReportSyntaxError(&Window(), {W().EqFrame, W().EqCancel}, W().Roles, W().EqText,
                    {"Meaningless quantity", 4, 1});
  QVERIFY(!selectedEarly);
  // The window system may hand the activation back late, and focusWidget() is null while no window
  // of the application is active.
  QVERIFY(QTest::qWaitForWindowActive(&Window()));
  QCOMPARE(QApplication::focusWidget(), W().EqText);
  QCOMPARE(W().EqText->textCursor().selectedText(), QString("y"));
}

void SyntaxErrorTest::FieldsParseIntoTheCalcSlot_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("source");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<QString>("panel");
  QTest::addColumn<QString>("cancel");
  // The enum travels through the table as an int, which needs no metatype registration, and is
  // cast back at the call.
  const int calc = static_cast<int>(ParseSource::CalcText);
  const int field = static_cast<int>(ParseSource::NumberField);
  // The calculator line is rewritten after a good parse, here with the implied "*" put in, while a
  // number field such as "2 Pi" keeps what was typed. On an error both stay as typed.
  QTest::newRow("calculator rewritten") << "CalcText" << calc << "2(3)"
                                        << "2*(3)"
                                        << ""
                                        << ""
                                        << "CalcFrame"
                                        << "CalcClose";
  QTest::newRow("calculator error") << "CalcText" << calc << "2 + y"
                                    << "2 + y"
                                    << "Meaningless quantity"
                                    << "y"
                                    << "CalcFrame"
                                    << "CalcClose";
  QTest::newRow("number field kept") << "text(2)" << field << "2 Pi"
                                     << "2 Pi"
                                     << ""
                                     << ""
                                     << "PlotSetFrame"
                                     << "PlotSetCancel";
  QTest::newRow("zoom factor error") << "text(5)" << field << "Sin X"
                                     << "Sin X"
                                     << "Parenthesis required after 'sin'"
                                     << "X"
                                     << "ZoomFrame"
                                     << "ZoomCancel";
  QTest::newRow("range error") << "text(1)" << field << "1.2.3"
                               << "1.2.3"
                               << "Second decimal point in the same number"
                               << "."
                               << "PlotSetFrame"
                               << "PlotSetCancel";
}

void SyntaxErrorTest::FieldsParseIntoTheCalcSlot() {
  QFETCH(QString, box);
  QFETCH(int, source);
  QFETCH(QString, typed);
  QFETCH(QString, after);
  QFETCH(QString, message);
  QFETCH(QString, selected);
  QFETCH(QString, panel);
  QFETCH(QString, cancel);
  auto* field = W().window.findChild<TextField*>(box);
  QVERIFY(field);
  field->setText(typed);
  // A leftover node with zero links is planted in the slot, so the later check that Right isn't 0
  // passes only if this parse wrote a new tree there.
  W().routine.Tree().Node(CalcSlot, 1) = ExprNode{"stale", 0, 0};

  const ParseResult result =
      W().routine.ParseField(static_cast<ParseSource>(source), field, Find<Panel>(Window(), panel),
                             Find<QPushButton>(Window(), cancel));

  QCOMPARE(field->text(), after);
  // An empty message marks a row that must parse; its panel and cancel button are passed in but
  // not checked.
  if (message.isEmpty()) {
    QVERIFY(result.ok);
    QVERIFY(Messages().empty());
    QVERIFY(W().routine.Tree().Node(CalcSlot, 1).Right != 0);  // a tree was built in the slot
    return;
  }
  QVERIFY(!result.ok);
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, message);
  // The test makes no report of its own here: the message, the cancel role, the focus and the
  // selection all result from the ParseField call.
  QCOMPARE(W().Roles.CancelButton(), W().window.findChild<QPushButton*>(cancel));
  QVERIFY(field->hasFocus());
  QCOMPARE(field->selectedText(), selected);
}

QTEST_MAIN(SyntaxErrorTest)
#include "syntax_error_test.moc"
