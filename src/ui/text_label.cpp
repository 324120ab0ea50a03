// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and mouse signals of a design label; see text_label.h.
#include "ui/text_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/design_look.h"

// Paints a caption from a few flags and the palette, and turns mouse events into signals. The
// setters store their value and ask for a repaint; paintEvent then lets PaintFrame draw the
// background and border and puts the text into the box it returns. A click needs a left press and
// a release inside the label, linked through pressed_.
TextLabel::TextLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  // Plain text always: an equation such as "x<y" must never be taken for markup.
  setTextFormat(Qt::PlainText);
  setText(caption);
  setPalette(ControlPalette(std::nullopt, QColor(0, 0, 0)));
  setFocusPolicy(Qt::NoFocus);
  // Moves without a button pressed are reported too (the menu highlight follows the pointer).
  setMouseTracking(true);
}

void TextLabel::SetBackground(std::optional<QColor> colour) {
  // This flag alone decides transparency: an empty colour leaves the old Window colour in the
  // palette, so Background() and PaintFrame test opaque_ before reading it.
  opaque_ = colour.has_value();
  if (colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, *colour);
    setPalette(p);
  }
  update();
}

std::optional<QColor> TextLabel::Background() const {
  if (!opaque_) return std::nullopt;
  return palette().color(QPalette::Window);
}

void TextLabel::SetTextColour(QColor colour) {
  QPalette p = palette();
  // All three groups are set, so the text keeps its colour when the window is inactive or the
  // label disabled.
  p.setColor(QPalette::Active, QPalette::WindowText, colour);
  p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
  p.setColor(QPalette::Disabled, QPalette::WindowText, colour);
  setPalette(p);
  update();
}

QColor TextLabel::TextColour() const {
  return palette().color(QPalette::WindowText);
}

void TextLabel::SetCentred(bool centred) {
  centred_ = centred;
  update();
}

void TextLabel::SetBorder(bool border) {
  border_ = border;
  update();
}

void TextLabel::SetShowMnemonic(bool show) {
  showMnemonic_ = show;
  update();
}

void TextLabel::SetLinePitch(int pitch) {
  // A negative pitch becomes 0, which selects the wrapped layout.
  linePitch_ = std::max(0, pitch);
  update();
}

// Only line breaks in the caption count here, not word wrapping. Without a border, three lines at
// pitch 15 whose widest takes 80 pixels give 80 by 45.
void TextLabel::SizeToText() {
  const QFontMetrics metrics(font());
  const QStringList lines = text().split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int pitch = linePitch_ > 0 ? linePitch_ : metrics.height();
  const int frame = border_ ? 4 : 0;
  resize(width + frame, static_cast<int>(lines.size()) * pitch + frame);
}

int TextLabel::TextFlags() const {
  int flags = centred_ ? Qt::AlignHCenter : Qt::AlignLeft;
  flags |= (centred_ || border_) ? Qt::AlignVCenter : Qt::AlignTop;
  flags |= showMnemonic_ ? Qt::TextShowMnemonic : 0;
  return flags;
}

QRect TextLabel::PaintFrame(QPainter& painter) const {
  QRect box = rect();
  if (opaque_) painter.fillRect(box, palette().color(QPalette::Window));
  if (border_) {
    // A single fixed border, drawn sunken in the 3D manner of the time.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(box.left(), box.top(), box.right(), box.top());
    painter.drawLine(box.left(), box.top(), box.left(), box.bottom());
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
    painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
    painter.setPen(QColor(0, 0, 0));
    painter.drawLine(box.left() + 1, box.top() + 1, box.right() - 1, box.top() + 1);
    painter.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 1);
    // A bordered label of 100 by 20 leaves the text a box at (3, 2) of 95 by 16.
    box.adjust(3, 2, -2, -2);
  }
  return box;
}

void TextLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = PaintFrame(painter);
  painter.setFont(font());
  painter.setPen(TextColour());
  // Rows ignore TextFlags, so centring and mnemonics have no effect here and "&" is drawn as it
  // stands. With a border and pitch 15 the rows start at 2, 17 and 32.
  if (linePitch_ > 0) {
    const QStringList lines = text().split(QLatin1Char('\n'));
    int top = box.top();
    for (const QString& line : lines) {
      painter.drawText(QRect(box.left(), top, box.width(), linePitch_),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
      top += linePitch_;
    }
    return;
  }
  painter.drawText(box, TextFlags() | Qt::TextWordWrap, text());
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held clears the flag, and the click is dropped.
  pressed_ = event->button() == Qt::LeftButton;
  emit MousePressed(event->button(), event->position().toPoint());
  event->accept();
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, when pressed_ is already cleared, so a handler finds no press pending.
  if (click) emit Clicked();
}

// pressed_ stays false here, so the release that ends a double click emits no second Clicked.
void TextLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

void TextLabel::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMoved(event->buttons(), event->position().toPoint());
  event->accept();
}
