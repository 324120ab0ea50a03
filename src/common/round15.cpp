#include "common/round15.h"
// Placeholder until the rounding lands.
double RoundTo15Digits(double v) { return v; }
