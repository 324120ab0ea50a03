// SPDX-License-Identifier: GPL-3.0-or-later
// The note after a plot whose work ran out: the curves stop where the bound was reached, and
// the message box says so, once, after the picture is complete. A plot within its work says
// nothing.
#include <QTest>

#include "plot/sampling.h"
#include "ui/window_fixture.h"

namespace {

const QString kNote = QStringLiteral(
    "The curves stop where this plot reached its limit of work. A lower level of detail or "
    "shorter sums draw them whole.");

}  // namespace

class PlotWorkNoteTest : public WindowTest {
  Q_OBJECT
 private slots:
  void PlotCutShortIsNoted_data();
  void PlotCutShortIsNoted();
  void SumPastItsBoundIsNotedAndTheOthersDrawn();
};

void PlotWorkNoteTest::PlotCutShortIsNoted_data() {
  QTest::addColumn<long long>("work");
  QTest::addColumn<int>("notes");
  QTest::newRow("within its work") << kMaxWorkPerRun << 0;
  QTest::newRow("spent on the first curve") << 100 * (3 + kSampleWork) << 1;
  QTest::newRow("spent before the first sample") << 0LL << 1;
}

void PlotWorkNoteTest::PlotCutShortIsNoted() {
  QFETCH(long long, work);
  QFETCH(int, notes);
  WindowParts& w = W();
  QTest::keyClicks(w.EqText, "x+1");
  QTest::keyClick(w.EqText, Qt::Key_Return);
  QTest::keyClicks(w.EqText, "x");
  QTest::mouseClick(w.PlotButton, Qt::LeftButton);
  QVERIFY(Messages().empty());

  QObject::connect(&w.routine, &PlotRoutine::Plotted, &w.routine, [&] {
    QVERIFY2(Messages().empty(), "the note comes after the picture is complete");
  });
  RunBudget budget;
  budget.workLeft = work;
  w.routine.DrawGraph(budget);
  QCOMPARE(static_cast<int>(Messages().size()), notes);
  for (const Message& m : Messages()) {
    QCOMPARE(m.text, kNote);
    QCOMPARE(m.icon, MessageIcon::None);
  }
}

// A summation known to pass its bound is refused at once, at every sample: its curve draws
// nothing, the note says why, and the curve after it is drawn whole, since the refusals cost
// the run nothing.
void PlotWorkNoteTest::SumPastItsBoundIsNotedAndTheOthersDrawn() {
  WindowParts& w = W();
  w.EqText->setPlainText(QStringLiteral("sum(1,1000000000000,n+n)\nx"));
  QTest::mouseClick(w.PlotButton, Qt::LeftButton);
  QCOMPARE(static_cast<int>(Messages().size()), 1);
  QCOMPARE(Messages().front().text, kNote);
  const Rgb second = w.State.CurveColours[1];
  const QImage picture = Grab();
  int pixels = 0;
  for (int y = 32; y <= 512; ++y)
    for (int x = 34; x <= 754; ++x)
      pixels += picture.pixel(x, y) == qRgb(second.r, second.g, second.b);
  // The line y = x across the plot: a pixel or more in every column it crosses.
  QVERIFY2(pixels >= 400, qPrintable(QString::number(pixels)));
}

QTEST_MAIN(PlotWorkNoteTest)
#include "plot_work_note_test.moc"
