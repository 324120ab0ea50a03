// SPDX-License-Identifier: GPL-3.0-or-later
// Undo last plot on the real window: the menu item puts back the saved range, detail and axes
// and replots without parsing. The savers are the zoom panel's OK (the four range texts), a
// press on the graph (those and the detail, before a zoom box, a pan or a plain click) and the
// start-up (all six); the tests save the way those tools do, then change the fields and plot.
#include <QApplication>
#include <QTest>

#include "tools/undo_record.h"
#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

using Texts = std::array<QString, 5>;

const Texts kDefaults = {"-9", "9", "-6", "6", "1"};

// The tick of x = 1 on the x axis at the default range: column 434, across row 272.
constexpr int kTickColumn = 434;
constexpr int kTickRow = 270;
// A point of y = x at the default range, (1, 1), off both axes.
constexpr int kCurveColumn = 434;
constexpr int kCurveRow = 232;

}  // namespace

class UndoTest : public WindowTest {
  Q_OBJECT
 private slots:
  void UndoPutsBackTheRangeBeforeTheChange_data();
  void UndoPutsBackTheRangeBeforeTheChange();
  void UndoRightAfterStartUpDrawsTheDefaultPlot();
  void UndoDrawsTheAxesAgain();
  void APlainClickLeavesNothingOlder_data();
  void APlainClickLeavesNothingOlder();
  void UndoPlotsWithoutParsing();

 private:
  Texts Fields() {
    Texts t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = W().text[i]->text();
    return t;
  }
  void SetFields(const Texts& t) {
    for (std::size_t i = 0; i < t.size(); ++i) W().text[i]->setText(t[i]);
  }
  // The zoom panel's OK: the four range texts saved, the zoomed range written and drawn.
  void ZoomOK(const Texts& zoomed) {
    W().Undo.SaveFields(4);
    SetFields(zoomed);
    W().routine.DrawGraph();
  }
  // A gesture on the graph: the five texts saved at the press, the new range (the same one for
  // a plain click) written and plotted by PLOT.
  void GraphGesture(const Texts& after) {
    W().Undo.SaveFields(5);
    SetFields(after);
    W().routine.PlotCommand();
  }
  // The plot settings' OK: the fields changed and drawn, nothing saved.
  void ApplySettings(const Texts& t) {
    SetFields(t);
    W().routine.DrawGraph();
  }
  void Undo() {
    QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
    QTest::mouseClick(W().UndoOption, Qt::LeftButton);
    QVERIFY(!IsShown(W().OptionsFrame));
  }
  QRgb Pixel(int x, int y) { return Grab().pixel(x, y); }
  void ExpectDefaultPicture() {
    QCOMPARE(W().State.XMin, -9.0);
    QCOMPARE(W().State.XMax, 9.0);
    QCOMPARE(W().State.YMin, -6.0);
    QCOMPARE(W().State.YMax, 6.0);
    QCOMPARE(Pixel(kTickColumn, kTickRow), kWhite);
  }
};

void UndoTest::UndoPutsBackTheRangeBeforeTheChange_data() {
  QTest::addColumn<bool>("zoomBox");
  QTest::newRow("zoom panel OK") << false;
  QTest::newRow("zoom box on the graph") << true;
}

void UndoTest::UndoPutsBackTheRangeBeforeTheChange() {
  QFETCH(bool, zoomBox);
  const Texts before = {"-4", "5", "-3", "2", "2"};
  ApplySettings(before);
  const Texts zoomed = {"-1", "1.25", "-0.75", "0.5", "2"};
  if (zoomBox) {
    GraphGesture(zoomed);
  } else {
    W().Undo.SaveFields(5);  // the detail as a press left it
    ZoomOK(zoomed);
  }
  QCOMPARE(W().State.XMin, -1.0);
  Undo();
  QCOMPARE(Fields(), before);
  QCOMPARE(W().State.XMin, -4.0);
  QCOMPARE(W().State.XMax, 5.0);
  QCOMPARE(W().State.YMin, -3.0);
  QCOMPARE(W().State.YMax, 2.0);
  // One saved set, not a history: a second undo gives the same.
  Undo();
  QCOMPARE(Fields(), before);
  QCOMPARE(W().State.XMin, -4.0);
}

void UndoTest::UndoRightAfterStartUpDrawsTheDefaultPlot() {
  // Settings applied since start-up are not saved: undo goes back to the start-up set.
  ApplySettings({"-2", "2", "-1", "1", "3"});
  QCOMPARE(Pixel(kTickColumn, kTickRow), kBlack);
  Undo();
  QCOMPARE(Fields(), kDefaults);
  QVERIFY(W().Axes->isChecked());
  ExpectDefaultPicture();
}

void UndoTest::UndoDrawsTheAxesAgain() {
  W().Axes->setChecked(false);
  W().routine.DrawGraph();
  ZoomOK({"-2.25", "2.25", "-1.5", "1.5", "1"});
  QCOMPARE(Pixel(394, 272), kBlack);  // no axes
  Undo();
  QVERIFY(W().Axes->isChecked());
  QCOMPARE(Fields(), kDefaults);
  ExpectDefaultPicture();
  QCOMPARE(Pixel(394, 100), kWhite);  // the y axis
}

void UndoTest::APlainClickLeavesNothingOlder_data() {
  QTest::addColumn<bool>("click");
  QTest::addColumn<Texts>("afterUndo");
  const Texts edited = {"-3", "3", "-2", "2", "1"};
  QTest::newRow("after a plain click") << true << edited;
  QTest::newRow("without one") << false << kDefaults;
}

void UndoTest::APlainClickLeavesNothingOlder() {
  QFETCH(bool, click);
  QFETCH(Texts, afterUndo);
  ApplySettings({"-3", "3", "-2", "2", "1"});
  if (click) GraphGesture(Fields());
  Undo();
  QCOMPARE(Fields(), afterUndo);
}

void UndoTest::UndoPlotsWithoutParsing() {
  W().EqText->setPlainText(QStringLiteral("x"));
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(W().State.EqCount, 1);
  ZoomOK({"-1", "1", "-1", "1", "1"});
  // An edit that would not parse, left in the box: undo must not parse it (a syntax error
  // would show a message and fail this test) and draws the curves of the last parse.
  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  W().EqText->setPlainText(QStringLiteral("x^"));
  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  QVERIFY(W().State.EqChanged);
  Undo();
  QCOMPARE(W().State.EqCount, 1);
  QCOMPARE(W().EqText->toPlainText(), QStringLiteral("x^"));
  const Rgb c = ViewState::DefaultCurveColours()[0];
  QCOMPARE(QColor(Pixel(kCurveColumn, kCurveRow)), QColor(c.r, c.g, c.b));
  ExpectDefaultPicture();
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
