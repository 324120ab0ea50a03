// The 15-digit rounding, done with a few floating-point operations for nearly every double.
//
// |v| is scaled by a power of ten into [10^14, 10^15), rounded to a whole number of 15 digits,
// and scaled back. Each step must round exactly as printf and strtod do, so:
// - for scales 10^0..10^22 the power is an exact double and fma gives the exact error of the
//   product (or the exact remainder of the quotient), so even exact ties are decided exactly;
// - other scales use a power of ten held as two doubles (about 106 bits), which leaves an
//   uncertainty far below one unit of the last place; where the value lies within that
//   uncertainty of a tie, the careful way decides: std::to_chars at 15 digits and
//   std::from_chars, the same as printf and strtod but locale-independent;
// - subnormal values and those from 1e307 up, where the scaled values would leave the
//   range of normal doubles, always take the careful way.
#include "common/round15.h"

#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

// ---------------------------------------------------------------------------------------------
// The table of powers of ten, built by the compiler from exact big integers.

// 10^k for |k| <= MaxPower, as hi + lo with hi the leading 53 bits and lo the next 53. To keep
// both (lo too, some 2^-53 below hi) well inside the normal range, the entries beyond 10^±250
// are stored multiplied by 2^∓256; PowerScale gives the factor that undoes it.
constexpr int MaxPower = 321;
constexpr int UnscaledPower = 250;

struct Power {
  double hi;
  double lo;
};

constexpr double PowerScale(int k) {
  return k > UnscaledPower ? 0x1p256 : k < -UnscaledPower ? 0x1p-256 : 1.0;
}
constexpr int PowerScaleExponent(int k) {
  return k > UnscaledPower ? 256 : k < -UnscaledPower ? -256 : 0;
}

// An unsigned integer of 1280 bits, enough for 10^321 and for 2^1248 / 10^321 with 180
// significant bits to spare.
constexpr int Limbs = 40;
using BigInteger = std::array<std::uint32_t, Limbs>;
constexpr int FixedPointBits = 1248;

constexpr void MultiplyBy10(BigInteger& n) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : n) {
    const std::uint64_t x = std::uint64_t{limb} * 10 + carry;
    limb = static_cast<std::uint32_t>(x);
    carry = x >> 32;
  }
}

// Truncating; floor(floor(x) / 10) = floor(x / 10), so repeated divisions lose nothing.
constexpr void DivideBy10(BigInteger& n) {
  std::uint64_t remainder = 0;
  for (int i = Limbs - 1; i >= 0; --i) {
    const std::uint64_t x = remainder << 32 | n[i];
    n[i] = static_cast<std::uint32_t>(x / 10);
    remainder = x % 10;
  }
}

constexpr int TopBit(const BigInteger& n) {
  for (int i = Limbs - 1; i >= 0; --i) {
    if (n[i] != 0) return i * 32 + 31 - std::countl_zero(n[i]);
  }
  return -1;
}

// Bits from..from+count-1 of n as a number; bits below 0 are zeros.
constexpr std::uint64_t BitsOf(const BigInteger& n, int from, int count) {
  std::uint64_t bits = 0;
  for (int position = from + count - 1; position >= from; --position) {
    bits <<= 1;
    if (position >= 0) bits |= n[position / 32] >> (position % 32) & 1;
  }
  return bits;
}

// mantissa × 2^exponent for a mantissa below 2^53 and a result in the normal range.
constexpr double MakeDouble(std::uint64_t mantissa, int exponent) {
  if (mantissa == 0) return 0;
  while (mantissa < std::uint64_t{1} << 52) {
    mantissa <<= 1;
    --exponent;
  }
  const int biased = exponent + 52 + 1023;
  assert(biased >= 1 && biased <= 2046);
  return std::bit_cast<double>(std::uint64_t(biased) << 52 |
                               (mantissa & ((std::uint64_t{1} << 52) - 1)));
}

// The power n × 2^binaryExponent, truncated to 106 bits and stored scaled for decimal power k.
constexpr Power MakePower(const BigInteger& n, int binaryExponent, int k) {
  const int top = TopBit(n);
  const int exponent = binaryExponent - PowerScaleExponent(k);
  return {MakeDouble(BitsOf(n, top - 52, 53), top - 52 + exponent),
          MakeDouble(BitsOf(n, top - 105, 53), top - 105 + exponent)};
}

constexpr std::array<Power, 2 * MaxPower + 1> MakePowers() {
  std::array<Power, 2 * MaxPower + 1> powers{};
  BigInteger n{};
  n[0] = 1;
  for (int k = 0; k <= MaxPower; ++k) {
    powers[MaxPower + k] = MakePower(n, 0, k);
    MultiplyBy10(n);
  }
  n = BigInteger{};
  n[FixedPointBits / 32] = std::uint32_t{1} << FixedPointBits % 32;
  for (int k = 1; k <= MaxPower; ++k) {
    DivideBy10(n);  // now floor(2^FixedPointBits / 10^k)
    powers[MaxPower - k] = MakePower(n, -FixedPointBits, -k);
  }
  return powers;
}

constexpr std::array<Power, 2 * MaxPower + 1> Powers = MakePowers();

constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPower = 22;

static_assert(Powers[MaxPower + 22].hi == 1e22 && Powers[MaxPower + 22].lo == 0);
static_assert(Powers[MaxPower + 23].hi == 0x1.52d02c7e14af6p+76 &&
              Powers[MaxPower + 23].lo == 0x1p+23);  // 10^23 = 5^23 × 2^23, and 5^23 is odd
static_assert(Powers[MaxPower - 1].hi == 0x1.9999999999999p-4);

// How far below a unit the estimated fraction must stay from one half before its rounding is
// trusted: the error of the two-double products is about 2^-52 units.
constexpr double TieMargin = 0x1p-40;

// ---------------------------------------------------------------------------------------------
// Scaling into [10^14, 10^15) and rounding there.

// a × 10^s as h + low. Exact scales give the exact error (for a quotient, the exact remainder
// a − h × 10^-s, of which only the sign matters); the others low within 2^-100 of h.
struct Scaled {
  double h;
  double low;
  bool exact;
};

inline Scaled ScaleByPowerOfTen(double a, int s) {
  if (s >= 0 && s <= MaxExactPower) {
    const double power = ExactPowers[s];
    const double h = a * power;
    return {h, std::fma(a, power, -h), true};
  }
  if (s < 0 && s >= -MaxExactPower) {
    const double power = ExactPowers[-s];
    const double q = a / power;
    return {q, std::fma(-q, power, a), true};
  }
  const Power& power = Powers[MaxPower + s];
  const double x = a * PowerScale(s);  // exact: a power of two, no overflow or underflow
  const double h = x * power.hi;
  return {h, std::fma(x, power.hi, -h) + x * power.lo, false};
}

// Decimal exponents of |v| that the quick way handles: the scaled values stay normal.
constexpr int MinQuickExponent = -306;
constexpr int MaxQuickExponent = 306;

bool RoundQuickly(double a, Decimal15& decimal) {
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
  // floor(binaryExponent × log10 2): a lies in [10^lower, 10^(lower+2)).
  const int lower = (binaryExponent * 78913) >> 18;
  if (lower < MinQuickExponent || lower > MaxQuickExponent) return false;
  int s = 14 - lower;
  Scaled x = ScaleByPowerOfTen(a, s);
  if (x.h >= 1e15) x = ScaleByPowerOfTen(a, --s);
  // h is now below 10^15 or a hair above it, and the true product is within a few units of it.
  const auto whole = static_cast<std::uint64_t>(x.h);
  const double fraction = x.h - static_cast<double>(whole);
  bool up;
  if (x.exact) {
    up = fraction > 0.5 || (fraction == 0.5 && (x.low > 0 || (x.low == 0 && (whole & 1))));
  } else {
    const double excess = fraction + x.low - 0.5;
    if (std::fabs(excess) < TieMargin) return false;
    up = excess > 0;
  }
  decimal = {whole + up, 14 - s};
  if (decimal.digits == 1'000'000'000'000'000)
    decimal = {100'000'000'000'000, decimal.exponent + 1};
  return true;
}

// The double nearest digits × 10^(exponent − 14), if it is clear without the careful way.
bool ReadQuickly(const Decimal15& decimal, double& value) {
  const int k = decimal.exponent - 14;
  const auto digits = static_cast<double>(decimal.digits);  // exact: below 2^53
  // One correctly rounded operation on exact operands: the nearest double, ties to even.
  if (k >= 0 && k <= MaxExactPower) {
    value = digits * ExactPowers[k];
    return true;
  }
  if (k < 0 && k >= -MaxExactPower) {
    value = digits / ExactPowers[-k];
    return true;
  }
  if (decimal.exponent < MinQuickExponent || decimal.exponent > MaxQuickExponent + 1) return false;
  const Power& power = Powers[MaxPower + k];
  const double h = digits * power.hi;
  const double w = std::fma(digits, power.hi, -h) + digits * power.lo;
  const double candidate = h + w;
  // The true product less the candidate (h − candidate is exact, being the difference of two
  // doubles this close), against half the gap to the neighbour on that side.
  const double offset = (h - candidate) + w;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(candidate);
  const double unit =
      std::bit_cast<double>((bits & 0x7ff0'0000'0000'0000) - (std::uint64_t{52} << 52));
  const bool powerOfTwo = (bits & 0x000f'ffff'ffff'ffff) == 0;
  const double halfGap = offset < 0 && powerOfTwo ? 0.25 * unit : 0.5 * unit;
  if (std::fabs(offset) > halfGap - unit * TieMargin) return false;
  value = candidate * PowerScale(k);  // exact: the result is a normal double
  return true;
}

// ---------------------------------------------------------------------------------------------
// The careful way.

Decimal15 RoundCarefully(double a) {
  char text[32];  // "d.dddddddddddddde±xxx"
  const auto [end, ec] =
      std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, 14);
  assert(ec == std::errc());
  Decimal15 decimal{static_cast<std::uint64_t>(text[0] - '0'), 0};
  for (int i = 2; i < 16; ++i) decimal.digits = decimal.digits * 10 + (text[i] - '0');
  int exponent = 0;
  std::from_chars(text + 18, end, exponent);
  decimal.exponent = text[17] == '-' ? -exponent : exponent;
  return decimal;
}

double ReadCarefully(const Decimal15& decimal) {
  char text[32];
  char* end = std::to_chars(text, text + 15, decimal.digits).ptr;
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, decimal.exponent - 14).ptr;
  double value = 0;
  // from_chars leaves the value alone past the largest double where strtod gives an infinity.
  // A 15-digit decimal of a non-zero double never reads as zero, so that is the only case.
  if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range) {
    value = std::numeric_limits<double>::infinity();
  }
  return value;
}

}  // namespace

Decimal15 RoundTo15DigitDecimal(double v) {
  assert(std::isfinite(v) && v != 0);
  const double a = std::fabs(v);
  Decimal15 decimal;
  if (!RoundQuickly(a, decimal)) decimal = RoundCarefully(a);
  return decimal;
}

double RoundTo15Digits(double v) {
  const double a = std::fabs(v);
  if (!(a <= std::numeric_limits<double>::max()) || a == 0) return v;  // NaN, infinities, zeros
  Decimal15 decimal;
  if (!RoundQuickly(a, decimal)) decimal = RoundCarefully(a);
  double rounded;
  if (!ReadQuickly(decimal, rounded)) rounded = ReadCarefully(decimal);
  return std::copysign(rounded, v);
}
