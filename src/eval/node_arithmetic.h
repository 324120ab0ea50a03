// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of one node, shared by the evaluator of one sample and the evaluator of a
// block of samples, so that both give the very same value and status: the 15-digit rounding of
// every node's value, the operators, and the rounding of a function's value.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/round15.h"
#include "eval/function_table.h"

[[gnu::noinline]] inline NodeResult NotFinite(double raw) {
  return Failure(std::isnan(raw) ? EvalStatus::UndefinedResult : EvalStatus::Overflow);
}

// A node's value as its parent reads it: rounded to 15 digits. The rounding passes infinities
// through, and a finite value that rounds past the largest double has overflowed too.
//
// No result may be a negative zero (its text is "0", so the parent reads +0). The operands of
// every node are never -0, and from such operands only a product, a quotient or a power can
// give one ((-2) * 0, (-0.1)^401); those, the functions and the caller's values go through
// RoundedNonNegativeZero. Elsewhere the extra addition would lengthen every chain of nodes.
inline NodeResult Rounded(double raw, NumberForm form = NumberForm::Plain) {
  const double value = RoundTo15Digits(raw);
  if (!std::isfinite(value)) [[unlikely]] {
    return NotFinite(raw);
  }
  return NodeResult::Number(value, form);
}

inline NodeResult RoundedNonNegativeZero(double raw, NumberForm form = NumberForm::Plain) {
  return Rounded(raw + 0.0, form);  // -0 + 0 is +0
}

// For the values that are mostly whole numbers (the counter, int, sgn, fac): a whole number
// below 10^15 has at most 15 digits and comes through the rounding unchanged. Elsewhere the
// test would cost more than it saves.
inline NodeResult RoundedWhole(double raw) {
  if (std::fabs(raw) < 1e15 && static_cast<double>(static_cast<std::int64_t>(raw)) == raw) {
    return NodeResult::Number(raw + 0.0, NumberForm::Plain);
  }
  return RoundedNonNegativeZero(raw);
}

// Without a call to floor: from 2^52 up every double is whole. A NaN (the raw value of a lane
// that failed) is not, and must not reach the conversion, which is undefined for it.
inline bool IsWhole(double v) {
  const double magnitude = std::fabs(v);
  if (magnitude >= 0x1p52) return true;
  return magnitude < 0x1p52 && static_cast<double>(static_cast<std::int64_t>(v)) == v;
}

[[gnu::noinline]] inline NodeResult Power(double u, double v) {
  // 0 to a negative power divides by zero.
  if (u == 0 && v < 0) return Failure(EvalStatus::InfiniteResult);
  // A negative base has a real power only for a whole exponent.
  if (u < 0 && !IsWhole(v)) return Failure(EvalStatus::ImaginaryResult);
  return RoundedNonNegativeZero(std::pow(u, v));  // (-1e-200)^3 underflows to -0
}

inline NodeResult Operate(char op, double u, double v) {
  switch (op) {
    case '+':
      return Rounded(u + v);
    case '-':
      // A negation is held as 0 - v, and -v of a rounded value is rounded already.
      if (u == 0) return NodeResult::Number(0.0 - v, NumberForm::Plain);
      return Rounded(u - v);
    case '*':
      return RoundedNonNegativeZero(u * v);
    case '/':
      if (v == 0) [[unlikely]] {
        return Failure(u == 0 ? EvalStatus::UndefinedResult : EvalStatus::InfiniteResult);
      }
      return RoundedNonNegativeZero(u / v);
    case '^':
      // The square is the one power whose correctly rounded value a product gives: the same
      // double, and the commonest power in a plot, without the cost of pow.
      if (v == 2) return Rounded(u * u);
      return Power(u, v);
    default:
      return Failure(EvalStatus::InvalidExpression);
  }
}

// A function's value at v as its parent reads it.
inline NodeResult ApplyRoundedFunction(Function function, double v) {
  const NodeResult result = ApplyFunction(function, v);
  if (!result.IsNumber()) return result;
  switch (function) {
    case Function::Int:
    case Function::Sgn:
    case Function::Fac:
      return RoundedWhole(result.value);
    case Function::Abs:
      return result;  // the magnitude of a rounded value is rounded
    default:
      return RoundedNonNegativeZero(result.value, static_cast<NumberForm>(result.kind));
  }
}
