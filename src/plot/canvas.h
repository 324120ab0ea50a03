// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot drawing needs from a surface: a line, a run of joined lines, a filled box,
// rows of pixels laid over what is there, text, the background colour and the size. The window
// implements it on a QImage; tests record the calls.
//
// The plot code never calls Canvas::Line directly: it goes through DrawCanvasLine below, which
// keeps coordinates far outside any window (a y axis for a range that lies a light-year away
// from 0) inside a range that every canvas can convert safely.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct CanvasPoint {
  float x = 0, y = 0;
};

// One row of pixels, from x1 to x2, both included.
struct CanvasSpan {
  float y = 0, x1 = 0, x2 = 0;
};

// The box a text takes on the canvas, in pixels.
struct TextExtent {
  double width = 0, height = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // A solid line one pixel wide from (x1, y1) to (x2, y2), no antialiasing.
  virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  // Each point joined to the one before it, as Line(later, earlier) would join them, in order:
  // a curve hands its runs of segments over in one call each.
  virtual void Polyline(std::span<const CanvasPoint> points, Rgb colour) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      Line(points[i].x, points[i].y, points[i - 1].x, points[i - 1].y, colour);
    }
  }
  // A filled box between two opposite corners, both included.
  virtual void FillBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  // Rows of pixels in one colour laid over what they cover, `alpha` (0..255) of the colour to
  // 255 - alpha of the pixel beneath: the shaded region of an inequality, which leaves the
  // curves under it visible. This default, for a canvas that cannot read what it holds, mixes
  // with the plot's black instead and covers.
  virtual void BlendSpans(std::span<const CanvasSpan> spans, Rgb colour, std::uint8_t alpha) {
    const auto mix = [alpha](std::uint8_t c) {
      return static_cast<std::uint8_t>((c * alpha + 127) / 255);
    };
    const Rgb dim{mix(colour.r), mix(colour.g), mix(colour.b)};
    for (const CanvasSpan& span : spans) FillBox(span.x1, span.y, span.x2, span.y, dim);
  }
  // One line of text whose box has its top-left corner at (left, top), in the canvas's font,
  // with nothing painted behind the letters. A canvas without text leaves it out.
  virtual void Text(float left, float top, const std::string& text, Rgb colour) {
    static_cast<void>(left), static_cast<void>(top), static_cast<void>(text),
        static_cast<void>(colour);
  }
  // The box that Text would fill with `text`; nothing for a canvas without text, where the
  // numbers of the axes are then left out.
  virtual TextExtent MeasureText(const std::string& text) const {
    static_cast<void>(text);
    return {};
  }
  virtual Rgb BackgroundColour() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// The largest distance from the origin that a coordinate handed to a canvas may have. Curves
// are already held within 20000 pixels; only axes and ticks of extreme ranges reach this, and
// anything this far out lies off every window, so clamping changes nothing that can be seen.
inline constexpr double kCanvasCoordinateLimit = 1e6;

inline float CanvasCoordinate(double v) {
  return static_cast<float>(std::clamp(v, -kCanvasCoordinateLimit, kCanvasCoordinateLimit));
}

// A line in double-precision pixel coordinates. A line with an end that is not a number has no
// place on the canvas and is left out.
inline void DrawCanvasLine(Canvas& canvas, double x1, double y1, double x2, double y2, Rgb colour) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  canvas.Line(CanvasCoordinate(x1), CanvasCoordinate(y1), CanvasCoordinate(x2),
              CanvasCoordinate(y2), colour);
}
