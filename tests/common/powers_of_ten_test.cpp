// SPDX-License-Identifier: GPL-3.0-or-later
// The 128-bit powers of ten of the rounding, computed anew from exact big integers and compared
// with the table in the source, entry by entry.
//
// This test is also the table's generator: run it with PLOTWISE_WRITE_POWERS=<file> and it
// writes the table's entries to that file, to be pasted into common/powers_of_ten_128.h.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/powers_of_ten_128.h"

namespace {

// An unsigned integer of 32-bit limbs, least significant first, wide enough for 10^338 and for
// 2^1344 / 10^338 with some 220 significant bits.
using BigInteger = std::vector<std::uint32_t>;
constexpr int FixedPointBits = 1344;
constexpr int Limbs = 44;

void MultiplyBy10(BigInteger& n) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : n) {
    const std::uint64_t x = std::uint64_t{limb} * 10 + carry;
    limb = static_cast<std::uint32_t>(x);
    carry = x >> 32;
  }
  ASSERT_EQ(carry, 0u);
}

// Truncating; floor(floor(x) / 10) = floor(x / 10), so repeated divisions lose nothing.
void DivideBy10(BigInteger& n) {
  std::uint64_t remainder = 0;
  for (auto limb = n.rbegin(); limb != n.rend(); ++limb) {
    const std::uint64_t x = remainder << 32 | *limb;
    *limb = static_cast<std::uint32_t>(x / 10);
    remainder = x % 10;
  }
}

int TopBit(const BigInteger& n) {
  for (int i = static_cast<int>(n.size()) - 1; i >= 0; --i) {
    if (n[i] != 0) return i * 32 + 31 - std::countl_zero(n[i]);
  }
  return -1;
}

// Bits from..from+63 of n as a number; bits below 0 are zeros.
std::uint64_t BitsOf(const BigInteger& n, int from) {
  std::uint64_t bits = 0;
  for (int position = from + 63; position >= from; --position) {
    bits <<= 1;
    if (position >= 0) bits |= n[position / 32] >> (position % 32) & 1;
  }
  return bits;
}

struct Entry {
  Power128 power;
  int exponent;  // the binary exponent of the 128 bits' lowest one
};

// n × 2^binaryExponent, truncated to its top 128 bits.
Entry Truncate(const BigInteger& n, int binaryExponent) {
  const int top = TopBit(n);
  return {{BitsOf(n, top - 63), BitsOf(n, top - 127)}, top - 127 + binaryExponent};
}

// Index MaxPower + k holds 10^k.
std::vector<Entry> ExactPowers() {
  std::vector<Entry> powers(2 * MaxPower + 1);
  BigInteger n(Limbs);
  n[0] = 1;
  for (int k = 0; k <= MaxPower; ++k) {
    powers[MaxPower + k] = Truncate(n, 0);
    MultiplyBy10(n);
  }
  n.assign(Limbs, 0);
  n[FixedPointBits / 32] = std::uint32_t{1} << FixedPointBits % 32;
  for (int k = 1; k <= MaxPower; ++k) {
    DivideBy10(n);  // now floor(2^FixedPointBits / 10^k)
    powers[MaxPower - k] = Truncate(n, -FixedPointBits);
  }
  return powers;
}

void WriteTable(const std::vector<Entry>& powers, const char* path) {
  std::FILE* file = std::fopen(path, "w");
  ASSERT_NE(file, nullptr) << path;
  for (int k = -MaxPower; k <= MaxPower; ++k) {
    const Power128& p = powers[MaxPower + k].power;
    std::fprintf(file, "    {0x%016llx, 0x%016llx},  // 10^%d\n",
                 static_cast<unsigned long long>(p.high), static_cast<unsigned long long>(p.low),
                 k);
  }
  std::fclose(file);
}

TEST(PowersOfTen, TableHoldsTheTruncatedExactPowers) {
  const std::vector<Entry> powers = ExactPowers();
  if (const char* path = std::getenv("PLOTWISE_WRITE_POWERS")) WriteTable(powers, path);
  ASSERT_EQ(TruncatedPowersOfTen.size(), powers.size());
  for (int k = -MaxPower; k <= MaxPower; ++k) {
    const Entry& exact = powers[MaxPower + k];
    const Power128& table = TruncatedPowersOfTen[MaxPower + k];
    EXPECT_EQ(table.high, exact.power.high) << "10^" << k;
    EXPECT_EQ(table.low, exact.power.low) << "10^" << k;
    EXPECT_EQ(PowerExponent(k), exact.exponent) << "10^" << k;
    EXPECT_TRUE(exact.power.high >> 63) << "10^" << k;
  }
}

// Exactly the powers whose 5^k fits in 128 bits carry no truncation: the rounding decides exact
// ties only for those.
TEST(PowersOfTen, ExactUpToTheLastOneThatFits) {
  const std::vector<Entry> powers = ExactPowers();
  for (int k = 0; k <= MaxPower; ++k) {
    // 10^k = 5^k × 2^k: exact when its bits below the 128 kept are all zero.
    BigInteger n(Limbs);
    n[0] = 1;
    for (int i = 0; i < k; ++i) MultiplyBy10(n);
    const int top = TopBit(n);
    bool dropped = false;
    for (int bit = 0; bit < top - 127; ++bit) dropped |= (n[bit / 32] >> (bit % 32) & 1) != 0;
    EXPECT_EQ(!dropped, k <= MaxExactPower) << "10^" << k;
  }
}

}  // namespace
