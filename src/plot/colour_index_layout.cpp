// SPDX-License-Identifier: GPL-3.0-or-later
// The colour index geometry; see colour_index_layout.h.
#include "plot/colour_index_layout.h"

#include <algorithm>

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kCloseTopTwips = 720;
constexpr int kFirstLineTwips = 460;
}  // namespace

int ColourIndexRows(int eqCount, int eqKind) {
  const int curves = eqKind == 1 ? eqCount / 2 : eqCount;
  return std::clamp(curves, 0, ColourIndexMaxRows);
}

ColourIndexLayout LayOutColourIndex(int eqCount, int eqKind, int relationCount) {
  ColourIndexLayout layout;
  layout.noEquations = eqCount <= 0;
  layout.rows = layout.noEquations ? 0 : ColourIndexRows(eqCount, eqKind);
  // A lone x(t) never reaches a parse's count, so rows is at least 1 whenever there are
  // equations; the max keeps the panel at its design height if it ever were 0.
  const int extraRows = std::max(layout.rows, 1) - 1 + ColourIndexRelationRows(relationCount);
  layout.panelHeight = ColourIndexBaseHeight + ColourIndexRowPitch * extraRows;
  layout.closeTopTwips = kCloseTopTwips + ColourIndexRowPitch * kTwipsPerPixel * extraRows;
  layout.closeTop = layout.closeTopTwips / kTwipsPerPixel;
  return layout;
}

int ColourIndexRelationRow(const ColourIndexLayout& layout) {
  return std::max(layout.rows, 1);
}

int ColourIndexRelationRows(int relationCount) {
  return std::clamp(relationCount, 0, ColourIndexMaxRows);
}

double ColourIndexLineY(int i) {
  return static_cast<double>(kFirstLineTwips + ColourIndexRowPitch * kTwipsPerPixel * i) /
         kTwipsPerPixel;
}
