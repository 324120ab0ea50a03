// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas on a QPainter, for the pictures that leave the window as vectors (SVG, PDF, the
// printer): each line of the plot is a line of the picture, each box a filled rectangle, so the
// picture stays sharp at any size. The pixel canvas (canvas_image.h) is the one the window shows.
//
// A curve arrives as runs of points (Polyline), each drawn as one polyline, so an SVG holds a
// path per stretch of curve instead of a path per sample, and stays small and quick to write
// and to read; single lines that each start where the last one ended are joined the same way.
//
// Text (the numbers of the axes) is drawn in the design's default font, the one the pixel
// canvas uses for the window and for `--render`, measured on an image as that canvas measures
// it and put at the same whole pixel, so the numbers stand where they stand in a PNG of the
// same plot. Like the pixel canvas, it needs a QGuiApplication for any text.
//
// A PDF embeds the font it names, but an SVG only names a family, which every program that
// shows the file resolves to a font of its own, with other widths: for an SVG the text is drawn
// as the outlines of the measured font's glyphs (TextForm::Outlines), the same shapes and
// widths wherever the file is shown.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPolygonF>
#include <optional>

#include "plot/canvas.h"

class QPainter;

// How the text of the picture is written: as text in a font, or as the glyphs' outlines.
enum class TextForm { Text, Outlines };

class CanvasPainter : public Canvas {
 public:
  // `width` and `height` are the canvas size the plot is drawn for; `background` is the colour
  // of the margins around the plot box.
  CanvasPainter(QPainter& painter, int width, int height, Rgb background,
                TextForm textForm = TextForm::Text);
  // Draws the polyline still being joined.
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Polyline(std::span<const CanvasPoint> points, Rgb colour) override;
  void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
  void BlendSpans(std::span<const CanvasSpan> spans, Rgb colour, std::uint8_t alpha) override;
  void Text(float left, float top, const std::string& text, Rgb colour) override;
  TextExtent MeasureText(const std::string& text) const override;
  Rgb BackgroundColour() const override { return background_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // Draws the polyline being joined; the painter is up to date afterwards.
  void Flush();

 private:
  // The metrics of the text's font, or nothing where no font can be had.
  const QFontMetricsF* Metrics() const;

  QPainter& painter_;
  int width_, height_;
  Rgb background_;
  TextForm textForm_;
  QPolygonF run_;  // the lines joined so far, all of colour runColour_
  Rgb runColour_;
  mutable std::optional<QFont> font_;
  mutable std::optional<QImage> measuredOn_;  // the device the metrics are of
  mutable std::optional<QFontMetricsF> metrics_;
};
