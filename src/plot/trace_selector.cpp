// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/trace_selector.h"

#include <cmath>

#include "plot/sampling.h"

int TraceSelectorMaximum(int eqKind, int count) {
  return CurveCount(eqKind, count);
}

TraceChoice ChooseTraceEquation(double typed, int maximum, int current) {
  if (typed > maximum) return {maximum, true};
  if (typed > 0) {
    // Below the maximum, so it fits an int. Ties to even, as the default rounding does.
    const int rounded = static_cast<int>(std::nearbyint(typed));
    if (rounded > 0) return {rounded, false};
  }
  return {current, true};
}
