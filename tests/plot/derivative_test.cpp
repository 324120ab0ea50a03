// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative as an equation: the texts people read for a table of inputs, the refusals,
// and the values of the derivative against a numerical derivative of the original taken in
// long double at many points.
#include "plot/derivative.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/number_text.h"
#include "eval/evaluator.h"
#include "parse/parser.h"

namespace {

// Folds both outcomes into one string, so a table row can expect either a derivative or a refusal:
// "x^3" gives "3*x^2", while "fac(x)" gives "! " followed by the message. The mark keeps a message
// from passing for a derived text.
std::string Derived(const std::string& equation, int kind = 0) {
  const DerivativeOutcome d = DeriveEquations(equation, kind);
  return d.text ? *d.text : "! " + d.message;
}

}  // namespace

// Comparison is by exact text, so the rows fix the order of terms and factors and the tidying as
// well as the mathematics: 2*x would fail where x*2 is expected, though both are right.
TEST(Derivative, Texts) {
  const struct {
    const char* equation;
    const char* expected;
  } cases[] = {
      {"x^3", "3*x^2"},
      {"sin(x)*x", "cos(x)*x+sin(x)"},
      {"exp(2*x)", "2*exp(2*x)"},
      {"5", "0"},
      {"x", "1"},
      {"pi*x+ans", "pi"},
      {"2x+3", "2"},
      {"x^2/4-3", "x/2"},
      {"-x", "-1"},
      {"-(x^2)", "-2*x"},
      {"-x^2", "2*x"},  // (-x)^2
      {"-x^3", "-3*x^2"},
      {"(-x)^0.5", "-1/(2*(-x)^0.5)"},
      {"cos(x)", "-sin(x)"},
      {"sin(x^2)", "2*x*cos(x^2)"},
      {"x*x", "2*x"},
      {"x^2*x", "3*x^2"},
      {"(2x+1)^3", "6*(2*x+1)^2"},
      {"1/x", "-1/x^2"},
      {"x^-2", "-2/x^3"},
      {"log(x)", "1/x"},
      {"log(x^2)", "2/x"},
      {"sqrt(x)", "1/(2*sqrt(x))"},
      {"sqr(x)", "1/(2*sqrt(x))"},
      {"x^0.5", "1/(2*x^0.5)"},
      {"x^(1/3)", "1/(3*x^(2/3))"},
      {"tan(x)", "sec(x)^2"},
      {"atan(x)", "1/(1+x^2)"},
      {"abs(x)", "sgn(x)"},
      {"abs(x^2-1)", "2*x*sgn(x^2-1)"},
      {"2^x", "2^x*log(2)"},
      {"e^x", "e^x"},
      {"e^(3x)", "3*e^(3*x)"},
      {"x^x", "x^x*(log(x)+1)"},
      {"sum(1,5,x^n/n)", "sum(1,5,x^(n-1))"},
      {"sum(1,5,n)*x", "sum(1,5,n)"},
      {"x/(x+1)", "1/(x+1)^2"},
      {"int(2.5)*x+fac(3)", "int(2.5)"},
      {"sinh(x)+cosh(x)", "cosh(x)+sinh(x)"},
      {"3*x*x-x", "6*x-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Derived(c.equation), c.expected) << c.equation;
}

TEST(Derivative, OtherKinds) {
  // A parametric pair gives the pair of its derivatives; polar equations are in t.
  EXPECT_EQ(Derived("cos(t); sin(t)", 1), "-sin(t); cos(t)");
  // The two equations of a pair may be parted by a line break, yet the derived pair is still
  // joined by "; ". For the explicit kind, as in the last check, the line break is kept.
  EXPECT_EQ(Derived("t^2\n2t", 1), "2*t; 2");
  EXPECT_EQ(Derived("t/4", 2), "0.25");
  EXPECT_EQ(Derived("x^2\nsin(x)"), "2*x\ncos(x)");
}

TEST(Derivative, Refusals) {
  const struct {
    const char* equation;
    const char* message;
  } cases[] = {
      {"fac(x)", "fac has no derivative: it has values at whole numbers only."},
      {"x+int(x)", "int has no derivative: it jumps at every whole number, and is flat between."},
      {"sgn(x)*x", "sgn has no derivative: it jumps at 0, and is flat elsewhere."},
      {"sum(1,x,n)",
       "No derivative: the bounds of sum depend on x, so the number of its terms jumps."},
      {"sum(sum(1,2,n),3,n)*x", "This equation has a part that is no expression: 'sum(1'."},
  };
  for (const auto& c : cases) EXPECT_EQ(Derived(c.equation), std::string("! ") + c.message);
}

TEST(Derivative, RefusesWhatWouldNotFitOneEquation) {
  // Each power of a power in x grows the derivative: the text must stay one equation.
  EXPECT_EQ(Derived("x^x^x^x^x^x^x^x^x^x^x^x"), "! The derivative is too long for one equation.");
  // A long product of sums: the product rule repeats each factor.
  std::string product = "(x+1)";
  // Sixteen factors: written out by the product rule, the derivative has 16 terms of 15 factors,
  // some 240 bracketed sums from 16.
  for (int i = 2; i <= 16; ++i) product += "*(x+" + std::to_string(i) + ")";
  EXPECT_EQ(Derived(product), "! The derivative is too long for one equation.");
}

namespace {

// The original's value in long double, by the language's own formulas, for the property test.
// Constants pi and e are the language's 15-digit ones.
long double Reference(const ExprTree& tree, int slot, int node, long double x, long double n,
                      bool& ok) {
  // ok is only ever cleared here, so the caller sets it to true first and one flag can gather
  // failures over several calls. Evaluation goes on after a failure, and the value returned then
  // means nothing.
  const ExprNode& e = tree.Node(slot, node);
  // Handled before the operators because the left child is no operand: it is a node holding the
  // two bounds. The bounds are worked out with the outer n, the term with n set to the counter k.
  // An upper bound below the lower one gives 0.
  if (e.Token == "sum") {
    const ExprNode& b = tree.Node(slot, e.Left);
    const long double lo = std::floor(Reference(tree, slot, b.Left, x, n, ok));
    const long double hi = std::floor(Reference(tree, slot, b.Right, x, n, ok));
    long double total = 0;
    for (long double k = lo; k <= hi; k += 1) total += Reference(tree, slot, e.Right, x, k, ok);
    return total;
  }
  // A node without a right child is a leaf. Both x and t read the same argument, and ans can be 0
  // because a constant has no effect on the slope.
  if (e.Right < 1) {
    if (e.Token == "x" || e.Token == "t") return x;
    if (e.Token == "n") return n;
    if (e.Token == "pi") return 3.14159265358979L;
    if (e.Token == "e") return 2.71828182845905L;
    if (e.Token == "ans") return 0;
    return std::strtold(e.Token.c_str(), nullptr);
  }
  const long double v = Reference(tree, slot, e.Right, x, n, ok);
  // Notes a broken domain condition without leaving the function: in the returns below, the comma
  // operator still works out the value after it, so log(-1) yields a NaN together with ok false.
  auto need = [&](bool condition) {
    if (!condition) ok = false;
  };
  // A function keeps its argument in the right child and has no left one.
  if (e.Left < 1) {
    const std::string& f = e.Token;
    const long double s = v < 0 ? -1 : v > 0 ? 1 : 0;
    const long double halfPi = 3.14159265358979L / 2;
    if (f == "sin") return std::sin(v);
    if (f == "cos") return std::cos(v);
    if (f == "tan") return std::tan(v);
    if (f == "cot") return 1 / std::tan(v);
    if (f == "sec") return 1 / std::cos(v);
    if (f == "cosec") return 1 / std::sin(v);
    if (f == "exp") return std::exp(v);
    if (f == "log") return need(v > 0), std::log(v);
    // The condition is strict, although sqrt(0) has a value, because the slope is infinite there.
    if (f == "sqr" || f == "sqrt") return need(v > 0), std::sqrt(v);
    if (f == "abs") return std::fabs(v);
    if (f == "int") return std::floor(v);
    if (f == "sgn") return s;
    if (f == "fac") return std::tgamma(v + 1);
    if (f == "asin") return need(std::fabs(v) < 1), std::asin(v);
    if (f == "acos") return need(std::fabs(v) < 1), std::acos(v);
    if (f == "atan") return std::atan(v);
    if (f == "acot") return halfPi - std::atan(v);
    // Negative arguments take the branch shifted by pi: for v = -2 this is pi/3 + pi, not the
    // usual 2*pi/3. The slope is therefore 1/(v*sqrt(v^2-1)), negative for v < -1.
    if (f == "asec")
      return need(std::fabs(v) > 1), std::atan(std::sqrt(v * v - 1)) + (v < 0 ? 2 * halfPi : 0);
    if (f == "acsec") return need(std::fabs(v) > 1), std::atan(s / std::sqrt(v * v - 1));
    if (f == "sinh") return std::sinh(v);
    if (f == "cosh") return std::cosh(v);
    if (f == "tanh") return std::tanh(v);
    if (f == "coth") return 1 / std::tanh(v);
    if (f == "sech") return 1 / std::cosh(v);
    if (f == "csech") return 1 / std::sinh(v);
    if (f == "asinh") return std::asinh(v);
    if (f == "acosh") return need(v > 1), std::acosh(v);
    if (f == "atanh") return need(std::fabs(v) < 1), std::atanh(v);
    if (f == "acoth") return need(std::fabs(v) > 1), std::atanh(1 / v);
    if (f == "asech") return need(v > 0 && v < 1), std::log((std::sqrt(1 - v * v) + 1) / v);
    // The sign keeps the logarithm's argument positive: v = -1 gives (-1.414+1)/-1 = 0.414, where
    // a plain root would give -2.414.
    if (f == "acsch") return need(v != 0), std::log((s * std::sqrt(v * v + 1) + 1) / v);
    ok = false;
    return 0;
  }
  const long double u = Reference(tree, slot, e.Left, x, n, ok);
  if (e.Token == "+") return u + v;
  if (e.Token == "-") return u - v;
  if (e.Token == "*") return u * v;
  if (e.Token == "/") return need(v != 0), u / v;
  // Whatever is left counts as a power. A base of 0 or below needs a whole exponent: (-2)^3
  // passes, (-2)^0.5 does not. 0^-2 passes too, but is infinite, which the caller filters out.
  need(u > 0 || std::floor(v) == v);
  return std::pow(u, v);
}

// The slope at x by central differences, refined by Richardson's extrapolation.
long double NumericalDerivative(const ExprTree& tree, long double x, bool& ok) {
  const long double h0 = 0.001L * std::max(1.0L, std::fabs(x));
  long double table[5][5];
  for (int i = 0; i < 5; ++i) {
    const long double h = h0 / (1 << i);
    // Column 0 holds the central differences for steps h0, h0/2, ... h0/16. Their error runs in
    // even powers of h, so halving h divides its leading term by 4, then 16, 64 and 256 in the
    // later columns, which is why factor grows by 4.
    table[i][0] =
        (Reference(tree, 1, 1, x + h, 0, ok) - Reference(tree, 1, 1, x - h, 0, ok)) / (2 * h);
    long double factor = 4;
    for (int j = 1; j <= i; ++j, factor *= 4)
      table[i][j] = table[i][j - 1] + (table[i][j - 1] - table[i - 1][j - 1]) / (factor - 1);
  }
  return table[4][4];
}

}  // namespace

TEST(Derivative, MatchesNumericalDerivative) {
  const char* equations[] = {
      "sin(x)*x",
      "cos(x^2)",
      "tan(x/2)",
      "cot(x)",
      "sec(x/2)",
      "cosec(x)",
      "exp(sin(x))",
      "log(x^2+1)",
      "sqrt(x^2+1)",
      "sqr(x+4)",
      "abs(x-0.3)*x",
      "asin(x/4)",
      "acos(x/4)",
      "atan(2*x)",
      "acot(x)",
      "asec(x)",
      "acsec(x)",
      "sinh(x/2)",
      "cosh(x/2)",
      "tanh(x)",
      "coth(x)",
      "sech(x)",
      "csech(x)",
      "asinh(x)",
      "acosh(x)",
      "atanh(x/4)",
      "acoth(x)",
      "asech(x/4)",
      "acsch(x)",
      "x^x",
      "2^x",
      "e^(x/2)",
      "x^(1/3)*x",
      "(x^2+1)/(x-5)",
      "sum(1,5,x^n/n)",
      "1/x",
      "x^-2",
      "-x^3",
      "-(x^3)+x",
      "(x+1)^x",
      "int(3)*x+fac(3)",
      "sgn(2)*x^2",
      "log(x)*sqrt(x)",
      "x/(1+x^2)^2",
      "ans+pi*x",
  };
  for (const char* equation : equations) {
    ExprTree original;
    ASSERT_TRUE(ParseExpressions(ParseSource::EqText, 0, original, equation).ok) << equation;
    const DerivativeOutcome d = DeriveTree(original, 1, "x", 0);
    ASSERT_TRUE(d.text) << equation << ": " << d.message;
    ExprTree derived;
    const ParseResult parsed = ParseExpressions(ParseSource::EqText, 0, derived, *d.text);
    ASSERT_TRUE(parsed.ok) << *d.text;
    // Printed as the parser tidies it, so the box keeps the text as it was added.
    EXPECT_EQ(parsed.boxText, *d.text + "\n");
    int compared = 0;
    for (int k = 0; k < 60; ++k) {
      const double x = LeadingNumber(NumberText(-4.93 + k * 0.1653));
      bool ok = true;
      // Four times the widest step of the numerical derivative, so a point too near the edge of a
      // domain is skipped. For acosh(x), x = 1.003 is dropped because the lower probe, about
      // 0.999, lies below 1.
      const long double h = 0.004L * std::max(1.0L, std::fabs(static_cast<long double>(x)));
      for (long double p : {x - h, static_cast<long double>(x), x + h}) {
        const long double f = Reference(original, 1, 1, p, 0, ok);
        // Tested as a double, the type the evaluator's result is compared in: a long double beyond
        // that range counts as a failure.
        if (!std::isfinite(static_cast<double>(f))) ok = false;
      }
      if (!ok) continue;
      const long double expected = NumericalDerivative(original, x, ok);
      if (!ok || !std::isfinite(static_cast<double>(expected))) continue;
      EvalContext context;
      context.x = x;
      const EvalResult value = EvaluateNode(derived, 1, 1, context);
      ASSERT_TRUE(value.IsNumber()) << equation << " -> " << *d.text << " at x = " << x;
      // The tolerance is relative for slopes above 1 in size and absolute below: 1e-4 for a slope
      // of 1000, 1e-7 for one of 0.01.
      EXPECT_NEAR(value.value, static_cast<double>(expected),
                  1e-7 * std::max(1.0, std::fabs(static_cast<double>(expected))))
          << equation << " -> " << *d.text << " at x = " << x;
      ++compared;
    }
    // Without this, an equation whose points were all skipped would pass with nothing compared.
    EXPECT_GT(compared, 5) << equation;
  }
}
