// SPDX-License-Identifier: GPL-3.0-or-later
// Ordering and checking the range pairs; see range_order.h.
#include "plot/range_order.h"

#include "common/number_text.h"

// Orders a range pair's texts by value and finds the first pair with identical ends.
RangePairTexts OrderRangePair(std::string_view low, std::string_view high) {
  if (IsNumberText(low) && IsNumberText(high)) {
    const double lowValue = LeadingNumber(low);
    // Ends "5" and "2" become "2" and NumberText(5); equal values keep their texts.
    if (lowValue > LeadingNumber(high)) return {std::string(high), NumberText(lowValue)};
  }
  return {std::string(low), std::string(high)};
}

std::optional<EqualRangeEnds> FindEqualRangeEnds(std::string_view xLow, std::string_view xHigh,
                                                 std::string_view yLow, std::string_view yHigh) {
  // x goes first: with both pairs equal, only x is reported.
  if (xLow == xHigh) return EqualRangeEnds{EqualXEndsMessage, 1};
  if (yLow == yHigh) return EqualRangeEnds{EqualYEndsMessage, 3};
  return std::nullopt;
}
