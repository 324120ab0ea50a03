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

void CanvasImage::SetSpan(long x, long y, bool acrossRows, unsigned int rgb) {
  for (long i = 0; i < pen_; ++i) {
    const long px = acrossRows ? x : x + i, py = acrossRows ? y + i : y;
    if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) continue;
    reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(py)))[px] = rgb;
  }
}

void CanvasImage::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // Device coordinates of the first device pixel of each logical pixel (the pen centred on it
  // at ratios that are not whole); at a ratio of 1 they are the coordinates themselves.
  const double shift = (ratio_ - static_cast<double>(pen_)) / 2;
  double ax = x1 * ratio_ + shift, ay = y1 * ratio_ + shift;
  double bx = x2 * ratio_ + shift, by = y2 * ratio_ + shift;
  // Clip one pen beyond the image, so that rounding never pulls an outside end inside.
  const double margin = -static_cast<double>(pen_);
  if (!ClipSegment(ax, ay, bx, by, margin, image_.width(), margin, image_.height())) return;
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
  const QRgb rgb = ToQRgb(colour);
  for (;;) {
    SetSpan(px, py, acrossRows, rgb);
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
      SetSpan(farX + i, farY, true, rgb);
    else
      SetSpan(farX, farY + i, false, rgb);
  }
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
