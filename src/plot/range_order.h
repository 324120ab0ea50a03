// SPDX-License-Identifier: GPL-3.0-or-later
// The range pairs of the plot settings: putting each pair's ends in order, and the check that
// the x and y ranges do not have equal ends, which the settings panel's OK runs after the
// fields have been committed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct RangePairTexts {
  std::string low, high;
  friend bool operator==(const RangePairTexts&, const RangePairTexts&) = default;
};

// The texts the pair's fields take. When the first value is greater than the second, the first
// field takes the second's text unchanged and the second takes NumberText of the first's value;
// otherwise both keep their texts. A pair in which either text is not a number (a field emptied
// by its commit, or a text left after a syntax error) is left alone: its order is not known, and
// a swap would move an unusable text into the other field.
RangePairTexts OrderRangePair(std::string_view low, std::string_view high);

inline constexpr const char* EqualXEndsMessage =
    "Minimum and maximum X values should be different.";
inline constexpr const char* EqualYEndsMessage =
    "Minimum and maximum Y values should be different.";

// The first of the x and y ranges whose ends have identical texts: its message and the field
// (1 or 3, the upper end) that takes the focus afterwards.
struct EqualRangeEnds {
  const char* message;
  int focusField;
};

// Compares texts: after a commit equal numbers have the same text.
std::optional<EqualRangeEnds> FindEqualRangeEnds(std::string_view xLow, std::string_view xHigh,
                                                 std::string_view yLow, std::string_view yHigh);
