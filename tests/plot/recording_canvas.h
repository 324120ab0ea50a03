// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas for tests: records every line, box, blended rows and text with its colour, in call
// order; a polyline is recorded as its call and as the lines it stands for. Its font is a fixed
// one: every character kCharWidth wide, every line kLineHeight high.
#pragma once

#include <span>
#include <string>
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

struct RecordedSpans {
  std::vector<CanvasSpan> spans;
  Rgb colour;
  std::uint8_t alpha = 0;
};

struct RecordedText {
  float left = 0, top = 0;
  std::string text;
  Rgb colour;
};

class RecordingCanvas : public Canvas {
 public:
  static constexpr Rgb kBackground{212, 208, 200};
  static constexpr double kCharWidth = 7;
  static constexpr double kLineHeight = 14;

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
  void BlendSpans(std::span<const CanvasSpan> spans, Rgb colour, std::uint8_t alpha) override {
    blends.push_back({{spans.begin(), spans.end()}, colour, alpha});
  }
  void Text(float left, float top, const std::string& text, Rgb colour) override {
    texts.push_back({left, top, text, colour});
  }
  TextExtent MeasureText(const std::string& text) const override {
    return {kCharWidth * static_cast<double>(text.size()), kLineHeight};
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
  std::vector<RecordedSpans> blends;
  std::vector<RecordedText> texts;
};
