// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2 in this test's
// environment): the plot keeps its logical geometry, drawn in device pixels, so a sloped curve
// steps by one device pixel instead of by 2 x 2 blocks; the numbers on the axes likewise.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

const QRgb kColour1 = qRgb(0, 255, 195);

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { UseProgramStyle(); }
  void PlotIsDrawnInDevicePixels();
  void NumbersAreDrawnInDevicePixels();
};

void HiDpiTest::PlotIsDrawnInDevicePixels() {
  const ScopedMessageHook noMessages(FailOnMessage);
  GraphWindow window;
  QVERIFY(ShowActive(window));
  QCOMPARE(window.devicePixelRatioF(), 2.0);
  // y = x on the default range: one pixel up for every pixel across, from corner to corner.
  auto* eqText = window.findChild<QPlainTextEdit*>(QStringLiteral("EqText"));
  auto* plotButton = window.findChild<QPushButton*>(QStringLiteral("PlotButton"));
  QVERIFY(eqText && plotButton);
  eqText->setPlainText(QStringLiteral("x"));
  QTest::mouseClick(plotButton, Qt::LeftButton);

  const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(grab.size(), QSize(2 * 792, 2 * 553));
  // The logical geometry: the x axis on logical row 272, two device rows, across the plot box
  // from column 34 to 754, with a tick on every 40th column spanning rows 269 to 276 (the curve
  // crosses near the origin).
  for (int column = 34; column <= 754; ++column) {
    const bool tick = (column - 34) % 40 == 0, nearOrigin = std::abs(column - 394) <= 8;
    for (int x = 2 * column; x < 2 * column + 2 && !nearOrigin; ++x) {
      QCOMPARE(grab.pixel(x, 2 * 272), kWhite);
      QCOMPARE(grab.pixel(x, 2 * 272 + 1), kWhite);
      QCOMPARE(grab.pixel(x, 2 * 269 - 1), kBlack);
      QCOMPARE(grab.pixel(x, 2 * 269), tick ? kWhite : kBlack);
      QCOMPARE(grab.pixel(x, 2 * 276 + 1), tick ? kWhite : kBlack);
      QCOMPARE(grab.pixel(x, 2 * 277), kBlack);
    }
  }
  // Along the curve, away from the axes: every device row holds two device pixels of the
  // curve, each row one device pixel further right than the row below it.
  int previousLeft = -1;
  for (int y = 2 * 80; y < 2 * 250; ++y) {
    int left = -1, count = 0;
    for (int x = 0; x < grab.width(); ++x)
      if (grab.pixel(x, y) == kColour1) {
        if (left < 0) left = x;
        ++count;
      }
    QCOMPARE(count, 2);
    if (previousLeft >= 0) QCOMPARE(previousLeft - left, 1);
    previousLeft = left;
  }
}

void HiDpiTest::NumbersAreDrawnInDevicePixels() {
  const ScopedMessageHook noMessages(FailOnMessage);
  GraphWindow window;
  QVERIFY(ShowActive(window));
  QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
  const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Below the x axis from x = 1 to x = 8 (logical columns 420 to 740, rows 278 to 296): letters,
  // and letters finer than the logical pixels, so some logical pixel's four device pixels
  // differ. Drawn at ratio 1 and scaled up, every logical pixel would be one colour.
  int ink = 0, split = 0;
  for (int row = 278; row < 296; ++row)
    for (int column = 420; column < 740; ++column) {
      const QRgb a = grab.pixel(2 * column, 2 * row), b = grab.pixel(2 * column + 1, 2 * row);
      const QRgb c = grab.pixel(2 * column, 2 * row + 1),
                 d = grab.pixel(2 * column + 1, 2 * row + 1);
      ink += (a != kBlack) + (b != kBlack) + (c != kBlack) + (d != kBlack);
      split += !(a == b && b == c && c == d);
    }
  QVERIFY(ink > 100);
  QVERIFY(split > 20);
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
