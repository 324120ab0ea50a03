// The canvas on a QPainter; see canvas_painter.h.
#include "ui/canvas_painter.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace

CanvasPainter::CanvasPainter(QPainter& painter, int width, int height, Rgb background)
    : painter_(painter), width_(width), height_(height), background_(background) {}

void CanvasPainter::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // One pixel of the pixel canvas is the square from (x, y) to (x+1, y+1): the line runs
  // through the pixels' centres, one unit wide, with square ends that cover the end pixels.
  QPen pen(ToQColor(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void CanvasPainter::FillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const double left = std::round(std::min(x1, x2)), right = std::round(std::max(x1, x2));
  const double top = std::round(std::min(y1, y2)), bottom = std::round(std::max(y1, y2));
  // Both corners included, as on the pixel canvas.
  painter_.fillRect(QRectF(left, top, right - left + 1, bottom - top + 1), ToQColor(colour));
}
