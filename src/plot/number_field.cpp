// The number fields' table and the rule of a commit; see number_field.h.
#include "plot/number_field.h"

#include <array>
#include <cassert>

#include "common/number_text.h"

namespace {

// 4 pi to 16 digits, a hair below 4 pi; written with 15 digits it is "12.5663706143592".
constexpr double PolarTMaxDefault = 12.56637061435916;

}  // namespace

std::string NumberFieldDefault(int field) {
  assert(field >= 0 && field < NumberFieldCount);
  static const std::array<std::string, NumberFieldCount> defaults = {
      "-9", "9", "-6", "6", "1", "4", "-12", "12", "0", NumberText(PolarTMaxDefault)};
  return defaults[static_cast<std::size_t>(field)];
}

bool NumberFieldMustBePositive(int field) {
  return field == DetailField || field == ZoomFactorField;
}

NumberFieldCommit DecideNumberFieldCommit(int field, std::string_view resultText) {
  assert(field >= 0 && field < NumberFieldCount);
  if (IsNumberText(resultText)) {
    const double value = LeadingNumber(resultText);
    if (!NumberFieldMustBePositive(field) || value > 0) return {NumberText(value), false};
  }
  return {std::string(), true};
}
