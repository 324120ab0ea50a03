// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons with a flat face of their design colour, and the check box in toggle-button look.
//
// The style's own button drawing shades the face with a gradient, so these two paint themselves:
// a flat face, a raised (or, pressed, sunken) 3D edge, the caption with its access key underlined,
// a dotted focus mark, and a black outline on the window's default button. They stay a
// QPushButton and a QCheckBox underneath, so clicks, access keys and accessibility are Qt's.
#pragma once

#include <QCheckBox>
#include <QPushButton>

class QPainter;

// Paints a button of face colour `face` into `rect`.
void PaintButtonFace(QPainter& painter, const QRect& rect, const QColor& face, bool sunken,
                     bool outlined);

class FaceButton : public QPushButton {
  Q_OBJECT
 public:
  FaceButton(const QString& caption, QColor face, QWidget* parent);

  QColor FaceColour() const;

 signals:
  // A press of any mouse button on the button, before its click. pressed() is not the same:
  // it also comes from the keyboard and from the Esc/Enter roles, which are no mouse press.
  void MousePressed(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// A check box drawn as a push button that stays pressed while it is checked (`TraceCheck`).
class ToggleCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  ToggleCheckBox(const QString& caption, QColor face, QColor text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};
