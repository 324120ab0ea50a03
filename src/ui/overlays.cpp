// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the line and rectangle overlays; see overlays.h.
#include "ui/overlays.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Pixel coordinates far outside any window stay far outside, without overflowing an int.
int PixelOf(double v) {
  // NaN would pass through std::clamp unchanged and leave lround without a defined result;
  // infinities become 0 too, not the clamp limit.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6)));
}

void SetUpOverlay(QWidget* w) {
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setAttribute(Qt::WA_NoSystemBackground);
  w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

LineOverlay::LineOverlay(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  SetUpOverlay(this);
}

void LineOverlay::SetLine(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const int left = std::min(PixelOf(x1), PixelOf(x2));
  const int top = std::min(PixelOf(y1), PixelOf(y2));
  const int right = std::max(PixelOf(x1), PixelOf(x2));
  const int bottom = std::max(PixelOf(y1), PixelOf(y2));
  // Both end pixels count, hence the + 1: x from 10 to 14 gives a width of 5, and a vertical line
  // is still 1 wide rather than empty.
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  // New end points can leave the geometry unchanged, as when a diagonal flips within the same box,
  // so the repaint is requested explicitly.
  update();
}

void LineOverlay::SetColour(QColor colour) {
  colour_ = colour;
  update();
}

void LineOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPoint origin = pos();
  // Each end is rounded in parent coordinates before the origin is subtracted, matching SetLine:
  // 10.6 becomes 11, and with the origin at 11 it lands on 0.
  const QPoint a(PixelOf(x1_) - origin.x(), PixelOf(y1_) - origin.y());
  const QPoint b(PixelOf(x2_) - origin.x(), PixelOf(y2_) - origin.y());
  if (a.x() == b.x() || a.y() == b.y()) {
    // Horizontal and vertical lines (all the design has) as exact boxes of pixels.
    painter.fillRect(QRect(a, b).normalized(), colour_);
    return;
  }
  painter.setPen(QPen(colour_, 0));
  painter.drawLine(a, b);
}

RectangleOverlay::RectangleOverlay(QColor colour, QWidget* parent)
    : QWidget(parent), colour_(colour) {
  SetUpOverlay(this);
}

void RectangleOverlay::SetColour(QColor colour) {
  colour_ = colour;
  update();
}

void RectangleOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(colour_, 0));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than the rectangle's size, so a widget 10 wide needs
  // a rectangle of 9 to keep its right edge on column 9.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
