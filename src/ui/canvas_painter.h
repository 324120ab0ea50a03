// A canvas on a QPainter, for the pictures that leave the window as vectors (SVG, PDF, the
// printer): each line of the plot is a line of the picture, each box a filled rectangle, so the
// picture stays sharp at any size. The pixel canvas (canvas_image.h) is the one the window shows.
#pragma once

#include <QColor>

#include "plot/canvas.h"

class QPainter;

class CanvasPainter : public Canvas {
 public:
  // `width` and `height` are the canvas size the plot is drawn for; `background` is the colour
  // of the margins around the plot box.
  CanvasPainter(QPainter& painter, int width, int height, Rgb background);

  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
  Rgb BackgroundColour() const override { return background_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  QPainter& painter_;
  int width_, height_;
  Rgb background_;
};
