// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the function table: every function of the language gives its own value, one that no
// other function gives at the same argument, so a formula taken from a neighbour or off by a
// constant shows; and the names the table knows are exactly the parser's.
#include "eval/function_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "eval/evaluator.h"
#include "parse/function_names.h"
#include "parse/tree_builder.h"

namespace {

std::string Text(std::string_view expression) {
  static ExprTree tree;
  tree.Node(CalcSlot, 1).Token = expression;
  EXPECT_EQ(BuildTree(tree, CalcSlot), BuildStatus::Ok) << expression;
  EvalContext context;
  return ResultText(EvaluateNode(tree, CalcSlot, 1, context));
}

// sqr and sqrt are two names of the one square root.
bool SameFunction(std::string_view a, std::string_view b) {
  const auto root = [](std::string_view name) { return name == "sqr" ? "sqrt" : name; };
  return root(a) == root(b);
}

TEST(FunctionTable, EachFunctionHasAValueOfItsOwn) {
  struct Case {
    const char* function;
    const char* argument;
    const char* result;  // the formula in double precision at the argument, to 15 digits
  };
  const Case cases[] = {
      {"sin", "0.5", "0.479425538604203"},
      {"cos", "0.5", "0.877582561890373"},
      {"tan", "0.5", "0.54630248984379"},
      {"cot", "0.5", "1.83048772171245"},
      {"sec", "0.5", "1.13949392732455"},
      {"cosec", "0.5", "2.08582964293349"},
      {"exp", "0.5", "1.64872127070013"},
      {"log", "0.5", "-0.693147180559945"},
      {"sqr", "0.5", "0.707106781186548"},
      {"sqrt", "0.5", "0.707106781186548"},
      {"int", "0.5", "0"},
      {"sgn", "0.5", "1"},
      {"asin", "0.5", "0.523598775598299"},
      {"acos", "0.5", "1.0471975511966"},
      {"atan", "0.5", "0.463647609000806"},
      {"acot", "0.5", "1.10714871779409"},
      {"sinh", "0.5", "0.521095305493747"},
      {"cosh", "0.5", "1.12762596520638"},
      {"tanh", "0.5", "0.46211715726001"},
      {"coth", "0.5", "2.16395341373865"},
      {"sech", "0.5", "0.886818883970074"},
      {"csech", "0.5", "1.91903475133494"},
      {"asinh", "0.5", "0.481211825059603"},
      {"atanh", "0.5", "0.549306144334055"},
      {"asech", "0.5", "1.31695789692482"},
      {"acsch", "0.5", "1.44363547517881"},
      // Functions without a real value at 0.5, and the ones a wrong sign would hide.
      {"fac", "3", "6"},
      {"asec", "3", "1.23095941734077"},
      {"acsec", "3", "0.339836909454122"},
      {"acosh", "3", "1.76274717403909"},
      {"acoth", "3", "0.346573590279973"},
      {"int", "(0-1.5)", "-2"},
      {"abs", "(0-1.5)", "1.5"},
      {"sgn", "(0-1.5)", "-1"},
      {"asec", "(0-1.5)", "3.98266132415772"},
  };
  for (const Case& c : cases) {
    const std::string call = std::string(c.function) + "(" + c.argument + ")";
    EXPECT_EQ(Text(call), c.result) << call;
    for (const std::string_view other : FunctionNames) {
      if (other == "sum" || SameFunction(other, c.function)) continue;
      const std::string otherCall = std::string(other) + "(" + c.argument + ")";
      EXPECT_NE(Text(otherCall), c.result) << call << " is not told apart from " << otherCall;
    }
  }
  // Every function has a row.
  for (const std::string_view name : FunctionNames) {
    if (name == "sum") continue;
    bool found = false;
    for (const Case& c : cases) found = found || name == c.function;
    EXPECT_TRUE(found) << name;
  }
}

TEST(FunctionTable, KnowsExactlyTheParsersNames) {
  // Checked once more at compile time in the table itself; here the names the parser does not
  // know are shown to be no function either.
  for (const std::string_view name : FunctionNames) {
    EXPECT_EQ(FindFunction(name) == Function::None, name == "sum") << name;
  }
  for (const std::string_view name : {"", "si", "sinx", "asinhx", "x", "pi", "ln", "Sin"}) {
    EXPECT_FALSE(IsFunctionName(name)) << name;
    EXPECT_EQ(FindFunction(name), Function::None) << name;
  }
}

}  // namespace
