// A canvas for tests: records every line and box with its colour, in call order; a polyline
// is recorded as its call and as the lines it stands for.
#pragma once

#include <span>
#include <vector>

#include "plot/canvas.h"

struct RecordedShape {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb colour;
};

struct RecordedPolyline {
  std::vector<CanvasPoint> points;
  Rgb colour;
};

class RecordingCanvas : public Canvas {
 public:
  static constexpr Rgb kBackground{212, 208, 200};

  void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  void Polyline(std::span<const CanvasPoint> points, Rgb colour) override {
    polylines.push_back({{points.begin(), points.end()}, colour});
    Canvas::Polyline(points, colour);
  }
  void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override {
    boxes.push_back({x1, y1, x2, y2, colour});
  }
  Rgb BackgroundColour() const override { return kBackground; }
  int Width() const override { return 790; }
  int Height() const override { return 600; }

  std::vector<RecordedShape> LinesIn(Rgb colour) const {
    std::vector<RecordedShape> found;
    for (const RecordedShape& line : lines) {
      if (line.colour == colour) found.push_back(line);
    }
    return found;
  }

  std::vector<RecordedShape> lines;
  std::vector<RecordedPolyline> polylines;
  std::vector<RecordedShape> boxes;
};
