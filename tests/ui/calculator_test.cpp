// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator on the real window: opened with the expression selected and its button roles,
// Go! by button and by Enter showing " " + the result and setting Ans, a syntax error leaving
// the result alone, Close and Esc, and Ans read by a plotted equation.
#include <QApplication>
#include <QTest>

#include "ui/window_fixture.h"

class CalculatorTest : public WindowTest {
  Q_OBJECT
 private slots:
  void OpenSelectsTheExpressionAndTakesTheRoles();
  void LinesInARow_data();
  void LinesInARow();
  void SyntaxErrorLeavesTheResult();
  void EnterRunsGoAndEscCloses();
  void PlottedEquationReadsAns();

 private:
  void Open() { W().Menu.RunItem(6); }
  void Calculate(const QString& line) {
    W().CalcText->setText(line);
    QTest::mouseClick(W().CalcGoButton, Qt::LeftButton);
  }
};

void CalculatorTest::OpenSelectsTheExpressionAndTakesTheRoles() {
  W().CalcText->setText("1+1");
  Open();
  QVERIFY(W().CalcFrame->isVisible());
  QVERIFY(W().CalcText->hasFocus());
  QCOMPARE(W().CalcText->selectedText(), QString("1+1"));
  QCOMPARE(W().Roles.DefaultButton(), W().CalcGoButton);
  QCOMPARE(W().Roles.CancelButton(), W().CalcClose);
  QCOMPARE(W().CalcResText->text(), QString(" 0"));
}

void CalculatorTest::LinesInARow_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QStringList>("results");
  QTest::addColumn<double>("ans");
  QTest::newRow("2+3, then ans*2")
      << QStringList{"2+3", "ans*2"} << QStringList{" 5", " 10"} << 10.0;
  QTest::newRow("sqrt(-1), then ans+1")
      << QStringList{"sqrt(-1)", "ans+1"} << QStringList{" Imaginary result", " 1"} << 1.0;
  QTest::newRow("an empty line") << QStringList{"7", ""} << QStringList{" 7", " Invalid expression"}
                                 << 0.0;
  QTest::newRow("a negative fraction") << QStringList{"-1/4"} << QStringList{" -0.25"} << -0.25;
}

void CalculatorTest::LinesInARow() {
  QFETCH(QStringList, lines);
  QFETCH(QStringList, results);
  QFETCH(double, ans);
  Open();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    Calculate(lines[i]);
    QCOMPARE(W().CalcResText->text(), results[i]);
  }
  QCOMPARE(W().State.Ans, ans);
  QVERIFY(Messages().empty());
}

void CalculatorTest::SyntaxErrorLeavesTheResult() {
  Open();
  Calculate("2(3)");
  // The rewritten expression is written back, selected for typing over.
  QCOMPARE(W().CalcText->text(), QString("2*(3)"));
  QCOMPARE(W().CalcText->selectedText(), QString("2*(3)"));
  QCOMPARE(W().CalcResText->text(), QString(" 6"));

  Calculate("2*");
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, QString("Operator '*' doesn't have second operand"));
  QCOMPARE(W().CalcResText->text(), QString(" 6"));
  QCOMPARE(W().State.Ans, 6.0);
  QCOMPARE(W().CalcText->text(), QString("2*"));
  QVERIFY(W().CalcText->hasFocus());
  QCOMPARE(W().CalcText->selectedText(), QString("*"));
  QCOMPARE(W().Roles.CancelButton(), W().CalcClose);
}

void CalculatorTest::EnterRunsGoAndEscCloses() {
  Open();
  QTest::keyClicks(W().CalcText, "6*7");
  QTest::keyClick(W().CalcText, Qt::Key_Return);
  QCOMPARE(W().CalcResText->text(), QString(" 42"));
  QVERIFY(W().CalcText->hasFocus());
  QCOMPARE(W().CalcText->selectedText(), QString("6*7"));
  // Typing overwrites the selected expression.
  QTest::keyClicks(W().CalcText, "ans/2");
  QTest::keyClick(W().CalcText, Qt::Key_Enter);
  QCOMPARE(W().CalcResText->text(), QString(" 21"));

  QTest::keyClick(W().CalcText, Qt::Key_Escape);
  QVERIFY(!IsShown(W().CalcFrame));
  // Closing keeps the texts and Ans.
  QCOMPARE(W().CalcText->text(), QString("ans/2"));
  QCOMPARE(W().CalcResText->text(), QString(" 21"));
  QCOMPARE(W().State.Ans, 21.0);
}

void CalculatorTest::PlottedEquationReadsAns() {
  Open();
  Calculate("3");
  QTest::mouseClick(W().CalcClose, Qt::LeftButton);
  QVERIFY(!IsShown(W().CalcFrame));

  W().EqText->setPlainText("ans");
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  // The horizontal line y = 3 in the first curve colour, and black just below it.
  const QImage image = Grab();
  const PixelPoint on = GraphToPixel(W().State, 4.5, 3);
  const PixelPoint off = GraphToPixel(W().State, 4.5, 2);
  QCOMPARE(image.pixel(qRound(on.x), qRound(on.y)), qRgb(0, 255, 195));
  QCOMPARE(image.pixel(qRound(off.x), qRound(off.y)), kBlack);
}

QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
