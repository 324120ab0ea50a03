// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts of the program: how every computed value is written and read back.
//
// All results, read-outs and settings fields pass through these four functions, and the
// evaluator calls them on its per-sample path, so they use no streams and no locale: the
// decimal separator is always ".", whatever the user's desktop language.
#pragma once

#include <string>
#include <string_view>

// v rounded to 15 significant digits: "-" before negatives, nothing before others, no trailing
// zeros, "0" before the point below 1, plain notation for decimal exponents -4..14, otherwise
// mantissa, "E", sign and at least two exponent digits ("1E-05", "7.25741561530799E+306").
// The exponent is that of the rounded value (999999999999999.5 gives "1E+15"); -0 gives "0".
// An infinity gives "Overflow" and NaN "Undefined result", the evaluator's error texts.
std::string NumberText(double v);

// The same digits with one blank in place of a plus sign and no "0" before the point
// (" .5", "-.25", " 0", " 12"). Infinities and NaN give the same error texts as NumberText.
std::string SignedNumberText(double v);

// The value of the number at the start of text; blanks, tabs, line feeds and carriage returns
// are ignored wherever they stand ("- 1 2" reads -12); "E" or "D" exponents, either case, count
// only with at least one digit ("1e+" reads 1); 0 for a text that does not start with a number.
// The nearest double to the decimal, however many digits it has; beyond the largest double
// the largest double with the number's sign (so NumberText of it reads back), below the
// smallest subnormal 0. Never an infinity, never NaN, never -0.
double LeadingNumber(std::string_view text);

// True when the whole text, blanks, tabs and line breaks around it allowed, is one number of
// LeadingNumber's form, with at least one digit and, after an exponent mark, at least one
// exponent digit. Blanks inside the number make it false ("1 2", "- 5"), and so do the empty
// text and every error text. Numbers beyond the double range ("1E+400") are number texts.
bool IsNumberText(std::string_view text);
