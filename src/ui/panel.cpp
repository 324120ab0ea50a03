// Painting and mouse signals of a panel; see panel.h.
#include "ui/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/design_look.h"

namespace {
constexpr int kCaptionLeft = 8;
}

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

void Panel::mousePressEvent(QMouseEvent* event) {
  emit MousePressed(event->button(), event->position().toPoint());
  event->accept();
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMoved(event->buttons(), event->position().toPoint());
  event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseReleased(event->button(), event->position().toPoint());
  event->accept();
}
