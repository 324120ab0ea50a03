// SPDX-License-Identifier: GPL-3.0-or-later
// The functions' costs; see function_cost.h.
#include "eval/function_cost.h"

#include <cmath>

int FunctionWork(Function function) {
  switch (function) {
    // No call into the maths library: as dear as an operator.
    case Function::Int:
    case Function::Abs:
    case Function::Sgn:
    case Function::Fac:  // its products are charged as it makes them
    case Function::None:
      return 1;
    case Function::Sqr:
    case Function::Sqrt:
      return 3;
    // Two calls, or one of the slower ones (about 90 ns against 14 for a node).
    case Function::Asin:
    case Function::Acos:
    case Function::Sinh:
    case Function::Cosh:
    case Function::Acosh:
      return MaxFunctionWork;
    // One call of the maths library and a few operations (50 to 70 ns).
    default:
      return 6;
  }
}

int FactorialWork(double v) {
  // Factorial multiplies by 2, 3, ... up to v for a whole v from 2 to 170, and nothing else.
  if (!(v >= 2 && v <= 170) || v != std::floor(v)) return 0;
  const int products = static_cast<int>(v) - 1;
  return (products + FactorialProductsPerUnit - 1) / FactorialProductsPerUnit;
}
