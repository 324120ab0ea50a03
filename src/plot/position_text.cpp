// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/position_text.h"

#include "common/number_text.h"

namespace {

// Joins two coordinates into one read-out line; an empty optional becomes " Undefined", its
// leading blank matching the sign's place.
std::string CoordinateText(std::optional<double> v) {
  return v ? SignedNumberText(*v) : " Undefined";
}

}  // namespace

std::string PositionText(std::optional<double> x, std::optional<double> y) {
  return "Position :   X  : " + CoordinateText(x) + "    Y  : " + CoordinateText(y);
}
