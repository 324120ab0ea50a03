// SPDX-License-Identifier: GPL-3.0-or-later
// The equation kinds on the real window: the chooser opened from the options menu, the texts
// that name each kind, the t fields of the plot settings and where the t row's words are drawn,
// and the equation text that each kind keeps across switches.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

// Pixels darker than the panel's face: the strokes of black text.
int DarkPixels(const QImage& image, const QRect& box) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 100) ++count;
    }
  }
  return count;
}

}  // namespace

class EquationKindsTest : public WindowTest {
  Q_OBJECT
 private slots:
  void MenuItemOpensTheChooser();
  void KindSetsItsTexts_data();
  void KindSetsItsTexts();
  void TRowIsDrawnBesideTheThirdPairOfFields();
  void EachKindKeepsItsText();
  void ChoosingTheCurrentKindChangesNoText();
  void CancelKeepsTheKind_data();
  void CancelKeepsTheKind();
  void NewKindLeavesNoCurvesOfTheOldOne_data();
  void NewKindLeavesNoCurvesOfTheOldOne();

 private:
  void OpenChooser() {
    QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
    QTest::mouseClick(W().EqTypeOption, Qt::LeftButton);
    QVERIFY(IsShown(W().EqTypeFrame));
  }
};

void EquationKindsTest::MenuItemOpensTheChooser() {
  // With the equation panel lifted above the chooser's place, the chooser must come to the front.
  W().EqFrame->raise();
  W().EqFrame->move(24, 200);
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QTest::mouseMove(W().EqTypeOption, QPoint(40, 12));
  QTest::mouseClick(W().EqTypeOption, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
  QVERIFY(!IsShown(W().OptionsFrame));
  QCOMPARE(W().EqTypeOption->TextColour(), QColor(0, 0, 255));
  QVERIFY(IsShown(W().EqTypeFrame));
  QCOMPARE(W().window.childAt(W().EqTypeFrame->geometry().bottomLeft() + QPoint(4, -4)),
           W().EqTypeFrame);
  QCOMPARE(W().Roles.CancelButton(), W().EqTypeCancel);
  // Choosing neither plots nor parses, and leaves the equation panel as it was.
  W().EqFrame->hide();
  QTest::mouseClick(W().EqType[1], Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
  QVERIFY(!IsShown(W().EqFrame));
  QCOMPARE(W().State.CurEqKind, 1);
}

void EquationKindsTest::KindSetsItsTexts_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("prompts");
  QTest::addColumn<int>("promptLength");
  QTest::addColumn<bool>("tRow");
  QTest::addColumn<int>("tPair");  // 6 for text(6)/text(7), 8 for text(8)/text(9), 0 for none

  QTest::newRow("explicit") << 0 << " 2-Var. Explicit Equations(max. 20) "
                            << "      f(x)  =         f(x)  =         f(x)  =         f(x)  =" << 61
                            << false << 0;
  QTest::newRow("parametric") << 1 << " 2-Var. Parametric Equations(max. 20 pairs) "
                              << "x(t); y(t) = x(t); y(t) = x(t); y(t) = x(t); y(t) =" << 51 << true
                              << 6;
  QTest::newRow("polar") << 2 << " 2-Var. Polar Equations(max. 20) "
                         << "      r(t)  =          r(t)  =          r(t)  =          r(t)  =" << 64
                         << true << 8;
}

void EquationKindsTest::KindSetsItsTexts() {
  QFETCH(int, kind);
  QFETCH(QString, caption);
  QFETCH(QString, prompts);
  QFETCH(int, promptLength);
  QFETCH(bool, tRow);
  QFETCH(int, tPair);
  const QString design = W().PlotSetLabel->text();
  QCOMPARE(design.size(), 413);
  // From another kind first, so that every kind is reached by a real switch.
  ChooseKind(kind == 2 ? 1 : 2);
  ChooseKind(kind);
  QCOMPARE(W().EqFrame->title(), caption);
  QCOMPARE(W().EqLabel->text(), prompts);
  QCOMPARE(prompts.size(), promptLength);
  const QString withTRow = design + Blanks(170) + "t  :" + Blanks(26) + "to";
  QCOMPARE(withTRow.size(), 615);
  QCOMPARE(W().PlotSetLabel->text(), tRow ? withTRow : design);
  for (int i = 6; i <= 9; ++i) {
    const bool shown = tPair != 0 && (i == tPair || i == tPair + 1);
    QCOMPARE(IsShown(W().text[static_cast<std::size_t>(i)]), shown);
  }
  // The t fields keep their values through the switches.
  const QStringList values = {"-12", "12", "0", "12.5663706143592"};
  for (int i = 6; i <= 9; ++i)
    QCOMPARE(W().text[static_cast<std::size_t>(i)]->text(), values[i - 6]);
  for (int i = 0; i <= 4; ++i) QVERIFY(IsShown(W().text[static_cast<std::size_t>(i)]));
}

void EquationKindsTest::TRowIsDrawnBesideTheThirdPairOfFields() {
  // "t  :" left of the lower t field and "to" between the pair, on the row of text(6)/text(8),
  // for the kinds with a t range; nothing there for explicit equations.
  W().PlotSetFrame->show();
  W().PlotSetFrame->raise();
  const QRect low = W().text[6]->geometry();
  const QRect high = W().text[7]->geometry();
  QCOMPARE(low.top(), 108);
  const QRect beside(10, low.top(), low.left() - 12, low.height());
  const QRect between(low.right() + 2, low.top(), high.left() - low.right() - 3, low.height());
  const QRect xRow(10, W().text[0]->y(), W().text[0]->x() - 12, low.height());
  for (int kind : {1, 2, 0}) {
    ChooseKind(kind);
    const QImage image = W().PlotSetFrame->grab().toImage();
    QVERIFY(DarkPixels(image, xRow) > 10);  // "x  :" is drawn in any case
    // Only the words' strokes are dark there: the panel's face is light.
    QCOMPARE(DarkPixels(image, beside) > 3, kind != 0);
    QCOMPARE(DarkPixels(image, between) > 3, kind != 0);
  }
}

void EquationKindsTest::EachKindKeepsItsText() {
  W().EqText->setFocus();
  QTest::keyClicks(W().EqText, "x^2");
  W().State.EqChanged = false;
  ChooseKind(1);
  QCOMPARE(W().EqText->toPlainText(), QString());
  QVERIFY(W().State.EqChanged);
  QCOMPARE(W().EqFrame->title(), QString(" 2-Var. Parametric Equations(max. 20 pairs) "));
  QVERIFY(IsShown(W().text[6]) && IsShown(W().text[7]));
  W().EqText->setFocus();
  QTest::keyClicks(W().EqText, "cos(t); sin(t)");
  ChooseKind(2);
  QCOMPARE(W().EqText->toPlainText(), QString());  // never used: empty
  ChooseKind(0);
  QCOMPARE(W().EqText->toPlainText(), QString("x^2"));
  QCOMPARE(W().EqFrame->title(), QString(" 2-Var. Explicit Equations(max. 20) "));
  ChooseKind(1);
  QCOMPARE(W().EqText->toPlainText(), QString("cos(t); sin(t)"));
  ChooseKind(2);
  ChooseKind(0);
  ChooseKind(1);
  QCOMPARE(W().EqText->toPlainText(), QString("cos(t); sin(t)"));
  QCOMPARE(W().Kinds.TextOfKind(0), QString("x^2"));
  QCOMPARE(W().Kinds.TextOfKind(2), QString());
  // The switch works the same with the equation panel closed.
  W().EqFrame->hide();
  W().State.EqChanged = false;
  ChooseKind(0);
  QCOMPARE(W().EqText->toPlainText(), QString("x^2"));
  QVERIFY(W().State.EqChanged);
}

void EquationKindsTest::ChoosingTheCurrentKindChangesNoText() {
  // Right after start-up, explicit is current: its radio button's click still counts as a
  // choice, closes the chooser and gives the caption its short form, and changes no text.
  QCOMPARE(W().EqFrame->title(), QString(" 2-Var. Explicit Equations (max. 20) "));
  W().EqText->setPlainText("x+1");
  W().State.EqChanged = false;
  ChooseKind(0);
  QCOMPARE(W().EqFrame->title(), QString(" 2-Var. Explicit Equations(max. 20) "));
  QCOMPARE(W().EqFrame->title().size(), 36);
  QCOMPARE(W().EqText->toPlainText(), QString("x+1"));
  QVERIFY(!W().State.EqChanged);
  QCOMPARE(W().Kinds.TextOfKind(0), QString());
  // The same for polar chosen twice: the second choice keeps the typed text.
  ChooseKind(2);
  W().EqText->setPlainText("2sin(t)");
  W().State.EqChanged = false;
  ChooseKind(2);
  QCOMPARE(W().EqText->toPlainText(), QString("2sin(t)"));
  QVERIFY(!W().State.EqChanged);
  QVERIFY(IsShown(W().text[8]) && IsShown(W().text[9]));
}

void EquationKindsTest::CancelKeepsTheKind_data() {
  QTest::addColumn<bool>("byEsc");
  QTest::newRow("click") << false;
  QTest::newRow("Esc") << true;
}

void EquationKindsTest::CancelKeepsTheKind() {
  QFETCH(bool, byEsc);
  ChooseKind(1);
  W().EqText->setPlainText("t; t^2");
  OpenChooser();
  if (byEsc) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  } else {
    QTest::mouseClick(W().EqTypeCancel, Qt::LeftButton);
  }
  QVERIFY(!IsShown(W().EqTypeFrame));
  QCOMPARE(W().State.CurEqKind, 1);
  QVERIFY(W().EqType[1]->isChecked());
  QCOMPARE(W().EqText->toPlainText(), QString("t; t^2"));
  QCOMPARE(W().EqFrame->title(), QString(" 2-Var. Parametric Equations(max. 20 pairs) "));
  QVERIFY(IsShown(W().EqFrame));  // Esc pressed the chooser's cancel, not EqCancel
}

void EquationKindsTest::NewKindLeavesNoCurvesOfTheOldOne_data() {
  QTest::addColumn<QString>("replot");
  QTest::newRow("zoom OK") << "ZoomOK";
  QTest::newRow("undo") << "UndoOption";
}

// The trees of the last parse are equations of the kind just left: after a change of kind no
// tool may read them as curves of the new one: not the trace, not a plot that does not parse
// (zoom OK, undo), not the colour index.
void EquationKindsTest::NewKindLeavesNoCurvesOfTheOldOne() {
  QFETCH(QString, replot);
  PlotEquations("sin(x)\nx\n2");
  QVERIFY(IsShown(W().Trace));
  RunOption(W().ColrIndOption);
  ChooseKind(1);
  QVERIFY(!IsShown(W().Trace));
  QVERIFY(!IsShown(W().TraceHLine));
  const QString readOut = W().CursorPosition->text();

  if (replot == "ZoomOK") {
    RunOption(W().ZoomOption);
    QTest::mouseClick(W().ZoomOK, Qt::LeftButton);
  } else {
    RunOption(W().UndoOption);
  }
  QVERIFY(!IsShown(W().Trace));
  QCOMPARE(W().CursorPosition->text(), readOut);
  QCOMPARE(W().ColrIndLabel->text(), QString("(No equations plotted)"));
  for (const LineOverlay* line : W().ColrIndLine) QVERIFY(!IsShown(line));
  // Only the plot box and the axes: no curve of the old kind drawn as pairs.
  const QImage picture = Grab();
  const QRect plot = W().Graph->geometry().adjusted(2, 2, -2, -2);
  for (int y = plot.top(); y <= plot.bottom(); ++y) {
    for (int x = plot.left(); x <= plot.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (W().ColrIndFrame->geometry().contains(x, y)) continue;
      if (pixel != kBlack && pixel != kWhite)
        QFAIL(qPrintable(QString("curve pixel at %1, %2").arg(x).arg(y)));
    }
  }
}

QTEST_MAIN(EquationKindsTest)
#include "equation_kinds_test.moc"
