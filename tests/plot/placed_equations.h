// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of what reads the trees: equations put into the node table as a parse leaves them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/expr_tree.h"
#include "parse/tree_builder.h"
#include "plot/view_state.h"

// Puts each text into node 1 of the next slot from 1 on and builds its tree, then sets EqCount
// and CurEqKind as a successful parse of `kind` would. Fails with the first text whose tree
// does not build.
inline testing::AssertionResult PlaceEquations(ExprTree& tree, ViewState& state, int kind,
                                               const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    tree.Node(slot, 1).Token = texts[i];
    if (BuildTree(tree, slot) != BuildStatus::Ok)
      return testing::AssertionFailure() << "no tree for " << texts[i];
  }
  state.EqCount = static_cast<int>(texts.size());
  state.CurEqKind = kind;
  return testing::AssertionSuccess();
}
