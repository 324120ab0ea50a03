// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the traced equation: the selector scroll bar, whose value runs against the
// equation number, and the number typed into the trace's equation field.
#pragma once

// The selector's maximum after a parse of `count` equations of kind `eqKind`: one traceable
// curve per equation, or per pair in parametric mode.
int TraceSelectorMaximum(int eqKind, int count);

// The selector's value at its maximum is equation 1; its up arrow (a lower value) goes to the
// next equation. The relation is its own inverse.
inline int TraceEquationOfSelector(int maximum, int value) {
  return maximum - value + 1;
}
inline int TraceSelectorValueOf(int maximum, int equation) {
  return maximum - equation + 1;
}

struct TraceChoice {
  int equation = 1;        // the equation to select, 1..maximum
  bool writeBack = false;  // the field is to show this number in place of what was typed
};

// The equation chosen by the number `typed` (read from the field) with `maximum` equations,
// equation `current` being traced now. A number above the maximum chooses the last equation;
// one above 0 chooses the nearest whole number, halves going to the even one. A number that
// is not above 0, or comes out as 0, chooses nothing new: the current equation stays, and its
// number is written back so the field never shows an equation that is not traced.
TraceChoice ChooseTraceEquation(double typed, int maximum, int current);
