// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and palettes of the controls; see design_look.h.
#include "ui/design_look.h"

#include <QApplication>

QFont SansFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStretch(QFont::SemiCondensed);
  return font;
}

QFont SerifFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont DefaultFont() {
  return SansFont(NormalFontPixels, true);
}

QPalette ControlPalette(std::optional<QColor> face, std::optional<QColor> text) {
  // Copy every brush of the application palette into the new one: setting a brush marks the role
  // as the widget's own, which stops the parent's colours from propagating into it.
  const QPalette standard = QApplication::palette();
  QPalette palette;
  for (int g = 0; g < QPalette::NColorGroups; ++g) {
    const auto group = static_cast<QPalette::ColorGroup>(g);
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (role == QPalette::NoRole) continue;
      palette.setBrush(group, role, standard.brush(group, role));
    }
  }
  if (face) {
    palette.setColor(QPalette::Window, *face);
    palette.setColor(QPalette::Button, *face);
  }
  if (text) {
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(QPalette::Active, role, *text);
      palette.setColor(QPalette::Inactive, role, *text);
    }
  }
  return palette;
}

QPalette FieldPalette(QColor base) {
  QPalette palette = ControlPalette();
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Active, QPalette::Text, Qt::black);
  palette.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
  return palette;
}
