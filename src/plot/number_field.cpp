// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields' table and the rule of a commit; see number_field.h.
#include "plot/number_field.h"

#include <cassert>

#include "common/number_text.h"

// Turns an evaluated result into a field's new text or a refusal. The sign rule depends on the
// current axes: a value of -9 passes for fields 0 to 3 on a linear axis and is refused on a
// logarithmic one.
bool NumberFieldMustBePositive(int field, const LogAxes& log) {
  return field == DetailField || field == ZoomFactorField ||
         (log.x && (field == 0 || field == 1)) || (log.y && (field == 2 || field == 3));
}

bool IsWrittenNumberText(std::string_view text) {
  // The text must come back from the round trip unchanged, so another spelling of the same number
  // fails.
  return IsNumberText(text) && NumberText(LeadingNumber(text)) == text;
}

NumberFieldCommit DecideNumberFieldCommit(int field, std::string_view resultText,
                                          const LogAxes& log) {
  assert(field >= 0 && field < NumberFieldCount);
  if (IsNumberText(resultText)) {
    const double value = LeadingNumber(resultText);
    if (!NumberFieldMustBePositive(field, log) || value > 0) return {NumberText(value), false};
  }
  return {std::string(), true};
}
