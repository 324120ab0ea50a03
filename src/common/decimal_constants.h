// SPDX-License-Identifier: GPL-3.0-or-later
// The constants of the expression language as the program writes them (15 significant
// digits), and the powers of ten that a double holds exactly.
#pragma once

#include <array>

inline constexpr double Pi15 = 3.14159265358979;  // "pi", also inside every formula
inline constexpr double E15 = 2.71828182845905;   // "e"; exp() uses the exact exponential

// 10^0..10^22: a whole number times or divided by one of them is one correctly rounded
// operation, which is how short decimals become doubles without a text conversion.
inline constexpr std::array<double, 23> ExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int MaxExactPowerOfTen = 22;
