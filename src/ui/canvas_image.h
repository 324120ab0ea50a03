// SPDX-License-Identifier: GPL-3.0-or-later
// The persistent canvas of the window: a QImage of the client area that keeps what is drawn.
//
// The plot drawing of the core draws through the Canvas interface; the window paints this image
// beneath all of its controls. Lines are one pixel wide, without antialiasing, and include both
// end pixels. Coordinates arrive as floats and are rounded to the nearest pixel (halves away from
// zero) after the line has been clipped to the image, so values far off the canvas keep the
// line's true course and never overflow; a line or box with a coordinate that is not finite is
// not drawn. A segment whose ends round to pixels of the image is drawn without clipping or a
// check per pixel, straight into the image's memory.
//
// The drawing of curves calls it on the calling thread while the worker pool samples the next
// rounds, so the lines are drawn alongside the sampling rather than after it.
//
// On a screen with a device pixel ratio above 1 the image holds device pixels: the canvas keeps
// its logical size and coordinates, a line stays one logical pixel wide (the ratio in device
// pixels, rounded, across its course) but steps one device pixel at a time, so slopes come out
// smooth instead of as scaled-up blocks. At a ratio of 1 every pixel is as described above.
//
// Text is drawn in the owner's font (the window's), or the design's default font without an
// owner, antialiased at the device pixel ratio, so the numbers of the axes are as sharp as the
// window's own labels. Text needs a QGuiApplication; without one nothing is measured or drawn.
// Each text is drawn once into a small image of its own, kept for the next plot (the numbers of
// the axes are mostly the same from plot to plot), and laid over the canvas at its whole
// device pixel.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <optional>
#include <string>
#include <unordered_map>

#include "plot/canvas.h"

class QWidget;

class CanvasImage : public Canvas {
 public:
  // `owner`'s background colour (its palette's Window colour) is the canvas background. `width`
  // and `height` are logical pixels; `devicePixelRatio` is that of the screen shown on.
  CanvasImage(int width, int height, const QWidget* owner, double devicePixelRatio = 1.0);

  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Polyline(std::span<const CanvasPoint> points, Rgb colour) override;
  void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
  void BlendSpans(std::span<const CanvasSpan> spans, Rgb colour, std::uint8_t alpha) override;
  void Text(float left, float top, const std::string& text, Rgb colour) override;
  TextExtent MeasureText(const std::string& text) const override;
  Rgb BackgroundColour() const override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // Fills the whole canvas with the background colour.
  void Clear();
  // The image in device pixels, carrying its device pixel ratio.
  const QImage& Image() const { return image_; }

 private:
  // Every pixel of a line, or of a run of lines, handed to put(pixel) in drawing order.
  template <typename Put>
  void TraceLine(unsigned int* base, qsizetype stride, float x1, float y1, float x2, float y2,
                 const Put& put) const;
  template <typename Put>
  void TracePolyline(unsigned int* base, qsizetype stride, std::span<const CanvasPoint> points,
                     const Put& put) const;
  unsigned int* Pixels();
  qsizetype Stride() const;
  // The metrics of the text's font, or nothing where no font can be had; kept while the font
  // stays the same.
  const QFontMetricsF* Metrics() const;
  const QImage& TextImage(const std::string& text, Rgb colour);

  int width_, height_;
  double ratio_;
  long pen_;  // the pen's side in device pixels
  QImage image_;
  const QWidget* owner_;

  mutable std::optional<QFont> font_;
  mutable std::optional<QFontMetricsF> metrics_;
  mutable std::unordered_map<std::string, QImage> texts_;   // by text and colour, in font_
  mutable std::unordered_map<std::string, double> widths_;  // by text, in font_
};
