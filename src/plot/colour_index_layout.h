// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the colour index panel for the equations of the last parse.
//
// The panel lists one row per plotted curve: a sample line in the curve's colour and the
// equation's text beside it, rows 13 pixels apart. Explicit and polar equations are one curve
// each; a parametric pair x(t); y(t) fills two slots but is one curve, one row and one colour.
// The relations drawn over the curves follow, one row each in the colour of their line, below
// the curves' rows (below the "(No equations plotted)" line when there are none).
// The panel grows by a row's height for each row beyond the first and the close button moves
// down with it. The layout was designed in twips (15 to the pixel); the close button's top is
// given in both units.
#pragma once

// The label's text when the last parse found no equations.
inline constexpr const char* NoEquationsPlotted = "(No equations plotted)";

inline constexpr int ColourIndexMaxRows = 20;      // one sample line per palette colour
inline constexpr int ColourIndexRowPitch = 13;     // pixels from one row to the next
inline constexpr int ColourIndexBaseHeight = 81;   // panel height with one row or none
inline constexpr int ColourIndexLabelWidth = 273;  // 4095 twips: longer lines are cut off

struct ColourIndexLayout {
  int rows = 0;             // sample lines shown, 0..20; lines rows..19 are hidden
  bool noEquations = true;  // the label reads NoEquationsPlotted
  int panelHeight = 81;     // pixels
  int closeTopTwips = 720;  // top of the close button in the panel, twips
  int closeTop = 48;        // the same in pixels
  friend bool operator==(const ColourIndexLayout&, const ColourIndexLayout&) = default;
};

// The number of curves, and so of rows, of `eqCount` filled slots of equations of `eqKind`
// (0 explicit, 1 parametric, 2 polar); never more than ColourIndexMaxRows.
int ColourIndexRows(int eqCount, int eqKind);

// With `relationCount` relations listed after the curves (at most ColourIndexMaxRows).
ColourIndexLayout LayOutColourIndex(int eqCount, int eqKind, int relationCount = 0);
// The row of the first relation: after the curves' rows, or after the "(No equations plotted)"
// line.
int ColourIndexRelationRow(const ColourIndexLayout& layout);
// The relations' rows of `relationCount` relations: 0..ColourIndexMaxRows.
int ColourIndexRelationRows(int relationCount);

// The row of sample line i (0..39: the relations' rows follow the curves') in panel pixels: 460 +
// 195 i twips, a fractional pixel.
double ColourIndexLineY(int i);
