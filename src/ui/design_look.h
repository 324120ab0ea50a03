// SPDX-License-Identifier: GPL-3.0-or-later
// The look shared by the window's controls: the faces that stand in for the design fonts, and
// palettes that give a control exactly its design colours.
//
// Sizes are pixel sizes (the design's points at 96 dots per inch), so the fixed layout looks the
// same whatever logical DPI the screen reports. The design face is narrower than DejaVu Sans, so
// the stand-in is drawn semi-condensed; the captions then fit the boxes that were sized for it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <optional>

inline constexpr int SmallFontPixels = 11;   // 8.25 point
inline constexpr int NormalFontPixels = 13;  // 9.75 point
inline constexpr int LargeFontPixels = 16;   // 12 point

// The plain sans-serif face of the design ("MS Sans Serif").
QFont SansFont(int pixelSize, bool bold);
// The decorative serif face of the PLOT button ("BernhardMod BT").
QFont SerifFont(int pixelSize, bool bold);
// The window's default font: sans-serif, 9.75 point, bold.
QFont DefaultFont();

// A palette in which every role is set explicitly, so that no colour of the window or of a panel
// is inherited. `face` sets the window and button roles (the face or background of the control),
// `text` the three text roles.
QPalette ControlPalette(std::optional<QColor> face = std::nullopt,
                        std::optional<QColor> text = std::nullopt);

// The palette of a text field: white (or `base`) with black text, the rest standard.
QPalette FieldPalette(QColor base = QColor(255, 255, 255));
