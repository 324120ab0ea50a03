// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts: writing a double as the program shows it, and reading a number back.
//
// Writing starts from the 15 rounded digits of RoundTo15DigitDecimal and lays them out by hand,
// so no stream, printf or locale is involved. Reading gathers the significant digits of the
// number at the start of a text (blanks anywhere are skipped) and hands a clean decimal to
// std::from_chars, which is locale-independent; what lies beyond the range of a double is
// clamped here, since from_chars reports it without a value.
#include "common/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "common/decimal_constants.h"
#include "common/round15.h"

namespace {

// The texts of a value that is no number. They are the evaluator's error texts, so they read
// back as 0 and IsNumberText refuses them.
constexpr std::string_view InfiniteText = "Overflow";
constexpr std::string_view NaNText = "Undefined result";

// Plain notation for these decimal exponents of the rounded value, E notation outside.
constexpr int MinPlainExponent = -4;
constexpr int MaxPlainExponent = 14;

// Writes the text of a finite v into out (at least 32 chars) and returns its length. signedForm
// puts a blank where a plus sign would be and drops the "0" before the point.
int WriteNumberText(double v, bool signedForm, char* out) {
  char* p = out;
  if (v == 0) {
    if (signedForm) *p++ = ' ';
    *p++ = '0';
    return static_cast<int>(p - out);
  }
  if (std::signbit(v)) {
    *p++ = '-';
  } else if (signedForm) {
    *p++ = ' ';
  }
  const Decimal15 decimal = RoundTo15DigitDecimal(v);
  char digits[15];
  std::to_chars(digits, digits + sizeof digits, decimal.digits);  // exactly 15 digits
  int count = 15;  // significant digits left once trailing zeros go
  while (count > 1 && digits[count - 1] == '0') --count;
  const int exponent = decimal.exponent;

  if (exponent >= MinPlainExponent && exponent <= MaxPlainExponent) {
    if (exponent < 0) {
      if (!signedForm) *p++ = '0';
      *p++ = '.';
      for (int i = -1; i > exponent; --i) *p++ = '0';
      for (int i = 0; i < count; ++i) *p++ = digits[i];
    } else {
      for (int i = 0; i <= exponent; ++i) *p++ = i < count ? digits[i] : '0';
      if (count > exponent + 1) {
        *p++ = '.';
        for (int i = exponent + 1; i < count; ++i) *p++ = digits[i];
      }
    }
    return static_cast<int>(p - out);
  }

  *p++ = digits[0];
  if (count > 1) {
    *p++ = '.';
    for (int i = 1; i < count; ++i) *p++ = digits[i];
  }
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
  *p++ = static_cast<char>('0' + magnitude / 10 % 10);
  *p++ = static_cast<char>('0' + magnitude % 10);
  return static_cast<int>(p - out);
}

std::string FormatNumber(double v, bool signedForm) {
  if (std::isnan(v)) return std::string(NaNText);
  if (std::isinf(v)) return std::string(InfiniteText);
  char buffer[32];
  const int length = WriteNumberText(v, signedForm, buffer);
  return std::string(buffer, static_cast<std::size_t>(length));
}

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsExponentMark(char c) {
  return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Significant digits kept for from_chars. A double's neighbours and the midpoints between them
// never need more than 767 significant digits, so the first 800 and one sticky "1" for any
// non-zero digit beyond them round exactly as the full text would.
constexpr int KeptDigits = 800;

}  // namespace

std::string NumberText(double v) {
  return FormatNumber(v, false);
}

std::string SignedNumberText(double v) {
  return FormatNumber(v, true);
}

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t size = text.size();
  // The next character that is not a blank, or '\0' at the end.
  const auto peek = [&]() -> char {
    while (i < size && IsBlank(text[i])) ++i;
    return i < size ? text[i] : '\0';
  };

  bool negative = false;
  if (const char c = peek(); c == '+' || c == '-') {
    negative = c == '-';
    ++i;
  }

  char buffer[KeptDigits + 32];
  int kept = 0;
  bool anyDigit = false;
  bool sticky = false;
  bool seenPoint = false;
  // The number is 0.<kept digits> × 10^pointExponent.
  std::int64_t pointExponent = 0;
  for (char c = peek(); IsDigit(c) || (c == '.' && !seenPoint); c = peek()) {
    ++i;
    if (c == '.') {
      seenPoint = true;
      continue;
    }
    anyDigit = true;
    if (c == '0' && kept == 0) {
      if (seenPoint) --pointExponent;
      continue;
    }
    if (!seenPoint) ++pointExponent;
    if (kept < KeptDigits) {
      buffer[kept++] = c;
    } else if (c != '0') {
      sticky = true;
    }
  }
  if (!anyDigit) return 0;

  // An exponent counts only with at least one digit: "1e" and "1e+" read as 1.
  if (IsExponentMark(peek())) {
    ++i;
    bool negativeExponent = false;
    if (const char c = peek(); c == '+' || c == '-') {
      negativeExponent = c == '-';
      ++i;
    }
    // Once the written exponent outweighs every digit of the text, the number is out of range
    // whatever follows; stop growing it there so that it cannot overflow.
    const std::int64_t exponentLimit = static_cast<std::int64_t>(size) + 1000;
    std::int64_t exponent = 0;
    bool anyExponentDigit = false;
    for (char c = peek(); IsDigit(c); c = peek()) {
      ++i;
      anyExponentDigit = true;
      if (exponent <= exponentLimit) exponent = exponent * 10 + (c - '0');
    }
    if (anyExponentDigit) pointExponent += negativeExponent ? -exponent : exponent;
  }

  if (kept == 0) return 0;  // all digits were zeros
  if (sticky) buffer[kept++] = '1';
  double magnitude = 0;
  const std::int64_t scale = pointExponent - kept;  // the number is the kept digits × 10^scale
  if (kept <= 15 && scale >= -MaxExactPowerOfTen && scale <= MaxExactPowerOfTen) {
    // The usual text: the digits make an exact double, and so does the power of ten, so one
    // correctly rounded operation gives the nearest double.
    std::uint64_t whole = 0;
    for (int k = 0; k < kept; ++k) whole = whole * 10 + static_cast<std::uint64_t>(buffer[k] - '0');
    magnitude = scale >= 0 ? static_cast<double>(whole) * ExactPowersOfTen[scale]
                           : static_cast<double>(whole) / ExactPowersOfTen[-scale];
  } else if (pointExponent > DBL_MAX_10_EXP + 1) {
    magnitude = DBL_MAX;
  } else if (pointExponent < -(DBL_MAX_10_EXP + 40)) {
    magnitude = 0;
  } else {
    // The same, in the form from_chars reads.
    char* p = buffer + kept;
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof buffer, scale).ptr;
    const auto [end, ec] = std::from_chars(buffer, p, magnitude);
    if (ec == std::errc::result_out_of_range) magnitude = pointExponent > 0 ? DBL_MAX : 0;
  }
  // No negative zero: "-0" reads as the 0 that NumberText writes for it.
  return negative ? 0.0 - magnitude : magnitude;
}

bool IsNumberText(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
  bool anyDigit = false;
  while (i < end && IsDigit(text[i])) ++i, anyDigit = true;
  if (i < end && text[i] == '.') {
    ++i;
    while (i < end && IsDigit(text[i])) ++i, anyDigit = true;
  }
  if (!anyDigit) return false;
  if (i < end && IsExponentMark(text[i])) {
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
    bool anyExponentDigit = false;
    while (i < end && IsDigit(text[i])) ++i, anyExponentDigit = true;
    if (!anyExponentDigit) return false;
  }
  return i == end;
}
