// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the tree builder: the node numbers and shapes of built trees, its two failures, the
// 100-node bound of a slot, and that it ends on any text, including text the scan never passes.
#include "parse/tree_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Shape {
  std::string token;
  int left = 0;
  int right = 0;
};

// Fills a slot with nodes that no build leaves behind, so a node the builder forgot to write,
// or a link it forgot to clear, shows.
void FillStale(ExprTree& tree, int slot) {
  for (int node = 1; node <= NodesPerSlot; ++node) {
    tree.Node(slot, node) = {"stale", 77, 78};
  }
}

BuildStatus Build(ExprTree& tree, int slot, std::string_view text) {
  tree.Node(slot, 1).Token = text;
  return BuildTree(tree, slot);
}

std::string Repeat(std::string_view unit, std::string_view separator, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += separator;
    text += unit;
  }
  return text;
}

TEST(TreeBuilder, BuildsTheDocumentedShapes) {
  struct Case {
    int slot;
    std::string text;
    std::vector<Shape> nodes;  // nodes 1..size; the next node must stay untouched
  };
  const Case cases[] = {
      {1, "x+1", {{"+", 2, 3}, {"x"}, {"1"}}},
      {1, "-x", {{"-", 2, 3}, {"0"}, {"x"}}},
      {1, "sin(x)", {{"sin", 0, 2}, {"x"}}},
      {1, "sum(1,10,n)", {{"sum", 2, 3}, {"", 4, 5}, {"n"}, {"1"}, {"10"}}},
      {1, "2*x+1", {{"+", 2, 3}, {"*", 4, 5}, {"1"}, {"2"}, {"x"}}},
      {1, "((x))", {{"x"}}},
      {1, "(x+1)*(x-1)", {{"*", 2, 3}, {"+", 4, 5}, {"-", 6, 7}, {"x"}, {"1"}, {"x"}, {"1"}}},
      {1, "-(x)", {{"-", 2, 3}, {"0"}, {"x"}}},
      {1, "2^-3", {{"^", 2, 3}, {"2"}, {"-", 4, 5}, {"0"}, {"3"}}},
      {1, "sum(1,10,n^2)", {{"sum", 2, 3}, {"", 4, 5}, {"^", 6, 7}, {"1"}, {"10"}, {"n"}, {"2"}}},
      {1,
       "sum(1,3,sum(1,n,n))",
       {{"sum", 2, 3}, {"", 4, 5}, {"sum", 6, 7}, {"1"}, {"3"}, {"", 8, 9}, {"n"}, {"1"}, {"n"}}},
      // A nested summation in the first argument is cut at its own commas.
      {1, "sum(sum(1,2,n),3,n)", {{"sum", 2, 3}, {"", 4, 5}, {"n),3,n"}, {"sum(1"}, {"2"}}},
      {1, "sin(x)^2", {{"^", 2, 3}, {"sin", 0, 4}, {"2"}, {"x"}}},
      // Every level groups from the left.
      {20, "x-2-3", {{"-", 2, 3}, {"-", 4, 5}, {"3"}, {"x"}, {"2"}}},
      {CalcSlot, "2^3^2", {{"^", 2, 3}, {"^", 4, 5}, {"2"}, {"2"}, {"3"}}},
      {CalcSlot, "x/2*3", {{"*", 2, 3}, {"/", 4, 5}, {"3"}, {"x"}, {"2"}}},
      {2, "e-pi+ans", {{"+", 2, 3}, {"-", 4, 5}, {"ans"}, {"e"}, {"pi"}}},
      // A negation covers only the first operand after it.
      {1, "-x^2", {{"^", 2, 3}, {"-", 4, 5}, {"2"}, {"0"}, {"x"}}},
      {1, "2*-3", {{"*", 2, 3}, {"2"}, {"-", 4, 5}, {"0"}, {"3"}}},
      {1, "2-(-x)", {{"-", 2, 3}, {"2"}, {"-", 4, 5}, {"0"}, {"x"}}},
      {1, "asinh(x)*cosec(2)", {{"*", 2, 3}, {"asinh", 0, 4}, {"cosec", 0, 5}, {"x"}, {"2"}}},
      {1, "(2)*sqrt((x))", {{"*", 2, 3}, {"2"}, {"sqrt", 0, 4}, {"x"}}},
      {1, "2.50", {{"2.50"}}},
      // Empty arguments stay empty leaves.
      {1, "sum(,5,n)", {{"sum", 2, 3}, {"", 4, 5}, {"n"}, {""}, {"5"}}},
      // A comma inside parentheses leaves cut texts whose parentheses do not match: "2)" has no
      // matching "(" and becomes a leaf.
      {1, "sum((1,2),n,3)", {{"sum", 2, 3}, {"", 4, 5}, {"n,3"}, {"(1"}, {"2)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExprTree tree;
    FillStale(tree, c.slot);
    ASSERT_EQ(Build(tree, c.slot, c.text), BuildStatus::Ok);
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      SCOPED_TRACE("node " + std::to_string(number));
      const ExprNode& node = tree.Node(c.slot, number);
      EXPECT_EQ(node.Token, c.nodes[i].token);
      EXPECT_EQ(node.Left, c.nodes[i].left);
      EXPECT_EQ(node.Right, c.nodes[i].right);
    }
    EXPECT_EQ(tree.Node(c.slot, static_cast<int>(c.nodes.size()) + 1).Token, "stale");
  }
}

TEST(TreeBuilder, ASummationNeedsTwoCommas) {
  for (const char* text : {"sum(n)", "sum(1,n)", "2+sum(1,2)", "sin(sum(1))"}) {
    SCOPED_TRACE(text);
    ExprTree tree;
    EXPECT_EQ(Build(tree, 1, text), BuildStatus::SumNeedsThreeArguments);
  }
}

TEST(TreeBuilder, FillsAtMostTheHundredNodesOfItsSlot) {
  struct Case {
    std::string text;
    BuildStatus status;
  };
  const std::string chain50 = Repeat("x", "+", 50);  // 99 nodes
  const Case cases[] = {
      {chain50, BuildStatus::Ok},
      {"sin(" + chain50 + ")", BuildStatus::Ok},  // exactly 100
      {Repeat("x", "+", 51), BuildStatus::TooManyNodes},
      {"sum(1,2,sin(" + Repeat("x", "+", 48) + "))", BuildStatus::Ok},  // exactly 100
      {"sum(1,2," + Repeat("x", "+", 49) + ")", BuildStatus::TooManyNodes},
      {Repeat("x", "+", 49) + "+-x", BuildStatus::TooManyNodes},  // the negation is the 101st
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExprTree tree;
    for (int slot = 1; slot <= SlotCount; ++slot) FillStale(tree, slot);
    EXPECT_EQ(Build(tree, 2, c.text), c.status);
    for (int slot = 1; slot <= SlotCount; ++slot) {
      if (slot == 2) continue;
      for (int node = 1; node <= NodesPerSlot; ++node) {
        const ExprNode& n = tree.Node(slot, node);
        ASSERT_TRUE(n.Token == "stale" && n.Left == 77 && n.Right == 78)
            << "slot " << slot << " node " << node;
      }
    }
  }
  // A full slot ends in a leaf at node 100.
  ExprTree tree;
  ASSERT_EQ(Build(tree, 1, "sin(" + chain50 + ")"), BuildStatus::Ok);
  EXPECT_EQ(tree.Node(1, 100).Token, "x");
}

// Every link of the tree rooted at `node` is 0 or a higher node of the same slot.
bool LinksRiseWithinSlot(const ExprTree& tree, int slot, int node, int& visited) {
  if (++visited > NodesPerSlot) return false;
  const ExprNode& n = tree.Node(slot, node);
  for (int child : {static_cast<int>(n.Left), static_cast<int>(n.Right)}) {
    if (child == 0) continue;
    if (child <= node || child > NodesPerSlot) return false;
    if (!LinksRiseWithinSlot(tree, slot, child, visited)) return false;
  }
  return true;
}

TEST(TreeBuilder, EndsOnAnyText) {
  // Texts the scan never lets through, then random ones from the language's pieces.
  std::vector<std::string> texts = {
      "",   ")",  "(",       ")(",  "((",    "))", "()", "-",  "--x", "sum(",    "sum()", "sum(,,)",
      "x)", "(x", "sin(x))", ")x(", "sin()", "+",  "x+", "*x", "^",   "sum(1,2", "(((((", "sum)))"};
  const char* pieces[] = {"x", "1", ".", "+", "-",    "*",    "/",
                          "^", "(", ")", ",", "sum(", "sin(", "asinh("};
  std::mt19937 random(12345);  // the raw engine output is the same on every platform
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int j = 0; j < length; ++j) text += pieces[random() % std::size(pieces)];
    texts.push_back(text);
  }
  ExprTree tree;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    FillStale(tree, 1);
    const BuildStatus status = Build(tree, 1, text);
    if (status == BuildStatus::Ok) {
      int visited = 0;
      EXPECT_TRUE(LinksRiseWithinSlot(tree, 1, 1, visited));
    }
  }
}

TEST(TreeBuilder, PeelsDeepParenthesesToTheirContent) {
  // Each layer is matched from one table of the node's parentheses, not by a new scan.
  const int depth = 50000;
  const std::string open(depth, '(');
  const std::string close(depth, ')');
  ExprTree tree;
  ASSERT_EQ(Build(tree, 1, open + "x" + close), BuildStatus::Ok);
  EXPECT_EQ(tree.Node(1, 1).Token, "x");
  EXPECT_EQ(tree.Node(1, 1).Right, 0);

  ASSERT_EQ(Build(tree, 1, open + "sin(x)" + close), BuildStatus::Ok);
  EXPECT_EQ(tree.Node(1, 1).Token, "sin");
  EXPECT_EQ(tree.Node(1, 2).Token, "x");
}

}  // namespace
