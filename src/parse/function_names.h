// SPDX-License-Identifier: GPL-3.0-or-later
// The 33 function names of the expression language: the one list of them. The character scan
// and the tree builder recognise names with it, and the evaluator's function table is checked
// against it when it compiles, so a name cannot be known to one and not the other.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 33> FunctionNames = {
    "sin",   "cos",   "tan",   "cot",   "sec",   "exp",  "log",   "int",   "abs",
    "sqr",   "sgn",   "sum",   "fac",   "sqrt",  "asin", "acos",  "atan",  "acot",
    "asec",  "sinh",  "cosh",  "tanh",  "coth",  "sech", "asinh", "acosh", "atanh",
    "asech", "acoth", "cosec", "acsec", "csech", "acsch"};

// True when `name` is exactly one of the function names ("sin", "sqrt", "cosec", ...). A name
// counts only as a whole name.
constexpr bool IsFunctionName(std::string_view name) {
  for (const std::string_view known : FunctionNames) {
    if (known == name) return true;
  }
  return false;
}
