// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the face buttons and the toggle check box; see face_button.h.
#include "ui/face_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/design_look.h"

namespace {

// Draws both kinds of button by hand: PaintButtonFace fills the face and its edges, then
// PaintCaption lays the text and focus mark on top. The paint handlers take the sunken look from
// isDown() or isChecked() and the colours from the palette set in the constructors, so Qt's own
// button state drives the picture.
const QColor kEdgeLight(255, 255, 255);
const QColor kEdgeShadow(128, 128, 128);
const QColor kEdgeDark(0, 0, 0);

void PaintCaption(QPainter& painter, const QAbstractButton& button, const QRect& face,
                  bool sunken) {
  QRect textRect = face.adjusted(2, 1, -2, -1);
  // The caption moves one pixel right and down with the pressed face.
  if (sunken) textRect.translate(1, 1);
  const QPalette& palette = button.palette();
  painter.setFont(button.font());
  painter.setPen(button.isEnabled() ? palette.color(QPalette::ButtonText) : kEdgeShadow);
  painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, button.text());
  if (button.hasFocus()) {
    QPen dotted(kEdgeDark, 1, Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's right and bottom,
    // hence -4 against 3. On a face 100 wide the mark spans 3 to 96, leaving three pixels free on
    // each side.
    painter.drawRect(face.adjusted(3, 3, -4, -4));
  }
}

}  // namespace

void PaintButtonFace(QPainter& painter, const QRect& rect, const QColor& face, bool sunken,
                     bool outlined) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  QRect r = rect;
  if (outlined) {
    painter.setPen(kEdgeDark);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // The outline uses up one pixel on each side, so the face and its edges move inside it.
    r.adjust(1, 1, -1, -1);
  }
  painter.fillRect(r, face);
  // QRect's right() and bottom() are the last pixels inside, so lines drawn at them are not
  // clipped.
  const int left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
  if (sunken) {
    painter.setPen(kEdgeShadow);
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, top, left, bottom);
    painter.setPen(kEdgeLight);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
    return;
  }
  painter.setPen(kEdgeLight);
  painter.drawLine(left, top, right - 1, top);
  painter.drawLine(left, top, left, bottom - 1);
  painter.setPen(kEdgeDark);
  painter.drawLine(left, bottom, right, bottom);
  painter.drawLine(right, top, right, bottom);
  painter.setPen(kEdgeShadow);
  // A second, grey line inside the black one makes the raised edge two pixels thick at the bottom
  // and right.
  painter.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
  painter.drawLine(right - 1, top + 1, right - 1, bottom - 1);
}

FaceButton::FaceButton(const QString& caption, QColor face, QWidget* parent)
    : QPushButton(caption, parent) {
  setPalette(ControlPalette(face, QColor(0, 0, 0)));
  // Enter presses only the window's default button (ButtonRoles), never the focused one.
  setAutoDefault(false);
  setDefault(false);
}

QColor FaceButton::FaceColour() const {
  return palette().color(QPalette::Button);
}

void FaceButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunken = isDown() || isChecked();
  PaintButtonFace(painter, rect(), FaceColour(), sunken, isDefault());
  // The caption area shrinks by the same pixel that the outline takes from the face.
  PaintCaption(painter, *this, isDefault() ? rect().adjusted(1, 1, -1, -1) : rect(), sunken);
}

void FaceButton::mousePressEvent(QMouseEvent* event) {
  // Sent before the base class handles the press, so directly connected slots run before the
  // button goes down. It also reports buttons that cause no click, such as the right one.
  emit MousePressed(event->button());
  QPushButton::mousePressEvent(event);
}

ToggleCheckBox::ToggleCheckBox(const QString& caption, QColor face, QColor text, QWidget* parent)
    : QCheckBox(caption, parent) {
  setPalette(ControlPalette(face, text));
}

void ToggleCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunken = isDown() || isChecked();
  PaintButtonFace(painter, rect(), palette().color(QPalette::Button), sunken, false);
  PaintCaption(painter, *this, rect(), sunken);
}

bool ToggleCheckBox::hitButton(const QPoint& pos) const {
  // The default test accepts only the style's indicator and label area; here the whole rectangle
  // looks like a button, so all of it must respond.
  return rect().contains(pos);
}
