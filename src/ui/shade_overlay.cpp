// SPDX-License-Identifier: GPL-3.0-or-later
// The shading overlay; see shade_overlay.h.
#include "ui/shade_overlay.h"

#include <QPainter>
#include <utility>

// Keeps the polygons and colour from the last SetPieces, which asks for a repaint; paintEvent
// fills them afresh from that stored state.
ShadeOverlay::ShadeOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void ShadeOverlay::SetPieces(QVector<QPolygonF> pieces, QColor colour) {
  pieces_ = std::move(pieces);
  colour_ = colour;
  update();
}

void ShadeOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Lighten);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour_);
  // The pieces count from the parent's corner, the painter from this widget's. With the overlay at
  // (40, 30), a point (50, 35) lands at (10, 5).
  painter.translate(-pos());
  for (const QPolygonF& piece : pieces_) painter.drawPolygon(piece);
}
