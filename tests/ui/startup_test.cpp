// SPDX-License-Identifier: GPL-3.0-or-later
// The window right after start-up, as the user meets it: the default settings in the fields and
// in the undo record, the first plot on the canvas, the panels, the focus and the button roles.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "ui/window_fixture.h"
#include "window/main_window.h"

class StartupTest : public WindowTest {
  Q_OBJECT
 private slots:
  void FieldsHoldTheDefaults_data();
  void FieldsHoldTheDefaults();
  void UndoHoldsTheDefaults();
  void FirstPlotIsTheEmptyDefaultPlot();
  void OnlyTheEquationPanelIsOpen();
  void FocusStartsInTheEquations();
  void EscPressesEqCancel();
  void NoButtonAnswersEnter();
};

void StartupTest::FieldsHoldTheDefaults_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("shown");
  QTest::newRow("lowest x") << 0 << "-9" << true;
  QTest::newRow("highest x") << 1 << "9" << true;
  QTest::newRow("lowest y") << 2 << "-6" << true;
  QTest::newRow("highest y") << 3 << "6" << true;
  QTest::newRow("detail") << 4 << "1" << true;
  QTest::newRow("zoom factor") << 5 << "4" << true;
  QTest::newRow("parametric t from") << 6 << "-12" << false;
  QTest::newRow("parametric t to") << 7 << "12" << false;
  QTest::newRow("polar t from") << 8 << "0" << false;
  QTest::newRow("polar t to") << 9 << "12.5663706143592" << false;
}

void StartupTest::FieldsHoldTheDefaults() {
  QFETCH(int, index);
  QFETCH(QString, text);
  QFETCH(bool, shown);
  const TextField* field = W().text[static_cast<std::size_t>(index)];
  QCOMPARE(field->text(), text);
  QCOMPARE(IsShown(field), shown);
}

void StartupTest::UndoHoldsTheDefaults() {
  // Saved after the defaults went into the fields: an undo right away gives the default plot.
  const RangeSnapshot defaults{{"-9", "9", "-6", "6", "1"}, true, {}};
  QCOMPARE(W().Undo.Saved(), defaults);
}

void StartupTest::FirstPlotIsTheEmptyDefaultPlot() {
  // EqFrame covers the top left of the plot; everything looked at here lies outside it.
  const QImage image = Grab();
  QCOMPARE(image.size(), QSize(792, 553));
  QCOMPARE(image.pixel(600, 400), kBlack);  // plot box
  QCOMPARE(image.pixel(500, 450), kBlack);
  // The x axis on row 272, the y axis on column 394.
  for (int x : {360, 500, 753}) QCOMPARE(image.pixel(x, 272), kWhite);
  for (int y : {220, 400, 511}) QCOMPARE(image.pixel(394, y), kWhite);
  QCOMPARE(image.pixel(500, 271), kBlack);
  QCOMPARE(image.pixel(395, 400), kBlack);
  // Ticks every 40 pixels: on the x axis at columns 434, 474, ... spanning rows 269..276.
  for (int x = 434; x <= 754; x += 40) {
    for (int y = 269; y <= 276; ++y) QCOMPARE(image.pixel(x, y), kWhite);
    QCOMPARE(image.pixel(x, 268), kBlack);
    QCOMPARE(image.pixel(x, 277), kBlack);
  }
  QCOMPARE(image.pixel(454, 270), kBlack);  // between two ticks
  // On the y axis at rows 232, 272, ... 512, spanning columns 391..398.
  for (int y = 232; y <= 512; y += 40) {
    for (int x = 391; x <= 398; ++x) QCOMPARE(image.pixel(x, y), kWhite);
    if (y == 272) continue;  // the x axis passes there
    QCOMPARE(image.pixel(390, y), kBlack);
    QCOMPARE(image.pixel(399, y), kBlack);
  }
  QCOMPARE(image.pixel(392, 252), kBlack);
  // The margins around the frame are the window's red; the frame's border is black.
  for (QPoint p : {QPoint(10, 300), QPoint(20, 540), QPoint(775, 300), QPoint(400, 27),
                   QPoint(400, 518), QPoint(300, 548)})
    QCOMPARE(image.pixel(p), kRed);
  QCOMPARE(image.pixel(32, 300), kBlack);
  QCOMPARE(image.pixel(756, 300), kBlack);
  QCOMPARE(image.pixel(500, 514), kBlack);
  QCOMPARE(image.pixel(31, 300), kRed);
  QCOMPARE(image.pixel(757, 300), kRed);
}

void StartupTest::OnlyTheEquationPanelIsOpen() {
  WindowParts& w = W();
  for (Panel* panel : w.Panels) QCOMPARE(panel->isVisible(), panel == w.EqFrame);
  QCOMPARE(w.EqFrame->pos(), QPoint(24, 24));
  // In front of the graph box: the widget under a point of the panel is the panel's.
  QWidget* under = w.window.childAt(200, 100);
  QVERIFY(under == w.EqFrame || w.EqFrame->isAncestorOf(under));
  // The first plot hid the trace controls, the label among them.
  for (QWidget* c : std::initializer_list<QWidget*>{w.TraceLabel, w.TraceNum, w.TraceScroll,
                                                    w.Trace, w.TraceHLine, w.TraceVLine})
    QVERIFY(!c->isVisible());
  QVERIFY(w.TraceCheck->isVisible());
  QVERIFY(w.TraceCheck->isChecked());
  QVERIFY(w.NameLabel->isVisible());
  QVERIFY(!w.Rectangle->isVisible());
}

void StartupTest::FocusStartsInTheEquations() {
  QCOMPARE(QApplication::focusWidget(), W().EqText);
}

void StartupTest::EscPressesEqCancel() {
  QCOMPARE(W().Roles.CancelButton(), W().EqCancel);
  QSignalSpy clicked(W().EqCancel, &QPushButton::clicked);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCOMPARE(clicked.count(), 1);
}

void StartupTest::NoButtonAnswersEnter() {
  WindowParts& w = W();
  QCOMPARE(w.Roles.DefaultButton(), nullptr);
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (QPushButton* b : w.window.findChildren<QPushButton*>())
    spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
  // Enter in the equations is a line break; on a focused button it presses nothing.
  QTest::keyClick(w.EqText, Qt::Key_Return);
  QCOMPARE(w.EqText->toPlainText(), QString("\n"));
  w.EqClear->setFocus();
  QTest::keyClick(w.EqClear, Qt::Key_Return);
  QTest::keyClick(w.EqClear, Qt::Key_Enter);
  for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
