// SPDX-License-Identifier: GPL-3.0-or-later
// The character scan on single lines: the rewrites it makes and the first error it finds, with
// the characters that error selects. Each line is given as the box would hold it, one
// character per box position, so a selection is a range of the line as typed.
#include "parse/char_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/named_variables.h"

namespace {

struct ScanCase {
  int kind;              // 0 explicit, 1 parametric, 2 polar
  const char* line;      // as typed (already lower case and without blanks)
  const char* expected;  // the rewritten line, or the message of the error
  int start = -1;        // for an error: the selection in the typed line
  int length = 0;
};

constexpr int Explicit = 0, Parametric = 1, Polar = 2;

const ScanCase Cases[] = {
    // Accepted as they stand.
    {Explicit, "sinh(x)", "sinh(x)"},
    {Explicit, "asinh(x)", "asinh(x)"},
    {Explicit, "sqrt(x)", "sqrt(x)"},
    {Explicit, "cosec(x)", "cosec(x)"},
    {Explicit, "asech(x)+acsch(x)+sech(x)", "asech(x)+acsch(x)+sech(x)"},
    {Explicit, "exp(x)", "exp(x)"},
    {Explicit, "1.2+3.4", "1.2+3.4"},
    {Explicit, ".5+5.", ".5+5."},
    {Explicit, "sum(1,5,n)", "sum(1,5,n)"},
    {Explicit, "sum(1,3,sum(1,n,n))", "sum(1,3,sum(1,n,n))"},
    {Explicit, "pi", "pi"},
    {Explicit, "ans", "ans"},
    {Polar, "sin(t)", "sin(t)"},
    {Parametric, "t^2", "t^2"},
    {Explicit, "2+-x", "2+-x"},
    {Explicit, "-x", "-x"},
    {Explicit, ")x(", ")*x*("},

    // Implied products.
    {Explicit, "2x", "2*x"},
    {Explicit, "x2", "x*2"},
    {Explicit, "2.x", "2.*x"},
    {Explicit, "(x+1)(x-1)", "(x+1)*(x-1)"},
    {Explicit, "ans2", "ans*2"},
    {Explicit, "2ans", "2*ans"},
    {Explicit, "pix", "pi*x"},
    {Explicit, "2pi", "2*pi"},
    {Explicit, "pie", "pi*e"},
    {Explicit, "ex", "e*x"},
    {Explicit, "3sin(x)", "3*sin(x)"},
    {Explicit, "x(x+1)", "x*(x+1)"},
    {Explicit, "(x)2", "(x)*2"},
    {Explicit, "xsin(x)", "x*sin(x)"},
    {Polar, "2tt", "2*t*t"},
    {Explicit, "sum(1,2,nn)", "sum(1,2,n*n)"},

    // Signs.
    {Explicit, "+x", "x"},
    {Explicit, "2*+x", "2*x"},
    {Explicit, "(+x)", "(x)"},
    {Explicit, "2--x", "2+x"},
    {Explicit, "2-+x", "2-x"},
    {Explicit, "--x", "x"},
    {Explicit, "+++x", "x"},
    {Explicit, "x---x", "x+-x"},
    {Explicit, "2^-+-x", "2^x"},

    // Function names need "(" and only whole names count.
    {Explicit, "sinx", "Parenthesis required after 'sin'", 3, 1},
    {Explicit, "sinhx", "Parenthesis required after 'sinh'", 4, 1},
    {Explicit, "cosecx", "Parenthesis required after 'cosec'", 5, 1},
    {Explicit, "asecx", "Parenthesis required after 'asec'", 4, 1},
    {Explicit, "2*cos", "Parenthesis required after 'cos'", 5, 0},  // caret after the name
    {Explicit, "sin()", "Empty parentheses found", 3, 2},
    {Explicit, "2+foo(x)", "Invalid function", 2, 3},

    // Variables.
    {Explicit, "sin(t)", "Parameter 't' not allowed in explicit equations", 4, 1},
    {Explicit, "x+n", "Variable 'n' allowed only in summation", 2, 1},
    {Explicit, "sum(1,5,n)+n", "Variable 'n' allowed only in summation", 11, 1},

    // Numbers.
    {Explicit, "1.2.3", "Second decimal point in the same number", 3, 1},
    {Explicit, "1..2", "Second decimal point in the same number", 2, 1},

    // Operators.
    {Explicit, "x+", "Operator '+' doesn't have second operand", 1, 1},
    {Explicit, "x*)", "Operator '*' doesn't have second operand", 1, 1},
    {Explicit, "x^/2", "Operator '^' doesn't have second operand", 1, 1},
    {Explicit, "*x", "Operator '*' doesn't have first operand", 0, 1},
    {Explicit, "(*x)", "Operator '*' doesn't have first operand", 1, 1},
    {Explicit, "(/x)", "Operator '/' doesn't have first operand", 1, 1},
    {Explicit, "++", "Operator '+' doesn't have second operand", 1, 1},
    // A reduced sign stands for both of its characters.
    {Explicit, "x--", "Operator '+' doesn't have second operand", 1, 2},
    {Explicit, "----", "Operator '+' doesn't have second operand", 2, 2},

    // Foreign characters: the word up to the next operator, parenthesis or line end.
    {Explicit, "2+y", "Meaningless quantity", 2, 1},
    {Explicit, "2+ab", "Meaningless quantity", 2, 2},
    {Explicit, "1,2", "Meaningless quantity", 1, 2},
    {Explicit, "sum(1,5,n),2", "Meaningless quantity", 10, 2},
    {Explicit, "pq+1", "Meaningless quantity", 0, 2},
    {Explicit, "x\t+1", "Meaningless quantity", 1, 1},
    {Explicit, "2+yz)", "Meaningless quantity", 2, 2},

    // Rewrites earlier in the line do not move the selection off the offending character.
    {Explicit, "+x+y", "Meaningless quantity", 3, 1},
    {Explicit, "2--x+y", "Meaningless quantity", 5, 1},
    {Explicit, "2-+x+y", "Meaningless quantity", 5, 1},
    {Explicit, "2x+y", "Meaningless quantity", 3, 1},
    {Explicit, "2pi(x)1.2.3", "Second decimal point in the same number", 9, 1},
    {Explicit, "++2x+1.2.", "Second decimal point in the same number", 8, 1},
};

TEST(CharScan, RewritesAndErrorsOfSingleLines) {
  for (const ScanCase& c : Cases) {
    SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + ", line \"" + c.line + "\"");
    MappedText line = MapIdentically(c.line);
    const std::optional<SyntaxError> error = ScanCharacters(line, c.kind);
    if (c.start < 0) {
      ASSERT_FALSE(error) << error->message;
      EXPECT_EQ(line.text, c.expected);
      EXPECT_EQ(line.spans.size(), line.text.size());
    } else {
      ASSERT_TRUE(error) << "accepted as " << line.text;
      EXPECT_EQ(error->message, c.expected);
      EXPECT_EQ(error->selection.begin, c.start);
      EXPECT_EQ(error->selection.end - error->selection.begin, c.length);
    }
  }
}

// Names that no line uses change nothing: with a table of them, or an empty one, every line
// reads, rewrites and fails as it does without.
TEST(CharScan, UnusedDeclaredNamesChangeNothing) {
  NamedVariables none;
  NamedVariables unused;
  unused.Add("k");
  unused.Add("w");
  unused.Add("zz");
  for (const NamedVariables* named : {&none, &unused}) {
    for (const ScanCase& c : Cases) {
      SCOPED_TRACE(std::string("line \"") + c.line + "\", " + std::to_string(named->Count()) +
                   " names");
      MappedText without = MapIdentically(c.line);
      MappedText with = MapIdentically(c.line);
      const std::optional<SyntaxError> a = ScanCharacters(without, c.kind);
      const std::optional<SyntaxError> b = ScanCharacters(with, c.kind, named);
      ASSERT_EQ(a.has_value(), b.has_value());
      if (a) {
        EXPECT_EQ(a->message, b->message);
        EXPECT_EQ(a->selection.begin, b->selection.begin);
        EXPECT_EQ(a->selection.end, b->selection.end);
      } else {
        EXPECT_EQ(without.text, with.text);
      }
    }
  }
}

// Declared names are words like x: an implied "*" around them, the longest word first. "ab"
// is the name ab where it is declared and a*b where only a and b are; a function name, "pi" or
// "ans" that is longer than the declared name at a place is read as today.
TEST(CharScan, ReadsDeclaredNamesAsVariables) {
  struct Case {
    std::vector<const char*> names;
    int kind;
    const char* line;
    const char* expected;  // the rewritten line, or the message of the error
    int start = -1;
    int length = 0;
  };
  const Case cases[] = {
      {{"a"}, Explicit, "2a", "2*a"},
      {{"a"}, Explicit, "a2", "a*2"},
      {{"a"}, Explicit, "ax", "a*x"},
      {{"a"}, Explicit, "xa", "x*a"},
      {{"a"}, Explicit, "a(x+1)", "a*(x+1)"},
      {{"a"}, Explicit, "(x)a", "(x)*a"},
      {{"a"}, Explicit, "asin(x)", "asin(x)"},  // the function is the longer word
      {{"a"}, Explicit, "ans", "ans"},
      {{"a"}, Explicit, "ansa", "ans*a"},
      {{"a"}, Explicit, "aans", "a*ans"},
      {{"a"}, Explicit, "apia", "a*pi*a"},
      {{"a"}, Explicit, "sin(a)a", "sin(a)*a"},
      {{"a"}, Explicit, "-a^-a", "-a^-a"},
      {{"a"}, Explicit, "sum(1,a,na)", "sum(1,a,n*a)"},
      {{"a", "b"}, Explicit, "ab", "a*b"},
      {{"a", "b"}, Explicit, "2ab(x)", "2*a*b*(x)"},
      {{"a", "b", "ab"}, Explicit, "ab", "ab"},
      {{"a", "b", "ab"}, Explicit, "aba", "ab*a"},
      {{"a", "b", "ab"}, Explicit, "bab", "b*ab"},
      {{"ex"}, Explicit, "ex", "ex"},  // declared: the longer word beside e and x
      {{"ex"}, Explicit, "e*x", "e*x"},
      {{"pin"}, Explicit, "pin", "pin"},
      {{"p"}, Explicit, "pip", "pi*p"},
      {{"sinus"}, Explicit, "sinus", "sinus"},
      {{"si"}, Explicit, "sin(si)", "sin(si)"},
      {{"c"}, Polar, "ct", "c*t"},
      {{"k"}, Parametric, "kt^2", "k*t^2"},
      // What is not declared stays the error it is today.
      {{"a"}, Explicit, "2+ac", "Meaningless quantity", 3, 1},
      {{"a"}, Explicit, "2+ca", "Meaningless quantity", 2, 2},
      {{"a"}, Explicit, "b(x)", "Invalid function", 0, 1},
      {{"a"}, Explicit, "sina", "Parenthesis required after 'sin'", 3, 1},
      {{"a"}, Explicit, "a+t", "Parameter 't' not allowed in explicit equations", 2, 1},
      {{"a"}, Explicit, "a+n", "Variable 'n' allowed only in summation", 2, 1},
      {{"a"}, Explicit, "a+", "Operator '+' doesn't have second operand", 1, 1},
      {{"a"}, Explicit, "a.5.5", "Second decimal point in the same number", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("line \"") + c.line + "\"");
    NamedVariables named;
    for (const char* name : c.names) named.Add(name);
    MappedText line = MapIdentically(c.line);
    const std::optional<SyntaxError> error = ScanCharacters(line, c.kind, &named);
    if (c.start < 0) {
      ASSERT_FALSE(error) << error->message;
      EXPECT_EQ(line.text, c.expected);
      EXPECT_EQ(line.spans.size(), line.text.size());
    } else {
      ASSERT_TRUE(error) << "accepted as " << line.text;
      EXPECT_EQ(error->message, c.expected);
      EXPECT_EQ(error->selection.begin, c.start);
      EXPECT_EQ(error->selection.end - error->selection.begin, c.length);
    }
  }
}

// The summation flag is the scan's own and starts clear on every line, whatever the line before
// left open.
TEST(CharScan, SummationFlagStartsClearOnEveryLine) {
  MappedText open = MapIdentically("sum(1,2,n");
  ASSERT_FALSE(ScanCharacters(open, Explicit));
  MappedText next = MapIdentically("n");
  const std::optional<SyntaxError> error = ScanCharacters(next, Explicit);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "Variable 'n' allowed only in summation");
}

// Long runs of signs and parentheses end, and the rewritten line keeps one span per character.
TEST(CharScan, EndsOnLongRunsOfSigns) {
  MappedText signs = MapIdentically(std::string(100000, '-') + "x");
  ASSERT_FALSE(ScanCharacters(signs, Explicit));
  EXPECT_EQ(signs.text, "x");  // an even number of "-" is a "+", which is dropped at the start

  MappedText products = MapIdentically(std::string(50000, 'x'));
  ASSERT_FALSE(ScanCharacters(products, Explicit));
  EXPECT_EQ(products.text.size(), 99999u);
  EXPECT_EQ(products.spans.size(), products.text.size());
}

}  // namespace
