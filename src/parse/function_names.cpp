/*
 * Recognises a function name by exact, case-sensitive comparison with a fixed lower-case table.
 */
#include "parse/function_names.h"

#include <array>
#include <string_view>

namespace {
// Keep the size equal to the number of names: a spare entry would be empty and match an empty
// name.
constexpr std::array<std::string_view, 33> FunctionNames = {
    "sin",   "cos",   "tan",   "cot",   "sec",   "exp",  "log",   "int",   "abs",
    "sqr",   "sgn",   "sum",   "fac",   "sqrt",  "asin", "acos",  "atan",  "acot",
    "asec",  "sinh",  "cosh",  "tanh",  "coth",  "sech", "asinh", "acosh", "atanh",
    "asech", "acoth", "cosec", "acsec", "csech", "acsch"};
}  // namespace

bool IsFunctionName(std::string_view name) {
  for (std::string_view known : FunctionNames) {
    if (known == name) return true;
  }
  return false;
}
