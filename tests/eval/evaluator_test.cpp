// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the evaluator: expression text to exact result text, the variables by equation kind,
// the summation counter and its bound, what the evaluation leaves in the context, and that it
// copes with whatever a slot holds.
#include "eval/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>

#include "eval/compiled_tree.h"
#include "eval/function_cost.h"
#include "eval/function_table.h"
#include "parse/tree_builder.h"

namespace {

class EvaluatorTest : public ::testing::Test {
 protected:
  // Builds the tree of `text` (the rewritten form the parser stores: explicit "*", lower case)
  // in the calculator slot and evaluates it.
  EvalResult Evaluate(std::string_view text) {
    tree_.Node(CalcSlot, 1).Token = text;
    EXPECT_EQ(BuildTree(tree_, CalcSlot), BuildStatus::Ok) << text;
    return EvaluateNode(tree_, CalcSlot, 1, context_);
  }
  std::string Text(std::string_view text) { return ResultText(Evaluate(text)); }

  ExprTree tree_;
  EvalContext context_;
};

struct TextCase {
  const char* expression;
  const char* result;
};

TEST_F(EvaluatorTest, GivesTheExactResultTexts) {
  const TextCase cases[] = {
      // Number leaves keep the sign place's form without its blank; computed values do not.
      {"2.50", "2.5"},
      {"0.5", ".5"},
      {".5", ".5"},
      {"5.", "5"},
      {"007", "7"},
      {"0", "0"},
      {"0.00001", "1E-05"},
      {"0.5+0", "0.5"},
      {"0.00001+0", "1E-05"},
      {"0.1234567890123456", ".123456789012346"},
      {"123456789012345678", "1.23456789012346E+17"},
      // The 15-digit constants, and the rounding at every node.
      {"pi", "3.14159265358979"},
      {"e", "2.71828182845905"},
      {"sin(pi)", "3.23108914886517E-15"},
      {"1/3", "0.333333333333333"},
      {"(1/3)*3", "0.999999999999999"},
      {"log(e)", "1"},
      {"0*-1", "0"},
      // Operators and their grouping.
      {"2^3", "8"},
      {"(-2)^3", "-8"},
      {"2^0.5", "1.4142135623731"},
      {"2-3-4", "-5"},
      {"8/4/2", "1"},
      {"2^3^2", "64"},
      {"-3^2", "9"},
      {"0^0", "1"},
      // Functions.
      {"int(-2.5)", "-3"},
      {"int(2.5)", "2"},
      {"sgn(-0.1)", "-1"},
      {"sgn(0)", "0"},
      {"sgn(3)", "1"},
      {"abs(-2)", "2"},
      {"sqr(16)", "4"},
      {"sqrt(2.25)", "1.5"},
      {"exp(0)", "1"},
      {"sin(1)", "0.841470984807897"},
      {"cot(1)", "0.642092615934331"},
      {"sec(1)", "1.85081571768093"},
      {"cosec(1)", "1.18839510577812"},
      {"asin(0.5)", "0.523598775598299"},
      {"acos(0.5)", "1.0471975511966"},
      {"acot(1)", "0.785398163397447"},
      {"asec(2)", "1.0471975511966"},
      {"asec(-2)", "4.18879020478639"},
      {"asec(1)", "0"},
      {"asec(-1)", "3.14159265358979"},
      {"acsec(2)", "0.523598775598299"},
      {"cosh(1)", "1.54308063481524"},
      {"tanh(1)", "0.761594155955765"},
      {"tanh(-400)", "-1"},
      {"coth(1)", "1.31303528549933"},
      {"sech(1)", "0.648054273663885"},
      {"csech(1)", "0.850918128239322"},
      {"asinh(1)", "0.881373587019543"},
      {"acosh(2)", "1.31695789692482"},
      {"atanh(0.5)", "0.549306144334055"},
      {"acoth(2)", "0.549306144334055"},
      {"asech(0.5)", "1.31695789692482"},
      {"acsch(1)", "0.881373587019543"},
      {"fac(0)", "1"},
      {"fac(1)", "1"},
      {"fac(5)", "120"},
      {"fac(170)", "7.25741561530799E+306"},
      // The limits where asin, acos and acsec divide by the square root of 0.
      {"asin(1)", " 1.5707963267949"},
      {"asin(-1)", "-1.5707963267949"},
      {"acos(1)", " 0"},
      {"acos(-1)", " 3.14159265358979"},
      {"acsec(1)", "1.5707963267949"},
      {"acsec(-1)", "-1.5707963267949"},
      {"asin(1)+0", "1.5707963267949"},
      // Undefined results.
      {"0/0", "Undefined result"},
      {"fac(2.5)", "Undefined result"},
      {"fac(-1)", "Undefined result"},
      // Imaginary results, cancellation included.
      {"sqrt(-1)", "Imaginary result"},
      {"log(-1)", "Imaginary result"},
      {"asin(2)", "Imaginary result"},
      {"acos(2)", "Imaginary result"},
      {"acosh(0.5)", "Imaginary result"},
      {"acosh(-1)", "Imaginary result"},
      {"atanh(2)", "Imaginary result"},
      {"acoth(0.5)", "Imaginary result"},
      {"asech(2)", "Imaginary result"},
      {"asec(0.5)", "Imaginary result"},
      {"acsec(0)", "Imaginary result"},
      {"(-8)^(1/3)", "Imaginary result"},
      {"asinh(-1000000000)", "Imaginary result"},
      // Infinite results.
      {"1/0", "Infinite result"},
      {"cot(0)", "Infinite result"},
      {"cosec(0)", "Infinite result"},
      {"coth(0)", "Infinite result"},
      {"csech(0)", "Infinite result"},
      {"asech(0)", "Infinite result"},
      {"acsch(0)", "Infinite result"},
      {"atanh(1)", "Infinite result"},
      {"acoth(1)", "Infinite result"},
      {"log(0)", "Infinite result"},
      {"atanh(-1)", "Infinite result"},
      {"acoth(-1)", "Infinite result"},
      {"0^-1", "Infinite result"},
      {"0^-0.5", "Infinite result"},
      // Overflows, in a formula's steps too.
      {"exp(710)", "Overflow"},
      {"10^400", "Overflow"},
      {"2*10^308", "Overflow"},
      {"fac(171)", "Overflow"},
      {"fac(1000000000000)", "Overflow"},
      {"tanh(400)", "Overflow"},
      {"sinh(1000)", "Overflow"},
      {"cosh(-1000)", "Overflow"},
      {"sech(-800)", "Overflow"},
      {"asec(10^200)", "Overflow"},
      // An error text passes up the tree unchanged, the right operand's first.
      {"1+sqrt(-1)", "Imaginary result"},
      {"log(0)*(1/0)", "Infinite result"},
      {"(1/0)*sqrt(-1)", "Imaginary result"},
      // Tokens that are no leaf of the language.
      {"y", "Invalid expression"},
      {"n", "Invalid expression"},
      {"", "Invalid expression"},
      {"2)", "Invalid expression"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Text(c.expression), c.result) << c.expression;
  }
  // A number too large for a double, and one that rounds past the largest double.
  EXPECT_EQ(Text("1" + std::string(400, '0')), "Overflow");
  EXPECT_EQ(Text("179769313486231570" + std::string(291, '0')), "Overflow");
}

TEST_F(EvaluatorTest, SumsWithOneSharedCounter) {
  const TextCase cases[] = {
      {"sum(1,10,n)", "55"},
      {"sum(1.9,3.2,n)", "6"},
      {"sum(5,1,n)", "0"},
      {"sum(1,3,1/3)", "0.999999999999999"},
      {"sum(1,3,1/(n-2))", "Infinite result"},
      {"sum(1,2,10^308)", "Overflow"},
      // The inner summation counts on the outer counter and leaves it past its own end.
      {"sum(1,3,sum(1,n,1))", "4"},
      {"sum(1,1000,sum(1,1000,1))", "1000"},
      // The inner summation clears the shared flag, so the left operand's n has no value.
      {"sum(1,2,n+sum(1,1,1))", "Invalid expression"},
      {"sum(sum(1,2,n),3,n)", "Invalid expression"},
      {"sum(,5,n)", "Invalid expression"},
      {"sum((1,2),n,3)", "Invalid expression"},
      {"sum(1,3,n)*2", "12"},
      // Never ending or far too long: the passes of one evaluation are bounded.
      {"sum(10,10,sum(3,6,1))", "Too many terms"},
      {"sum(1,1000000000000,n)", "Too many terms"},
      {"sum(1,1000,sum(1,1000000,1))", "Too many terms"},
  };
  for (const TextCase& c : cases) {
    context_.inSummation = false;
    EXPECT_EQ(Text(c.expression), c.result) << c.expression;
    EXPECT_FALSE(context_.inSummation) << c.expression;
  }
}

TEST_F(EvaluatorTest, ReadsLongNumberLeavesAsTheirRoundedValue) {
  // Leaves of more than 15 digits are read once when the tree is compiled; every read of them,
  // a summation's passes included, must give the value the text rounds to.
  const std::string tiny = "0." + std::string(300, '0') + "1";  // 1E-301
  const struct {
    std::string expression;
    const char* result;
  } cases[] = {
      {"1000000000000005", "1E+15"},  // a tie: rounds to the even last digit
      {"1000000000000015", "1.00000000000002E+15"},
      {"0.1234567890123456", ".123456789012346"},
      {"12345678901234.56789", "12345678901234.6"},
      {"00000000000000000000001.5", "1.5"},
      {tiny, "1E-301"},
      {"sum(1,1000,n*" + tiny + ")", "5.005E-296"},
      {"sum(1,4,0.1234567890123456)", "0.493827156049384"},
      {"sum(1,3,1000000000000005*n)", "6E+15"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(c.expression), c.result) << c.expression;
  }
}

TEST_F(EvaluatorTest, GivesNoNegativeZero) {
  // The text of -0 is "0", so a parent reads +0; the value handed out must agree.
  context_.x = -0.0;
  for (const char* expression : {"0*-1", "0/(0-5)", "(0-2)*0", "x", "x*3", "(0-0.1)^401"}) {
    const EvalResult result = Evaluate(expression);
    ASSERT_TRUE(result.IsNumber()) << expression;
    EXPECT_EQ(result.value, 0) << expression;
    EXPECT_FALSE(std::signbit(result.value)) << expression;
  }
}

TEST_F(EvaluatorTest, BoundsThePassesOfEachCall) {
  EXPECT_EQ(Text("sum(1,1000000,1)"), "1000000");
  EXPECT_EQ(Text("sum(1,1000001,1)"), "Too many terms");
  EXPECT_EQ(Evaluate("sum(1,1000001,1)").status, EvalStatus::TooMuchWork);
  EXPECT_EQ(context_.summationPasses, 0);  // known to be too many before the first pass
  // Each call starts its own count.
  EXPECT_EQ(Text("sum(1,600000,1)"), "600000");
  EXPECT_EQ(Text("sum(1,600000,1)"), "600000");
  // A caller may allow fewer passes; the passes made are left in the context.
  context_.passLimit = 5;
  EXPECT_EQ(Text("sum(1,5,n)"), "15");
  EXPECT_EQ(context_.summationPasses, 5);
  EXPECT_EQ(Text("sum(1,6,n)"), "Too many terms");
}

// Passes alone do not bound the time: each pass costs the work of its summand. A long number
// leaf is read once, when the tree is compiled, so a pass over it costs one node like any leaf.
TEST_F(EvaluatorTest, BoundsTheWorkOfEachCall) {
  const std::string longOne = "0." + std::string(38, '0') + "1";  // 41 characters
  const struct {
    std::string expression;
    long long workLimit;
    const char* result;
    long long work;
  } cases[] = {
      {"sum(1,10,n+n)", 30, "110", 30},  // 10 passes of 3 nodes
      // A summation whose passes are known before the first (no summation in its summand)
      // and would go past the limit is refused at once: nothing spent.
      {"sum(1,10,n+n)", 29, "Too many terms", 0},
      {"sum(1,10,n)", 10, "55", 10},
      // One outer pass of 5 nodes: the inner summation leaves the shared counter past the end.
      {"sum(1,2,sum(1,3,n))", 100, "6", 5 + 3},
      // The outer summation's passes are not known (the inner one moves the counter): it
      // starts, and the inner one, known, is refused after the outer pass's 5.
      {"sum(1,2,sum(1,3,n))", 7, "Too many terms", 5},
      {"sum(1,3," + longOne + ")", 3, "3E-39", 3},
      {"sum(1,3," + longOne + ")", 2, "Too many terms", 0},
      // Far beyond any bound, and refused as fast as the shortest.
      {"sum(1,1000000000000,n+n+n+n+n+n+n+n+n+n)", MaxEvaluationWork, "Too many terms", 0},
      {longOne + "*2", 0, "2E-39", 0},  // outside a summation it costs the evaluation nothing
      // A function costs what a call of it takes in nodes; a factorial one unit for every four
      // of its products, charged as it makes them: 17 for fac(170), 1 for fac(2) and fac(3).
      {"sum(1,10,abs(n))", 20, "55", 10 * 2},
      {"sum(1,10,sqrt(n*n))", 60, "55", 10 * (3 + 3)},
      {"sum(1,4,sinh(0*n))", 44, "0", 4 * (8 + 3)},
      {"sum(1,4,sin(0*n))", 36, "0", 4 * (6 + 3)},
      {"sum(1,3,fac(n))", 100, "9", 3 * 2 + 0 + 1 + 1},
      {"sum(1,10,fac(170)/fac(170))", 10'000, "10", 10 * (5 + 2 * 17)},
      // The tenth pass finds 9 passes of 39 and its own 5 beyond the limit.
      {"sum(1,10,fac(170)/fac(170))", 355, "Too many terms", 9 * 39 + 5},
      // A subnormal value costs its node and SubnormalWork more, charged at the pass after the
      // one that made it: 10^-320 and the product in each of the first two passes here (the
      // summand is 7 nodes, -320 being 0-320). Normal values cost nothing more.
      {"sum(1,3,n*10^-320)", 1000, "5.9999332030961E-320", 3 * 7 + 2 * 2 * SubnormalWork},
      {"sum(1,3,n*10^-300)", 1000, "6E-300", 3 * 7},
      {"fac(170)", 0, "7.25741561530799E+306", 17},  // counted for a plot's charge
      {"fac(171)", 0, "Overflow", 0},                // no products made
      {"fac(2.5)", 0, "Undefined result", 0},
  };
  for (const auto& c : cases) {
    context_.workLimit = c.workLimit;
    EXPECT_EQ(Text(c.expression), c.result) << c.expression;
    EXPECT_EQ(context_.work, c.work) << c.expression;
  }
}

// With the default limit, every summation of operators and leaves that the pass bound lets end
// keeps its result: the largest such summand a slot holds, at the last pass allowed, stays
// within the work. Functions cost more than a node each, so a summand heavy with them can reach
// the work before the passes.
static_assert(MaxSummationPasses * (NodesPerSlot - 1) < MaxEvaluationWork);

// The calculator line of a million passes over sixteen quotients of fac(170): 639 units a
// pass (95 nodes and 32 factorials of 17), so the work ends it at pass 187,795, where it used
// to make all million (seven seconds of a release build) for want of the factorials' cost.
TEST_F(EvaluatorTest, ChargesTheFactorialsOfAHeavySummand) {
  std::string text = "sum(1,1000000,";
  for (int i = 0; i < 16; ++i) text += i == 0 ? "fac(170)/fac(170)" : "+fac(170)/fac(170)";
  text += ')';
  EXPECT_EQ(Text(text), "Too many terms");
  EXPECT_EQ(context_.summationPasses, 187'795);
}

// What a plot charges per sample before it evaluates: the tree's work, and on the block road the
// most its factorials of x or t can cost (a factorial of constants is evaluated once there).
TEST_F(EvaluatorTest, ChargesAPlotSampleItsTreesWork) {
  const struct {
    const char* expression;
    int size, worstSize;
  } cases[] = {
      {"x+1", 3, 3},
      {"sin(x)", 7, 7},
      {"asin(x)*2", 11, 11},
      {"fac(x)", 2, 2 + 17},
      {"fac(170)*x", 4, 4},
      {"fac(fac(x))", 3, 3 + 2 * 17},
      {"fac(x)+fac(x+0)", 7, 7 + 2 * 17},
  };
  for (const auto& c : cases) {
    tree_.Node(CalcSlot, 1).Token = c.expression;
    ASSERT_EQ(BuildTree(tree_, CalcSlot), BuildStatus::Ok) << c.expression;
    CompiledTree compiled;
    CompileTree(tree_, CalcSlot, 1, compiled);
    EXPECT_EQ(compiled.size, c.size) << c.expression;
    EXPECT_EQ(compiled.worstSize, c.worstSize) << c.expression;
  }
}

TEST_F(EvaluatorTest, ReadsTheVariablesOfItsEquationKind) {
  struct Case {
    int kind;
    std::optional<double> x, t;
    const char* expression;
    const char* result;
  };
  const Case cases[] = {
      {0, 2, {}, "x", "2"},
      {0, 0.1 + 0.2, {}, "x", "0.3"},
      {0, 0.1 + 0.2, {}, "x-0.3", "0"},  // x is rounded before its parent reads it
      {0, 2, 5, "t", "Invalid expression"},
      {1, 2, 5, "x", "Invalid expression"},
      {1, {}, 5, "t", "5"},
      {2, {}, 1.5, "t*2", "3"},
      {2, 2, 1.5, "x", "Invalid expression"},
      // Before x or t ever had a value: the empty text, passed up like an error.
      {0, {}, {}, "x", ""},
      {0, {}, {}, "sin(x)+1", ""},
      {1, {}, {}, "t", ""},
      {1, {}, {}, "x", "Invalid expression"},
      {0, {}, {}, "sum(1,x,n)", "Invalid expression"},
  };
  for (const Case& c : cases) {
    context_.curEqKind = c.kind;
    context_.x = c.x;
    context_.t = c.t;
    EXPECT_EQ(Text(c.expression), c.result) << c.kind << " " << c.expression;
  }
  context_.curEqKind = 0;
  context_.x.reset();
  EXPECT_EQ(Evaluate("x").status, EvalStatus::NoValue);

  context_.ans = 2.5;
  EXPECT_EQ(Text("ans"), "2.5");
  EXPECT_EQ(Text("ans*2"), "5");
}

// A declared name reads its slot's value, rounded like x; a slot without a value, or a name the
// table does not hold, is "Invalid expression". A tree compiled once reads a new value at the
// next evaluation: a value change needs no new parse or compile.
TEST_F(EvaluatorTest, ReadsNamedVariablesFromTheirSlots) {
  NamedVariables named;
  named.Add("a", 2);
  named.Add("b", 0.1 + 0.2);
  named.Add("ab", -4);
  named.Add("k");  // declared, no value yet
  context_.named = &named;
  context_.x = 3;
  const TextCase cases[] = {
      {"a", "2"},
      {"a*x", "6"},
      {"b", "0.3"},
      {"b-0.3", "0"},  // rounded before its parent reads it
      {"ab", "-4"},
      {"a*b", "0.6"},
      {"sqrt(ab)", "Imaginary result"},
      {"a/(a-a)", "Infinite result"},
      {"sum(1,a,n*a)", "6"},
      {"sum(a,ab,n)", "0"},
      {"k", "Invalid expression"},
      {"k+1", "Invalid expression"},
      {"w", "Invalid expression"},  // not declared: an unknown token, as always
  };
  for (const TextCase& c : cases) EXPECT_EQ(Text(c.expression), c.result) << c.expression;

  tree_.Node(1, 1).Token = "a*x+b";
  ASSERT_EQ(BuildTree(tree_, 1), BuildStatus::Ok);
  CompiledTree compiled;
  CompileTree(tree_, 1, 1, compiled, &named);
  EXPECT_EQ(ResultText(EvaluateCompiled(compiled, context_)), "6.3");
  named.values[0] = -1;
  EXPECT_EQ(ResultText(EvaluateCompiled(compiled, context_)), "-2.7");
  named.values[0].reset();
  EXPECT_EQ(ResultText(EvaluateCompiled(compiled, context_)), "Invalid expression");

  // Without the table the same leaves are unknown tokens, as they are with no name declared.
  context_.named = nullptr;
  EXPECT_EQ(Text("a"), "Invalid expression");
}

TEST_F(EvaluatorTest, LeavesTheLastChildResultInEvalText) {
  struct Case {
    const char* expression;
    std::optional<double> evalText;  // empty: unchanged
  };
  const Case cases[] = {
      {"2-3", 2},                      // an operator's left operand
      {"sin(0.25)", 0.25},             // a function's argument
      {"sum(1,3,n*2)", 6},             // a summation's last term
      {"1/0", 1},                      // also when the node fails
      {"sqrt(-4)", -4},    {"7", {}},  // a leaf leaves it alone
      {"sum(5,1,n)", {}},              // and so does a summation without a pass
  };
  for (const Case& c : cases) {
    const EvalResult sentinel{EvalStatus::Number, 12345, NumberForm::Plain};
    context_.evalText = sentinel;
    Evaluate(c.expression);
    ASSERT_TRUE(context_.evalText.IsNumber()) << c.expression;
    EXPECT_EQ(context_.evalText.value, c.evalText.value_or(sentinel.value)) << c.expression;
  }
}

TEST_F(EvaluatorTest, ClassifiesRawTokensItself) {
  // Callers write node 1 of the calculator slot directly, links 0, with no build.
  struct Case {
    const char* token;
    const char* result;
  };
  const Case cases[] = {{"2.50", "2.5"},
                        {"", "Invalid expression"},
                        {"   ", "Invalid expression"},
                        {"pi", "3.14159265358979"}};
  ASSERT_EQ(Text("2+1"), "3");  // leaves a built tree behind in the slot
  for (const Case& c : cases) {
    ExprNode& root = tree_.Node(CalcSlot, 1);
    root = {c.token, 0, 0};
    EXPECT_EQ(ResultText(EvaluateNode(tree_, CalcSlot, 1, context_)), c.result) << c.token;
  }
}

TEST(Factorial, MultipliesUpFromOne) {
  EXPECT_EQ(Factorial(-1), -1);
  EXPECT_EQ(Factorial(2.5), -1);
  EXPECT_EQ(Factorial(NAN), -1);
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(1), 1);
  EXPECT_EQ(Factorial(5), 120);
  double product = 1;
  for (int i = 2; i <= 170; ++i) product *= i;
  EXPECT_EQ(Factorial(170), product);
  EXPECT_TRUE(std::isinf(Factorial(171)));
  EXPECT_TRUE(std::isinf(Factorial(1e300)));
}

TEST_F(EvaluatorTest, CopesWithAnyTreeTheBuilderMakes) {
  const char* pieces[] = {"x", "1", "0", ".", "+",    "-",    "*",    "/",    "^",
                          "(", ")", ",", "n", "sum(", "sin(", "log(", "fac(", "asinh("};
  std::mt19937 random(2024);
  context_.x = 0.5;
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 30);
    for (int j = 0; j < length; ++j) text += pieces[random() % std::size(pieces)];
    tree_.Node(CalcSlot, 1).Token = text;
    if (BuildTree(tree_, CalcSlot) != BuildStatus::Ok) continue;
    const EvalResult result = EvaluateNode(tree_, CalcSlot, 1, context_);
    if (result.IsNumber()) {
      EXPECT_TRUE(std::isfinite(result.value)) << text;
    }
    EXPECT_FALSE(context_.inSummation) << text;
  }
}

}  // namespace
