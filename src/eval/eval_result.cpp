// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of evaluation results.
#include "eval/eval_result.h"

#include "common/number_text.h"

// Only a Number result consults value and form; each failure maps to a fixed text. Neither switch
// has a default, so a new status or form without its own case would come out as "Invalid
// expression".
std::string ResultText(const EvalResult& result) {
  switch (result.status) {
    case EvalStatus::Number:
      switch (result.form) {
        case NumberForm::Plain:
          return NumberText(result.value);
        case NumberForm::Signed:
          return SignedNumberText(result.value);
        case NumberForm::Bare: {
          std::string text = SignedNumberText(result.value);
          // Drops only a blank in the sign place: " .5" becomes ".5", while a leading minus would
          // stay.
          if (!text.empty() && text.front() == ' ') text.erase(0, 1);
          return text;
        }
      }
      break;
    case EvalStatus::InvalidExpression:
      return "Invalid expression";
    case EvalStatus::UndefinedResult:
      return "Undefined result";
    case EvalStatus::ImaginaryResult:
      return "Imaginary result";
    case EvalStatus::InfiniteResult:
      return "Infinite result";
    case EvalStatus::Overflow:
      return "Overflow";
    case EvalStatus::NoValue:
      return "";
    case EvalStatus::TooMuchWork:
      return "Too many terms";
  }
  return "Invalid expression";
}
