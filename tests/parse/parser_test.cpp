// SPDX-License-Identifier: GPL-3.0-or-later
// ParseExpressions against a recording box: what it writes back, what it reports and selects,
// and what it leaves in the node table. The box plays the window's part: it hands out its text
// and holds whatever is written back, so every selection is checked against the box as the user
// would see it at the moment of the report.
#include "parse/parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Explicit = 0, Parametric = 1, Polar = 2;

// The window's part: it hands the parser its text, writes what the parse hands back and keeps
// the report, so every selection is checked against the box as the user would see it then.
class RecordingBox {
 public:
  explicit RecordingBox(std::string text) : text(std::move(text)) {}

  struct Report {
    std::string message;
    int start;
    int length;
    std::string boxText;  // the box as it stood when the report came
  };

  std::string text;
  std::vector<std::string> writes;
  std::optional<Report> report;
};

// Runs one parse the way the window does: one write of the box, then the report.
ParseResult Parse(ParseSource source, int kind, ExprTree& tree, RecordingBox& box) {
  ParseResult result = ParseExpressions(source, kind, tree, box.text);
  if (result.rewritten) {
    box.text = result.boxText;
    box.writes.push_back(result.boxText);
  }
  EXPECT_EQ(result.ok, !result.error);
  if (result.error) {
    box.report = RecordingBox::Report{result.error->message, result.error->start,
                                      result.error->length, box.text};
  }
  return result;
}

struct DriverCase {
  DriverCase(ParseSource source, int kind, std::string typed, std::string boxAfter, int eqCount = 0,
             std::string message = "", int start = 0, int length = 0)
      : source(source),
        kind(kind),
        typed(std::move(typed)),
        boxAfter(std::move(boxAfter)),
        eqCount(eqCount),
        message(std::move(message)),
        start(start),
        length(length) {}

  ParseSource source;
  int kind;
  std::string typed;
  std::string boxAfter;  // the box text afterwards
  int eqCount;           // after success, equation box only
  std::string message;   // empty when the parse succeeds
  int start;             // the selection reported, 0-based, UTF-16 code units
  int length;
};

constexpr ParseSource Eq = ParseSource::EqText;
constexpr ParseSource Calc = ParseSource::CalcText;
constexpr ParseSource Field = ParseSource::NumberField;

std::vector<DriverCase> DriverCases() {
  std::string twentyOne;
  std::string twentyOneAfter;
  for (int k = 1; k <= 20; ++k) twentyOne += std::to_string(k) + "x\n";
  for (int k = 1; k <= 20; ++k) twentyOneAfter += std::to_string(k) + "*x\n";
  twentyOne += "1.2.3";  // never scanned

  const std::string longNumber(40000, '1');

  return {
      // Empty after the clean-up: nothing is touched, not even the box.
      {Eq, Explicit, "", "", 0},
      {Eq, Explicit, "  ; \n ;\r\n ", "  ; \n ;\r\n ", 0},
      {Field, Explicit, "   ", "   "},

      // Clean-up, splitting, duplicates.
      {Eq, Explicit, "x^2\nX ^ 2", "x^2\n", 1},
      {Eq, Explicit, "sin(x);cos(x)", "sin(x)\ncos(x)\n", 2},
      {Eq, Explicit, "\n\nx\r\n\r\n;2x\r", "x\n2*x\n", 2},
      {Eq, Polar, "sin(t)\nSIN(T)\n2t", "sin(t)\n2*t\n", 2},
      {Eq, Parametric, "cos(t);sin(t)", "cos(t);sin(t)\n", 2},
      {Eq, Parametric, "cos(t)\nsin(t)", "cos(t);sin(t)\n", 2},
      {Eq, Parametric, "t\nt^2\nt", "t;t^2\nt;", 2},
      {Eq, Parametric, "cos(t);sin(t)\n2t;t\ncos(t);sin(t)", "cos(t);sin(t)\n2*t;t\n", 4},
      {Eq, Parametric, "t;t\n2t;t\nt;2t", "t;t\n2*t;t\nt;2*t\n", 6},
      {Eq, Explicit, twentyOne, twentyOneAfter + "1.2.3\n", 20},

      // Parenthesis balancing and the calculator's write-back.
      {Eq, Explicit, "x+1)", "(x+1)\n", 1},
      {Eq, Explicit, "(x+1", "(x+1)\n", 1},
      {Calc, Explicit, "2(3)", "2*(3)"},
      {Calc, Explicit, "2 (3)\n4", "2*(3)"},  // one line only
      {Field, Explicit, "2 Pi", "2 Pi"},      // a number field is never written

      // Errors in the first line: the box still holds the text as typed.
      {Eq, Explicit, "+x+y", "+x+y", 0, "Meaningless quantity", 3, 1},
      {Eq, Explicit, "2--x+y", "2--x+y", 0, "Meaningless quantity", 5, 1},
      {Eq, Explicit, "x+1)+y", "x+1)+y", 0, "Meaningless quantity", 5, 1},
      {Eq, Explicit, "X + Y", "X + Y", 0, "Meaningless quantity", 4, 1},
      {Eq, Explicit, "sin x", "sin x", 0, "Parenthesis required after 'sin'", 4, 1},
      // The word of a foreign character runs in the box as it stands: before the first line is
      // taken a ";" is no word stop there, and a blank is none anywhere.
      {Eq, Explicit, "2+y;x", "2+y;x", 0, "Meaningless quantity", 2, 3},
      {Eq, Parametric, "+6b06.;(t)", "+6b06.;(t)", 0, "Invalid function", 2, 5},
      {Eq, Explicit, "2+y;x+1", "2+y;x+1", 0, "Meaningless quantity", 2, 3},
      {Eq, Explicit, "2+y \nx", "2+y \nx", 0, "Meaningless quantity", 2, 2},
      {Calc, Explicit, "10seuc ", "10seuc ", 0, "Meaningless quantity", 2, 5},
      {Calc, Explicit, "2+ab  *3", "2+ab  *3", 0, "Meaningless quantity", 2, 4},
      {Field, Explicit, "y (2)", "y (2)", 0, "Invalid function", 0, 2},
      {Eq, Explicit, " ; ;2+Y", " ; ;2+Y", 0, "Meaningless quantity", 6, 1},
      {Eq, Explicit, "\r\n\r\n2+y", "\r\n\r\n2+y", 0, "Meaningless quantity", 6, 1},
      {Eq, Explicit, "2+fo o(x)", "2+fo o(x)", 0, "Invalid function", 2, 4},
      {Eq, Explicit, "SIN(T)", "SIN(T)", 0, "Parameter 't' not allowed in explicit equations", 4,
       1},
      {Calc, Explicit, "2 + y", "2 + y", 0, "Meaningless quantity", 4, 1},
      {Calc, Explicit, "1;2", "1;2", 0, "Meaningless quantity", 1, 2},
      {Field, Explicit, "Sin X", "Sin X", 0, "Parenthesis required after 'sin'", 4, 1},

      // Added parentheses stand for no character of the box.
      {Eq, Explicit, ")", ")", 0, "Empty parentheses found", 0, 1},
      {Eq, Explicit, "sin(", "sin(", 0, "Empty parentheses found", 3, 1},
      {Eq, Explicit, "((((", "((((", 0, "Empty parentheses found", 3, 1},
      {Eq, Explicit, ")))(", ")))(", 0, "Empty parentheses found", 0, 1},
      {Eq, Explicit, "(xsin", "(xsin", 0, "Parenthesis required after 'sin'", 5, 0},
      {Eq, Explicit, "+++", "+++", 0, "Operator '+' doesn't have second operand", 2, 1},

      // Characters outside ASCII: positions count UTF-16 code units.
      {Eq, Explicit, "2+\xc3\xa4", "2+\xc3\xa4", 0, "Meaningless quantity", 2, 1},
      {Eq, Explicit, "2+\xf0\x9f\x98\x80(x)", "2+\xf0\x9f\x98\x80(x)", 0, "Invalid function", 2, 2},
      {Calc, Explicit, "\xc3\xa4+1", "\xc3\xa4+1", 0, "Meaningless quantity", 0, 1},

      // Errors in later lines: the box holds the rebuilt text, then the cleaned remainder.
      {Eq, Explicit, "2x\n1.2.3", "2*x\n1.2.3\n", 0, "Second decimal point in the same number", 7,
       1},
      {Eq, Explicit, "X + 1;  2+y", "x+1\n2+y\n", 0, "Meaningless quantity", 6, 1},
      {Eq, Explicit, "x\r\n2+y", "x\n2+y\n", 0, "Meaningless quantity", 4, 1},
      {Eq, Explicit, "x\n2+foo(x)", "x\n2+foo(x)\n", 0, "Invalid function", 4, 3},
      {Eq, Explicit, "x;2+y;(x)", "x\n2+y\n(x)\n", 0, "Meaningless quantity", 4, 1},
      {Eq, Explicit, "x\nx\n2+y", "x\n2+y\n", 0, "Meaningless quantity", 4, 1},
      {Eq, Parametric, "t;t\nT;T\n2+y", "t;t\n2+y\n", 0, "Meaningless quantity", 6, 1},
      {Eq, Explicit, "2x\nx+1)+y", "2*x\nx+1)+y\n", 0, "Meaningless quantity", 9, 1},
      {Eq, Explicit, "2x\n\xc3\xa4\xc3\xa4", "2*x\n\xc3\xa4\xc3\xa4\n", 0, "Meaningless quantity",
       4, 2},

      // Positions beyond 16 bits.
      {Eq, Explicit, "x+" + longNumber + "+y", "x+" + longNumber + "+y", 0, "Meaningless quantity",
       40003, 1},
      {Eq, Explicit, longNumber + "\n1.2.3", longNumber + "\n1.2.3\n", 0,
       "Second decimal point in the same number", 40004, 1},

      // Lines that pass the scan but have no tree: the line is selected as the box shows it.
      {Eq, Explicit, "x\nSum(1, N)", "x\nsum(1,n)\n", 0, "Function 'sum' needs three arguments", 2,
       8},
      {Calc, Explicit, "sum(1, 2)", "sum(1,2)", 0, "Function 'sum' needs three arguments", 0, 8},
      {Field, Explicit, " Sum(1, 2) ", " Sum(1, 2) ", 0, "Function 'sum' needs three arguments", 1,
       9},
  };
}

std::string Describe(const DriverCase& c) {
  std::string typed = c.typed.size() > 60 ? c.typed.substr(0, 60) + "..." : c.typed;
  return "source " + std::to_string(static_cast<int>(c.source)) + ", kind " +
         std::to_string(c.kind) + ", typed \"" + typed + "\"";
}

TEST(ParseExpressions, DriverCases) {
  for (const DriverCase& c : DriverCases()) {
    SCOPED_TRACE(Describe(c));
    ExprTree tree;
    RecordingBox box(c.typed);
    const ParseResult result = Parse(c.source, c.kind, tree, box);
    EXPECT_EQ(box.text, c.boxAfter);
    EXPECT_LE(box.writes.size(), 1u);
    if (c.source == Field) {
      EXPECT_TRUE(box.writes.empty());
    }
    if (c.message.empty()) {
      EXPECT_TRUE(result.ok);
      EXPECT_FALSE(box.report) << box.report->message;
      if (c.source == Eq) {
        EXPECT_EQ(result.eqCount, c.eqCount);
      }
    } else {
      EXPECT_FALSE(result.ok);
      ASSERT_TRUE(box.report);
      EXPECT_EQ(box.report->message, c.message);
      EXPECT_EQ(box.report->start, c.start);
      EXPECT_EQ(box.report->length, c.length);
      EXPECT_EQ(box.report->boxText, c.boxAfter);
    }
  }
}

// Declared names are variables of every box: the box shows them as typed in the rewritten text,
// the trees hold them as leaves of their own, and an undeclared word is the error it always was,
// selected in the box as it stands.
TEST(ParseExpressions, DeclaredNamesAreVariablesOfEveryBox) {
  NamedVariables named;
  named.Add("a", 1);
  named.Add("b", 2);
  struct Case {
    ParseSource source;
    int kind;
    const char* typed;
    const char* boxAfter;
    const char* message = "";
    int start = 0, length = 0;
  };
  const Case cases[] = {
      {Eq, Explicit, "2a x; A*sin(Bx)", "2*a*x\na*sin(b*x)\n"},
      // Blanks go before the scan, and the longer word wins: "a sin" is the function asin.
      {Eq, Explicit, "a sin(x)", "asin(x)\n"},
      {Eq, Parametric, "2a*cos(t); b sin(t)", "2*a*cos(t);b*sin(t)\n"},
      {Eq, Polar, "a+bt", "a+b*t\n"},
      {Calc, Explicit, "2a + b", "2*a+b"},
      {Field, Explicit, "2a", "2a"},
      {Eq, Explicit, "ax\nc x", "a*x\ncx\n", "Meaningless quantity", 4, 2},
      {Calc, Explicit, "ab + c", "ab + c", "Meaningless quantity", 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ExprTree tree;
    ParseResult result = ParseExpressions(c.source, c.kind, tree, c.typed, &named);
    const std::string box = result.rewritten ? result.boxText : c.typed;
    EXPECT_EQ(box, c.boxAfter);
    if (*c.message == 0) {
      EXPECT_TRUE(result.ok) << result.error->message;
    } else {
      ASSERT_TRUE(result.error);
      EXPECT_EQ(result.error->message, c.message);
      EXPECT_EQ(result.error->start, c.start);
      EXPECT_EQ(result.error->length, c.length);
    }
  }

  ExprTree tree;
  ASSERT_TRUE(ParseExpressions(Eq, Explicit, tree, "2a", &named).ok);
  EXPECT_EQ(tree.Node(1, 1).Token, "*");
  EXPECT_EQ(tree.Node(1, 3).Token, "a");
  EXPECT_EQ(tree.Node(1, 3).Right, 0);
  // The same text without the names is the error it is today.
  const ParseResult without = ParseExpressions(Eq, Explicit, tree, "2a");
  ASSERT_TRUE(without.error);
  EXPECT_EQ(without.error->message, "Meaningless quantity");
}

// The selection as the user sees it, for the cases where the old position arithmetic drifted.
TEST(ParseExpressions, SelectionCoversTheOffendingCharacters) {
  struct Case {
    const char* typed;
    const char* selected;
  } cases[] = {
      {"+x+foo", "foo"},       {"2--x+ab", "ab"},  {"-+x+1.2.3", "."}, {"x+1)+y", "y"},
      {"X + Y", "Y"},          {"sin x", "x"},     {"x;2+y", "y"},     {"E + 2 x + y", "y"},
      {"x\n+x--x+1.2.3", "."}, {"2x\n1.2.3", "."}, {"x--", "--"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ExprTree tree;
    RecordingBox box(c.typed);
    ASSERT_FALSE(Parse(Eq, Explicit, tree, box).ok);
    ASSERT_TRUE(box.report);
    const auto start = static_cast<std::size_t>(box.report->start);
    const auto length = static_cast<std::size_t>(box.report->length);
    EXPECT_EQ(box.report->boxText.substr(start, length), c.selected);
  }
}

TEST(ParseExpressions, EquationTreesGoIntoTheirSlots) {
  ExprTree tree;
  RecordingBox box("x+1\nsin(x)");
  const ParseResult result = Parse(Eq, Explicit, tree, box);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.eqCount, 2);
  EXPECT_EQ(tree.Node(1, 1).Token, "+");
  EXPECT_EQ(tree.Node(1, 1).Left, 2);
  EXPECT_EQ(tree.Node(1, 1).Right, 3);
  EXPECT_EQ(tree.Node(1, 2).Token, "x");
  EXPECT_EQ(tree.Node(1, 3).Token, "1");
  EXPECT_EQ(tree.Node(2, 1).Token, "sin");
  EXPECT_EQ(tree.Node(2, 1).Right, 2);
  EXPECT_EQ(tree.Node(2, 2).Token, "x");

  ExprTree pairs;
  RecordingBox parametric("cos(t);sin(t)\nt;2t\nt^2;t");
  const ParseResult three = Parse(Eq, Parametric, pairs, parametric);
  ASSERT_TRUE(three.ok);
  EXPECT_EQ(three.eqCount, 6);
  const char* roots[] = {"cos", "sin", "t", "*", "^", "t"};
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(pairs.Node(slot, 1).Token, roots[slot - 1]);
}

// A failed parse, whether the scan or the tree builder stops it, leaves the table as the last
// successful parse left it, so the old EqCount still describes whole trees.
TEST(ParseExpressions, FailedParseLeavesTheTreesAlone) {
  ExprTree tree;
  RecordingBox first("x^2;sin(x)");
  ASSERT_TRUE(Parse(Eq, Explicit, tree, first).ok);
  const ExprTree before = tree;

  std::string tooLong = "x";
  for (int k = 0; k < 60; ++k) tooLong += "+x";  // 121 nodes
  for (const std::string& text :
       {std::string("2x\n3x\n1.2.3"), std::string("2x\nsum(1,2)"), "2x\n" + tooLong}) {
    SCOPED_TRACE(text);
    RecordingBox box(text);
    ASSERT_FALSE(Parse(Eq, Explicit, tree, box).ok);
    for (int slot = 1; slot <= SlotCount; ++slot) {
      for (int node = 1; node <= NodesPerSlot; ++node) {
        ASSERT_EQ(tree.Node(slot, node).Token, before.Node(slot, node).Token)
            << "slot " << slot << " node " << node;
        ASSERT_EQ(tree.Node(slot, node).Left, before.Node(slot, node).Left);
        ASSERT_EQ(tree.Node(slot, node).Right, before.Node(slot, node).Right);
      }
    }
  }

  RecordingBox box("2x\n" + tooLong);
  Parse(Eq, Explicit, tree, box);
  ASSERT_TRUE(box.report);
  EXPECT_EQ(box.report->message, "Expression too long");
  EXPECT_EQ(box.report->start, 4);
  EXPECT_EQ(box.report->length, static_cast<int>(tooLong.size()));
}

// Only the nodes of the new trees are written: the calculator leaves the equation slots alone,
// and nodes a tree does not use keep what they held.
TEST(ParseExpressions, WritesOnlyTheNodesOfTheNewTrees) {
  ExprTree tree;
  tree.Node(1, 1) = {"^", 2, 3};
  tree.Node(1, 2) = {"x", 0, 0};
  tree.Node(1, 3) = {"2", 0, 0};
  tree.Node(CalcSlot, 50) = {"kept", 0, 0};

  RecordingBox calc("2(3)");
  ASSERT_TRUE(Parse(Calc, Explicit, tree, calc).ok);
  EXPECT_EQ(tree.Node(CalcSlot, 1).Token, "*");
  EXPECT_EQ(tree.Node(CalcSlot, 50).Token, "kept");
  EXPECT_EQ(tree.Node(1, 1).Token, "^");
  EXPECT_EQ(tree.Node(1, 3).Token, "2");

  RecordingBox eq("x");
  ASSERT_TRUE(Parse(Eq, Explicit, tree, eq).ok);
  EXPECT_EQ(tree.Node(1, 1).Token, "x");
  EXPECT_EQ(tree.Node(1, 1).Right, 0);
  EXPECT_EQ(tree.Node(1, 3).Token, "2");  // unused by the leaf "x"
}

// An empty calculator line or number field leaves a leaf without children in node 1 of
// CalcSlot, keeping the text the caller put there.
TEST(ParseExpressions, EmptyFieldLeavesALeafWithoutChildren) {
  ExprTree tree;
  RecordingBox calc("2+3");
  ASSERT_TRUE(Parse(Calc, Explicit, tree, calc).ok);
  ASSERT_NE(tree.Node(CalcSlot, 1).Right, 0);

  RecordingBox blank("  ");
  const ParseResult result = Parse(Field, Explicit, tree, blank);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(tree.Node(CalcSlot, 1).Token, "  ");
  EXPECT_EQ(tree.Node(CalcSlot, 1).Left, 0);
  EXPECT_EQ(tree.Node(CalcSlot, 1).Right, 0);
  EXPECT_TRUE(blank.writes.empty());
}

// The box is written once, with the final text, however many lines were taken or dropped.
TEST(ParseExpressions, WritesBackOnceWithTheFinalText) {
  ExprTree tree;
  RecordingBox box("2x\n3x\nx");
  ASSERT_TRUE(Parse(Eq, Explicit, tree, box).ok);
  EXPECT_EQ(box.writes, std::vector<std::string>{"2*x\n3*x\nx\n"});

  std::string repeats;
  for (int k = 0; k < 50000; ++k) repeats += "x\n";
  RecordingBox flood(repeats);
  const ParseResult result = Parse(Eq, Explicit, tree, flood);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.eqCount, 1);
  EXPECT_EQ(flood.writes, std::vector<std::string>{"x\n"});

  // Repeated parametric pairs: each x(t) is taken and dropped again with its repeated y(t).
  std::string pairs;
  for (int k = 0; k < 10000; ++k) pairs += "x;x\n";
  RecordingBox pairBox(pairs);
  const ParseResult pairResult = Parse(Eq, Parametric, tree, pairBox);
  ASSERT_TRUE(pairResult.ok);
  EXPECT_EQ(pairResult.eqCount, 2);
  EXPECT_EQ(pairBox.writes, std::vector<std::string>{"x;x\n"});

  // An error after accepted lines: one write, then the report against that text.
  RecordingBox broken("2x\n3x\n2+*3");
  ASSERT_FALSE(Parse(Eq, Explicit, tree, broken).ok);
  ASSERT_EQ(broken.writes.size(), 1u);
  ASSERT_TRUE(broken.report);
  EXPECT_EQ(broken.report->boxText, broken.writes.front());
}

// No input makes the parse crash or run on: runs of signs and parentheses, control bytes, stray
// UTF-8 bytes and very long lines all end with a result.
TEST(ParseExpressions, EndsOnHostileInput) {
  const std::string inputs[] = {
      "+++",
      "----",
      "((((",
      ")))(",
      std::string(1000, '(') + "x",
      std::string(30000, '-') + "x",
      std::string(30000, '+'),
      "\t\t\t",
      std::string("x\0y", 3),
      "\x80\xff\xc3",
      "sum(sum(1,2,n),3,n)",
      "sum((1,2),n,3)",
      std::string(20000, ';') + "x",
  };
  for (const std::string& input : inputs) {
    for (const ParseSource source : {Eq, Calc, Field}) {
      for (const int kind : {Explicit, Parametric, Polar}) {
        ExprTree tree;
        RecordingBox box(input);
        const ParseResult result = Parse(source, kind, tree, box);
        if (!result.ok) {
          ASSERT_TRUE(box.report);
          EXPECT_GE(box.report->start, 0);
          EXPECT_GE(box.report->length, 0);
        }
      }
    }
  }
}

}  // namespace
