// The 15-digit rounding, written the plain way: the digits std::to_chars gives at 15 significant
// digits (round half to even on the exact binary value, like printf) read back with
// std::from_chars. Both are locale-independent.
#include "common/round15.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// The text of |v| at 15 digits: "d.dddddddddddddde±x".
int WriteScientific15(double magnitude, char* buffer, int size) {
  const auto [end, ec] =
      std::to_chars(buffer, buffer + size, magnitude, std::chars_format::scientific, 14);
  assert(ec == std::errc());
  return static_cast<int>(end - buffer);
}

}  // namespace

Decimal15 RoundTo15DigitDecimal(double v) {
  assert(std::isfinite(v) && v != 0);
  char buffer[32];
  const int length = WriteScientific15(std::fabs(v), buffer, sizeof buffer);
  Decimal15 result{static_cast<std::uint64_t>(buffer[0] - '0'), 0};
  for (int i = 2; i < 16; ++i) result.digits = result.digits * 10 + (buffer[i] - '0');
  int exponent = 0;
  std::from_chars(buffer + 18, buffer + length, exponent);
  result.exponent = buffer[17] == '-' ? -exponent : exponent;
  return result;
}

double RoundTo15Digits(double v) {
  if (!std::isfinite(v) || v == 0) return v;
  char buffer[32];
  const int length = WriteScientific15(std::fabs(v), buffer, sizeof buffer);
  double magnitude = 0;
  const auto [end, ec] = std::from_chars(buffer, buffer + length, magnitude);
  // from_chars leaves the value alone past the largest double; strtod gives an infinity. A
  // 15-digit text of a non-zero double never reads as zero, so only overflow arrives here.
  if (ec == std::errc::result_out_of_range) magnitude = std::numeric_limits<double>::infinity();
  return std::copysign(magnitude, v);
}
