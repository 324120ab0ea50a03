// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculus items of the plot's menu (Add derivative, Area..., Value at..., Table of
// values...) share: the curve they work on, chosen as Find chooses it, and the value of a text
// the user typed into one of their fields.
#pragma once

#include <optional>
#include <string>

#include "parse/expr_tree.h"
#include "plot/view_state.h"

// The curve nearest to graph point `near` (where the menu opened), as Find searches it: over
// the visible x range for explicit curves, over tLow..tHigh for the others. Nothing when no
// curve has a value in view; `message` then says why.
std::optional<int> ChosenCurve(const ViewState& state, const ExprTree& tree, GraphPoint near,
                               double tLow, double tHigh, std::string& message);

// The value of a typed text, as a number field takes it: a number as the program writes it
// ("1E-05") is that number, anything else an expression evaluated with `ans`. Nothing when it
// has no value; `message` then names the field and why ("From: 'x' has no value").
std::optional<double> TypedValue(const std::string& field, const std::string& text, double ans,
                                 std::string& message);
