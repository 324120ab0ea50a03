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

QTEST_MAIN(PlotWorkNoteTest)
#include "plot_work_note_test.moc"
