// SPDX-License-Identifier: GPL-3.0-or-later
// The expression-valued number fields text(0)..text(9): the range ends, the level of detail,
// the zoom factor and the two t ranges. A field accepts any expression; when it is committed
// (on losing the focus, or when a panel's OK commits it) the expression is evaluated and the
// field is given the value's number text, or is emptied and keeps the focus so that the user
// must type a usable value before leaving it.
//
// This is the rule of a commit (the defaults a double click puts back are in plot_defaults.h); the
// parse and the evaluation that come before it, and the widgets, belong to the window.
#pragma once

#include <string>
#include <string_view>

#include "plot/view_state.h"

inline constexpr int NumberFieldCount = 10;
inline constexpr int DetailField = 4;      // level of detail
inline constexpr int ZoomFactorField = 5;  // the zoom panel's factor

// True for the fields whose value must be above 0: the level of detail and the zoom factor, and
// the ends of a logarithmic axis's range (text(0), text(1) for x; text(2), text(3) for y).
bool NumberFieldMustBePositive(int field, const LogAxes& log = {});

// True when `text` is a number exactly as NumberText writes it ("-2.25", "1E-05"). The
// expression language has no exponent ("1E-05" reads as 1*e-05, about -2.28), so a commit takes
// such a text as the number it shows instead of parsing it: a value the program wrote into a
// field (a zoom, AutoScale, an earlier commit) keeps its value when the field is committed again.
bool IsWrittenNumberText(std::string_view text);

// What a commit does to the field once its expression has been evaluated.
struct NumberFieldCommit {
  std::string text;        // the field's new text: a number text, or empty when rejected
  bool keepFocus = false;  // rejected: the field takes the focus back, silently
  friend bool operator==(const NumberFieldCommit&, const NumberFieldCommit&) = default;
};

// `resultText` is the evaluation's result text (a number text or an error text). A number is
// written again with NumberText; an error text, or a value not above 0 in a field that must be
// positive, empties the field and keeps the focus in it.
NumberFieldCommit DecideNumberFieldCommit(int field, std::string_view resultText,
                                          const LogAxes& log = {});
