// Line and box drawing on the window's canvas image; see canvas_image.h.
#include "ui/canvas_image.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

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

CanvasImage::CanvasImage(int width, int height, const QWidget* owner)
    : image_(width, height, QImage::Format_RGB32), owner_(owner) {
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

void CanvasImage::SetPixel(long x, long y, unsigned int rgb) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)))[x] = rgb;
}

void CanvasImage::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  double ax = x1, ay = y1, bx = x2, by = y2;
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
  // Clip one pixel beyond the image, so that rounding never pulls an outside end inside.
  if (!ClipSegment(ax, ay, bx, by, -1.0, image_.width(), -1.0, image_.height())) return;
  long px = std::lround(ax), py = std::lround(ay);
  const long qx = std::lround(bx), qy = std::lround(by);
  // Bresenham over the whole segment, both ends included.
  const long dx = std::labs(qx - px), dy = -std::labs(qy - py);
  const long sx = px < qx ? 1 : -1, sy = py < qy ? 1 : -1;
  long error = dx + dy;
  const QRgb rgb = ToQRgb(colour);
  for (;;) {
    SetPixel(px, py, rgb);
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
}

void CanvasImage::FillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // A box is cut to the image exactly by clamping its corners.
  const auto clampX = [this](float v) {
    return std::lround(std::clamp<double>(v, -1.0, image_.width()));
  };
  const auto clampY = [this](float v) {
    return std::lround(std::clamp<double>(v, -1.0, image_.height()));
  };
  const long left = std::max(0L, std::min(clampX(x1), clampX(x2)));
  const long right = std::min<long>(image_.width() - 1, std::max(clampX(x1), clampX(x2)));
  const long top = std::max(0L, std::min(clampY(y1), clampY(y2)));
  const long bottom = std::min<long>(image_.height() - 1, std::max(clampY(y1), clampY(y2)));
  const QRgb rgb = ToQRgb(colour);
  for (long y = top; y <= bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
    std::fill(row + left, row + right + 1, rgb);
  }
}
