// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax error as text for a terminal: the offending line and the carets below the
// offending characters, counted as the parser counts them.
#include "parse/syntax_error_text.h"

#include <gtest/gtest.h>

namespace {

struct MarkCase {
  const char* text;
  int start, length;
  const char* marked;
};

TEST(SyntaxErrorTextTest, MarksTheOffendingCharacters) {
  const MarkCase cases[] = {
      {"2*", 1, 1, "2*\n ^\n"},
      {"1 + sim(2)", 4, 3, "1 + sim(2)\n    ^^^\n"},
      {"x+()", 2, 2, "x+()\n  ^^\n"},
      {"sin x", 3, 0, "sin x\n   ^\n"},  // an empty selection: a caret where something belongs
      {"x^2\nsin(x\n2**x\n", 12, 1, "2**x\n  ^\n"},  // the line that holds the error
      {"x\r\n2*", 4, 1, "2*\n ^\n"},
      {"x\n", 0, 1, "x\n^\n"},
      {"x+", 1, 10, "x+\n ^\n"},     // cut at the end of the line
      {"ab\ncd", 1, 5, "ab\n ^\n"},  // not into the next line
      {"x+1", 7, 1, "x+1\n   ^\n"},  // past the end: just after it
      {"", 0, 1, "\n^\n"},
      {"2\xc3\xa9+1", 1, 1, "2\xc3\xa9+1\n ^\n"},  // é: one unit, one column
      {"\xc3\xa9\xc3\xa9x$", 3, 1, "\xc3\xa9\xc3\xa9x$\n   ^\n"},
      {"\xf0\x9d\x91\xa5+x!", 4, 1, "\xf0\x9d\x91\xa5+x!\n   ^\n"},  // two units, one column
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MarkSyntaxError(c.text, c.start, c.length), c.marked);
  }
}

}  // namespace
