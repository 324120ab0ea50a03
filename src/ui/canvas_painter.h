// A canvas on a QPainter, for the pictures that leave the window as vectors (SVG, PDF, the
// printer): each line of the plot is a line of the picture, each box a filled rectangle, so the
// picture stays sharp at any size. The pixel canvas (canvas_image.h) is the one the window shows.
//
// A curve arrives as thousands of short lines, each starting where the last one ended: those
// are joined into one polyline, so an SVG holds a path per stretch of curve instead of a path
// per sample, and stays small and quick to write and to read.
#pragma once

#include <QColor>
#include <QPolygonF>

#include "plot/canvas.h"

class QPainter;

class CanvasPainter : public Canvas {
 public:
  // `width` and `height` are the canvas size the plot is drawn for; `background` is the colour
  // of the margins around the plot box.
  CanvasPainter(QPainter& painter, int width, int height, Rgb background);
  // Draws the polyline still being joined.
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
  Rgb BackgroundColour() const override { return background_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // Draws the polyline being joined; the painter is up to date afterwards.
  void Flush();

 private:
  QPainter& painter_;
  int width_, height_;
  Rgb background_;
  QPolygonF run_;  // the lines joined so far, all of colour runColour_
  Rgb runColour_;
};
