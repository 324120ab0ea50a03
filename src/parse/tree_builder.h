// SPDX-License-Identifier: GPL-3.0-or-later
// The tree builder: turns the checked, rewritten text in node 1 of a slot into a binary tree.
#pragma once

#include "parse/expr_tree.h"

enum class BuildStatus {
  Ok,
  TooManyNodes,            // the tree would need more than the slot's 100 nodes
  SumNeedsThreeArguments,  // a "sum" whose argument text has fewer than two commas
};

// Builds the tree of `slot` from the text in Token of its node 1. On failure the slot's nodes
// hold a partial tree that must not be evaluated; nothing outside the slot is written.
BuildStatus BuildTree(ExprTree& tree, int slot);
