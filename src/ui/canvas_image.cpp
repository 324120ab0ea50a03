// SPDX-License-Identifier: GPL-3.0-or-later
// Line and box drawing on the window's canvas image; see canvas_image.h.
#include "ui/canvas_image.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/design_look.h"

namespace {

QRgb ToQRgb(Rgb c) {
  return qRgb(c.r, c.g, c.b);
}

// Liang-Barsky: cuts the segment to the box; false when nothing of it lies inside. An end moved
// onto an edge takes that edge's coordinate exactly, so a vertical or horizontal line keeps its
// column or row however far its ends lie.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xMin, double xMax,
                 double yMin, double yMax) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xMin, xMax - x1, y1 - yMin, yMax - y1};
  const double edge[4] = {xMin, xMax, yMin, yMax};
  double t0 = 0, t1 = 1;
  int edge0 = -1, edge1 = -1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) {
        t0 = t;
        edge0 = i;
      }
    } else {
      if (t < t0) return false;
      if (t < t1) {
        t1 = t;
        edge1 = i;
      }
    }
  }
  const double ox = x1, oy = y1;
  if (edge0 >= 0) {
    x1 = edge0 < 2 ? edge[edge0] : ox + t0 * dx;
    y1 = edge0 < 2 ? oy + t0 * dy : edge[edge0];
  }
  if (edge1 >= 0) {
    x2 = edge1 < 2 ? edge[edge1] : ox + t1 * dx;
    y2 = edge1 < 2 ? oy + t1 * dy : edge[edge1];
  }
  return true;
}

}  // namespace

CanvasImage::CanvasImage(int width, int height, const QWidget* owner, double devicePixelRatio)
    : width_(width),
      height_(height),
      ratio_(devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0),
      pen_(std::max(1L, std::lround(ratio_))),
      image_(static_cast<int>(std::ceil(width * ratio_)),
             static_cast<int>(std::ceil(height * ratio_)), QImage::Format_RGB32),
      owner_(owner) {
  image_.setDevicePixelRatio(ratio_);
  Clear();
}

Rgb CanvasImage::BackgroundColour() const {
  const QColor c = owner_ ? owner_->palette().color(QPalette::Window) : QColor(255, 255, 255);
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

void CanvasImage::Clear() {
  image_.fill(ToQRgb(BackgroundColour()));
}

namespace {

// Where a traced line's pixels go: stored in the colour of the line.
struct StorePixels {
  QRgb rgb;
  void operator()(QRgb* pixel) const { *pixel = rgb; }
};

// A coordinate that rounds to a pixel of [0, size): the same test as lround's result, done
// before rounding (lround rounds halves away from zero, so -0.5 is -1 and size - 0.5 is size).
bool Within(float v, float size) {
  return v > -0.5f && v < size - 0.5f;
}

// lround for a coordinate that passed Within: its sum with one half is exact in a double (a
// float has 24 bits, and the half lies within them for any coordinate of a window), so cutting
// off the fraction rounds as lround does.
int RoundWithin(float v) {
  return static_cast<int>(static_cast<double>(v) + 0.5);
}

// Bresenham from pixel (px, py) to (qx, qy), both inside the image and both included, in the
// same steps as the general line below at a pen of one pixel. A segment of one pixel (most of a
// detailed curve's are) is one store.
template <typename Put>
void StepLine(QRgb* base, qsizetype stride, int px, int py, int qx, int qy, const Put& put) {
  QRgb* pixel = base + py * stride + px;
  if (px == qx && py == qy) {
    put(pixel);
    return;
  }
  QRgb* const last = base + qy * stride + qx;
  const int dx = std::abs(qx - px), dy = -std::abs(qy - py);
  const int sx = px < qx ? 1 : -1;
  const qsizetype sy = py < qy ? stride : -stride;
  int error = dx + dy;
  for (;;) {
    put(pixel);
    if (pixel == last) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      pixel += sx;
    }
    if (twice <= dx) {
      error += dx;
      pixel += sy;
    }
  }
}

}  // namespace

template <typename Put>
void CanvasImage::TraceLine(QRgb* base, qsizetype stride, float x1, float y1, float x2, float y2,
                            const Put& put) const {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const long width = image_.width(), height = image_.height();
  // One step of the line: pen device pixels from (x, y) down the rows or along the row.
  const auto span = [&](long x, long y, bool acrossRows) {
    for (long i = 0; i < pen_; ++i) {
      const long px = acrossRows ? x : x + i, py = acrossRows ? y + i : y;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      put(base + py * stride + px);
    }
  };
  // Device coordinates of the first device pixel of each logical pixel (the pen centred on it
  // at ratios that are not whole); at a ratio of 1 they are the coordinates themselves.
  const double shift = (ratio_ - static_cast<double>(pen_)) / 2;
  double ax = x1 * ratio_ + shift, ay = y1 * ratio_ + shift;
  double bx = x2 * ratio_ + shift, by = y2 * ratio_ + shift;
  // Clip one pen beyond the image, so that rounding never pulls an outside end inside.
  const double margin = -static_cast<double>(pen_);
  if (!ClipSegment(ax, ay, bx, by, margin, static_cast<double>(width), margin,
                   static_cast<double>(height)))
    return;
  long px = std::lround(ax), py = std::lround(ay);
  const long qx = std::lround(bx), qy = std::lround(by);
  // Bresenham over the whole segment, both ends included. Each step sets a span of pen pixels
  // across the line's main direction, so the line is as heavy as one logical pixel in every
  // direction while it steps by device pixels.
  const long dx = std::labs(qx - px), dy = -std::labs(qy - py);
  const long sx = px < qx ? 1 : -1, sy = py < qy ? 1 : -1;
  const bool acrossRows = dx >= -dy;  // mostly horizontal: the span goes down the rows
  // A horizontal or vertical line (the axes, the ticks) covers its last logical pixel whole,
  // exactly as at a ratio of 1; a sloped one ends where the next segment of its curve begins.
  const bool straight = acrossRows ? dy == 0 : dx == 0;
  const long farX = std::max(px, qx), farY = std::max(py, qy);
  long error = dx + dy;
  for (;;) {
    span(px, py, acrossRows);
    if (px == qx && py == qy) break;
    const long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += sx;
    }
    if (twice <= dx) {
      error += dx;
      py += sy;
    }
  }
  for (long i = 1; straight && i < pen_; ++i) {
    if (acrossRows)
      span(farX + i, farY, true);
    else
      span(farX, farY + i, false);
  }
}

template <typename Put>
void CanvasImage::TracePolyline(QRgb* base, qsizetype stride, std::span<const CanvasPoint> points,
                                const Put& put) const {
  if (points.size() < 2) return;
  if (ratio_ != 1.0) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      TraceLine(base, stride, points[i].x, points[i].y, points[i - 1].x, points[i - 1].y, put);
    }
    return;
  }
  // At a ratio of 1 a segment whose ends both round to pixels of the image is neither clipped
  // nor checked pixel by pixel, and each point is rounded once for both of its segments.
  const float width = static_cast<float>(image_.width());
  const float height = static_cast<float>(image_.height());
  const auto inside = [&](const CanvasPoint& p) {
    return Within(p.x, width) && Within(p.y, height);
  };
  bool earlierInside = inside(points[0]);
  int ex = earlierInside ? RoundWithin(points[0].x) : 0;
  int ey = earlierInside ? RoundWithin(points[0].y) : 0;
  // Whether the segment before stored the earlier point's pixel: then a segment within that
  // pixel adds nothing, since the run is of one colour.
  bool earlierStored = false;
  // The floats that round to the earlier point's pixel, [low, high) across and down, once it
  // is stored: a point within them is in the same pixel, found without rounding it. Pixel 0
  // takes no -0.5, which lround sends to -1.
  float left = 0, right = 0, top = 0, bottom = 0;
  const auto cell = [](int n, float& low, float& high) {
    low = n == 0 ? std::nextafter(-0.5f, 0.0f) : static_cast<float>(n) - 0.5f;
    high = static_cast<float>(n) + 0.5f;
  };
  int cellX = -1, cellY = -1;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const CanvasPoint& later = points[i];
    if (earlierStored && later.x >= left && later.x < right && later.y >= top && later.y < bottom) {
      continue;  // the earlier point's pixel again, already stored
    }
    const CanvasPoint& earlier = points[i - 1];
    const bool laterInside = inside(later);
    const int lx = laterInside ? RoundWithin(later.x) : 0;
    const int ly = laterInside ? RoundWithin(later.y) : 0;
    if (laterInside && earlierInside) {
      if (!earlierStored || lx != ex || ly != ey) StepLine(base, stride, lx, ly, ex, ey, put);
      earlierStored = true;
    } else if ((later.x < -1 && earlier.x < -1) || (later.x > width && earlier.x > width) ||
               (later.y < -1 && earlier.y < -1) || (later.y > height && earlier.y > height)) {
      // Beyond the same edge of the clip box: the part the clip keeps, if any, lies on that
      // edge or beyond it, where no pixel is stored. A curve off the top or the bottom of the
      // plot is many of these.
      earlierStored = false;
    } else {
      TraceLine(base, stride, later.x, later.y, earlier.x, earlier.y, put);
      // A line from a point inside starts on that point's pixel, unless its other end is not
      // a number and nothing is drawn.
      earlierStored = laterInside && std::isfinite(earlier.x) && std::isfinite(earlier.y);
    }
    earlierInside = laterInside;
    ex = lx;
    ey = ly;
    if (earlierStored && (ex != cellX || ey != cellY)) {
      cellX = ex;
      cellY = ey;
      cell(ex, left, right);
      cell(ey, top, bottom);
    }
  }
}

void CanvasImage::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  TraceLine(Pixels(), Stride(), x1, y1, x2, y2, StorePixels{ToQRgb(colour)});
}

void CanvasImage::Polyline(std::span<const CanvasPoint> points, Rgb colour) {
  TracePolyline(Pixels(), Stride(), points, StorePixels{ToQRgb(colour)});
}

QRgb* CanvasImage::Pixels() {
  return reinterpret_cast<QRgb*>(image_.bits());
}

qsizetype CanvasImage::Stride() const {
  return image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

void CanvasImage::FillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // A box is cut to the image exactly by clamping its corners.
  const auto clampX = [this](float v) { return std::lround(std::clamp<double>(v, -1.0, width_)); };
  const auto clampY = [this](float v) { return std::lround(std::clamp<double>(v, -1.0, height_)); };
  const long left = std::max(0L, std::min(clampX(x1), clampX(x2)));
  const long right = std::min<long>(width_ - 1, std::max(clampX(x1), clampX(x2)));
  const long top = std::max(0L, std::min(clampY(y1), clampY(y2)));
  const long bottom = std::min<long>(height_ - 1, std::max(clampY(y1), clampY(y2)));
  if (left > right || top > bottom) return;
  // The device pixels of the logical pixels left..right and top..bottom, both included.
  const auto device = [this](long v) { return std::lround(static_cast<double>(v) * ratio_); };
  const long deviceLeft = device(left),
             deviceRight = std::min<long>(image_.width(), device(right + 1));
  const long deviceTop = device(top),
             deviceBottom = std::min<long>(image_.height(), device(bottom + 1));
  const QRgb rgb = ToQRgb(colour);
  // One detach for the whole box rather than one per row: a grid line one pixel wide is a box
  // of hundreds of rows.
  QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());
  const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (long y = deviceTop; y < deviceBottom; ++y) {
    QRgb* row = pixels + y * stride;
    std::fill(row + deviceLeft, row + deviceRight, rgb);
  }
}

void CanvasImage::BlendSpans(std::span<const CanvasSpan> spans, Rgb colour, std::uint8_t alpha) {
  const unsigned a = alpha, keep = 255U - alpha;
  const unsigned r = colour.r * a, g = colour.g * a, b = colour.b * a;
  QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());
  const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const auto device = [this](long v) { return std::lround(static_cast<double>(v) * ratio_); };
  for (const CanvasSpan& span : spans) {
    if (!std::isfinite(span.y) || !std::isfinite(span.x1) || !std::isfinite(span.x2)) continue;
    const long y = std::lround(span.y);
    const long left = std::max(0L, std::lround(std::max(-1.0f, std::min(span.x1, span.x2))));
    const long right = std::min<long>(
        width_ - 1,
        std::lround(std::min<float>(static_cast<float>(width_), std::max(span.x1, span.x2))));
    if (y < 0 || y >= height_ || left > right) continue;
    // The device pixels of the logical ones, as a box covers them.
    const long rowEnd = std::min<long>(image_.height(), device(y + 1));
    const long deviceLeft = device(left),
               deviceRight = std::min<long>(image_.width(), device(right + 1));
    for (long row = device(y); row < rowEnd; ++row) {
      QRgb* const line = pixels + row * stride;
      for (long x = deviceLeft; x < deviceRight; ++x) {
        const QRgb under = line[x];
        line[x] = qRgb(static_cast<int>((r + qRed(under) * keep + 127) / 255),
                       static_cast<int>((g + qGreen(under) * keep + 127) / 255),
                       static_cast<int>((b + qBlue(under) * keep + 127) / 255));
      }
    }
  }
}

const QFontMetricsF* CanvasImage::Metrics() const {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  const QFont font = owner_ ? owner_->font() : DefaultFont();
  if (!font_ || *font_ != font) {
    font_ = font;
    metrics_.emplace(font, &image_);
    texts_.clear();  // drawn and measured in the old font
    widths_.clear();
  }
  return &*metrics_;
}

TextExtent CanvasImage::MeasureText(const std::string& text) const {
  const QFontMetricsF* metrics = Metrics();
  if (!metrics) return {};
  // The placement measures each number a few times a plot, the same numbers every plot.
  constexpr std::size_t kKeptWidths = 1000;
  auto found = widths_.find(text);
  if (found == widths_.end()) {
    if (widths_.size() >= kKeptWidths) widths_.clear();
    found = widths_.emplace(text, metrics->horizontalAdvance(QString::fromStdString(text))).first;
  }
  return {found->second, metrics->height()};
}

const QImage& CanvasImage::TextImage(const std::string& text, Rgb colour) {
  // Only the numbers of the axes come here: a few dozen texts, far fewer than this.
  constexpr std::size_t kKeptTexts = 1000;
  std::string key = text;
  key += static_cast<char>(colour.r);
  key += static_cast<char>(colour.g);
  key += static_cast<char>(colour.b);
  const auto found = texts_.find(key);
  if (found != texts_.end()) return found->second;
  if (texts_.size() >= kKeptTexts) texts_.clear();

  const QString shown = QString::fromStdString(text);
  const QSizeF size(metrics_->horizontalAdvance(shown), metrics_->height());
  QImage image(static_cast<int>(std::ceil(size.width() * ratio_)) + 1,
               static_cast<int>(std::ceil(size.height() * ratio_)) + 1,
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio_);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(*font_);
  painter.setPen(QColor(colour.r, colour.g, colour.b));
  painter.drawText(QPointF(0, metrics_->ascent()), shown);
  painter.end();
  return texts_.emplace(std::move(key), std::move(image)).first->second;
}

void CanvasImage::Text(float left, float top, const std::string& text, Rgb colour) {
  if (!Metrics() || !std::isfinite(left) || !std::isfinite(top)) return;
  const QImage& letters = TextImage(text, colour);
  const long x0 = std::lround(static_cast<double>(left) * ratio_);
  const long y0 = std::lround(static_cast<double>(top) * ratio_);
  for (int y = 0; y < letters.height(); ++y) {
    const long py = y0 + y;
    if (py < 0 || py >= image_.height()) continue;
    const auto* src = reinterpret_cast<const QRgb*>(letters.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(py)));
    for (int x = 0; x < letters.width(); ++x) {
      const long px = x0 + x;
      const QRgb s = src[x];
      const int alpha = qAlpha(s);
      if (alpha == 0 || px < 0 || px >= image_.width()) continue;
      // Premultiplied over: the letter's colour plus what shows through its edges.
      const QRgb d = dst[px];
      const auto over = [alpha](int sc, int dc) { return sc + (dc * (255 - alpha) + 127) / 255; };
      dst[px] = qRgb(over(qRed(s), qRed(d)), over(qGreen(s), qGreen(d)), over(qBlue(s), qBlue(d)));
    }
  }
}
