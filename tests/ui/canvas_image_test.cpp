// SPDX-License-Identifier: GPL-3.0-or-later
// The window canvas: one-pixel lines with both end pixels, rounding to the nearest pixel,
// clipping that keeps the course of lines far off the canvas, filled boxes with both corners,
// rows of pixels blended over what they cover, the background colour taken from the window,
// and text in the window's font at the device
// pixel ratio.
#include "ui/canvas_image.h"

#include <QFontMetricsF>
#include <QTest>
#include <QWidget>
#include <QtMath>
#include <cmath>
#include <limits>
#include <vector>

namespace {
const Rgb kInk{10, 200, 30};
const QRgb kInkRgb = qRgb(10, 200, 30);

int CountInk(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == kInkRgb) ++n;
  return n;
}
}  // namespace

class CanvasImageTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QPalette p = owner_.palette();
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    owner_.setPalette(p);
  }
  void BackgroundIsTheOwnersColour();
  void LinesIncludeBothEnds_data();
  void LinesIncludeBothEnds();
  void CoordinatesRoundToTheNearestPixel();
  void FarLinesKeepTheirCourse();
  void LinesWithoutFiniteEndsAreNotDrawn();
  void BoxesIncludeBothCorners_data();
  void BoxesIncludeBothCorners();
  void SpansBlendOverWhatTheyCover_data();
  void SpansBlendOverWhatTheyCover();
  void DevicePixelsKeepTheLogicalGeometry_data();
  void DevicePixelsKeepTheLogicalGeometry();
  void DiagonalsStepByDevicePixels();
  void PolylinesDrawTheirLines_data();
  void PolylinesDrawTheirLines();
  void TextStandsInItsMeasuredBox_data();
  void TextStandsInItsMeasuredBox();

 private:
  QWidget owner_;
};

void CanvasImageTest::BackgroundIsTheOwnersColour() {
  CanvasImage canvas(40, 30, &owner_);
  QCOMPARE(canvas.Width(), 40);
  QCOMPARE(canvas.Height(), 30);
  QVERIFY((canvas.BackgroundColour() == Rgb{255, 0, 0}));
  QCOMPARE(canvas.Image().pixel(39, 29), qRgb(255, 0, 0));
  QPalette p = owner_.palette();
  p.setColor(QPalette::Window, QColor(0, 0, 255));
  owner_.setPalette(p);
  QVERIFY((canvas.BackgroundColour() == Rgb{0, 0, 255}));  // as it is at this moment
}

void CanvasImageTest::LinesIncludeBothEnds_data() {
  QTest::addColumn<QLineF>("line");
  QTest::addColumn<int>("pixels");
  QTest::newRow("tick, 3 up and 4 down") << QLineF(10, 9, 10, 16) << 8;
  QTest::newRow("axis, left to right") << QLineF(2, 5, 30, 5) << 29;
  QTest::newRow("right to left") << QLineF(30, 5, 2, 5) << 29;
  QTest::newRow("diagonal") << QLineF(3, 3, 13, 13) << 11;
  QTest::newRow("steep") << QLineF(5, 2, 8, 20) << 19;
  QTest::newRow("one point") << QLineF(7, 7, 7, 7) << 1;
}

void CanvasImageTest::LinesIncludeBothEnds() {
  QFETCH(QLineF, line);
  QFETCH(int, pixels);
  CanvasImage canvas(40, 30, &owner_);
  canvas.Line(static_cast<float>(line.x1()), static_cast<float>(line.y1()),
              static_cast<float>(line.x2()), static_cast<float>(line.y2()), kInk);
  const QImage& image = canvas.Image();
  QCOMPARE(image.pixel(line.p1().toPoint()), kInkRgb);
  QCOMPARE(image.pixel(line.p2().toPoint()), kInkRgb);
  QCOMPARE(CountInk(image), pixels);
}

void CanvasImageTest::CoordinatesRoundToTheNearestPixel() {
  CanvasImage canvas(40, 30, &owner_);
  canvas.Line(4.4f, 6.5f, 4.6f, 6.5f, kInk);  // columns 4 to 5 of row 7 (halves away from zero)
  const QImage& image = canvas.Image();
  QCOMPARE(image.pixel(4, 7), kInkRgb);
  QCOMPARE(image.pixel(5, 7), kInkRgb);
  QCOMPARE(CountInk(image), 2);
}

void CanvasImageTest::FarLinesKeepTheirCourse() {
  // A line from far left to far right crossing the canvas: where it crosses depends on both
  // ends, which simple clamping of the coordinates would get wrong.
  CanvasImage canvas(40, 30, &owner_);
  canvas.Line(-1.0e7f, 0.0f, 5.0e6f, 30.0f, kInk);
  // At x = 20 the true line is at y = 30 * (1e7 + 20) / 1.5e7 = 20.00004.
  const QImage& image = canvas.Image();
  QCOMPARE(image.pixel(20, 20), kInkRgb);
  QCOMPARE(CountInk(image), 40);
  // Huge values and lines wholly outside draw nothing outside and never fail.
  CanvasImage other(40, 30, &owner_);
  other.Line(1.0e30f, -1.0e30f, 3.0e38f, 1.0f, kInk);
  other.Line(-50, -50, -10, -5, kInk);
  QCOMPARE(CountInk(other.Image()), 0);
  other.Line(20, -1.0e30f, 20, 1.0e30f, kInk);  // a vertical line through the whole canvas
  QCOMPARE(CountInk(other.Image()), 30);
}

void CanvasImageTest::LinesWithoutFiniteEndsAreNotDrawn() {
  CanvasImage canvas(40, 30, &owner_);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  canvas.Line(nan, 3, 10, 3, kInk);
  canvas.Line(1, 3, inf, 3, kInk);
  canvas.FillBox(0, 0, nan, 10, kInk);
  canvas.FillBox(-inf, 0, 10, 10, kInk);
  QCOMPARE(CountInk(canvas.Image()), 0);
}

void CanvasImageTest::BoxesIncludeBothCorners_data() {
  QTest::addColumn<QRectF>("corners");  // x1, y1 as the top left, x2, y2 as width and height
  QTest::addColumn<QRect>("filled");
  QTest::newRow("ordered") << QRectF(2, 3, 10, 8) << QRect(QPoint(2, 3), QPoint(10, 8));
  QTest::newRow("reversed") << QRectF(10, 8, 2, 3) << QRect(QPoint(2, 3), QPoint(10, 8));
  QTest::newRow("one pixel") << QRectF(5, 5, 5, 5) << QRect(5, 5, 1, 1);
  QTest::newRow("beyond the canvas") << QRectF(-100, 20, 1000, 1.0e9) << QRect(0, 20, 40, 10);
  QTest::newRow("margin past the right edge") << QRectF(30, 0, 40, 29) << QRect(30, 0, 10, 30);
  QTest::newRow("wholly outside") << QRectF(50, 0, 60, 10) << QRect();
}

void CanvasImageTest::BoxesIncludeBothCorners() {
  QFETCH(QRectF, corners);
  QFETCH(QRect, filled);
  CanvasImage canvas(40, 30, &owner_);
  canvas.FillBox(static_cast<float>(corners.x()), static_cast<float>(corners.y()),
                 static_cast<float>(corners.width()), static_cast<float>(corners.height()), kInk);
  const QImage& image = canvas.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      QCOMPARE(image.pixel(x, y) == kInkRgb, filled.contains(x, y));
}

// Each span mixes its colour, alpha out of 255, with each pixel it covers, both ends included,
// cut to the canvas; at a ratio above 1 on the device pixels of its logical ones.
void CanvasImageTest::SpansBlendOverWhatTheyCover_data() {
  QTest::addColumn<double>("ratio");
  QTest::newRow("1") << 1.0;
  QTest::newRow("2") << 2.0;
}

void CanvasImageTest::SpansBlendOverWhatTheyCover() {
  QFETCH(double, ratio);
  CanvasImage canvas(40, 30, &owner_, ratio);
  canvas.FillBox(0, 0, 39, 29, Rgb{0, 0, 0});
  canvas.FillBox(10, 0, 10, 29, Rgb{255, 255, 255});  // a white line under the spans
  const CanvasSpan spans[] = {{5, 8, 12}, {6, 30, 60}, {-1, 0, 39}, {7, 3, 3}};
  canvas.BlendSpans(spans, Rgb{200, 100, 0}, 51);  // a fifth of the colour
  const QImage& image = canvas.Image();
  const auto at = [&](int x, int y) {
    return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
  };
  QCOMPARE(at(8, 5), qRgb(40, 20, 0));
  QCOMPARE(at(12, 5), qRgb(40, 20, 0));
  QCOMPARE(at(10, 5), qRgb(244, 224, 204));  // the line shows through
  QCOMPARE(at(7, 5), qRgb(0, 0, 0));
  QCOMPARE(at(13, 5), qRgb(0, 0, 0));
  QCOMPARE(at(39, 6), qRgb(40, 20, 0));  // cut at the right edge
  QCOMPARE(at(29, 6), qRgb(0, 0, 0));
  QCOMPARE(at(3, 7), qRgb(40, 20, 0));
  QCOMPARE(at(0, 0), qRgb(0, 0, 0));  // the row above the canvas draws nothing
  if (ratio > 1) {
    QCOMPARE(image.pixel(static_cast<int>(8 * ratio) + 1, static_cast<int>(5 * ratio) + 1),
             qRgb(40, 20, 0));
  }
}

// At a ratio above 1 the canvas keeps its logical size and places every line and box on the
// device pixels of the logical pixels it covers at ratio 1.
void CanvasImageTest::DevicePixelsKeepTheLogicalGeometry_data() {
  QTest::addColumn<double>("ratio");
  QTest::addColumn<QLineF>("line");    // a horizontal or vertical line, or a point
  QTest::addColumn<QRect>("covered");  // in device pixels
  QTest::newRow("2, tick") << 2.0 << QLineF(10, 9, 10, 16) << QRect(20, 18, 2, 16);
  QTest::newRow("2, axis") << 2.0 << QLineF(2, 5, 30, 5) << QRect(4, 10, 58, 2);
  QTest::newRow("2, point") << 2.0 << QLineF(7, 7, 7, 7) << QRect(14, 14, 2, 2);
  QTest::newRow("2, past the edge") << 2.0 << QLineF(-5, 29, 100, 29) << QRect(0, 58, 80, 2);
  QTest::newRow("3, point") << 3.0 << QLineF(1, 2, 1, 2) << QRect(3, 6, 3, 3);
  QTest::newRow("2, upwards") << 2.0 << QLineF(4, 20, 4, 3) << QRect(8, 6, 2, 36);
  QTest::newRow("2, leftwards") << 2.0 << QLineF(20, 4, 3, 4) << QRect(6, 8, 36, 2);
  QTest::newRow("1.5, row 1") << 1.5 << QLineF(0, 1, 4, 1) << QRect(0, 1, 8, 2);
}

void CanvasImageTest::DevicePixelsKeepTheLogicalGeometry() {
  QFETCH(double, ratio);
  QFETCH(QLineF, line);
  QFETCH(QRect, covered);
  CanvasImage canvas(40, 30, &owner_, ratio);
  QCOMPARE(canvas.Width(), 40);
  QCOMPARE(canvas.Height(), 30);
  QCOMPARE(canvas.Image().size(), QSize(qCeil(40 * ratio), qCeil(30 * ratio)));
  QCOMPARE(canvas.Image().devicePixelRatio(), ratio);
  QCOMPARE(canvas.Image().pixel(canvas.Image().width() - 1, canvas.Image().height() - 1),
           qRgb(255, 0, 0));
  canvas.Line(static_cast<float>(line.x1()), static_cast<float>(line.y1()),
              static_cast<float>(line.x2()), static_cast<float>(line.y2()), kInk);
  const QImage& image = canvas.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      QCOMPARE(image.pixel(x, y) == kInkRgb, covered.contains(x, y));

  // A box covers exactly the device pixels of its logical pixels, with no seam beside the next.
  CanvasImage boxes(40, 30, &owner_, ratio);
  boxes.FillBox(0, 0, 9, 29, kInk);
  boxes.FillBox(10, 0, 39, 29, Rgb{0, 0, 0});
  for (int y = 0; y < boxes.Image().height(); ++y)
    for (int x = 0; x < boxes.Image().width(); ++x)
      QCOMPARE(boxes.Image().pixel(x, y), x < qRound(10 * ratio) ? kInkRgb : qRgb(0, 0, 0));
}

// A 45-degree line at ratio 2: one logical pixel wide (two device pixels in every row) and one
// device pixel further in every row, not a staircase of 2 x 2 blocks.
void CanvasImageTest::DiagonalsStepByDevicePixels() {
  CanvasImage canvas(40, 30, &owner_, 2.0);
  canvas.Line(3, 3, 23, 23, kInk);
  const QImage& image = canvas.Image();
  int previousLeft = -1;
  for (int y = 8; y < 46; ++y) {
    int left = -1, count = 0;
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == kInkRgb) {
        if (left < 0) left = x;
        ++count;
      }
    QCOMPARE(count, 2);
    if (previousLeft >= 0) QCOMPARE(left - previousLeft, 1);
    previousLeft = left;
  }
}

void CanvasImageTest::PolylinesDrawTheirLines_data() {
  QTest::addColumn<double>("ratio");
  QTest::newRow("ratio 1") << 1.0;
  QTest::newRow("ratio 1.5") << 1.5;
  QTest::newRow("ratio 2") << 2.0;
}

// A curve's run of segments in one call gives the very pixels of its lines one by one, each
// drawn from the later point to the earlier (Bresenham's steps depend on the direction), at
// every device pixel ratio; far ends included.
void CanvasImageTest::PolylinesDrawTheirLines() {
  QFETCH(double, ratio);
  const std::vector<CanvasPoint> points = {{2.5f, 3.4f},  {11.2f, 27.6f}, {19.5f, 2.5f},
                                           {20.4f, 2.5f}, {37.7f, 14.1f}, {-900.0f, 1.0e6f},
                                           {5.5f, 8.5f},  {5.5f, 8.5f},   {33.2f, 9.7f}};
  CanvasImage joined(40, 30, &owner_, ratio);
  joined.Polyline(points, kInk);
  CanvasImage apart(40, 30, &owner_, ratio);
  for (std::size_t i = 1; i < points.size(); ++i)
    apart.Line(points[i].x, points[i].y, points[i - 1].x, points[i - 1].y, kInk);
  QVERIFY(CountInk(apart.Image()) > 60);
  QCOMPARE(joined.Image(), apart.Image());
}

void CanvasImageTest::TextStandsInItsMeasuredBox_data() {
  QTest::addColumn<double>("ratio");
  QTest::newRow("ratio 1") << 1.0;
  QTest::newRow("ratio 2") << 2.0;
}

// The letters fall inside the box MeasureText gives, in the owner's font, and their ink is the
// colour asked for where it is solid; at ratio 2 the same logical box holds twice the pixels.
void CanvasImageTest::TextStandsInItsMeasuredBox() {
  QFETCH(double, ratio);
  QFont font = owner_.font();
  font.setPixelSize(14);
  owner_.setFont(font);
  CanvasImage canvas(80, 40, &owner_, ratio);
  const TextExtent e = canvas.MeasureText("-4.5");
  QCOMPARE(e.width, QFontMetricsF(font).horizontalAdvance(QStringLiteral("-4.5")));
  QVERIFY(e.height >= 14);
  canvas.Text(10, 8, "-4.5", Rgb{255, 255, 255});
  const QImage& image = canvas.Image();
  int inside = 0, solid = 0, outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(255, 0, 0)) continue;
      const double lx = x / ratio, ly = y / ratio;
      const bool inBox = lx >= 9 && lx <= 11 + e.width && ly >= 7 && ly <= 9 + e.height;
      (inBox ? inside : outside) += 1;
      solid += image.pixel(x, y) == qRgb(255, 255, 255);
    }
  QCOMPARE(outside, 0);
  QVERIFY(inside > 20 * ratio * ratio);
  QVERIFY(solid > 0);
  // Text that has no place is left out.
  canvas.Text(std::numeric_limits<float>::quiet_NaN(), 8, "1", Rgb{255, 255, 255});
}

QTEST_MAIN(CanvasImageTest)
#include "canvas_image_test.moc"
