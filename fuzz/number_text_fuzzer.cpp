// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the 15-digit rounding and the number texts.
//
// The first eight bytes, when there are eight, are the bits of a double, checked against what
// the rounding and the texts promise; the whole input is also read as a text by LeadingNumber
// and IsNumberText.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

namespace {

bool SameDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The significant digits of a number text's mantissa.
int SignificantDigits(std::string_view text) {
  int digits = 0;
  bool leading = true;
  for (const char c : text) {
    if (c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++digits;
  }
  return digits;
}

void CheckDouble(double v) {
  const double rounded = RoundTo15Digits(v);
  FUZZ_CHECK(SameDouble(RoundTo15Digits(rounded), rounded));  // rounding twice changes nothing
  FUZZ_CHECK(SameDouble(RoundTo15DigitsExactly(v), rounded));
  // The definition: the value written with 15 digits and read back.
  if (std::isfinite(v)) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", v);
    FUZZ_CHECK(SameDouble(std::strtod(text, nullptr), rounded));
  } else {
    FUZZ_CHECK(SameDouble(rounded, v));
  }

  const std::string plain = NumberText(v);
  const std::string withSign = SignedNumberText(v);
  if (!std::isfinite(v)) {
    FUZZ_CHECK(plain == (std::isnan(v) ? "Undefined result" : "Overflow"));
    FUZZ_CHECK(withSign == plain);
    return;
  }
  FUZZ_CHECK(IsNumberText(plain) && IsNumberText(withSign));
  FUZZ_CHECK(SignificantDigits(plain) <= 15);
  // The text reads back to the rounded value; past the largest double, to the largest double.
  const double expected = std::isinf(rounded) ? std::copysign(DBL_MAX, rounded)
                          : rounded == 0      ? 0.0
                                              : rounded;
  FUZZ_CHECK(SameDouble(LeadingNumber(plain), expected));
  FUZZ_CHECK(SameDouble(LeadingNumber(withSign), expected));
  // Writing what was read gives the same text again.
  if (!std::isinf(rounded)) FUZZ_CHECK(NumberText(LeadingNumber(plain)) == plain);
  // The signed form: one blank where the plus sign would be.
  FUZZ_CHECK(withSign[0] == (std::signbit(v) && v != 0 ? '-' : ' '));
  FUZZ_CHECK(plain[0] != ' ' && plain[0] != '+');
}

void CheckText(std::string_view text) {
  const double value = LeadingNumber(text);
  FUZZ_CHECK(std::isfinite(value));
  FUZZ_CHECK(!(value == 0 && std::signbit(value)));
  if (!IsNumberText(text)) return;
  // A number text without blanks inside and with an "E" exponent is what strtod reads too,
  // clamped to the double range.
  std::size_t first = text.find_first_not_of(" \t\r\n");
  std::size_t last = text.find_last_not_of(" \t\r\n");
  const std::string_view number = text.substr(first, last - first + 1);
  if (number.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return;
  const std::string copy(number);
  double expected = std::strtod(copy.c_str(), nullptr);
  if (std::isinf(expected)) expected = std::copysign(DBL_MAX, expected);
  if (expected == 0) expected = 0;
  FUZZ_CHECK(SameDouble(value, expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= sizeof(double)) {
    double v;
    std::memcpy(&v, data, sizeof v);
    CheckDouble(v);
  }
  CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
