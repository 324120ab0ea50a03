// SPDX-License-Identifier: GPL-3.0-or-later
// Which curves of a plot left a mark: a canvas that passes every call on to another one and
// counts the lines drawn in each curve's colour. A picture drawn without a window has no one
// looking at it, so a curve that drew nothing (no value anywhere in its range) is said in words.
#pragma once

#include <array>
#include <vector>

#include "plot/canvas.h"
#include "plot/view_state.h"

class InkCountingCanvas : public Canvas {
 public:
  // `colours` are the curves' colours, curve 1 first.
  InkCountingCanvas(Canvas& target, const std::array<Rgb, 20>& colours)
      : target_(target), colours_(colours) {}

  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Polyline(std::span<const CanvasPoint> points, Rgb colour) override;
  void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override {
    target_.FillBox(x1, y1, x2, y2, colour);
  }
  void BlendSpans(std::span<const CanvasSpan> spans, Rgb colour, std::uint8_t alpha) override {
    target_.BlendSpans(spans, colour, alpha);
  }
  void Text(float left, float top, const std::string& text, Rgb colour) override {
    target_.Text(left, top, text, colour);
  }
  TextExtent MeasureText(const std::string& text) const override {
    return target_.MeasureText(text);
  }
  Rgb BackgroundColour() const override { return target_.BackgroundColour(); }
  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }

  // The curves 1..curveCount that no line was drawn for.
  std::vector<int> CurvesWithoutLines(int curveCount) const;

 private:
  Canvas& target_;
  std::array<Rgb, 20> colours_;
  std::array<long long, 20> lines_{};
};
