// SPDX-License-Identifier: GPL-3.0-or-later
// The function table: names to functions, and each formula with its failure checks.
//
// A formula is written with `Checked` values, which carry the first failure of a formula's steps
// through the remaining ones. An operation on two checked values returns the failure of its left
// operand before that of its right one, so the failure reported is the one met first when the
// formula is read from left to right, whatever order the compiler computes the operands in.
#include "eval/function_table.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/decimal_constants.h"
#include "parse/function_names.h"

namespace {

constexpr double Pi = Pi15;  // the program's 15-digit pi, also inside formulas
constexpr double HalfPi = Pi / 2;

struct Checked {
  double v = 0;
  EvalStatus s = EvalStatus::Number;

  Checked(double value) : v(value) {}          // NOLINT: constants mix into formulas as they are
  Checked(EvalStatus failure) : s(failure) {}  // NOLINT

  bool Failed() const { return s != EvalStatus::Number; }
};

// A step whose finite operands give an infinite value has overflowed.
Checked Finite(double r) {
  return std::isinf(r) ? Checked(EvalStatus::Overflow) : Checked(r);
}

Checked operator+(Checked a, Checked b) {
  if (a.Failed()) return a;
  if (b.Failed()) return b;
  return Finite(a.v + b.v);
}
Checked operator-(Checked a, Checked b) {
  if (a.Failed()) return a;
  if (b.Failed()) return b;
  return Finite(a.v - b.v);
}
Checked operator*(Checked a, Checked b) {
  if (a.Failed()) return a;
  if (b.Failed()) return b;
  return Finite(a.v * b.v);
}
Checked operator/(Checked a, Checked b) {
  if (a.Failed()) return a;
  if (b.Failed()) return b;
  // Inside a formula 0 / 0 belongs to the overflow class; only the "/" operator calls it
  // undefined. No formula of the table can reach it.
  if (b.v == 0) return a.v == 0 ? EvalStatus::Overflow : EvalStatus::InfiniteResult;
  return Finite(a.v / b.v);
}
Checked operator-(Checked a) {
  return a.Failed() ? a : Checked(-a.v);
}

Checked Exp(Checked a) {
  return a.Failed() ? a : Finite(std::exp(a.v));
}
Checked Sqrt(Checked a) {
  if (a.Failed()) return a;
  return a.v < 0 ? Checked(EvalStatus::ImaginaryResult) : Checked(std::sqrt(a.v));
}
// The logarithm of zero is an imaginary result too; the callers that the language makes
// infinite there (log, atanh, acoth) test for it first.
Checked Ln(Checked a) {
  if (a.Failed()) return a;
  return a.v <= 0 ? Checked(EvalStatus::ImaginaryResult) : Checked(std::log(a.v));
}
Checked Atn(Checked a) {
  return a.Failed() ? a : Checked(std::atan(a.v));
}
double Sgn(double v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

NodeResult Result(Checked c, NumberForm form = NumberForm::Plain) {
  if (c.Failed()) return Failure(c.s);
  return NodeResult::Number(c.v, form);
}

// The table and the parser's list of names agree: every name but "sum" finds a function, each
// a different one, and no function is left without a name.
constexpr bool NamesMatchTheTable() {
  constexpr int functionCount = static_cast<int>(Function::Acsch);
  bool named[functionCount + 1] = {};
  int found = 0;
  for (const std::string_view name : FunctionNames) {
    const Function function = FindFunction(name);
    if (name == "sum") {
      if (function != Function::None) return false;
      continue;
    }
    const int index = static_cast<int>(function);
    if (function == Function::None || named[index]) return false;
    named[index] = true;
    ++found;
  }
  return found == functionCount;
}
static_assert(NamesMatchTheTable(), "the function table and FunctionNames disagree");

}  // namespace

NodeResult ApplyFunction(Function function, double v) {
  const Checked x = v;
  switch (function) {
    case Function::Sin:
      return Result(std::sin(v));
    case Function::Cos:
      return Result(std::cos(v));
    case Function::Tan:
      return Result(std::tan(v));
    case Function::Cot:
      return Result(1 / Checked(std::tan(v)));
    case Function::Sec:
      return Result(1 / Checked(std::cos(v)));
    case Function::Cosec:
      return Result(1 / Checked(std::sin(v)));
    case Function::Exp:
      return Result(Exp(x));
    case Function::Log:
      if (v == 0) return Failure(EvalStatus::InfiniteResult);
      return Result(Ln(x));
    case Function::Sqr:
    case Function::Sqrt:
      return Result(Sqrt(x));
    case Function::Int:
      return Result(std::floor(v));
    case Function::Abs:
      return Result(std::fabs(v));
    case Function::Sgn:
      return Result(Sgn(v));
    case Function::Fac: {
      const double product = Factorial(v);
      if (product == -1) return Failure(EvalStatus::UndefinedResult);
      return Result(Finite(product));
    }
    case Function::Asin: {
      // At v = 1 and v = -1 the formula divides by the square root of 0; the language gives
      // the limits there, written with a sign place.
      const Checked quotient = x / Sqrt(-x * x + 1);
      if (quotient.s == EvalStatus::InfiniteResult) return Result(HalfPi * v, NumberForm::Signed);
      return Result(Atn(quotient));
    }
    case Function::Acos: {
      const Checked quotient = -x / Sqrt(-x * x + 1);
      if (quotient.s == EvalStatus::InfiniteResult) {
        return Result((1 - v) * Pi / 2, NumberForm::Signed);
      }
      return Result(Atn(quotient) + HalfPi);
    }
    case Function::Atan:
      return Result(std::atan(v));
    case Function::Acot:
      return Result(HalfPi - std::atan(v));
    case Function::Asec: {
      const Checked angle = Atn(Sqrt(x * x - 1));
      return Result(v < 0 ? angle + Pi : angle);
    }
    case Function::Acsec: {
      const Checked quotient = Sgn(v) / Sqrt(x * x - 1);
      if (quotient.s == EvalStatus::InfiniteResult) return Result(v * Pi / 2);
      return Result(Atn(quotient));
    }
    // The two exponentials are computed separately, so a large |v| overflows even where the
    // mathematical value is small.
    case Function::Sinh:
      return Result((Exp(x) - Exp(-x)) / 2);
    case Function::Cosh:
      return Result((Exp(x) + Exp(-x)) / 2);
    case Function::Tanh: {
      const Checked e2 = Exp(2 * x);
      return Result((e2 - 1) / (e2 + 1));
    }
    case Function::Coth: {
      const Checked e2 = Exp(2 * x);
      return Result((e2 + 1) / (e2 - 1));
    }
    case Function::Sech:
      return Result(2 / (Exp(-x) + Exp(x)));
    case Function::Csech:
      return Result(2 / (Exp(x) - Exp(-x)));
    case Function::Asinh:
      return Result(Ln(Sqrt(x * x + 1) + x));
    case Function::Acosh:
      return Result(Ln(Sqrt(x * x - 1) + x));
    // At v = -1 both reach the logarithm of 0 with no earlier failure: an infinite result.
    case Function::Atanh:
      if (v == -1) return Failure(EvalStatus::InfiniteResult);
      return Result(Ln((x + 1) / (1 - x)) / 2);
    case Function::Acoth:
      if (v == -1) return Failure(EvalStatus::InfiniteResult);
      return Result(Ln((x + 1) / (x - 1)) / 2);
    case Function::Asech:
      return Result(Ln((Sqrt(-x * x + 1) + 1) / x));
    case Function::Acsch:
      return Result(Ln((Sgn(v) * Sqrt(x * x + 1) + 1) / x));
    case Function::None:
      break;
  }
  return Failure(EvalStatus::InvalidExpression);
}

double Factorial(double v) {
  if (v < 0 || v != std::floor(v)) return -1;  // NaN lands here too
  if (v <= 1) return 1;
  // 171! is beyond the double range and multiplying on keeps it infinite: stop early rather
  // than loop over a huge v.
  if (v > 170) return HUGE_VAL;
  double product = 1;
  for (double factor = 2; factor <= v; factor += 1) product *= factor;  // 1 x 2 x ... x v
  return product;
}
