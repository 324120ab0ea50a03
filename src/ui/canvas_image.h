// The persistent canvas of the window: a QImage of the client area that keeps what is drawn.
//
// The plot drawing of the core draws through the Canvas interface; the window paints this image
// beneath all of its controls. Lines are one pixel wide, without antialiasing, and include both
// end pixels. Coordinates arrive as floats and are rounded to the nearest pixel (halves away from
// zero) after the line has been clipped to the image, so values far off the canvas keep the
// line's true course and never overflow; a line or box with a coordinate that is not finite is
// not drawn.
#pragma once

#include <QImage>

#include "plot/canvas.h"

class QWidget;

class CanvasImage : public Canvas {
 public:
  // `owner`'s background colour (its palette's Window colour) is the canvas background.
  CanvasImage(int width, int height, const QWidget* owner);

  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
  Rgb BackgroundColour() const override;
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }

  // Fills the whole canvas with the background colour.
  void Clear();
  const QImage& Image() const { return image_; }

 private:
  void SetPixel(long x, long y, unsigned int rgb);

  QImage image_;
  const QWidget* owner_;
};
