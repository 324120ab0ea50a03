// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into the window's text controls on a display where nothing has been copied yet, as on
// a fresh login: the program stays alive and the text stays as it was; with something copied,
// the paste still arrives. Runs on a real X server (Xvfb, the xcb platform): the offscreen
// platform's clipboard never hands out the empty source that crashed Qt.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "ui/window_fixture.h"

namespace {

enum class Paste { CtrlV, ShiftInsert, MiddleClick };

void Emptied(QClipboard::Mode mode) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (mode == QClipboard::Selection && !clipboard->supportsSelection()) return;
  clipboard->clear(mode);
}

QString TextOf(QWidget* box) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) return edit->toPlainText();
  return qobject_cast<QLineEdit*>(box)->text();
}

}  // namespace

class PasteGuardTest : public WindowTest {
  Q_OBJECT
 private slots:
  void PasteWithNothingCopiedChangesNothing_data();
  void PasteWithNothingCopiedChangesNothing();
  void PasteWithSomethingCopiedInsertsIt_data();
  void PasteWithSomethingCopiedInsertsIt();

 private:
  // Xvfb has no window manager to activate a new window: the test asks for it once the window
  // is on the screen.
  bool Show(GraphWindow& window) override {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
  void AddRows();
  // Shows the box's panel and puts the caret at the end of `text`.
  QWidget* Prepare(const QString& name, const QString& text);
  void DoPaste(QWidget* box, Paste how);
};

void PasteGuardTest::AddRows() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("how");
  for (const char* box : {"EqText", "CalcText", "text(0)", "text(5)", "TraceNum"}) {
    const QByteArray name(box);
    QTest::newRow(name + " Ctrl+V") << box << static_cast<int>(Paste::CtrlV);
    QTest::newRow(name + " Shift+Insert") << box << static_cast<int>(Paste::ShiftInsert);
    QTest::newRow(name + " middle click") << box << static_cast<int>(Paste::MiddleClick);
  }
}

QWidget* PasteGuardTest::Prepare(const QString& name, const QString& text) {
  for (Panel* panel : W().Panels) panel->show();
  auto* box = Find<QWidget>(Window(), name);
  box->show();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
    edit->setPlainText(text);
    edit->moveCursor(QTextCursor::End);
  } else {
    qobject_cast<QLineEdit*>(box)->setText(text);
  }
  box->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  // Some fields select their whole text on focus; the paste should go after the text.
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->end(false);
  return box;
}

void PasteGuardTest::DoPaste(QWidget* box, Paste how) {
  auto* edit = qobject_cast<QPlainTextEdit*>(box);
  QWidget* surface = edit ? edit->viewport() : box;
  switch (how) {
    case Paste::CtrlV:
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      break;
    case Paste::ShiftInsert:
      QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Paste::MiddleClick:
      // At the end of the text, where the caret is.
      QTest::mouseClick(surface, Qt::MiddleButton, Qt::NoModifier,
                        QPoint(surface->width() - 4, surface->height() / 2));
      break;
  }
}

void PasteGuardTest::PasteWithNothingCopiedChangesNothing_data() {
  AddRows();
}

void PasteGuardTest::PasteWithNothingCopiedChangesNothing() {
  QFETCH(QString, box);
  QFETCH(int, how);
  Emptied(QClipboard::Clipboard);
  Emptied(QClipboard::Selection);
  QWidget* target = Prepare(box, "12");
  DoPaste(target, static_cast<Paste>(how));
  QApplication::processEvents();
  QCOMPARE(TextOf(target), QString("12"));
  QVERIFY(Window().isVisible());
}

void PasteGuardTest::PasteWithSomethingCopiedInsertsIt_data() {
  AddRows();
}

void PasteGuardTest::PasteWithSomethingCopiedInsertsIt() {
  QFETCH(QString, box);
  QFETCH(int, how);
  QClipboard* clipboard = QGuiApplication::clipboard();
  const bool selection = static_cast<Paste>(how) == Paste::MiddleClick;
  if (selection && !clipboard->supportsSelection()) QSKIP("no primary selection here");
  clipboard->setText("34", selection ? QClipboard::Selection : QClipboard::Clipboard);
  QWidget* target = Prepare(box, "12");
  DoPaste(target, static_cast<Paste>(how));
  QApplication::processEvents();
  QCOMPARE(TextOf(target), QString("1234"));
}

QTEST_MAIN(PasteGuardTest)
#include "paste_guard_test.moc"
