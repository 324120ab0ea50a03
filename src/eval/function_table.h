// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "eval/eval_result.h"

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
  Acsch,  // the last: the table's check counts the functions up to it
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

// A name of at most 8 letters as one integer, so that a switch over names compares integers.
constexpr std::uint64_t PackName(std::string_view name) {
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < name.size() && i < 8; ++i) {
    packed |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  }
  return packed;
}

// The function a node's Token names, Function::None for "sum" and for anything else. The
// compiled form of a tree looks it up once per node; cheap enough to run at every visit too.
constexpr Function FindFunction(std::string_view name) {
  if (name.size() < 3 || name.size() > 5) return Function::None;
  switch (PackName(name)) {
    case PackName("sin"):
      return Function::Sin;
    case PackName("cos"):
      return Function::Cos;
    case PackName("tan"):
      return Function::Tan;
    case PackName("cot"):
      return Function::Cot;
    case PackName("sec"):
      return Function::Sec;
    case PackName("cosec"):
      return Function::Cosec;
    case PackName("exp"):
      return Function::Exp;
    case PackName("log"):
      return Function::Log;
    case PackName("sqr"):
      return Function::Sqr;
    case PackName("sqrt"):
      return Function::Sqrt;
    case PackName("int"):
      return Function::Int;
    case PackName("abs"):
      return Function::Abs;
    case PackName("sgn"):
      return Function::Sgn;
    case PackName("fac"):
      return Function::Fac;
    case PackName("asin"):
      return Function::Asin;
    case PackName("acos"):
      return Function::Acos;
    case PackName("atan"):
      return Function::Atan;
    case PackName("acot"):
      return Function::Acot;
    case PackName("asec"):
      return Function::Asec;
    case PackName("acsec"):
      return Function::Acsec;
    case PackName("sinh"):
      return Function::Sinh;
    case PackName("cosh"):
      return Function::Cosh;
    case PackName("tanh"):
      return Function::Tanh;
    case PackName("coth"):
      return Function::Coth;
    case PackName("sech"):
      return Function::Sech;
    case PackName("csech"):
      return Function::Csech;
    case PackName("asinh"):
      return Function::Asinh;
    case PackName("acosh"):
      return Function::Acosh;
    case PackName("atanh"):
      return Function::Atanh;
    case PackName("acoth"):
      return Function::Acoth;
    case PackName("asech"):
      return Function::Asech;
    case PackName("acsch"):
      return Function::Acsch;
    default:
      return Function::None;
  }
}

// The function's value at v, or its failure status. The value is not yet rounded to 15 digits
// (the evaluator rounds every node's value in one place); `form` is Signed for the special
// values of asin and acos at v = 1 and v = -1.
NodeResult ApplyFunction(Function function, double v);

// v! as 1 x 2 x ... x v in double precision; -1 for a negative or non-whole v; infinite from
// 171 up.
double Factorial(double v);
