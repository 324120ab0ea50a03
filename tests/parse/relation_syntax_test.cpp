// SPDX-License-Identifier: GPL-3.0-or-later
// The relations box through ParseExpressions: how a relation is cut at its operator, tidied
// and built into the tree of its left side minus its right side, and each error it can have
// with the characters it selects in the box as the box then reads.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parse/parser.h"

namespace {

struct RelationCase {
  RelationCase(std::string typed, std::string boxAfter, std::vector<RelationOp> ops,
               std::string message = "", int start = 0, int length = 0)
      : typed(std::move(typed)),
        boxAfter(std::move(boxAfter)),
        ops(std::move(ops)),
        message(std::move(message)),
        start(start),
        length(length) {}
  std::string typed;
  std::string boxAfter;  // the box as it stands after the parse
  std::vector<RelationOp> ops;
  std::string message;  // empty when the parse succeeds
  int start = 0, length = 0;
};

constexpr RelationOp Eq = RelationOp::Equal, Lt = RelationOp::Less, Le = RelationOp::LessEqual,
                     Gt = RelationOp::Greater, Ge = RelationOp::GreaterEqual;

TEST(RelationSyntax, TidiesCutsAndReports) {
  const std::vector<RelationCase> cases = {
      // Tidied as equations are: blanks, case, implied products, parentheses; ";" a new line.
      {"X^2 + y^2 = 4", "x^2+y^2=4\n", {Eq}},
      {"2xy<sin(x", "2*x*y<sin(x)\n", {Lt}},
      {"y <= 3; y >= -x\nx>y", "y<=3\ny>=-x\nx>y\n", {Le, Ge, Gt}},
      {"(x=y)", "(x)=(y)\n", {Eq}},
      {"x = 2\nx=2", "x=2\n", {Eq}},  // a repeated relation goes, as a repeated equation does
      {"y--x>1", "y+x>1\n", {Gt}},
      // The new rules: no operator (the line), a second one (it), an empty side (the operator).
      {"x^2+y^2", "x^2+y^2", {}, "Relation operator required: =, <, <=, > or >=", 0, 7},
      {"x<y\nx+y", "x<y\nx+y\n", {}, "Relation operator required: =, <, <=, > or >=", 4, 3},
      {"x < y <= 2", "x < y <= 2", {}, "Second relation operator in the same relation", 6, 2},
      {"x==y", "x==y", {}, "Second relation operator in the same relation", 2, 1},
      {"x=<y", "x=<y", {}, "Second relation operator in the same relation", 2, 1},
      {"= y", "= y", {}, "Relation '=' doesn't have left side", 0, 1},
      {"x >=", "x >=", {}, "Relation '>=' doesn't have right side", 2, 2},
      // Each side is an expression of the language, with y and without t.
      {"x = 2*", "x = 2*", {}, "Operator '*' doesn't have second operand", 5, 1},
      {"t < x", "t < x", {}, "Parameter 't' not allowed in relations", 0, 1},
      {"x+y=1\nq = y", "x+y=1\nq=y\n", {}, "Meaningless quantity", 6, 1},
      {"x=1\nfoo(x)<y", "x=1\nfoo(x)<y\n", {}, "Invalid function", 4, 3},
      {"sin x = y", "sin x = y", {}, "Parenthesis required after 'sin'", 4, 1},
  };
  for (const RelationCase& c : cases) {
    SCOPED_TRACE(c.typed);
    ExprTree tree;
    const ParseResult result = ParseExpressions(ParseSource::RelText, 0, tree, c.typed);
    const std::string box = result.rewritten ? result.boxText : c.typed;
    EXPECT_EQ(box, c.boxAfter);
    if (c.message.empty()) {
      ASSERT_TRUE(result.ok);
      EXPECT_EQ(result.eqCount, static_cast<int>(c.ops.size()));
      EXPECT_EQ(result.relationOps, c.ops);
    } else {
      ASSERT_TRUE(result.error);
      EXPECT_EQ(result.error->message, c.message);
      EXPECT_EQ(result.error->start, c.start);
      EXPECT_EQ(result.error->length, c.length);
    }
  }
}

// y stays foreign to the equation box: it is a variable of relations only.
TEST(RelationSyntax, YIsForeignToEquations) {
  ExprTree tree;
  const ParseResult result = ParseExpressions(ParseSource::EqText, 0, tree, "x+y");
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->message, "Meaningless quantity");
}

// Twenty relations are taken, like twenty equations; the lines after them stay in the box.
TEST(RelationSyntax, TakesTwentyRelations) {
  std::string typed;
  for (int k = 1; k <= 22; ++k) typed += "y<" + std::to_string(k) + "\n";
  ExprTree tree;
  const ParseResult result = ParseExpressions(ParseSource::RelText, 0, tree, typed);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.eqCount, 20);
  EXPECT_EQ(result.relationOps.size(), 20U);
}

// A tree written out with every operation in parentheses.
std::string Written(const ExprTree& tree, int slot, int node) {
  const ExprNode& n = tree.Node(slot, node);
  if (n.Right == 0) return n.Token;
  if (n.Left == 0) return n.Token + "(" + Written(tree, slot, n.Right) + ")";
  return "(" + Written(tree, slot, n.Left) + n.Token + Written(tree, slot, n.Right) + ")";
}

// The tree of a relation is its left side minus its right side, whatever each side holds.
TEST(RelationSyntax, TreeIsLeftMinusRight) {
  ExprTree tree;
  const ParseResult result =
      ParseExpressions(ParseSource::RelText, 0, tree, "x-1 = 2-x\n-x^2 >= y-3-x\ny<sin(x)");
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(Written(tree, 1, 1), "((x-1)-(2-x))");
  EXPECT_EQ(Written(tree, 2, 1), "(((0-x)^2)-((y-3)-x))");
  EXPECT_EQ(Written(tree, 3, 1), "(y-sin(x))");
}

}  // namespace
