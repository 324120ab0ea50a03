// The one rounding of the program: a double to 15 significant decimal digits.
#pragma once

// Exactly what printing v with 15 significant digits and reading the text back gives
// (printf "%.15e" then strtod), for every double; non-finite values come back unchanged.
double RoundTo15Digits(double v);
