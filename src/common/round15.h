// The one rounding of the program: a double to 15 significant decimal digits.
//
// Every value the evaluator passes up a tree, and every number text, goes through this rounding,
// so it is exact (the same as writing the value with 15 digits and reading the text back) and
// cheap enough to run on every node of every sample.
#pragma once

#include <cstdint>

// Exactly what printing v with 15 significant digits and reading the text back gives (printf
// "%.14e" then strtod), for every double: round half to even on the exact binary value, then
// the double nearest that decimal. Non-finite values come back unchanged, the sign of zero is
// kept, and a value that rounds past the largest double becomes an infinity, as strtod gives.
double RoundTo15Digits(double v);

// The 15 digits themselves: |v| rounded to 15 significant digits is
// digits × 10^(exponent − 14), with digits from 10^14 to 10^15 − 1, so exponent is the decimal
// exponent of the rounded magnitude. For a finite, non-zero v only.
struct Decimal15 {
  std::uint64_t digits;
  int exponent;
};
Decimal15 RoundTo15DigitDecimal(double v);
