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
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "parse/parser.h"
#include "plot/draw_plot.h"
#include "plot/worker_pool.h"

namespace {
const Rgb kInk{10, 200, 30};
const QRgb kInkRgb = qRgb(10, 200, 30);

// The rule of the canvas's lines, pixel by pixel, in its plainest form: the segment clipped to
// the image and one pen beyond it (Liang-Barsky, an end moved onto an edge taking the edge's
// coordinate), both ends rounded with lround, Bresenham from the first end to the second, each
// step a span of pen device pixels across the main direction, each pixel checked against the
// image; a straight line covers its last logical pixel whole.
void ReferenceLine(QImage& image, double ratio, float x1, float y1, float x2, float y2, QRgb rgb) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const long pen = std::max(1L, std::lround(ratio));
  const double shift = (ratio - static_cast<double>(pen)) / 2;
  double ax = x1 * ratio + shift, ay = y1 * ratio + shift;
  double bx = x2 * ratio + shift, by = y2 * ratio + shift;
  const double lo = -static_cast<double>(pen),
               edges[4] = {lo, double(image.width()), lo, double(image.height())};
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - edges[0], edges[1] - ax, ay - edges[2], edges[3] - ay};
  double t0 = 0, t1 = 1;
  int e0 = -1, e1 = -1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return;
      if (t > t0) t0 = t, e0 = i;
    } else {
      if (t < t0) return;
      if (t < t1) t1 = t, e1 = i;
    }
  }
  const double ox = ax, oy = ay;
  if (e0 >= 0) {
    ax = e0 < 2 ? edges[e0] : ox + t0 * dx;
    ay = e0 < 2 ? oy + t0 * dy : edges[e0];
  }
  if (e1 >= 0) {
    bx = e1 < 2 ? edges[e1] : ox + t1 * dx;
    by = e1 < 2 ? oy + t1 * dy : edges[e1];
  }
  const auto set = [&](long x, long y, bool acrossRows) {
    for (long i = 0; i < pen; ++i) {
      const long px = acrossRows ? x : x + i, py = acrossRows ? y + i : y;
      if (px >= 0 && py >= 0 && px < image.width() && py < image.height())
        image.setPixel(static_cast<int>(px), static_cast<int>(py), rgb);
    }
  };
  long px = std::lround(ax), py = std::lround(ay);
  const long qx = std::lround(bx), qy = std::lround(by);
  const long ddx = std::labs(qx - px), ddy = -std::labs(qy - py);
  const long sx = px < qx ? 1 : -1, sy = py < qy ? 1 : -1;
  const bool acrossRows = ddx >= -ddy;
  const bool straight = acrossRows ? ddy == 0 : ddx == 0;
  const long farX = std::max(px, qx), farY = std::max(py, qy);
  long error = ddx + ddy;
  for (;;) {
    set(px, py, acrossRows);
    if (px == qx && py == qy) break;
    const long twice = 2 * error;
    if (twice >= ddy) error += ddy, px += sx;
    if (twice <= ddx) error += ddx, py += sy;
  }
  for (long i = 1; straight && i < pen; ++i) {
    if (acrossRows)
      set(farX + i, farY, true);
    else
      set(farX, farY + i, false);
  }
}

// Runs of points as a plot makes them: mostly steps of a fraction of a pixel, some long jumps,
// ends on and just beside the rounding halves of the image's edges, far outside and not a
// number; each run in a colour of its own, so that the order of overlapping runs shows.
struct RandomRun {
  std::vector<CanvasPoint> points;
  Rgb colour;
};

std::vector<RandomRun> RandomRuns(int width, int height, int runs, int longest, unsigned seed) {
  std::mt19937 random(seed);
  const auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  const auto edgeish = [&](float size) {
    const float halves[] = {-0.5f, size - 0.5f, -1.0f, size, 0.5f, size - 1.5f};
    float v = halves[random() % 6];
    switch (random() % 3) {
      case 0:
        return std::nextafter(v, -1e9f);
      case 1:
        return std::nextafter(v, 1e9f);
      default:
        return v;
    }
  };
  std::vector<RandomRun> out;
  for (int r = 0; r < runs; ++r) {
    RandomRun run;
    run.colour = Rgb{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                     static_cast<std::uint8_t>(r)};
    const int count = 2 + static_cast<int>(random() % static_cast<unsigned>(longest));
    float x = static_cast<float>(uniform(-3, width + 3)),
          y = static_cast<float>(uniform(-3, height + 3));
    for (int i = 0; i < count; ++i) {
      switch (random() % 40) {
        case 0:
          x = static_cast<float>(uniform(-2e4, 2e4));
          break;
        case 1:
          y = static_cast<float>(uniform(-1e6, 1e6));
          break;
        case 2:
          x = edgeish(static_cast<float>(width));
          break;
        case 3:
          y = edgeish(static_cast<float>(height));
          break;
        case 4:
          y = std::numeric_limits<float>::quiet_NaN();
          break;
        case 5:
        case 6:
        case 7:
          x = static_cast<float>(uniform(-3, width + 3));
          y = static_cast<float>(uniform(-3, height + 3));
          break;
        default:
          if (!std::isfinite(y) || std::abs(y) > 1e4f) y = static_cast<float>(uniform(0, height));
          if (std::abs(x) > 1e4f) x = static_cast<float>(uniform(0, width));
          x += static_cast<float>(uniform(-0.05, 0.6));
          y += static_cast<float>(uniform(-1.5, 1.5));
          break;
      }
      run.points.push_back({x, y});
    }
    out.push_back(std::move(run));
  }
  return out;
}

// The size of the window's canvas.
constexpr int GraphWidth = 792, GraphHeight = 553;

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
  void LinesFollowThePixelRule_data();
  void LinesFollowThePixelRule();
  void PlotsOnEveryThreadCountDrawOnePicture_data();
  void PlotsOnEveryThreadCountDrawOnePicture();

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

void CanvasImageTest::LinesFollowThePixelRule_data() {
  QTest::addColumn<double>("ratio");
  QTest::addColumn<unsigned>("seed");
  QTest::newRow("ratio 1") << 1.0 << 1u;
  QTest::newRow("ratio 1, other segments") << 1.0 << 2u;
  QTest::newRow("ratio 1.25") << 1.25 << 3u;
  QTest::newRow("ratio 1.5") << 1.5 << 4u;
  QTest::newRow("ratio 2") << 2.0 << 5u;
}

// Tens of thousands of random segments, as lines and as runs, give the pixels of the rule:
// the shortcuts for segments inside the image (no clip, no check per pixel, one store for a
// pixel's segment, a point rounded once for both its segments) change none.
void CanvasImageTest::LinesFollowThePixelRule() {
  QFETCH(double, ratio);
  QFETCH(unsigned, seed);
  constexpr int W = 97, H = 61;
  const std::vector<RandomRun> runs = RandomRuns(W, H, 300, 120, seed);
  CanvasImage asRuns(W, H, &owner_, ratio), asLines(W, H, &owner_, ratio);
  QImage reference = asRuns.Image().copy();
  long segments = 0;
  for (const RandomRun& run : runs) {
    const QRgb rgb = qRgb(run.colour.r, run.colour.g, run.colour.b);
    asRuns.Polyline(run.points, run.colour);
    for (std::size_t i = 1; i < run.points.size(); ++i, ++segments) {
      const CanvasPoint& a = run.points[i];
      const CanvasPoint& b = run.points[i - 1];
      asLines.Line(a.x, a.y, b.x, b.y, run.colour);
      ReferenceLine(reference, ratio, a.x, a.y, b.x, b.y, rgb);
    }
  }
  QVERIFY(segments > 15000);
  QVERIFY(reference != CanvasImage(W, H, &owner_, ratio).Image());  // something was drawn
  QCOMPARE(asLines.Image(), reference);
  QCOMPARE(asRuns.Image(), reference);

  // Each half and whole pixel across the image, and the floats just beside them, as a point's
  // segment in either coordinate, alone and after a run that stored the pixel on either side:
  // where a shortcut rounds differently, or takes a point for the pixel before, a pixel moves.
  CanvasImage point(W, H, &owner_, ratio);
  const QImage blank = point.Image().copy();
  const auto expectRun = [&](const std::vector<CanvasPoint>& run) {
    point.Clear();
    point.Polyline(run, kInk);
    QImage expected = blank.copy();
    for (std::size_t i = 1; i < run.size(); ++i)
      ReferenceLine(expected, ratio, run[i].x, run[i].y, run[i - 1].x, run[i - 1].y, kInkRgb);
    const CanvasPoint& p = run.back();
    return point.Image() == expected ||
           (qWarning("run ending at (%.9g, %.9g)", double(p.x), double(p.y)), false);
  };
  for (int n = -2; n <= W + 1; ++n) {
    for (const float base : {n - 0.5f, static_cast<float>(n)}) {
      for (const float v : {std::nextafter(base, -1e9f), base, std::nextafter(base, 1e9f)}) {
        for (const bool alongX : {true, false}) {
          const auto at = [&](float c) {
            return alongX ? CanvasPoint{c, 30.0f} : CanvasPoint{40.0f, c};
          };
          QVERIFY(expectRun({at(v), at(v)}));
          QVERIFY(expectRun({at(std::floor(v)), at(std::floor(v)), at(v)}));
          QVERIFY(expectRun({at(std::ceil(v)), at(std::ceil(v)), at(v)}));
        }
      }
    }
  }
}

void CanvasImageTest::PlotsOnEveryThreadCountDrawOnePicture_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("equations");
  QTest::addColumn<double>("detail");
  QTest::addColumn<double>("ratio");
  const QString many =
      "x\nx^2\nsin(x)*cos(x)\ntan(x)\n1/x\nsqrt(abs(x))+exp(-x^2)\nlog(x)\nsin(1/x)\n"
      "x^3/20\n10^300*x";
  QTest::newRow("explicit, detail 1") << 0 << many << 1.0 << 1.0;
  QTest::newRow("explicit, detail 40") << 0 << many << 40.0 << 1.0;
  QTest::newRow("explicit, detail 40, ratio 1.5") << 0 << many << 40.0 << 1.5;
  QTest::newRow("parametric") << 1 << "cos(3*t);sin(2*t)\nt/3;sin(7*t)\n1/t;t" << 30.0 << 1.0;
  QTest::newRow("polar") << 2 << "sin(4*t)\nt/5\n1/cos(t)" << 30.0 << 2.0;
}

// A whole plot on the canvas image, on one thread and on more (the lines drawn while the pool
// samples the next rounds): the same pixels.
void CanvasImageTest::PlotsOnEveryThreadCountDrawOnePicture() {
  QFETCH(int, kind);
  QFETCH(QString, equations);
  QFETCH(double, detail);
  QFETCH(double, ratio);
  ExprTree tree;
  const ParseResult parsed =
      ParseExpressions(ParseSource::EqText, kind, tree, equations.toStdString());
  PlotSettings settings;
  settings.detail = detail;
  const auto draw = [&](int threads) {
    ViewState state;
    state.CurEqKind = kind;
    state.EqCount = parsed.eqCount;
    CanvasImage canvas(GraphWidth, GraphHeight, &owner_, ratio);
    DrawPlot(state, settings, tree, canvas, GraphFrame{}, threads);
    return canvas.Image().copy();
  };
  QVERIFY(parsed.eqCount > 0);
  const QImage alone = draw(1);
  for (const int threads : {2, 3, kAllCores}) {
    QVERIFY2(draw(threads) == alone, qPrintable(QString("%1 threads").arg(threads)));
  }
}

QTEST_MAIN(CanvasImageTest)
#include "canvas_image_test.moc"
