// SPDX-License-Identifier: GPL-3.0-or-later
// Session files in the window: Ctrl+S and Ctrl+O bring back every value a session holds and the
// same plot; the title names the file and marks unsaved changes; closing or opening another
// file asks about them; bad files and failed saves change nothing and say why once.
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "tools/number_field_tool.h"
#include "tools/session_tool.h"
#include "ui/dialog_hooks.h"
#include "ui/file_test_support.h"
#include "ui/window_fixture.h"

namespace {

// The key press goes to the window itself and not to a menu action, so these tests cover the
// shortcut as well as the saving behind it.
void PressSave(QWidget& w) {
  Press(w, Qt::Key_S, Qt::ControlModifier);
}
void PressOpen(QWidget& w) {
  Press(w, Qt::Key_O, Qt::ControlModifier);
}

// Answers every file dialog with `path` and counts the dialogs.
struct FileAnswer {
  // Read anew at each dialog, so a test can change it while the hook is in place and send the next
  // save or open elsewhere.
  QString path;
  int asked = 0;
  FileDialogKind lastKind = FileDialogKind::OpenSession;
  // The lambda holds a pointer to this object, so a FileAnswer must stay where it was made and not
  // be copied. As the last member, the hook is set after the fields it uses and removed before
  // they go.
  ScopedFileDialogHook hook{[this](const FileDialogRequest& request) {
    ++asked;
    lastKind = request.kind;
    return path;
  }};
};

// Answers each save question with `choice`, which a test may change between questions, and counts
// them. The question's text is ignored. With `asked` still 0, no question has come.
struct QuestionAnswer {
  SaveChoice choice = SaveChoice::Cancel;
  int asked = 0;
  ScopedSaveQuestionHook hook{[this](const QString&) {
    ++asked;
    return choice;
  }};
};

// Grabs the inside of the graph as the window shows it, two pixels in from each side so that the
// border stays out. geometry() is relative to the parent, so the rectangle is right only while
// Graph's parent starts at the window's origin. The fixed format matters because images of
// different formats compare as unequal.
QImage PlotPixels(GraphWindow& window) {
  const QRect graph = window.findChild<QWidget*>(QStringLiteral("Graph"))->geometry();
  return window.grab(graph.adjusted(2, 2, -2, -2)).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class SessionWindowTest : public WindowTest {
  Q_OBJECT
 private slots:
  void SaveAndOpenBringBackTheWindow();
  void TitleNamesTheFileAndMarksChanges();
  void CloseAsksAboutUnsavedChanges_data();
  void CloseAsksAboutUnsavedChanges();
  void DiscardedWorkIsNotAskedAboutTwice();
  void OpeningOverUnsavedWorkAsks();
  void BadFilesChangeNothing_data();
  void BadFilesChangeNothing();
  void FailedSavesKeepTheOldFile();
  void FieldTextsComeAsTyped();
  void LargestSessionOpensAgainOrIsNotSaved();

 private:
  SessionTool& Tool() { return *Find<SessionTool>(Window(), "SessionTool"); }
  // Lives as long as the test object, so all test functions and data rows share this folder. Each
  // test uses its own file names, and the tests that run over several rows remove their file
  // first.
  QTemporaryDir dir_;
};

void SessionWindowTest::SaveAndOpenBringBackTheWindow() {
  // Every value a session holds, set as a user sets it.
  ChooseKind(1);
  W().EqText->setPlainText(QStringLiteral("cos(t); sin(t)\n\n3cos(t); sin(t)"));
  ChooseKind(2);
  W().EqText->setPlainText(QStringLiteral("t/4"));
  ChooseKind(0);
  QString many;
  for (int i = 1; i <= 23; ++i) many += QStringLiteral("x/%1\n").arg(i);
  W().text[0]->setText(QStringLiteral("-2*pi"));
  W().text[1]->setText(QStringLiteral("2*pi"));
  W().text[5]->setText(QStringLiteral("1E-05"));
  // Left, as a user leaves them, so that the plot reads what they show.
  for (const int field : {0, 1})
    Find<NumberFieldTool>(Window(), "NumberFieldTool")->CommitNumberField(field);
  W().Axes->setChecked(false);
  W().ZoomOut->setChecked(true);
  W().XZoom->setChecked(false);
  RunOption(W().CalcOption);
  W().CalcText->setText(QStringLiteral("1/3"));
  QTest::mouseClick(W().CalcGoButton, Qt::LeftButton);
  QTest::mouseClick(W().CalcClose, Qt::LeftButton);
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  Press(Window(), Qt::Key_G, Qt::ControlModifier);
  Press(Window(), Qt::Key_L, Qt::ControlModifier);
  PlotEquations(many);
  const Session saved = Tool().CurrentSession();
  QCOMPARE(saved.gridAndNumbers, (GridAndNumbers{true, true}));
  QCOMPARE(saved.ans, 1.0 / 3);
  QCOMPARE(saved.equations[1], std::string("cos(t); sin(t)\n\n3cos(t); sin(t)"));

  FileAnswer answer{dir_.filePath("all.plotwise")};
  PressSave(Window());
  QCOMPARE(answer.asked, 1);  // the first save asks for a name
  QVERIFY(answer.lastKind == FileDialogKind::SaveSession);
  QVERIFY(Contents(answer.path).startsWith("Plotwise session 1."));
  QCOMPARE(Window().windowTitle(), QStringLiteral("all.plotwise \u2014 Plotwise"));
  PressSave(Window());
  QCOMPARE(answer.asked, 1);  // later ones write the same file

  GraphWindow other;
  QVERIFY(ShowActive(other));
  PressOpen(other);
  QCOMPARE(answer.asked, 2);
  QVERIFY(answer.lastKind == FileDialogKind::OpenSession);
  WindowParts o(other);
  QCOMPARE(o.State.CurEqKind, 0);
  QCOMPARE(o.EqText->toPlainText(), W().EqText->toPlainText());
  QCOMPARE(o.Kinds.TextOfKind(1), QStringLiteral("cos(t); sin(t)\n\n3cos(t); sin(t)"));
  QCOMPARE(o.Kinds.TextOfKind(2), QStringLiteral("t/4"));
  for (std::size_t i = 0; i < 10; ++i) QCOMPARE(o.text[i]->text(), W().text[i]->text());
  QVERIFY(!o.Axes->isChecked());
  QVERIFY(o.ZoomOut->isChecked() && !o.ZoomIn->isChecked());
  QVERIFY(!o.XZoom->isChecked() && o.YZoom->isChecked());
  QVERIFY(!o.TraceCheck->isChecked());
  QCOMPARE(o.State.Ans, 1.0 / 3);
  // The grid and the numbers, and the plot menu's check marks with them.
  QCOMPARE(o.routine.GridAndNumbersShown(), (GridAndNumbers{true, true}));
  for (const char* item : {"ShowGridAction", "ShowNumbersAction"})
    QVERIFY2(Find<QAction>(other, item)->isChecked(), item);
  // PLOT ran: twenty curves of the twenty-three lines, on the saved range.
  QCOMPARE(o.State.EqCount, 20);
  QCOMPARE(PlotPixels(other), PlotPixels(Window()));
  QCOMPARE(Find<SessionTool>(other, "SessionTool")->CurrentSession(), saved);
  QCOMPARE(other.windowTitle(), QStringLiteral("all.plotwise \u2014 Plotwise"));
}

// The mark comes from comparing the present values with the saved ones, not from a flag that an
// edit sets: x to x+1 shows it and going back to x clears it, and so does a second Ctrl+G.
void SessionWindowTest::TitleNamesTheFileAndMarksChanges() {
  QCOMPARE(Window().windowTitle(), QStringLiteral("Plotwise"));
  W().EqText->setPlainText(QStringLiteral("x"));
  QCOMPARE(Window().windowTitle(), QStringLiteral("Plotwise"));  // no file, no mark
  FileAnswer answer{dir_.filePath("title")};                     // the suffix is added
  Press(Window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(answer.asked, 1);
  QVERIFY(QFile::exists(dir_.filePath("title.plotwise")));
  QCOMPARE(Window().windowTitle(), QStringLiteral("title.plotwise \u2014 Plotwise"));
  W().EqText->setPlainText(QStringLiteral("x+1"));
  QCOMPARE(Window().windowTitle(), QStringLiteral("title.plotwise* \u2014 Plotwise"));
  W().EqText->setPlainText(QStringLiteral("x"));  // taken back
  QCOMPARE(Window().windowTitle(), QStringLiteral("title.plotwise \u2014 Plotwise"));
  // A field's text counts as a change as soon as it differs, without a plot to commit it.
  W().text[3]->setText(QStringLiteral("7"));
  QCOMPARE(Window().windowTitle(), QStringLiteral("title.plotwise* \u2014 Plotwise"));
  PressSave(Window());
  QCOMPARE(answer.asked, 1);
  QCOMPARE(Window().windowTitle(), QStringLiteral("title.plotwise \u2014 Plotwise"));
  Press(Window(), Qt::Key_G, Qt::ControlModifier);
  QCOMPARE(Window().windowTitle(), QStringLiteral("title.plotwise* \u2014 Plotwise"));
  Press(Window(), Qt::Key_G, Qt::ControlModifier);  // taken back
  QCOMPARE(Window().windowTitle(), QStringLiteral("title.plotwise \u2014 Plotwise"));
  // This change is left in place, so the Save As below starts from a marked title and has to clear
  // the mark.
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  QCOMPARE(Window().windowTitle(), QStringLiteral("title.plotwise* \u2014 Plotwise"));
  // Save As under another name: the title follows.
  answer.path = dir_.filePath("second.plotwise");
  Press(Window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Window().windowTitle(), QStringLiteral("second.plotwise \u2014 Plotwise"));
  // A point found from the plot's menu changes Ans, which the session holds.
  PlotEquations(QStringLiteral("x-1"));
  // Saved after the plot, so the title starts unmarked and only the new Ans can mark it again.
  PressSave(Window());
  QCOMPARE(Window().windowTitle(), QStringLiteral("second.plotwise \u2014 Plotwise"));
  QTest::keyClick(&Window(), Qt::Key_Menu);
  // The cast gives null when no menu is open, and the check below then ends the test before the
  // pointer is used.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  // trigger() runs the action without a click in the menu, so the menu has to be hidden by hand.
  // The zero of x-1 lies at 1, which becomes Ans.
  Find<QAction>(*menu, "FindZeroAction")->trigger();
  menu->hide();
  QCOMPARE(W().State.Ans, 1.0);
  QCOMPARE(Window().windowTitle(), QStringLiteral("second.plotwise* \u2014 Plotwise"));
}

void SessionWindowTest::CloseAsksAboutUnsavedChanges_data() {
  QTest::addColumn<bool>("fromFile");
  QTest::addColumn<bool>("changed");
  QTest::addColumn<int>("choice");  // SaveChoice
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<QString>("savedText");  // what the file holds afterwards
  const int save = int(SaveChoice::Save), discard = int(SaveChoice::Discard),
            cancel = int(SaveChoice::Cancel);
  QTest::newRow("cancel") << true << true << cancel << true << false << "x";
  QTest::newRow("discard") << true << true << discard << true << true << "x";
  QTest::newRow("save") << true << true << save << true << true << "x^2";
  QTest::newRow("unchanged") << true << false << cancel << false << true << "x";
  // Never saved and different from the start: asked as well, and Save asks for a name.
  QTest::newRow("never saved, cancel") << false << true << cancel << true << false << "";
  QTest::newRow("never saved, discard") << false << true << discard << true << true << "";
  QTest::newRow("never saved, save") << false << true << save << true << true << "x^2";
  QTest::newRow("as it started") << false << false << cancel << false << true << "";
}

void SessionWindowTest::CloseAsksAboutUnsavedChanges() {
  QFETCH(bool, fromFile);
  QFETCH(bool, changed);
  QFETCH(int, choice);
  QFETCH(bool, asked);
  QFETCH(bool, closes);
  QFETCH(QString, savedText);
  const QString path = dir_.filePath("close.plotwise");
  QFile::remove(path);
  FileAnswer file{path};
  QuestionAnswer question{SaveChoice(choice)};
  if (fromFile) {
    W().EqText->setPlainText(QStringLiteral("x"));
    PressSave(Window());
  }
  if (changed) W().EqText->setPlainText(QStringLiteral("x^2"));
  QCOMPARE(Window().close(), closes);
  QCOMPARE(question.asked, asked ? 1 : 0);
  QCOMPARE(Window().isVisible(), !closes);
  if (savedText.isEmpty()) {
    QVERIFY(!QFile::exists(path));
  } else {
    QVERIFY2(Contents(path).contains(
                 QStringLiteral("equations.explicit = \"%1\"").arg(savedText).toUtf8()),
             Contents(path).constData());
  }
}

// The desktop's logout asks as closing does, and the window's close may follow it.
void SessionWindowTest::DiscardedWorkIsNotAskedAboutTwice() {
  QuestionAnswer question{SaveChoice::Discard};
  W().EqText->setPlainText(QStringLiteral("sin(x)"));
  QVERIFY(Tool().MayClose());
  QCOMPARE(question.asked, 1);
  QVERIFY(Tool().MayClose());
  QCOMPARE(question.asked, 1);
  // Changed since: asked again, and Cancel keeps the window.
  W().EqText->setPlainText(QStringLiteral("sin(x)/2"));
  question.choice = SaveChoice::Cancel;
  QVERIFY(!Window().close());
  QCOMPARE(question.asked, 2);
  QVERIFY(Window().isVisible());
}

void SessionWindowTest::OpeningOverUnsavedWorkAsks() {
  const QString path = dir_.filePath("other.plotwise");
  // A default session has no equations, so the empty text at the end of the test shows that this
  // file replaced the typed sine.
  Write(path, QByteArray(WriteSession(DefaultSession()).c_str()));
  FileAnswer file{path};
  QuestionAnswer question{SaveChoice::Cancel};
  // Nothing typed yet: nothing to lose, no question.
  PressOpen(Window());
  QCOMPARE(question.asked, 0);
  QCOMPARE(file.asked, 1);
  // Typed and never saved: asked, and Cancel opens nothing.
  W().EqText->setPlainText(QStringLiteral("sin(x)"));
  PressOpen(Window());
  QCOMPARE(question.asked, 1);
  // Still one: the question comes before the file dialog, and Cancel ends the command before a
  // name is asked for.
  QCOMPARE(file.asked, 1);
  QCOMPARE(W().EqText->toPlainText(), QStringLiteral("sin(x)"));
  // Discard: the other file comes.
  question.choice = SaveChoice::Discard;
  PressOpen(Window());
  QCOMPARE(file.asked, 2);
  QCOMPARE(W().EqText->toPlainText(), QString());
}

void SessionWindowTest::BadFilesChangeNothing_data() {
  QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
  QTest::addColumn<QString>("words");     // part of the message after the file's name
  const QByteArray good = QByteArray::fromStdString(WriteSession(DefaultSession()));
  QByteArray newer = good;
  newer.replace("session 1.", "session 2.");
  QByteArray unknownKind = good;
  unknownKind.replace("kind = explicit", "kind = conic");
  QByteArray latin1 = good;
  latin1.replace("text(0) = \"-9\"", "text(0) = \"-9\xB0\"");
  QByteArray longField = good;
  longField.replace("text(4) = \"1\"", "text(4) = \"" + QByteArray(40000, '1') + "\"");
  QTest::newRow("no session") << QByteArray("<html></html>\n") << ", line 1: it is not a";
  QTest::newRow("newer major version") << newer << ", line 1: it was written by a newer";
  QTest::newRow("cut short") << good.left(good.size() / 2) << ", line ";
  QTest::newRow("larger than 4 MB")
      << good + QByteArray(5 << 20, '\n') << ": it is larger than 4 MB";
  QTest::newRow("not UTF-8") << latin1 << ", line 6: it is not UTF-8";
  QTest::newRow("too long for its box")
      << longField << ", line 10: the text of text(4) is too long";
  QTest::newRow("unknown kind") << unknownKind << ", line 2: it names an equation kind";
  QTest::newRow("no such file") << QByteArray() << ": ";
}

void SessionWindowTest::BadFilesChangeNothing() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, words);
  const QString path = dir_.filePath(QStringLiteral("bad.plotwise"));
  // The rows share this name, and the row without bytes needs the file to be absent.
  QFile::remove(path);
  if (!bytes.isEmpty()) Write(path, bytes);
  PlotEquations(QStringLiteral("sin(x)"));
  // Session, picture and title are taken before the attempt, so that a half-loaded file would show
  // in one of them.
  const Session before = Tool().CurrentSession();
  const QImage pixels = Grab();
  const QString title = Window().windowTitle();
  FileAnswer file{path};
  QuestionAnswer question{SaveChoice::Discard};  // the typed sine was never saved
  PressOpen(Window());
  QCOMPARE(question.asked, 1);
  const std::vector<Message>& messages = Messages();
  QCOMPARE(messages.size(), std::size_t{1});
  QVERIFY2(messages[0].text.startsWith(QStringLiteral("Cannot open ") + path + words),
           qPrintable(messages[0].text));
  QCOMPARE(Tool().CurrentSession(), before);
  QCOMPARE(Grab(), pixels);
  QCOMPARE(Window().windowTitle(), title);
  // The bad file's name is not taken over, so a later Ctrl+S does not write to it unasked.
  QCOMPARE(Tool().FileName(), QString());
}

void SessionWindowTest::FailedSavesKeepTheOldFile() {
  const QString path = dir_.filePath("kept.plotwise");
  FileAnswer file{path};
  W().EqText->setPlainText(QStringLiteral("x"));
  PressSave(Window());
  const QByteArray old = Contents(path);
  QVERIFY(!old.isEmpty());
  // A long text, then a file-size limit far below it.
  W().EqText->setPlainText(QString(200000, QLatin1Char('x')));
  {
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // A write past the limit raises SIGXFSZ, whose default action ends the process; only where
    // that signal is ignored or handled does the write fail with an error that can be reported. No
    // check stands between this save and the restoring of the limit, since a failing one would
    // return with the limit still low.
    PressSave(Window());
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
  }
  QCOMPARE(Contents(path), old);
  QCOMPARE(Window().windowTitle(), QStringLiteral("kept.plotwise* \u2014 Plotwise"));
  // A folder and a device where the file would go.
  QVERIFY(QDir(dir_.path()).mkdir("folder.plotwise"));
  // The device through a link that has the suffix: the dialog's name gets no suffix added.
  const QString device = dir_.filePath("device.plotwise");
  QVERIFY(QFile::link(QStringLiteral("/dev/full"), device));
  for (const QString& target : {dir_.filePath("folder.plotwise"), device}) {
    file.path = target;
    Press(Window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  }
  QVERIFY(QFileInfo(dir_.filePath("folder.plotwise")).isDir());
  // A save that renames a new file over its target would replace the link itself with a regular
  // file.
  QVERIFY(QFileInfo(device).isSymLink());
  const std::vector<Message>& messages = Messages();
  // One message for each failed save, in order: the size limit, the folder, the device.
  QCOMPARE(messages.size(), std::size_t{3});
  QVERIFY2(messages[0].text.startsWith(QStringLiteral("Cannot save ") + path + ": "),
           qPrintable(messages[0].text));
  QVERIFY2(messages[1].text.contains(QStringLiteral("it is a directory")),
           qPrintable(messages[1].text));
  QVERIFY2(messages[2].text.startsWith(QStringLiteral("Cannot save ") + device +
                                       QStringLiteral(": it is not a regular")),
           qPrintable(messages[2].text));
  // Nothing in the window changed: still the first file, still unsaved.
  QCOMPARE(Tool().FileName(), path);
  QCOMPARE(W().EqText->toPlainText().size(), 200000);
}

// Field texts come in as typing them and leaving the field would leave them: an expression
// worked out, so that the plot reads the value shown; one the field would refuse comes in
// empty, silently, as after a refusal; one with a syntax error as it stands.
void SessionWindowTest::FieldTextsComeAsTyped() {
  Session session = DefaultSession();
  session.fields[0] = "log(0)";
  session.fields[1] = "2*pi";
  session.fields[3] = "1E-05";
  session.fields[4] = "0";
  session.fields[5] = "2*";
  session.equations[0] = "x";
  const QString path = dir_.filePath("fields.plotwise");
  Write(path, QByteArray::fromStdString(WriteSession(session)));
  FileAnswer file{path};
  PressOpen(Window());
  const QStringList expected = {"",  "6.28318530717958", "-6", "1E-05", "", "2*", "-12", "12",
                                "0", "12.5663706143592"};
  for (std::size_t i = 0; i < 10; ++i)
    QCOMPARE(W().text[i]->text(), expected[static_cast<qsizetype>(i)]);
  QCOMPARE(W().State.XMax, 6.28318530717958);
  QCOMPARE(Window().windowTitle(), QStringLiteral("fields.plotwise \u2014 Plotwise"));
}

// Quotes and line breaks are written as two bytes each, so a text that fits the reader once
// typed may not once saved. The largest session the reader takes is saved and opens again; one
// character more is refused at the save with a message, and the old file stays. The fit comes
// second, since opening it takes another window.
void SessionWindowTest::LargestSessionOpensAgainOrIsNotSaved() {
  const QString path = dir_.filePath("large.plotwise");
  FileAnswer file{path};
  ChooseKind(1);
  // Lines of quotes in the parametric kind's text, which the plot of the explicit kind leaves
  // alone.
  const auto text = [](qsizetype characters) {
    QString t;
    const QString line = QString(79, QLatin1Char('"')) + QLatin1Char('\n');
    while (t.size() + line.size() <= characters) t += line;
    return t + QString(characters - t.size(), QLatin1Char('"'));
  };
  W().EqText->setPlainText(text(1000));
  ChooseKind(0);
  PressSave(Window());
  const std::size_t small = WriteSession(Tool().CurrentSession()).size();
  // Every character of the text doubles: the largest that fits, and one more.
  const qsizetype fits = 1000 + (kMaxSessionFileBytes - static_cast<long long>(small)) / 2;
  for (const qsizetype characters : {fits + 1, fits}) {
    ChooseKind(1);
    W().EqText->setPlainText(text(characters));
    ChooseKind(0);
    const QByteArray before = Contents(path);
    Press(Window(), Qt::Key_S, Qt::ControlModifier);
    const bool saved = characters == fits;
    if (saved) {
      // At the limit, or one byte short of it where the rest of the file is odd in length.
      QVERIFY(Contents(path).size() <= kMaxSessionFileBytes);
      QVERIFY(Contents(path).size() >= kMaxSessionFileBytes - 1);
      GraphWindow other;
      QVERIFY(ShowActive(other));
      PressOpen(other);
      QCOMPARE(WindowParts(other).Kinds.TextOfKind(1).size(), characters);
      QCOMPARE(Find<SessionTool>(other, "SessionTool")->CurrentSession(), Tool().CurrentSession());
    } else {
      QCOMPARE(Contents(path), before);
      QCOMPARE(Messages().size(), std::size_t{1});
      QCOMPARE(Messages().back().text,
               QStringLiteral("Cannot save %1: the session would take more than 4 MB, too large "
                              "to open again; shorten the equations.")
                   .arg(path));
    }
  }
}

// These tests show widgets, so they need the QApplication that this macro creates.
QTEST_MAIN(SessionWindowTest)
#include "session_window_test.moc"
