// A panel: a group box with its caption in the top border, filled with its design colour.
//
// The style would shade the face of a group box, so the panel paints itself: the whole box in
// its background colour, an etched border from the middle of the caption's height, and the
// caption (blanks included) over the border line. Presses, moves and releases on the panel's own
// surface (not on a child) are passed on as signals, in panel coordinates, for dragging.
#pragma once

#include <QGroupBox>

class Panel : public QGroupBox {
  Q_OBJECT
 public:
  Panel(const QString& caption, QColor background, QColor captionColour, QWidget* parent);

  QColor BackgroundColour() const;
  QColor CaptionColour() const;

 signals:
  void MousePressed(Qt::MouseButton button, QPoint pos);
  void MouseMoved(Qt::MouseButtons buttons, QPoint pos);
  void MouseReleased(Qt::MouseButton button, QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
