// SPDX-License-Identifier: GPL-3.0-or-later
// The one rounding of the program: a double to 15 significant decimal digits.
//
// Every value the evaluator passes up a tree, and every number text, goes through this rounding,
// so it is exact (the same as writing the value with 15 digits and reading the text back) and
// cheap enough to run on every node of every sample.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "common/decimal_constants.h"

// Every double: the quick way below where it can decide, else the exact integer road.
double RoundTo15DigitsExactly(double v);

// Exactly what printing v with 15 significant digits and reading the text back gives (printf
// "%.14e" then strtod), for every double: round half to even on the exact binary value, then
// the double nearest that decimal. Non-finite values come back unchanged, the sign of zero is
// kept, and a value that rounds past the largest double becomes an infinity, as strtod gives.
//
// Inline, for the magnitudes from 10^-7 up to 10^15 that plots and sums meet most: a × 10^s
// with an exact power 10^s is the exact product rounded once, so it lies within half a unit of
// its last place of it, at most 2^-4 below 10^15. Unless it comes that close to a half
// (QuickMargin), its nearest whole number is the 15 digits, and those divided by 10^s (exact
// operands again, one rounding) are the double that strtod reads from them.
//
// How close to a half is too close: the product lies within half a unit of its last place of
// the exact a × 10^s, so digits is the exact value's nearest whole number when
// |scaled − digits| + that half unit < 1/2. The half unit is 2^(e − 53) for scaled in
// [2^e, 2^(e+1)): from 2^-7 at 10^14 up to 2^-4 just below 10^15.
inline double QuickMargin(double scaled) {
  const std::uint64_t exponentBits = std::bit_cast<std::uint64_t>(scaled) & 0x7ff0'0000'0000'0000;
  return 0.5 - std::bit_cast<double>(exponentBits - (std::uint64_t{53} << 52));
}

inline double RoundTo15Digits(double v) {
  const double a = std::fabs(v);
  if (a >= 1e-7 && a < 1e15) {
    // floor(log10 2 × the binary exponent): a lies in [10^lower, 10^(lower+2)), lower -8..14.
    const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    const int lower = (binary * 78913) >> 18;
    int s = 14 - lower;  // 0..22
    double scaled = a * ExactPowersOfTen[s];
    if (scaled >= 1e15) scaled = a * ExactPowersOfTen[--s];  // never at s = 0: a < 10^15
    constexpr double Shift = 0x1p52;  // adding it rounds a number below 2^52 to a whole one
    const double digits = (scaled + Shift) - Shift;
    if (std::fabs(scaled - digits) < QuickMargin(scaled)) {
      return std::copysign(digits / ExactPowersOfTen[s], v);
    }
  }
  return RoundTo15DigitsExactly(v);  // near a half, other magnitudes, zeros, NaN, infinities
}

// RoundTo15Digits of each of `count` values, from `in` to `out` (the same array, or arrays that
// do not overlap). The quick way runs over the whole block without a branch, so that the
// roundings of different values overlap (and vectorise where the target allows); the values it
// cannot decide then take the exact road one by one. The results are RoundTo15Digits' to the
// bit. True when every result is finite, which the quick way tells for nothing, so that callers
// can skip their own test of each value in the common case.
bool RoundTo15DigitsBlock(const double* in, double* out, int count);

// The block rounding without fused multiply-adds, which RoundTo15DigitsBlock takes on machines
// that lack them; the tests hold the two to the same bits. MachineHasFusedRounding tells
// whether RoundTo15DigitsBlock takes the other road here.
bool RoundTo15DigitsBlockPortably(const double* in, double* out, int count);
bool MachineHasFusedRounding();

// How many times this thread took the careful way (a text written and read back, ten times the
// quick way's cost), for the tests that hold the slow classes of values to the quick way.
long long CarefulRoundings();
// How many values below the normal range (subnormals, not zero) this thread has rounded: the
// processor's arithmetic on them is several times slower than on normal values, so the work
// bounds charge them (eval/function_cost.h).
long long SubnormalRoundings();

// The 15 digits themselves: |v| rounded to 15 significant digits is
// digits × 10^(exponent − 14), with digits from 10^14 to 10^15 − 1, so exponent is the decimal
// exponent of the rounded magnitude. For a finite, non-zero v only.
struct Decimal15 {
  std::uint64_t digits;
  int exponent;
};
Decimal15 RoundTo15DigitDecimal(double v);
