// SPDX-License-Identifier: GPL-3.0-or-later
// The result of one evaluation: a number with the form it is written in, or one of the fixed
// failures, and the text the user sees of it.
#pragma once

#include <cstdint>
#include <string>

enum class EvalStatus : std::uint8_t {
  Number,             // value holds the result
  InvalidExpression,  // "Invalid expression"
  UndefinedResult,    // "Undefined result"
  ImaginaryResult,    // "Imaginary result"
  InfiniteResult,     // "Infinite result"
  Overflow,           // "Overflow"
  NoValue,            // x or t read before they ever had a value: the empty text
  TooMuchWork,        // "Too many terms": the summations of one evaluation ran out of passes
                      // or of work
};

// How a number result is written: with NumberText, with SignedNumberText (the leading blank of
// the special values of asin and acos), or with SignedNumberText less its blank (number leaves:
// "0.5" typed alone gives ".5").
enum class NumberForm : std::uint8_t { Plain, Signed, Bare };

struct EvalResult {
  EvalStatus status = EvalStatus::NoValue;
  double value = 0;  // meaningful for EvalStatus::Number only
  NumberForm form = NumberForm::Plain;

  bool IsNumber() const { return status == EvalStatus::Number; }
};

// The text of a result: what IsNumberText and LeadingNumber would read back.
std::string ResultText(const EvalResult& result);
