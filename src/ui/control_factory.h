// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers that create one control of the design with its name, place and look; the
// build_*.cpp files lay the window out with them.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QRadioButton>
#include <QRect>
#include <optional>

#include "ui/face_button.h"
#include "ui/text_field.h"
#include "ui/text_label.h"

// Sets the objectName and the place (parent coordinates) of a control.
template <class Control>
Control* Named(Control* control, const QString& name, const QRect& place) {
  control->setObjectName(name);
  control->setGeometry(place);
  return control;
}

FaceButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QColor face,
                       const QRect& place);

// A label of the design; an empty background makes it transparent.
TextLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                     std::optional<QColor> background, QColor textColour, const QFont& font,
                     const QRect& place);

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        QColor background, QColor textColour, const QFont& font,
                        const QRect& place);

QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& caption,
                              QColor background, QColor textColour, const QFont& font,
                              const QRect& place);

// A one-line text field; `accessibleName` names it for screen readers, since it has no caption.
TextField* MakeField(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                     const QRect& place, const QString& accessibleName);
