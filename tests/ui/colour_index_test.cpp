// SPDX-License-Identifier: GPL-3.0-or-later
// The colour index on the real window: opened from the options menu, one row per plotted curve
// (a sample line in the curve's colour beside the equation's text line), the panel's height and
// its Close button following the rows, "(No equations plotted)", long lines cut at the label's
// box, the refresh after every plot while it is open, and Close and Esc.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

constexpr int kTwipsPerPixel = 15;

QString Lines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("x+%1").arg(i);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

class ColourIndexTest : public WindowTest {
  Q_OBJECT
 private slots:
  void RowsFollowTheLastParse_data();
  void RowsFollowTheLastParse();
  void LongLinesAreCutAtTheLabelsBox();
  void APlotWhileOpenRefreshesTheRows();
  void CloseAndEscHideIt();

 private:
  void Plot(int kind, const QString& equations) {
    if (kind != W().State.CurEqKind) W().Kinds.Choose(kind);
    PlotEquations(equations);
  }
  void Open() {
    RunOption(W().ColrIndOption);
    QVERIFY(!IsShown(W().OptionsFrame));
    QVERIFY(IsShown(W().ColrIndFrame));
  }
  // The rows shown: the sample lines not hidden, which must be the first ones.
  int ShownRows() {
    int rows = 0;
    for (LineOverlay* line : W().ColrIndLine) {
      if (IsShown(line)) ++rows;
    }
    for (int i = 0; i < rows; ++i) {
      if (!IsShown(W().ColrIndLine[static_cast<std::size_t>(i)])) return -1;
    }
    return rows;
  }
};

void ColourIndexTest::RowsFollowTheLastParse_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("equations");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("closeTopTwips");
  QTest::newRow("no equations") << 0 << "" << 0 << 81 << 720;
  QTest::newRow("one explicit") << 0 << "x" << 1 << 81 << 720;
  QTest::newRow("three explicit") << 0 << "x\nx^2\nx^3" << 3 << 107 << 1110;
  QTest::newRow("twenty explicit") << 0 << Lines(20) << 20 << 328 << 4425;
  QTest::newRow("twenty-one explicit, twenty plotted") << 0 << Lines(21) << 20 << 328 << 4425;
  QTest::newRow("two parametric pairs") << 1 << "cos(t);sin(t)\nt;t^2" << 2 << 94 << 915;
  QTest::newRow("three polar") << 2 << "1\nt\n2" << 3 << 107 << 1110;
}

void ColourIndexTest::RowsFollowTheLastParse() {
  QFETCH(int, kind);
  QFETCH(QString, equations);
  QFETCH(int, rows);
  QFETCH(int, height);
  QFETCH(int, closeTopTwips);
  Plot(kind, equations);
  W().Roles.SetCancelButton(W().EqCancel);
  W().EqFrame->show();
  W().EqFrame->raise();
  Open();

  Panel* frame = W().ColrIndFrame;
  QCOMPARE(frame->geometry(), QRect(384, 48, 361, height));
  QCOMPARE(W().ColrIndClose->x(), 144);
  QCOMPARE(W().ColrIndClose->y() * kTwipsPerPixel, closeTopTwips);
  QCOMPARE(ShownRows(), rows);
  QCOMPARE(W().Roles.CancelButton(), W().ColrIndClose);
  // In front of the equation panel, which was raised over its place.
  QCOMPARE(Window().childAt(390, 100), frame);

  const QString label = W().ColrIndLabel->text();
  if (rows == 0)
    QCOMPARE(label, QStringLiteral("(No equations plotted)"));
  else
    QCOMPARE(label, W().EqText->toPlainText());
  QCOMPARE(W().ColrIndLabel->geometry().topLeft(), QPoint(72, 24));
  QCOMPARE(W().ColrIndLabel->width(), 273);

  // Each sample line is drawn in its curve's colour beside its text line.
  const QImage picture = frame->grab().toImage();
  const auto colours = ViewState::DefaultCurveColours();
  for (int i = 0; i < rows; ++i) {
    LineOverlay* line = W().ColrIndLine[static_cast<std::size_t>(i)];
    const Rgb c = colours[static_cast<std::size_t>(i)];
    const int y = qRound(line->Y1());
    QCOMPARE(picture.pixelColor(36, y), QColor(c.r, c.g, c.b));
    const double textRowMiddle = W().ColrIndLabel->y() + 13 * i + 6.5;
    QVERIFY(qAbs(line->Y1() - textRowMiddle) <= 1);
  }
  // Below the last row, nothing: the next line's place is the panel's black.
  if (rows > 0 && rows < 20) {
    const int y = qRound(W().ColrIndLine[static_cast<std::size_t>(rows)]->Y1());
    if (y < frame->height()) QCOMPARE(picture.pixel(36, y), kBlack);
  }
}

void ColourIndexTest::LongLinesAreCutAtTheLabelsBox() {
  QString longLine = QStringLiteral("x");
  while (longLine.size() < 90) longLine += QStringLiteral("+x");
  Plot(0, longLine);
  Open();
  QCOMPARE(W().ColrIndLabel->width(), 273);
  // Between the label's right end and the panel's border only the panel's black shows.
  const QImage picture = W().ColrIndFrame->grab().toImage();
  for (int x = 72 + 273; x < W().ColrIndFrame->width() - 3; ++x) {
    for (int y = 24; y < 37; ++y) QCOMPARE(picture.pixel(x, y), kBlack);
  }
  // The text itself runs on to the label's right end.
  bool textAtTheEnd = false;
  for (int x = 72 + 273 - 12; x < 72 + 273; ++x) {
    for (int y = 24; y < 37; ++y) textAtTheEnd |= picture.pixel(x, y) != kBlack;
  }
  QVERIFY(textAtTheEnd);
}

void ColourIndexTest::APlotWhileOpenRefreshesTheRows() {
  Plot(0, QStringLiteral("x"));
  Open();
  QCOMPARE(ShownRows(), 1);
  QCOMPARE(W().ColrIndFrame->height(), 81);
  Plot(0, QStringLiteral("x\nx^2"));
  QVERIFY(IsShown(W().ColrIndFrame));
  QCOMPARE(ShownRows(), 2);
  QCOMPARE(W().ColrIndFrame->height(), 94);
  QCOMPARE(W().ColrIndClose->y(), 61);
  QCOMPARE(W().ColrIndLabel->text(), W().EqText->toPlainText());
  // And back to none: the rows go and the label says so.
  Plot(0, QString());
  QCOMPARE(ShownRows(), 0);
  QCOMPARE(W().ColrIndFrame->height(), 81);
  QCOMPARE(W().ColrIndClose->y(), 48);
  QCOMPARE(W().ColrIndLabel->text(), QStringLiteral("(No equations plotted)"));
}

void ColourIndexTest::CloseAndEscHideIt() {
  Plot(0, QStringLiteral("x\nx^2\nx^3"));
  Open();
  QTest::mouseClick(W().ColrIndClose, Qt::LeftButton);
  QVERIFY(!IsShown(W().ColrIndFrame));
  // A plot while it is hidden leaves it hidden.
  Plot(0, QStringLiteral("x"));
  QVERIFY(!IsShown(W().ColrIndFrame));
  Open();
  QCOMPARE(ShownRows(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!IsShown(W().ColrIndFrame));
}

QTEST_MAIN(ColourIndexTest)
#include "colour_index_test.moc"
