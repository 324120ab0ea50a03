// What the plot drawing needs from a surface: a line, a filled box, the background colour and
// the size. The window implements it on a QImage; tests record the calls.
#pragma once

#include <cstdint>

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // A solid line one pixel wide from (x1, y1) to (x2, y2), no antialiasing.
  virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  // A filled box between two opposite corners, both included.
  virtual void FillBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  virtual Rgb BackgroundColour() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};
