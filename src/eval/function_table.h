// The function table of the evaluator: the one-argument functions of the expression language,
// found by name, each with its formula and the checks that turn its arithmetic failures into
// result statuses.
//
// Every formula is computed as written, step by step in double precision, and each step is
// checked where it could fail, in the order the formula meets them: a square root or logarithm
// outside its domain is an imaginary result, a division by zero an infinite one, a step whose
// finite operands give an infinite value an overflow. The checks are explicit comparisons, not
// floating-point exception flags, so the results are the same with every compiler and setting.
#pragma once

#include <cstdint>
#include <string_view>

#include "eval/evaluator.h"

enum class Function : std::uint8_t {
  None,  // not a function name, or "sum", which the evaluator handles itself
  Sin,
  Cos,
  Tan,
  Cot,
  Sec,
  Cosec,
  Exp,
  Log,
  Sqr,
  Sqrt,
  Int,
  Abs,
  Sgn,
  Fac,
  Asin,
  Acos,
  Atan,
  Acot,
  Asec,
  Acsec,
  Sinh,
  Cosh,
  Tanh,
  Coth,
  Sech,
  Csech,
  Asinh,
  Acosh,
  Atanh,
  Acoth,
  Asech,
  Acsch,
};

// A result inside the evaluator, 16 bytes so that it comes back from a call in registers: the
// value, and one byte for the status and a number's form. The kinds of number come first, in
// NumberForm's order, then the failures in EvalStatus's order.
struct NodeResult {
  static constexpr std::uint8_t NumberKinds = 3;

  double value = 0;
  std::uint8_t kind = 0;

  static constexpr NodeResult Number(double value, NumberForm form = NumberForm::Plain) {
    return {value, static_cast<std::uint8_t>(form)};
  }
  static constexpr NodeResult Failure(EvalStatus status) {
    return {0, static_cast<std::uint8_t>(NumberKinds - 1 + static_cast<std::uint8_t>(status))};
  }

  bool IsNumber() const { return kind < NumberKinds; }
  EvalResult Public() const {
    if (IsNumber()) return {EvalStatus::Number, value, static_cast<NumberForm>(kind)};
    return {static_cast<EvalStatus>(kind - NumberKinds + 1), value, NumberForm::Plain};
  }
};

inline constexpr NodeResult Failure(EvalStatus status) {
  return NodeResult::Failure(status);
}

// The function a node's Token names; cheap enough to run at every node of every sample.
Function FindFunction(std::string_view name);

// The function's value at v, or its failure status. The value is not yet rounded to 15 digits
// (the evaluator rounds every node's value in one place); `form` is Signed for the special
// values of asin and acos at v = 1 and v = -1.
NodeResult ApplyFunction(Function function, double v);
