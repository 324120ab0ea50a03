// SPDX-License-Identifier: GPL-3.0-or-later
// The table of values: its rows from From to To by Step, its cells for each kind of curve, the
// tables refused, and its CSV and tab-separated texts.
#include "plot/value_table.h"

#include <gtest/gtest.h>

#include "placed_equations.h"

// Checks how a table is sized, filled and written out as text. CountTableRows either gives a row
// count or refuses with a message, TableStep proposes a step for a range, and MakeValueTable
// evaluates the placed equations row by row. Its outcome holds a table or a message, so the tests
// assert the table before reading it.
TEST(ValueTable, RowCounts) {
  // The count is the whole steps that fit, plus one for From. With a step of 0.3 the rows are 0,
  // 0.3, 0.6 and 0.9; To gets no row of its own.
  const struct {
    double from, to, step;
    long long count;
    const char* message;
  } cases[] = {
      {0, 1, 0.1, 11, ""},  // 0.1 ten times reaches 1 within rounding
      {0, 1, 0.3, 4, ""},
      {1, 0, -0.25, 5, ""},
      {2, 2, 1, 1, ""},
      {0, 99999, 1, 100000, ""},
      {0, 1, 0, 0, "The step must not be 0."},
      {0, 1, -1, 0, "The step leads away from To: give it the other sign."},
      {0, 100000, 1, 0,
       "The table would have 100001 rows; at most 100000 fit. Take a larger step or a shorter "
       "range."},
  };
  for (const auto& c : cases) {
    const TableRows rows = CountTableRows(c.from, c.to, c.step);
    EXPECT_EQ(rows.count, c.count) << c.from << " " << c.to << " " << c.step;
    EXPECT_EQ(rows.message, c.message);
  }
}

TEST(ValueTable, StartingSteps) {
  // The steps match a twentieth of the width raised to a round number: 18 / 20 = 0.9 gives 1, and
  // 24 / 20 = 1.2 gives 2. A range without width gets 1.
  const struct {
    double from, to, step;
  } cases[] = {{-9, 9, 1},   {-12, 12, 2}, {0, 12.5663706143592, 1},
               {0, 1, 0.05}, {5, 5, 1},    {0, 2000, 100}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TableStep(c.from, c.to), c.step) << c.to;
}

TEST(ValueTable, CellsOfEachKind) {
  ViewState state;
  ExprTree tree;
  ASSERT_TRUE(PlaceEquations(tree, state, 0, {"1/x", "x^2", "sqrt(x)"}));
  TableOutcome t = MakeValueTable(tree, 0, 3, 0, -1, 1, 0.5);
  ASSERT_TRUE(t.table);
  EXPECT_EQ(t.table->headers, (std::vector<std::string>{"x", "y1", "y2", "y3"}));
  // A cell that cannot be evaluated holds the reason as text, and the other cells of its row are
  // still filled.
  EXPECT_EQ(TableCsv(*t.table),
            "x,y1,y2,y3\n"
            "-1,-1,1,Imaginary result\n"
            "-0.5,-2,0.25,Imaginary result\n"
            "0,Infinite result,0,0\n"
            "0.5,2,0.25,0.707106781186548\n"
            "1,1,1,1\n");
  ASSERT_TRUE(PlaceEquations(tree, state, 1, {"cos(t)", "sin(t)"}));
  t = MakeValueTable(tree, 1, 2, 0, 0, 1, 1);
  ASSERT_TRUE(t.table);
  EXPECT_EQ(TableCsv(*t.table), "t,x1,y1\n0,1,0\n1,0.54030230586814,0.841470984807897\n");
  ASSERT_TRUE(PlaceEquations(tree, state, 2, {"t*ans"}));
  // The fourth argument is the value of ans: at t = 2 the cell is 2 * 3 = 6.
  t = MakeValueTable(tree, 2, 1, 3, 0, 2, 2);
  ASSERT_TRUE(t.table);
  EXPECT_EQ(TableCsv(*t.table), "t,r1\n0,0\n2,6\n");
  EXPECT_EQ(MakeValueTable(tree, 2, 0, 0, 0, 1, 1).message,
            "There is no curve: plot an equation first.");
}

TEST(ValueTable, Texts) {
  ValueTable table{{"x", "a,\"b\""}, {{"1", "2"}}};
  // A field with a comma or quote is wrapped in quotes and its inner quotes are doubled; plain
  // fields stay bare.
  EXPECT_EQ(TableCsv(table), "x,\"a,\"\"b\"\"\"\n1,2\n");
  EXPECT_EQ(TabSeparated({{"1", "2"}, {"3", "Overflow"}}), "1\t2\n3\tOverflow\n");
}
