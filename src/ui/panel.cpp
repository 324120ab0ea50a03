// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and dragging of a panel; see panel.h.
#include "ui/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/design_look.h"

namespace {

constexpr int kCaptionLeft = 8;
// Buttons beyond the three a drag knows still count as held, so that left with one of them is
// not the left button alone.
constexpr unsigned kDragOtherButton = 8u;

unsigned DragButtons(Qt::MouseButtons buttons) {
  unsigned bits = 0;
  if (buttons & Qt::LeftButton) bits |= kDragLeft;
  if (buttons & Qt::RightButton) bits |= kDragRight;
  if (buttons & Qt::MiddleButton) bits |= kDragMiddle;
  if (buttons & ~(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) bits |= kDragOtherButton;
  return bits;
}

PanelPoint PointOf(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

Panel::Panel(const QString& caption, QColor background, QColor captionColour, QWidget* parent)
    : QGroupBox(caption, parent) {
  setPalette(ControlPalette(background, captionColour));
  setFlat(false);
  setFocusPolicy(Qt::NoFocus);
}

QColor Panel::BackgroundColour() const {
  return palette().color(QPalette::Window);
}
QColor Panel::CaptionColour() const {
  return palette().color(QPalette::WindowText);
}

void Panel::SetHome(PanelPlace home) {
  home_ = home;
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(rect(), BackgroundColour());
  painter.setFont(font());
  const QFontMetrics metrics(font());
  const int lineY = metrics.height() / 2;
  const QRect border(0, lineY, width(), height() - lineY);
  // An etched border: a shadow line with a light line inside it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(border.adjusted(0, 0, -2, -2));
  painter.setPen(QColor(255, 255, 255));
  painter.drawRect(border.adjusted(1, 1, -1, -1));
  const QString caption = title();
  if (caption.isEmpty()) return;
  const QRect captionRect(kCaptionLeft, 0, metrics.horizontalAdvance(caption), metrics.height());
  painter.fillRect(captionRect, BackgroundColour());
  painter.setPen(CaptionColour());
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

PanelPlace Panel::Place() const {
  return {x(), y()};
}

void Panel::MoveTo(PanelPlace place) {
  if (place != Place()) move(place.left, place.top);
}

void Panel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) grab_ = PointOf(event);
  raise();
  emit Pressed(event->button());
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // A move with no button held reaches the panel only under mouse tracking; it moves nothing.
  MoveTo(DraggedPanelPlace(Place(), grab_, PointOf(event), DragButtons(event->buttons())));
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (home_) MoveTo(ReleasedPanelPlace(Place(), *home_, DragButtons(event->button())));
}
