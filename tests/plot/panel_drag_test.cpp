// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging panels: moves that follow the pointer only with the left button alone, and the snap
// home of the equation panel and the options menu.
#include "plot/panel_drag.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelDrag, OnlyTheLeftButtonAloneMoves) {
  const struct {
    unsigned held;
    bool moves;
  } cases[] = {
      {0, false},
      {kDragLeft, true},
      {kDragRight, false},
      {kDragMiddle, false},
      {kDragLeft | kDragRight, false},
      {kDragLeft | kDragMiddle, false},
      {kDragLeft | kDragRight | kDragMiddle, false},
  };
  const PanelPlace place{24, 24};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    EXPECT_EQ(DragMovesPanel(c.held), c.moves);
    const PanelPlace moved = DraggedPanelPlace(place, {10, 5}, {40, 15}, c.held);
    EXPECT_EQ(moved, c.moves ? (PanelPlace{54, 34}) : place);
  }
}

TEST(PanelDrag, AMoveKeepsTheGrabbedPointUnderThePointer) {
  const struct {
    PanelPlace place;
    PanelPoint grab, pointer;
    PanelPlace moved;
  } cases[] = {
      {{24, 24}, {10, 5}, {10, 5}, {24, 24}},         // no displacement
      {{24, 24}, {10, 5}, {40, 15}, {54, 34}},        // right and down
      {{384, 48}, {100, 8}, {60, 2}, {344, 42}},      // left and up
      {{700, 300}, {20, 10}, {200, 10}, {880, 300}},  // past the right edge: no limit
      {{880, 300}, {5, 5}, {-175, 5}, {700, 300}},    // and back by a visible part
      {{10, 10}, {3, 3}, {-97, -47}, {-90, -40}},     // past the top left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.place.left << "," << c.place.top);
    EXPECT_EQ(DraggedPanelPlace(c.place, c.grab, c.pointer, kDragLeft), c.moved);
  }
}

// After a move the pointer stands at the grab point again, so a run of moves adds up to the
// pointer's whole path, however it is cut into events.
TEST(PanelDrag, ARunOfMovesHasNoDrift) {
  const PanelPoint grab{12, 7};
  PanelPlace place{104, 24};
  const PanelPoint steps[] = {{3, 1}, {-7, 4}, {25, 0}, {0, -9}, {1, 1}};
  int dx = 0, dy = 0;
  for (const PanelPoint& step : steps) {
    place = DraggedPanelPlace(place, grab, {grab.x + step.x, grab.y + step.y}, kDragLeft);
    dx += step.x;
    dy += step.y;
  }
  EXPECT_EQ(place, (PanelPlace{104 + dx, 24 + dy}));
}

TEST(PanelDrag, ALeftReleaseNearHomeSnapsBack) {
  const struct {
    const char* name;
    PanelPlace home, released, after;
  } cases[] = {
      {"EqFrame by (30, 10)", EqFrameHome, {54, 34}, {24, 24}},
      {"EqFrame by 41 across", EqFrameHome, {65, 24}, {65, 24}},
      {"EqFrame by 40 across", EqFrameHome, {64, 24}, {24, 24}},
      {"EqFrame by -40 across", EqFrameHome, {-16, 24}, {24, 24}},
      {"EqFrame by -41 across", EqFrameHome, {-17, 24}, {-17, 24}},
      {"EqFrame 16 up", EqFrameHome, {24, 8}, {24, 24}},
      {"EqFrame 17 up", EqFrameHome, {24, 7}, {24, 7}},
      {"EqFrame at both bounds", EqFrameHome, {64, 40}, {24, 24}},
      {"EqFrame at home", EqFrameHome, {24, 24}, {24, 24}},
      {"OptionsFrame 16 down", OptionsFrameHome, {104, 40}, {104, 24}},
      {"OptionsFrame 17 down", OptionsFrameHome, {104, 41}, {104, 41}},
      {"OptionsFrame from 64", OptionsFrameHome, {64, 8}, {104, 24}},
      {"OptionsFrame from 144", OptionsFrameHome, {144, 40}, {104, 24}},
      {"OptionsFrame from 145", OptionsFrameHome, {145, 30}, {145, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReleasedPanelPlace(c.released, c.home, kDragLeft), c.after);
  }
}

TEST(PanelDrag, OnlyTheLeftButtonsReleaseSnaps) {
  for (unsigned button : {kDragRight, kDragMiddle}) {
    SCOPED_TRACE(button);
    EXPECT_EQ(ReleasedPanelPlace({54, 34}, EqFrameHome, button), (PanelPlace{54, 34}));
  }
}

}  // namespace
