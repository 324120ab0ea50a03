// SPDX-License-Identifier: GPL-3.0-or-later
// The line and rectangle overlays: the trace cross, the zoom box and the colour index samples.
//
// Each is a small transparent widget over its parent that draws one line or one outline in its
// colour, so moving it never touches the plot drawn on the canvas below. Mouse events pass
// through them to whatever lies beneath (the graph box), and they never take the focus.
#pragma once

#include <QWidget>

class LineOverlay : public QWidget {
  Q_OBJECT
 public:
  LineOverlay(QColor colour, QWidget* parent);

  // Puts the line from (x1, y1) to (x2, y2) in parent coordinates, both end pixels drawn.
  // Fractional coordinates are kept (X1()..Y2()) and rounded to the nearest pixel for drawing.
  void SetLine(double x1, double y1, double x2, double y2);
  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  QColor Colour() const { return colour_; }
  void SetColour(QColor colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// An unfilled rectangle outline along the edges of its own geometry.
class RectangleOverlay : public QWidget {
  Q_OBJECT
 public:
  RectangleOverlay(QColor colour, QWidget* parent);

  QColor Colour() const { return colour_; }
  void SetColour(QColor colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};
