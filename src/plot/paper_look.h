// SPDX-License-Identifier: GPL-3.0-or-later
// The paper look of the pictures that leave the window (print, export, copy, --render): a white
// plot with black axes, numbers and grid in greys, and every curve colour that would be hard to
// see on white darkened. The window's own plot stays black.
//
// The curve colours: a colour whose contrast with white (the WCAG ratio of relative luminances,
// (1.05) / (Y + 0.05)) is 9:1 or more stays as it is. Above that luminance, from Y = 1/15 up to
// white, the luminance is pressed linearly into 1/15 .. 0.1833, the luminance of a 4.5:1
// contrast, and the colour is scaled in linear light to it, so its hue and saturation stay.
// Pressing rather than cutting off keeps the colours' order of lightness, so the light ones
// that differ mainly in lightness (the yellow, the pale yellow and the olive of colours 8, 12
// and 14) stay apart: the twenty colours of CurveColours come out at 4.6:1 or more against
// white and at least 13 CIELAB units from each other.
#pragma once

#include <array>

#include "plot/canvas.h"

// The colours of the parts of a plot other than the curves.
struct PlotLook {
  Rgb plot;     // the plot rectangle's background
  Rgb axes;     // the axes and their ticks
  Rgb numbers;  // the numbers on the axes
  Rgb grid;
};

// The window's look: black, with white axes and numbers and a dim grid.
PlotLook ScreenLook();
// The paper look: white, black axes, dark grey numbers, light grey grid.
PlotLook PaperLook();

// A curve colour as it is drawn on paper (see above).
Rgb PaperColour(Rgb colour);
std::array<Rgb, 20> PaperColours(const std::array<Rgb, 20>& colours);

// The WCAG contrast ratio of `colour` with white, 1 (white) to 21 (black).
double ContrastWithWhite(Rgb colour);
