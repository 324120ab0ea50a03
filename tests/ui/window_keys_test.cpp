// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard services and its message box: the cancel and default button roles, the
// key preview that sees every key before the focused control, and the one message function.
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/message_box.h"
#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

// A window that records what its key preview is offered.
class WatchedWindow : public GraphWindow {
 public:
  std::vector<int> previewed;
  void KeyPreview(int key, Qt::KeyboardModifiers modifiers) override {
    previewed.push_back(key);
    GraphWindow::KeyPreview(key, modifiers);
  }
};

}  // namespace

class WindowKeysTest : public WindowTest {
  Q_OBJECT
 private slots:
  void CancelRoleMovesToTheNewButton();
  void CancelButtonOfAClosedPanelDoesNothing();
  void DefaultButtonAnswersEnterExceptInTheEquations();
  void DefaultRoleMovesAndIsOutlined();
  void PreviewSeesEveryKeyOnceWithoutUsingItUp();
  void PreviewIgnoresOtherWindows();
  void MessageHookReceivesTextAndIcon();
  void MessageBoxIsTitledWithOneOkButton_data();
  void MessageBoxIsTitledWithOneOkButton();

 private:
  std::unique_ptr<GraphWindow> MakeWindow() override { return std::make_unique<WatchedWindow>(); }
};

void WindowKeysTest::CancelRoleMovesToTheNewButton() {
  WindowParts& w = W();
  w.OptionsFrame->show();
  w.Roles.SetCancelButton(w.OptionsCancel);
  QSignalSpy eqCancel(w.EqCancel, &QPushButton::clicked);
  QSignalSpy optionsCancel(w.OptionsCancel, &QPushButton::clicked);
  QSignalSpy mousePress(w.OptionsCancel, &FaceButton::MousePressed);
  QTest::keyClick(w.EqText, Qt::Key_Escape);
  QCOMPARE(eqCancel.count(), 0);
  QCOMPARE(optionsCancel.count(), 1);
  // Esc presses the button without a mouse press (the plot settings Cancel tells them apart).
  QCOMPARE(mousePress.count(), 0);
  // Esc is used up by the button: the equations never see it.
  QCOMPARE(w.EqText->toPlainText(), QString());
}

void WindowKeysTest::CancelButtonOfAClosedPanelDoesNothing() {
  WindowParts& w = W();
  w.Roles.SetCancelButton(w.ZoomCancel);  // the zoom panel is closed
  QSignalSpy zoomCancel(w.ZoomCancel, &QPushButton::clicked);
  QTest::keyClick(w.EqText, Qt::Key_Escape);
  QCOMPARE(zoomCancel.count(), 0);
  w.Roles.SetCancelButton(nullptr);
  QTest::keyClick(w.EqText, Qt::Key_Escape);
  QCOMPARE(zoomCancel.count(), 0);
}

void WindowKeysTest::DefaultButtonAnswersEnterExceptInTheEquations() {
  WindowParts& w = W();
  w.CalcFrame->show();
  w.Roles.SetDefaultButton(w.CalcGoButton);
  QSignalSpy go(w.CalcGoButton, &QPushButton::clicked);
  w.CalcText->setFocus();
  QTest::keyClick(w.CalcText, Qt::Key_Return);
  QTest::keyClick(w.CalcText, Qt::Key_Enter);
  QCOMPARE(go.count(), 2);
  // With the focus on another button, Enter still presses the default one only.
  QSignalSpy clear(w.EqClear, &QPushButton::clicked);
  w.EqClear->setFocus();
  QTest::keyClick(w.EqClear, Qt::Key_Return);
  QCOMPARE(go.count(), 3);
  QCOMPARE(clear.count(), 0);
  // In the multi-line equations Enter is a line break.
  w.EqText->setFocus();
  QTest::keyClicks(w.EqText, "x");
  QTest::keyClick(w.EqText, Qt::Key_Return);
  QTest::keyClicks(w.EqText, "y");
  QCOMPARE(go.count(), 3);
  QCOMPARE(w.EqText->toPlainText(), QString("x\ny"));
}

void WindowKeysTest::DefaultRoleMovesAndIsOutlined() {
  WindowParts& w = W();
  w.Roles.SetDefaultButton(w.PlotButton);
  QVERIFY(w.PlotButton->isDefault());
  const QImage before = w.window.grab().toImage();
  QCOMPARE(before.pixelColor(256, 12), QColor(0, 0, 0));  // the outline of the default button
  w.Roles.SetDefaultButton(w.EqButton);
  QVERIFY(!w.PlotButton->isDefault());
  QVERIFY(w.EqButton->isDefault());
  QCOMPARE(w.Roles.DefaultButton(), w.EqButton);
  QCOMPARE(w.window.grab().toImage().pixelColor(256, 12),
           QColor(255, 255, 255));  // raised edge again
  QSignalSpy plot(w.PlotButton, &QPushButton::clicked);
  QSignalSpy eq(w.EqButton, &QPushButton::clicked);
  w.EqClear->setFocus();
  QTest::keyClick(w.EqClear, Qt::Key_Return);
  QCOMPARE(plot.count(), 0);
  QCOMPARE(eq.count(), 1);
}

void WindowKeysTest::PreviewSeesEveryKeyOnceWithoutUsingItUp() {
  WindowParts& w = W();
  auto& watched = static_cast<WatchedWindow&>(Window());
  QTest::keyClicks(w.EqText, "a1");
  QCOMPARE(watched.previewed, (std::vector<int>{Qt::Key_A, Qt::Key_1}));
  QCOMPARE(w.EqText->toPlainText(), QString("a1"));  // the keys still reached the field
  // A key the focused button leaves unused travels on to the panel and the window, and is
  // still offered only once.
  watched.previewed.clear();
  w.EqClear->setFocus();
  QTest::keyClick(w.EqClear, Qt::Key_F5);
  QCOMPARE(watched.previewed, std::vector<int>{Qt::Key_F5});
  // Esc is offered before the cancel button uses it up.
  watched.previewed.clear();
  QSignalSpy cancel(w.EqCancel, &QPushButton::clicked);
  QTest::keyClick(w.EqClear, Qt::Key_Escape);
  QCOMPARE(watched.previewed, std::vector<int>{Qt::Key_Escape});
  QCOMPARE(cancel.count(), 1);
}

void WindowKeysTest::PreviewIgnoresOtherWindows() {
  QWidget other;
  auto* field = new QLineEdit(&other);
  QVERIFY(ShowActive(other));
  QSignalSpy cancel(W().EqCancel, &QPushButton::clicked);
  QTest::keyClick(field, Qt::Key_Escape);
  QTest::keyClicks(field, "z");
  QVERIFY(static_cast<WatchedWindow&>(Window()).previewed.empty());
  QCOMPARE(cancel.count(), 0);
}

void WindowKeysTest::MessageHookReceivesTextAndIcon() {
  UseRealMessageBox();
  std::vector<std::pair<QString, MessageIcon>> shown;
  const MessageHook before = SetMessageHook(
      [&](const QString& text, MessageIcon icon) { shown.emplace_back(text, icon); });
  QVERIFY(!before);
  ShowMessage(&Window(), "Minimum and maximum X values should be different.", MessageIcon::Warning);
  ShowMessage(&Window(), "Syntax error");
  const MessageHook mine = SetMessageHook({});
  QVERIFY(static_cast<bool>(mine));
  QCOMPARE(shown.size(), std::size_t{2});
  QCOMPARE(shown[0].first, QString("Minimum and maximum X values should be different."));
  QVERIFY(shown[0].second == MessageIcon::Warning);
  QCOMPARE(shown[1].first, QString("Syntax error"));
  QVERIFY(shown[1].second == MessageIcon::None);
}

void WindowKeysTest::MessageBoxIsTitledWithOneOkButton_data() {
  QTest::addColumn<bool>("warning");
  QTest::newRow("no icon") << false;
  QTest::newRow("warning") << true;
}

void WindowKeysTest::MessageBoxIsTitledWithOneOkButton() {
  QFETCH(bool, warning);
  UseRealMessageBox();
  // The real box: looked at while it is open, then closed with its OK button.
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::Question;
  qsizetype buttons = 0;
  bool modal = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->buttons().size();
    modal = box->isModal();
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessage(&Window(), "Some message", warning ? MessageIcon::Warning : MessageIcon::None);
  QCOMPARE(title, QString("Plotwise"));
  QCOMPARE(text, QString("Some message"));
  QCOMPARE(icon, warning ? QMessageBox::Warning : QMessageBox::NoIcon);
  QCOMPARE(buttons, 1);
  QVERIFY(modal);
}

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
