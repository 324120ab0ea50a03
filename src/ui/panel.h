// SPDX-License-Identifier: GPL-3.0-or-later
// A panel: a group box with its caption in the top border, filled with its design colour, that
// the user drags by its own surface.
//
// The style would shade the face of a group box, so the panel paints itself: the whole box in
// its background colour, an etched border from the middle of the caption's height, and the
// caption (blanks included) over the border line.
//
// Every panel drags the same way (the arithmetic is plot/panel_drag.h). A press of any button
// on the panel's own surface brings it to the front and then emits Pressed, so that the owner
// can run what a press on that panel also does (focus, button roles). A left press keeps the
// grabbed point; moves with the left button alone held move the panel so that the point stays
// under the pointer; nothing keeps it inside the window. A panel given a home place snaps back
// there when the left button is released close to it. Events over the panel's children are the
// children's own and never reach the panel (labels take theirs; the line overlays let them
// through, so a press on a sample line grabs the panel).
#pragma once

#include <QGroupBox>
#include <optional>

#include "plot/panel_drag.h"

class Panel : public QGroupBox {
  Q_OBJECT
 public:
  Panel(const QString& caption, QColor background, QColor captionColour, QWidget* parent);

  QColor BackgroundColour() const;
  QColor CaptionColour() const;

  // Where a left release near it puts the panel; a panel without one stays where released.
  void SetHome(PanelPlace home);

 signals:
  // A press of `button` on the panel's surface, after the panel came to the front.
  void Pressed(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PanelPlace Place() const;
  void MoveTo(PanelPlace place);

  PanelPoint grab_;  // the pointer inside the panel at the last left press
  std::optional<PanelPlace> home_;
};
