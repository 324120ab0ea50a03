// SPDX-License-Identifier: GPL-3.0-or-later
// The colour index geometry: rows per kind of equation, the panel's height and the close
// button's place.
#include "plot/colour_index_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourIndexLayout, RowsHeightAndCloseButton) {
  const struct {
    const char* name;
    int eqCount, eqKind;
    ColourIndexLayout layout;
  } cases[] = {
      {"no equations", 0, 0, {0, true, 81, 720, 48}},
      {"no parametric pairs", 0, 1, {0, true, 81, 720, 48}},
      {"one explicit", 1, 0, {1, false, 81, 720, 48}},
      {"three explicit", 3, 0, {3, false, 107, 1110, 74}},
      {"twenty explicit", 20, 0, {20, false, 328, 4425, 295}},
      {"three polar", 3, 2, {3, false, 107, 1110, 74}},
      {"one parametric pair", 2, 1, {1, false, 81, 720, 48}},
      {"two parametric pairs", 4, 1, {2, false, 94, 915, 61}},
      {"twenty parametric pairs", 40, 1, {20, false, 328, 4425, 295}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayOutColourIndex(c.eqCount, c.eqKind), c.layout);
    EXPECT_EQ(ColourIndexRows(c.eqCount, c.eqKind), c.layout.rows);
  }
}

// The close button keeps its place beneath the last row: 48 pixels below the first row's
// line as designed, and always inside the panel.
TEST(ColourIndexLayout, CloseButtonFollowsTheLastRow) {
  for (int rows = 1; rows <= ColourIndexMaxRows; ++rows) {
    SCOPED_TRACE(rows);
    const ColourIndexLayout layout = LayOutColourIndex(rows, 0);
    EXPECT_EQ(layout.closeTopTwips, 15 * layout.closeTop);
    EXPECT_NEAR(layout.closeTop - ColourIndexLineY(rows - 1), 48 - ColourIndexLineY(0), 1e-12);
    EXPECT_LE(layout.closeTop + 25, layout.panelHeight);
  }
}

// The relations follow the curves, one row each, below the "(No equations plotted)" line when
// there are no curves, and the panel and its Close button grow with them.
TEST(ColourIndexLayout, RelationsFollowTheCurves) {
  const struct {
    const char* name;
    int eqCount, eqKind, relations;
    int firstRow, rows, panelHeight, closeTop;
  } cases[] = {
      {"three explicit, two relations", 3, 0, 2, 3, 2, 133, 100},
      {"no equations, one relation", 0, 0, 1, 1, 1, 94, 61},
      {"two parametric pairs, one relation", 4, 1, 1, 2, 1, 107, 74},
      {"more than twenty relations", 1, 0, 25, 1, 20, 341, 308},
      {"no relations", 3, 0, 0, 3, 0, 107, 74},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ColourIndexLayout layout = LayOutColourIndex(c.eqCount, c.eqKind, c.relations);
    EXPECT_EQ(ColourIndexRelationRow(layout), c.firstRow);
    EXPECT_EQ(ColourIndexRelationRows(c.relations), c.rows);
    EXPECT_EQ(layout.panelHeight, c.panelHeight);
    EXPECT_EQ(layout.closeTop, c.closeTop);
    EXPECT_EQ(layout.rows, ColourIndexRows(c.eqCount, c.eqKind));  // the curves' rows as before
  }
}

TEST(ColourIndexLayout, SampleLinesStandThirteenPixelsApart) {
  const struct {
    int line;
    double y;
  } cases[] = {{0, 460.0 / 15}, {1, 655.0 / 15}, {2, 850.0 / 15}, {19, 4165.0 / 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_DOUBLE_EQ(ColourIndexLineY(c.line), c.y);
  }
}

}  // namespace
