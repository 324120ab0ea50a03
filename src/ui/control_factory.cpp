// SPDX-License-Identifier: GPL-3.0-or-later
// Creation of single controls; see control_factory.h.
#include "ui/control_factory.h"

#include "ui/design_look.h"

// Each maker allocates a control under the given parent, passes it through Named for its object
// name and geometry, then applies its look and returns the pointer. Check boxes and radio buttons
// share one template, as they differ only in widget class. Nothing is kept between calls, and no
// signals are connected here.
FaceButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QColor face,
                       const QRect& place) {
  return Named(new FaceButton(caption, face, parent), name, place);
}

// The place is fixed before the font is set and is not adapted to the caption, so a larger font
// needs a larger place from the caller.
TextLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                     std::optional<QColor> background, QColor textColour, const QFont& font,
                     const QRect& place) {
  auto* label = Named(new TextLabel(caption, parent), name, place);
  label->setFont(font);
  label->SetBackground(background);
  label->SetTextColour(textColour);
  return label;
}

namespace {
// Button needs a (text, parent) constructor, which QCheckBox and QRadioButton both have.
template <class Button>
Button* MakeChoice(QWidget* parent, const QString& name, const QString& caption, QColor background,
                   QColor textColour, const QFont& font, const QRect& place) {
  auto* button = Named(new Button(caption, parent), name, place);
  button->setFont(font);
  // The automatic fill below paints from this palette; without it the box would take inherited
  // colours.
  button->setPalette(ControlPalette(background, textColour));
  // The box is filled flat with its design colour; the style draws only the indicator and text.
  button->setAutoFillBackground(true);
  return button;
}
}  // namespace

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        QColor background, QColor textColour, const QFont& font,
                        const QRect& place) {
  return MakeChoice<QCheckBox>(parent, name, caption, background, textColour, font, place);
}

// Qt makes radio buttons with the same parent mutually exclusive by default, so the parent passed
// also decides the group.
QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& caption,
                              QColor background, QColor textColour, const QFont& font,
                              const QRect& place) {
  return MakeChoice<QRadioButton>(parent, name, caption, background, textColour, font, place);
}

TextField* MakeField(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                     const QRect& place, const QString& accessibleName) {
  auto* field = Named(new TextField(text, parent), name, place);
  field->setFont(font);
  field->setAccessibleName(accessibleName);
  return field;
}
