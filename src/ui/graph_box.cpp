// SPDX-License-Identifier: GPL-3.0-or-later
// Border painting and mouse signals of the graph box; see graph_box.h.
#include "ui/graph_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

// Paints only a black frame along the four sides and turns mouse and wheel events into signals
// with positions in the widget's own coordinates. The interior is left unfilled, so what lies
// beneath shows through. Mouse tracking makes moves arrive with no button held, and accepting each
// event keeps it from passing on to the parent.
GraphBox::GraphBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void GraphBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  const QColor black(0, 0, 0);
  painter.fillRect(QRect(r.left(), r.top(), r.width(), BorderWidth), black);
  // With a height of 100 and a BorderWidth of 3, bottom() is 99 and the strip covers rows 97 to
  // 99.
  painter.fillRect(QRect(r.left(), r.bottom() - BorderWidth + 1, r.width(), BorderWidth), black);
  painter.fillRect(QRect(r.left(), r.top(), BorderWidth, r.height()), black);
  painter.fillRect(QRect(r.right() - BorderWidth + 1, r.top(), BorderWidth, r.height()), black);
}

void GraphBox::mousePressEvent(QMouseEvent* event) {
  emit MousePressed(event->button(), event->buttons(), event->position());
  event->accept();
}

void GraphBox::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMoved(event->buttons(), event->position());
  event->accept();
}

void GraphBox::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseReleased(event->button(), event->buttons(), event->position());
  event->accept();
}

void GraphBox::wheelEvent(QWheelEvent* event) {
  emit WheelTurned(event->position(), event->angleDelta(), static_cast<qint64>(event->timestamp()));
  event->accept();
}
