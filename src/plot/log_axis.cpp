// SPDX-License-Identifier: GPL-3.0-or-later
// The logarithmic axis mapping and its ticks; see log_axis.h.
#include "plot/log_axis.h"

#include <algorithm>

namespace {

// Beyond these decimal exponents no double is above 0 and finite.
constexpr int kLowestExponent = -325;
constexpr int kHighestExponent = 309;

// mantissa times ten to `exponent`, with the exact decimal value where a double holds it (2E-3
// as 0.002, not 0.0020000000000000005).
double Decimal(double mantissa, int exponent) {
  if (exponent < 0 && exponent >= -22) return mantissa / std::pow(10.0, -exponent);
  return mantissa * std::pow(10.0, exponent);
}

// log10(2): the closest two of 1, 2, 5 and 10 on the axis (1 to 2 and 5 to 10).
constexpr double kClosestOfOneTwoFive = 0.30102999566398120;

// Evenly spaced steps of the 1-2-5 ladder within low..high, for a range too narrow for the
// 1-2-5 values: the smallest step whose last two values below `high`, where the axis crowds
// them most, lie minSpacing apart.
std::vector<double> LinearSteps(double low, double high, double pixelsPerDecade,
                                double minSpacing) {
  // A step s near the top is log10(high / (high - s)) decades wide.
  const double least = high * (1 - std::pow(10.0, -minSpacing / pixelsPerDecade));
  if (!(least > 0) || !std::isfinite(least)) return {};
  int exponent = static_cast<int>(std::floor(std::log10(least))) - 1;
  int mantissa = 1;
  while (Decimal(mantissa, exponent) < least) {
    mantissa = mantissa == 1 ? 2 : mantissa == 2 ? 5 : 1;
    if (mantissa == 1) ++exponent;
  }
  const double step = Decimal(mantissa, exponent);
  const double first = std::ceil(low / step), last = std::floor(high / step);
  std::vector<double> ticks;
  if (!(last - first < 1000)) return ticks;
  for (double k = first; k <= last; ++k) ticks.push_back(Decimal(k * mantissa, exponent));
  return ticks;
}

}  // namespace

// Through LogOf, as the plot maps its values, so that a point read back lands where drawn.
double LogFraction(double v, double from, double to) {
  const double low = LogOf(from);
  return (LogOf(v) - low) / (LogOf(to) - low);
}

double LogValueAt(double fraction, double from, double to) {
  if (fraction == 0) return from;
  if (fraction == 1) return to;
  const double low = LogOf(from);
  return std::pow(10.0, low + fraction * (LogOf(to) - low));
}

std::vector<double> LogTicks(double from, double to, double pixels, double minSpacing) {
  std::vector<double> ticks;
  if (!IsLogRange(from, to) || from == to || !(pixels > 0) || !std::isfinite(pixels)) return ticks;
  minSpacing = std::max(minSpacing, 1.0);
  const double low = std::min(from, to), high = std::max(from, to);
  const double decades = std::log10(high) - std::log10(low);
  if (!(decades > 0)) return ticks;
  const double perDecade = pixels / decades;
  // A decade beyond each end, as log10 may round across a power of ten.
  const int first = std::max(kLowestExponent, static_cast<int>(std::floor(std::log10(low))) - 1);
  const int last = std::min(kHighestExponent, static_cast<int>(std::ceil(std::log10(high))) + 1);
  const auto keep = [&](double v) {
    if (v >= low && v <= high) ticks.push_back(v);
  };

  if (kClosestOfOneTwoFive * perDecade >= minSpacing) {
    for (int e = first; e <= last; ++e) {
      for (const double mantissa : {1.0, 2.0, 5.0}) keep(Decimal(mantissa, e));
    }
    if (ticks.size() >= 2) return ticks;
    return LinearSteps(low, high, perDecade, minSpacing);
  }
  // Every n-th power of ten, n from the ladder 1, 2, 5, 10, 20, ...
  for (int n = 1, climb = 0; climb < 12; ++climb) {
    if (n * perDecade >= minSpacing) {
      const int start = static_cast<int>(std::ceil(static_cast<double>(first) / n)) * n;
      for (int e = start; e <= last; e += n) keep(Decimal(1, e));
      return ticks;
    }
    n = climb % 3 == 0 ? n * 2 : climb % 3 == 1 ? n * 5 / 2 : n * 2;
  }
  return ticks;
}
