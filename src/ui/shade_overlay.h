// SPDX-License-Identifier: GPL-3.0-or-later
// ShadeOverlay: the shading of an area over the plot, a transparent widget like the trace cross,
// so the picture on the canvas stays the curves' own.
//
// Its pieces are filled in one colour that only lightens what lies beneath (each channel the
// larger of the two): over the black plot the shading shows in its dim colour, while the curves,
// the axes and the grid drawn brighter stay as they are. Mouse events pass through it and it
// never takes the focus.
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QVector>
#include <QWidget>

class ShadeOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit ShadeOverlay(QWidget* parent);

  // The pieces in the parent's coordinates, and their colour.
  void SetPieces(QVector<QPolygonF> pieces, QColor colour);
  QColor Colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVector<QPolygonF> pieces_;
  QColor colour_;
};
