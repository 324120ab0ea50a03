// SPDX-License-Identifier: GPL-3.0-or-later
// `Graph`: the bordered box that frames the plot and receives the mouse over it.
//
// It draws only its 2-pixel black border; its inside is transparent, so the plot drawn on the
// window canvas beneath shows through. Mouse presses, moves (also with no button held) and
// releases are passed on as signals in the box's own coordinates, as fractional pixels where
// the screen's scaling gives them: the graph tools map them to graph units unrounded. A turn of
// the wheel over it is passed on with its angle in eighths of a degree, as Qt reports it.
#pragma once

#include <QWidget>

class GraphBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr int BorderWidth = 2;

  explicit GraphBox(QWidget* parent);

 signals:
  void MousePressed(Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pos);
  void MouseMoved(Qt::MouseButtons buttons, QPointF pos);
  void MouseReleased(Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pos);
  // `timestampMs`: when the windowing system saw the turn, 0 where it gives no time.
  void WheelTurned(QPointF pos, QPoint angleDelta, qint64 timestampMs);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};
