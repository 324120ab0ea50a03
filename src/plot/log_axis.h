// SPDX-License-Identifier: GPL-3.0-or-later
// Logarithmic axes: a positive range laid over the pixels by the logarithm of its values, the
// coordinate in which such an axis is linear, and where its ticks stand.
//
// On a logarithmic axis equal ratios take equal distances: 1 to 10 is as wide as 10 to 100.
// The tools do their arithmetic (a pan's shift, a zoom about a point) in the mapped
// coordinate, the decimal logarithm, so that on such an axis they behave as on a linear one.
// A value that is not above 0 has no place on the axis.
//
// The ticks stand at the powers of ten, and at 2 and 5 times them when the closest of those
// (2 to 5, 5 to 10, 1 to 2: at least a third of a decade apart) still lie minSpacing pixels
// apart. Where even the powers of ten crowd, only every 2nd, 5th, 10th, 20th, ... power gets
// one. A range within a decade that holds fewer than two of the 1-2-5 values (100 to 150) gets
// evenly spaced decimal steps of the 1-2-5 ladder instead, as a linear axis would, spaced for
// the crowded top end of the range.
#pragma once

#include <cmath>
#include <vector>

// True when both ends are finite and above 0, as a logarithmic axis needs.
inline bool IsLogRange(double from, double to) {
  return std::isfinite(from) && std::isfinite(to) && from > 0 && to > 0;
}

// The decimal logarithm of v, or NaN for a v that is not above 0 (which has no place on a
// logarithmic axis; NaN lifts the pen of a curve there). Every sample of a curve on such an axis
// takes one, so it goes through log2, which the C library computes several times faster than
// log10, at a cost of an ulp or so; the plot maps every value through this one function, so the
// ends of a range still fall exactly on the plot's edges.
inline double LogOf(double v) {
  constexpr double kLog10Of2 = 0.30102999566398119521;
  return v > 0 ? std::log2(v) * kLog10Of2 : std::nan("");
}

// The coordinate in which an axis is linear: v itself, or its logarithm on a logarithmic axis.
inline double ToMapped(double v, bool log) {
  return log ? LogOf(v) : v;
}
// The inverse of ToMapped.
inline double FromMapped(double u, bool log) {
  return log ? std::pow(10.0, u) : u;
}

// Where v lies from `from` (0) to `to` (1) on a logarithmic axis; NaN for v not above 0.
double LogFraction(double v, double from, double to);
// The value at `fraction` of the way from `from` to `to` on a logarithmic axis: `from` at 0 and
// `to` at 1 exactly.
double LogValueAt(double fraction, double from, double to);

// The range a logarithmic axis takes on the command line when no range above 0 was given for it
// (the default range of -9 to 9 is not): four decades.
inline constexpr double kDefaultLogFrom = 0.01;
inline constexpr double kDefaultLogTo = 100;

// Least distances in pixels between the tick marks of a logarithmic axis.
inline constexpr double kLogTickSpacing = 6;

// The tick values of a logarithmic axis from `from` to `to` (either order, both positive) over
// `pixels` pixels, no two of them closer than `minSpacing` pixels, in ascending order; none for
// a range that is not positive or has equal ends.
std::vector<double> LogTicks(double from, double to, double pixels, double minSpacing);
