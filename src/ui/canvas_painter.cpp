// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas on a QPainter; see canvas_painter.h.
#include "ui/canvas_painter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/design_look.h"

namespace {

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace

CanvasPainter::CanvasPainter(QPainter& painter, int width, int height, Rgb background,
                             TextForm textForm)
    : painter_(painter),
      width_(width),
      height_(height),
      background_(background),
      textForm_(textForm) {}

CanvasPainter::~CanvasPainter() {
  Flush();
}

void CanvasPainter::Flush() {
  if (run_.size() < 2) {
    run_.clear();
    return;
  }
  // One pixel of the pixel canvas is the square from (x, y) to (x+1, y+1): the lines run
  // through the pixels' centres, one unit wide, with square ends that cover the end pixels.
  painter_.setPen(QPen(ToQColor(runColour_), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolyline(run_);
  run_.clear();
}

void CanvasPainter::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const QPointF from(x1 + 0.5, y1 + 0.5), to(x2 + 0.5, y2 + 0.5);
  if (!run_.isEmpty() && colour == runColour_) {
    // A curve may come drawn from each new point back to the one before: the first line of a
    // run is then turned round, and the run goes on from its far end either way.
    if (run_.size() == 2 && run_.front() == to && run_.back() != from) std::swap(run_[0], run_[1]);
    if (run_.back() == from) {
      run_ << to;
      return;
    }
    if (run_.back() == to) {
      run_ << from;
      return;
    }
  }
  Flush();
  run_ << from << to;
  runColour_ = colour;
}

void CanvasPainter::Polyline(std::span<const CanvasPoint> points, Rgb colour) {
  Flush();
  runColour_ = colour;
  // A point that is not finite ends a stretch, as a line with such an end is left out.
  for (const CanvasPoint& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      Flush();
      continue;
    }
    run_ << QPointF(p.x + 0.5, p.y + 0.5);
  }
  Flush();
}

void CanvasPainter::FillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // What was drawn before the box lies beneath it.
  Flush();
  const double left = std::round(std::min(x1, x2)), right = std::round(std::max(x1, x2));
  const double top = std::round(std::min(y1, y2)), bottom = std::round(std::max(y1, y2));
  // Both corners included, as on the pixel canvas.
  painter_.fillRect(QRectF(left, top, right - left + 1, bottom - top + 1), ToQColor(colour));
}

void CanvasPainter::BlendSpans(std::span<const CanvasSpan> spans, Rgb colour, std::uint8_t alpha) {
  Flush();
  QColor shade = ToQColor(colour);
  shade.setAlpha(alpha);
  // The rows as one path, so that a vector picture holds a region rather than a row per pixel
  // and spans that touch are not laid over each other twice.
  QPainterPath region;
  for (const CanvasSpan& span : spans) {
    if (!std::isfinite(span.y) || !std::isfinite(span.x1) || !std::isfinite(span.x2)) continue;
    const double left = std::round(std::min(span.x1, span.x2));
    const double right = std::round(std::max(span.x1, span.x2));
    region.addRect(QRectF(left, std::round(span.y), right - left + 1, 1));
  }
  painter_.fillPath(region.simplified(), shade);
}

const QFontMetricsF* CanvasPainter::Metrics() const {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  if (!font_) {
    font_ = DefaultFont();
    // Measured on an image, as the pixel canvas measures, not on the painter's device: an SVG
    // or a printer has its own resolution, which would move the numbers.
    measuredOn_.emplace(1, 1, QImage::Format_RGB32);
    metrics_.emplace(*font_, &*measuredOn_);
  }
  return &*metrics_;
}

TextExtent CanvasPainter::MeasureText(const std::string& text) const {
  const QFontMetricsF* metrics = Metrics();
  if (!metrics) return {};
  return {metrics->horizontalAdvance(QString::fromStdString(text)), metrics->height()};
}

void CanvasPainter::Text(float left, float top, const std::string& text, Rgb colour) {
  const QFontMetricsF* metrics = Metrics();
  if (!metrics || !std::isfinite(left) || !std::isfinite(top)) return;
  Flush();
  // At the whole pixel the pixel canvas puts the text's box, on its baseline.
  const QPointF baseline(static_cast<double>(std::lround(left)),
                         static_cast<double>(std::lround(top)) + metrics->ascent());
  if (textForm_ == TextForm::Outlines) {
    QPainterPath outlines;
    outlines.addText(baseline, *font_, QString::fromStdString(text));
    painter_.fillPath(outlines, ToQColor(colour));
    return;
  }
  painter_.setFont(*font_);
  painter_.setPen(ToQColor(colour));
  painter_.drawText(baseline, QString::fromStdString(text));
}
