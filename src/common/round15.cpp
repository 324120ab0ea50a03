// SPDX-License-Identifier: GPL-3.0-or-later
// The 15-digit rounding, done with integer multiplications for nearly every double.
//
// |v| = mantissa × 2^e is scaled by a power of ten into [10^14, 10^15): the mantissa times a
// 128-bit mantissa of the power gives a 192-bit product whose leading bits are the 15 digits
// and whose remaining bits tell exactly how far the value lies from a tie. Scaling back, the
// digits times a power of ten is one correctly rounded floating-point operation while the
// power is exact (10^0..10^22); beyond, the same 192-bit product gives the nearest double.
// Both steps round half to even on exact values, as printf and strtod do:
// - the powers 10^0..10^55 are exact in 128 bits, so even exact ties are decided exactly;
// - the other powers are truncated, which leaves an uncertainty of less than one unit of the
//   128th bit; only a value within it of a tie (a chance of about 2^-70, but also every exact
//   tie from 10^15 up, such as 1000000000000005) is compared with the tie exactly in 128 bits
//   where it fits, and otherwise takes the careful way: std::to_chars at 15 digits and
//   std::from_chars, the same as printf and strtod but locale-independent;
// - results below the normal range are rounded at the last place of a subnormal from the same
//   product; only results past the largest double take the careful way.
#include "common/round15.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "common/powers_of_ten_128.h"

namespace {

__extension__ typedef unsigned __int128 UInt128;

// The table checked where it is read: 10^0, the last exact power and 10^-1.
static_assert(TruncatedPowersOfTen[MaxPower].high == std::uint64_t{1} << 63 &&
              TruncatedPowersOfTen[MaxPower].low == 0);
// 10^55 = 5^55 × 2^55, and 5^55 has 128 bits.
static_assert(TruncatedPowersOfTen[MaxPower + 55].high == 0xd0cf4b50cfe20765 &&
              TruncatedPowersOfTen[MaxPower + 55].low == 0xfff4b4e3f741cf6d);
static_assert(TruncatedPowersOfTen[MaxPower - 1].high == 0xcccccccccccccccc &&
              TruncatedPowersOfTen[MaxPower - 1].low == 0xcccccccccccccccc);

// The 192-bit product of a 64-bit number and the 128 bits of 10^k, as its top 128 bits
// (upper, lower) and its bottom 64 (rest).
struct Product {
  std::uint64_t upper;
  std::uint64_t lower;
  std::uint64_t rest;
};

inline Product MultiplyByPower(std::uint64_t x, int k) {
  assert(k >= -MaxPower && k <= MaxPower);
  const Power128& power = TruncatedPowersOfTen[MaxPower + k];
  const UInt128 high = UInt128{x} * power.high;
  const UInt128 low = UInt128{x} * power.low;
  const UInt128 top = high + (low >> 64);
  return {static_cast<std::uint64_t>(top >> 64), static_cast<std::uint64_t>(top),
          static_cast<std::uint64_t>(low)};
}

constexpr std::uint64_t Digits15Limit = 1'000'000'000'000'000;  // 10^15

constexpr int kUndecided = 2;

// Where mantissa × 2^exponent lies against (whole + 1/2) × 10^m, for 1 <= m <= 23: -1 below,
// 0 on it, 1 above; kUndecided where the numbers do not fit in 128 bits. Both sides doubled,
// so that the half is the whole number 2 × whole + 1.
[[gnu::noinline]] int CompareWithHalf(std::uint64_t mantissa, int exponent, std::uint64_t whole,
                                      int m) {
  if (m < 1 || m > 23 || whole >= Digits15Limit) return kUndecided;
  UInt128 power = 1;
  for (int i = 0; i < m; ++i) power *= 10;
  const UInt128 half = UInt128{2 * whole + 1} * power;  // below 2 × 10^38 < 2^128
  const int e = exponent + 1;
  if (e >= 0) {
    if (e > 63) return kUndecided;
    const UInt128 doubled = UInt128{mantissa} << e;
    return doubled < half ? -1 : doubled > half ? 1 : 0;
  }
  if (e < -63) return kUndecided;
  // The doubled value has a fraction: it lies on no whole number, the half included.
  const std::uint64_t integral = mantissa >> -e;
  const bool fraction = (mantissa & ((std::uint64_t{1} << -e) - 1)) != 0;
  if (UInt128{integral} < half) return -1;
  if (UInt128{integral} > half || fraction) return 1;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// The quick way. Forced inline, and the careful way kept out of line, so that the quick way
// runs in registers with no call and no saved registers: that halves its time.

[[gnu::always_inline]] inline bool RoundQuickly(double a, Decimal15& decimal) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & 0x000f'ffff'ffff'ffff;
  int exponent = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  // a = mantissa × 2^exponent with the mantissa's top bit set.
  const int shift = std::countl_zero(mantissa);
  mantissa <<= shift;
  exponent -= shift;
  // floor(log10 2 × the binary exponent of a): a lies in [10^lower, 10^(lower+2)).
  const int lower = ((exponent + 63) * 78913) >> 18;

  // a × 10^s = product × 2^-fractionBits, where fractionBits lies from 72 to 82, so the whole
  // number is in the upper word and the fraction in the rest.
  int s = 14 - lower;
  Product product = MultiplyByPower(mantissa, s);
  int fractionBits = -(64 + exponent + PowerExponent(s));
  std::uint64_t whole = product.upper >> (fractionBits - 64);
  if (whole >= Digits15Limit) {
    --s;
    product = MultiplyByPower(mantissa, s);
    fractionBits = -(64 + exponent + PowerExponent(s));
    whole = product.upper >> (fractionBits - 64);
  }
  const std::uint64_t fractionHigh =
      product.upper & ((std::uint64_t{1} << (fractionBits - 64)) - 1);
  const std::uint64_t halfHigh = std::uint64_t{1} << (fractionBits - 65);

  // Bitwise rather than short-circuit: which way a value rounds is a coin toss, and a
  // mispredicted branch would cost more than the whole test.
  bool up;
  if (s >= 0 && s <= MaxExactPower) {
    up = (fractionHigh > halfHigh) |
         ((fractionHigh == halfHigh) & (((product.lower | product.rest) != 0) | (whole & 1)));
  } else {
    // The true fraction lies above the computed one by less than two units of the lower word:
    // decided unless it sits just below one half. There the exact comparison with the half
    // decides, where it fits in 128 bits: every exact tie from 10^15 up, such as
    // 1000000000000005, is one of these, and a value that repeats in every node of a plot.
    if (fractionHigh == halfHigh - 1 && product.lower == ~std::uint64_t{0}) {
      const int comparison = CompareWithHalf(mantissa, exponent, whole, -s);
      if (comparison == kUndecided) return false;
      up = comparison > 0 || (comparison == 0 && (whole & 1) != 0);
    } else {
      up = fractionHigh >= halfHigh;
    }
  }
  decimal = {whole + up, 14 - s};
  if (decimal.digits == Digits15Limit) decimal = {Digits15Limit / 10, decimal.exponent + 1};
  return true;
}

// The double nearest product.upper × 2^base (the rest of the product below it) when that lies
// below the normal range: the same rounding at the last place of a subnormal, 2^-1074. The
// power of ten behind such a product is never exact (10^-323 and below), so the true product
// lies above the computed one by less than a unit of its lower word, as in ReadQuickly.
// Subnormal results come in every node of a plot of tiny values, so this stays quick.
[[gnu::always_inline]] inline bool ReadSubnormalQuickly(const Product& product, int base,
                                                        double& value) {
  const int belowBits = -1074 - base;
  if (belowBits < 1 || belowBits > 63) return false;  // below half the smallest subnormal
  const std::uint64_t below = product.upper & ((std::uint64_t{1} << belowBits) - 1);
  const std::uint64_t half = std::uint64_t{1} << (belowBits - 1);
  if (below == half - 1 && product.lower == ~std::uint64_t{0}) return false;
  // Up to 2^52 once rounded up: the smallest normal double has that very bit pattern.
  const std::uint64_t mantissa = (product.upper >> belowBits) + (below >= half);
  value = std::bit_cast<double>(mantissa);
  return true;
}

// The double nearest digits × 10^(exponent − 14), when that is clear without the careful way.
[[gnu::always_inline]] inline bool ReadQuickly(const Decimal15& decimal, double& value) {
  const int k = decimal.exponent - 14;
  // One correctly rounded operation on exact operands gives the nearest double, ties to even.
  if (k >= 0 && k <= MaxExactPowerOfTen) {
    value = static_cast<double>(decimal.digits) * ExactPowersOfTen[k];
    return true;
  }
  if (k < 0 && k >= -MaxExactPowerOfTen) {
    value = static_cast<double>(decimal.digits) / ExactPowersOfTen[-k];
    return true;
  }

  // digits × 10^k = product × 2^(128 + PowerExponent(k) − shift); its top 53 bits, rounded at
  // the bits below them, are the double.
  const int shift = std::countl_zero(decimal.digits);
  const Product product = MultiplyByPower(decimal.digits << shift, k);
  const int belowBits = product.upper >> 63 ? 11 : 10;
  std::uint64_t mantissa = product.upper >> belowBits;
  const std::uint64_t below = product.upper & ((std::uint64_t{1} << belowBits) - 1);
  const std::uint64_t half = std::uint64_t{1} << (belowBits - 1);
  bool up;
  if (k >= 0 && k <= MaxExactPower) {
    up = (below > half) |
         ((below == half) & (((product.lower | product.rest) != 0) | (mantissa & 1)));
  } else {
    // As above: the true product lies above the computed one by less than 2^64.
    if (below == half - 1 && product.lower == ~std::uint64_t{0}) return false;
    up = below >= half;
  }
  int binaryExponent = 128 + belowBits + PowerExponent(k) - shift;
  mantissa += up;
  if (mantissa == std::uint64_t{1} << 53) {
    mantissa >>= 1;
    ++binaryExponent;
  }
  const int biased = binaryExponent + 52 + 1023;
  if (biased < 1) return ReadSubnormalQuickly(product, 128 + PowerExponent(k) - shift, value);
  if (biased > 2046) return false;  // past the largest
  value = std::bit_cast<double>(std::uint64_t(biased) << 52 | (mantissa & 0x000f'ffff'ffff'ffff));
  return true;
}

// ---------------------------------------------------------------------------------------------
// The careful way.

thread_local long long carefulRoundings = 0;
thread_local long long subnormalRoundings = 0;

[[gnu::noinline, gnu::cold]] Decimal15 RoundCarefully(double a) {
  ++carefulRoundings;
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

[[gnu::noinline, gnu::cold]] double ReadCarefully(const Decimal15& decimal) {
  ++carefulRoundings;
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

// Veltkamp's split of the exact powers of ten into two halves of 26 bits each, so that a
// product with them can be formed exactly (Dekker's product) without a fused multiply-add.
constexpr double SplitFactor = 134217729.0;  // 2^27 + 1
struct SplitPower {
  double high, low;
};
constexpr std::array<SplitPower, MaxExactPowerOfTen + 1> MakeSplitPowers() {
  std::array<SplitPower, MaxExactPowerOfTen + 1> split{};
  for (int k = 0; k <= MaxExactPowerOfTen; ++k) {
    const double p = ExactPowersOfTen[static_cast<std::size_t>(k)];
    const double c = SplitFactor * p;
    const double high = c - (c - p);
    split[static_cast<std::size_t>(k)] = {high, p - high};
  }
  return split;
}
constexpr std::array<SplitPower, MaxExactPowerOfTen + 1> SplitPowers = MakeSplitPowers();

// The powers of ten a lane reads, each lane from the tables.
struct TablePowers {
  [[gnu::always_inline]] double Power(std::size_t k) const { return ExactPowersOfTen[k]; }
  [[gnu::always_inline]] SplitPower Split(std::size_t k) const { return SplitPowers[k]; }
};

// a if `first`, else b; bitwise, so that the choice stays in vector lanes.
[[gnu::always_inline]] inline double Choose(bool first, double a, double b) {
  const std::uint64_t mask = std::uint64_t{0} - static_cast<std::uint64_t>(first);
  return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & mask) |
                               (std::bit_cast<std::uint64_t>(b) & ~mask));
}

// The same powers for a chunk whose values share their scale s, so that k is s or s − 1:
// held in registers instead of read from the tables lane by lane, which made the quick way
// an eighth slower. The same values, so the same bits.
struct SharedPowers {
  explicit SharedPowers(std::size_t scale)
      : s(scale),
        power(ExactPowersOfTen[scale]),
        lowerPower(ExactPowersOfTen[scale - 1]),
        split(SplitPowers[scale]),
        lowerSplit(SplitPowers[scale - 1]) {}
  [[gnu::always_inline]] double Power(std::size_t k) const {
    return Choose(k == s, power, lowerPower);
  }
  [[gnu::always_inline]] SplitPower Split(std::size_t k) const {
    const bool same = k == s;
    return {Choose(same, split.high, lowerSplit.high), Choose(same, split.low, lowerSplit.low)};
  }
  std::size_t s;
  double power, lowerPower;
  SplitPower split, lowerSplit;
};

// The exact error of the product a × 10^k that was rounded to `scaled`: Dekker's product,
// or one fused multiply-add where the machine has it. Both give the exact value (a product's
// error is a double when nothing underflows, and here a × 10^k is near 10^14), so both roads
// give the same bits.
struct DekkerError {
  template <typename Powers>
  [[gnu::always_inline]] static double Of(double a, const Powers& powers, std::size_t k,
                                          double scaled) {
    const double c = SplitFactor * a;
    const double aHigh = c - (c - a);
    const double aLow = a - aHigh;
    const SplitPower p = powers.Split(k);
    return ((aHigh * p.high - scaled) + aHigh * p.low + aLow * p.high) + aLow * p.low;
  }
};
#if defined(__x86_64__) && defined(__GNUC__)
#define PLOTWISE_FMA_ROAD
struct FusedError {
  template <typename Powers>
  [[gnu::always_inline]] static double Of(double a, const Powers& powers, std::size_t k,
                                          double scaled) {
    return __builtin_fma(a, powers.Power(k), -scaled);
  }
};
#endif

// The scale of a value: 10^s brings it into [10^14, 10^16) within the quick ways'
// magnitudes; held within -21..22 for the others, whose lanes are left undecided.
[[gnu::always_inline]] inline std::int64_t ScaleOf(double v) {
  const auto binary =
      static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(std::fabs(v)) >> 52) - 1023;
  const std::int64_t lower = (binary * 78913) >> 18;  // floor(log10 2 × binary)
  const std::int64_t s = 14 - lower;
  return s < 1 - MaxExactPowerOfTen ? 1 - MaxExactPowerOfTen
         : s > MaxExactPowerOfTen   ? MaxExactPowerOfTen
                                    : s;
}

// The scale the multiplying lanes read, 1..22: values that need less are left undecided there.
[[gnu::always_inline]] inline std::int64_t MultiplyingScaleOf(double v) {
  const std::int64_t s = ScaleOf(v);
  return s < 1 ? 1 : s;
}

// The quick way for values from 10^14 up to 10^37 whose chunk shares one scale s <= 0:
// 10^-s or the next power divides them into [10^14, 10^15), one correctly rounded operation
// on an exact power, so `scaled` lies within half a unit of its last place (at most 2^-3) of
// the exact quotient. Unless digits and scaled are half apart, digits is then the quotient's
// nearest whole number, and digits times the power is the double strtod reads.
struct DividingPowers {
  explicit DividingPowers(std::size_t k)
      : power(ExactPowersOfTen[k]), higherPower(ExactPowersOfTen[k + 1]) {}
  double power, higherPower;
};

[[gnu::always_inline]] inline double RoundDividedLane(double v, const DividingPowers& powers,
                                                      std::int64_t& decided) {
  const double a = std::fabs(v);
  const double power = Choose(a / powers.power >= 1e15, powers.higherPower, powers.power);
  const double scaled = a / power;
  constexpr double Shift = 0x1p52;
  const double digits = (scaled + Shift) - Shift;
  decided = (a >= 1e14) & (a < 1e37) & (std::fabs(scaled - digits) != 0.5);
  return std::copysign(digits * power, v);
}

template <typename Error, typename Powers>
[[gnu::always_inline]] inline double RoundLaneQuickly(double v, std::int64_t s,
                                                      const Powers& powers, std::int64_t& decided) {
  const double a = std::fabs(v);
  double scaled = a * powers.Power(static_cast<std::size_t>(s));
  s -= scaled >= 1e15;
  const auto k = static_cast<std::size_t>(s);
  scaled = a * powers.Power(k);
  constexpr double Shift = 0x1p52;
  const double digits = (scaled + Shift) - Shift;
  // Dekker's product: a × 10^s = scaled + error exactly, so the exact value's distance from
  // `digits` is fraction + error. Where that sum, rounded, is not exactly a half, it tells on
  // which side of the half the exact value lies, and the nearest whole number is digits, or
  // the next one on that side. An exact half (or a sum rounded onto it) is left undecided.
  const double error = Error::Of(a, powers, k, scaled);
  const double fraction = (scaled - digits) + error;
  const double step = (fraction > 0.5 ? 1.0 : 0.0) - (fraction < -0.5 ? 1.0 : 0.0);
  // For a value outside the magnitudes `scaled` may be 0 or beyond the range: `decided` is
  // false there anyway.
  decided = (a >= 1e-7) & (a < 1e15) & (std::fabs(fraction) != 0.5);
  return std::copysign((digits + step) / powers.Power(k), v);
}

}  // namespace

Decimal15 RoundTo15DigitDecimal(double v) {
  assert(std::isfinite(v) && v != 0);
  const double a = std::fabs(v);
  Decimal15 decimal;
  if (!RoundQuickly(a, decimal)) decimal = RoundCarefully(a);
  return decimal;
}

double RoundTo15DigitsExactly(double v) {
  const double a = std::fabs(v);
  if (!(a <= std::numeric_limits<double>::max()) || a == 0) return v;  // NaN, infinities, zeros
  if (a < std::numeric_limits<double>::min()) ++subnormalRoundings;
  // Near a half within the quick way's magnitudes, the product's exact error still decides
  // all but exact halves.
  if (a >= 1e-7 && a < 1e15) {
    std::int64_t decided = 0;
    const double quick =
        RoundLaneQuickly<DekkerError>(v, MultiplyingScaleOf(v), TablePowers{}, decided);
    if (decided != 0) return quick;
  }
  Decimal15 decimal;
  if (!RoundQuickly(a, decimal)) decimal = RoundCarefully(a);
  double rounded;
  if (!ReadQuickly(decimal, rounded)) rounded = ReadCarefully(decimal);
  return std::copysign(rounded, v);
}

namespace {

// The quick way of RoundTo15Digits without a branch: every value computes it, one outside its
// magnitudes on an index held inside the table, and `decided` says whether the result stands.
// Integers are 64 bits wide like the doubles beside them and operators are bitwise, so that
// the compiler can keep all of it in vector lanes (short-circuits would be branches).
// The quick way over a chunk; true when it decided every value.
template <typename Error>
[[gnu::always_inline]] inline bool RoundChunkQuicklyWith(const double* __restrict in,
                                                         double* __restrict out,
                                                         std::int64_t* __restrict decided,
                                                         int count) {
  // The samples of a curve mostly share their scale from value to value. The scale falls as
  // the magnitude grows, and magnitudes order as their bits, so the smallest and the largest
  // tell whether all share one (a NaN counts as the largest, which keeps its chunk apart).
  std::int64_t smallest = std::numeric_limits<std::int64_t>::max(), largest = 0;
  for (int i = 0; i < count; ++i) {
    const auto bits =
        static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(in[i]) & 0x7fff'ffff'ffff'ffff);
    smallest = bits < smallest ? bits : smallest;
    largest = bits > largest ? bits : largest;
  }
  const std::int64_t low = ScaleOf(std::bit_cast<double>(largest));
  const bool shared = low == ScaleOf(std::bit_cast<double>(smallest));
  std::int64_t all = 1;
  if (shared && low >= 1) {
    const SharedPowers powers(static_cast<std::size_t>(low));
    for (int i = 0; i < count; ++i) {
      out[i] = RoundLaneQuickly<Error>(in[i], low, powers, decided[i]);
      all &= decided[i];
    }
  } else if (shared) {
    const DividingPowers powers(static_cast<std::size_t>(-low));
    for (int i = 0; i < count; ++i) {
      out[i] = RoundDividedLane(in[i], powers, decided[i]);
      all &= decided[i];
    }
  } else {
    for (int i = 0; i < count; ++i) {
      out[i] = RoundLaneQuickly<Error>(in[i], MultiplyingScaleOf(in[i]), TablePowers{}, decided[i]);
      all &= decided[i];
    }
  }
  return all != 0;
}

bool RoundChunkPortably(const double* __restrict in, double* __restrict out,
                        std::int64_t* __restrict decided, int count) {
  return RoundChunkQuicklyWith<DekkerError>(in, out, decided, count);
}

#ifdef PLOTWISE_FMA_ROAD
// Built a second time for machines with AVX2 and fused multiply-adds: the table look-ups run
// in vector lanes, and the product's error is one instruction instead of Dekker's eleven.
[[gnu::target("avx2,fma")]] bool RoundChunkWithFma(const double* __restrict in,
                                                   double* __restrict out,
                                                   std::int64_t* __restrict decided, int count) {
  return RoundChunkQuicklyWith<FusedError>(in, out, decided, count);
}
#endif

using ChunkRounding = bool (*)(const double* __restrict, double* __restrict,
                               std::int64_t* __restrict, int);

// Chosen once, at the first block, from what the processor says it has.
ChunkRounding ChooseChunkRounding() {
#ifdef PLOTWISE_FMA_ROAD
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return RoundChunkWithFma;
#endif
  return RoundChunkPortably;
}

bool RoundChunkQuickly(const double* in, double* out, std::int64_t* decided, int count) {
  static const ChunkRounding rounding = ChooseChunkRounding();
  return rounding(in, out, decided, count);
}

}  // namespace

namespace {

template <bool (*roundChunk)(const double*, double*, std::int64_t*, int)>
bool RoundBlockWith(const double* in, double* out, int count) {
  constexpr int Chunk = 64;
  double original[Chunk];  // a copy only where `in` is `out`
  std::int64_t decided[Chunk];
  bool allFinite = true;
  for (int start = 0; start < count; start += Chunk) {
    const int n = std::min(count - start, Chunk);
    const double* source = in + start;
    if (in == out) {
      std::copy_n(source, n, original);
      source = original;
    }
    const bool all = roundChunk(source, out + start, decided, n);
    // A decided value lies from 10^-7 up to 10^37, and so does its rounding.
    if (all) continue;
    for (int i = 0; i < n; ++i) {
      if (decided[i] != 0) continue;
      out[start + i] = RoundTo15DigitsExactly(source[i]);
      allFinite &= std::isfinite(out[start + i]);
    }
  }
  return allFinite;
}

bool RoundChunkPortablyUnrestricted(const double* in, double* out, std::int64_t* decided,
                                    int count) {
  return RoundChunkPortably(in, out, decided, count);
}

}  // namespace

bool RoundTo15DigitsBlock(const double* in, double* out, int count) {
  return RoundBlockWith<RoundChunkQuickly>(in, out, count);
}

bool RoundTo15DigitsBlockPortably(const double* in, double* out, int count) {
  return RoundBlockWith<RoundChunkPortablyUnrestricted>(in, out, count);
}

long long CarefulRoundings() {
  return carefulRoundings;
}

long long SubnormalRoundings() {
  return subnormalRoundings;
}

bool MachineHasFusedRounding() {
  return ChooseChunkRounding() != RoundChunkPortably;
}
