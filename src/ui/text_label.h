// SPDX-License-Identifier: GPL-3.0-or-later
// A label of the design: static text that is transparent or opaque, left-aligned or centred,
// wrapped at word boundaries inside its box, optionally with a single fixed border.
//
// It paints itself so that its colours are exactly the design's, and it answers mouse clicks
// and moves (the options menu items are labels). text() is always the caption as set, "&" and
// blanks included; with SetShowMnemonic the letter after "&" is shown underlined instead.
// The text colour is the palette's WindowText, the background its Window colour.
#pragma once

#include <QLabel>
#include <optional>

class TextLabel : public QLabel {
  Q_OBJECT
 public:
  TextLabel(const QString& caption, QWidget* parent);

  // An empty colour makes the label transparent: the panel or canvas behind it shows through.
  void SetBackground(std::optional<QColor> colour);
  std::optional<QColor> Background() const;
  void SetTextColour(QColor colour);
  QColor TextColour() const;
  void SetCentred(bool centred);
  void SetBorder(bool border);
  void SetShowMnemonic(bool show);
  // With a pitch above 0 every line of the text stands on a row of that height, unwrapped.
  void SetLinePitch(int pitch);
  // Gives the label the size of its text (one row per line at the line pitch when set).
  void SizeToText();

 signals:
  void Clicked();
  void DoubleClicked();
  void MousePressed(Qt::MouseButton button, QPoint pos);
  void MouseMoved(Qt::MouseButtons buttons, QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  // Paints the background and border; returns the box left for the text.
  QRect PaintFrame(QPainter& painter) const;
  int TextFlags() const;

 private:
  bool opaque_ = false;
  bool centred_ = false;
  bool border_ = false;
  bool showMnemonic_ = false;
  int linePitch_ = 0;
  bool pressed_ = false;
};
