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
std::string NumberText(double v);

// The same digits with one blank in place of a plus sign and no "0" before the point
// (" .5", "-.25", " 0", " 12").
std::string SignedNumberText(double v);

// The value of the number at the start of text; blanks, tabs and line feeds are ignored wherever
// they stand; "E" or "D" exponents; 0 for a text that does not start with a number.
double LeadingNumber(std::string_view text);

// True when the whole text, blanks around it allowed, is one number of LeadingNumber's form.
bool IsNumberText(std::string_view text);
