// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative of an equation, as an equation: from a parsed tree of the node table to the
// text of its derivative in the program's own language, ready to be typed into the equation
// box or printed by `plotwise --derive`.
//
// The tree is read into a small symbolic form, differentiated rule by rule (every function of
// the language has its rule; abs goes through sgn, a power with the variable in its exponent
// through log, a sum with constant bounds is the sum of the derivatives), and simplified while
// it is built so that a person can read it: numbers folded, 0 and 1 dropped, equal factors
// joined into a power (x*x^2 is x^3), like terms gathered, a quotient's common factors
// cancelled. The text is printed in the tidied form the parser writes back (explicit "*", no
// blanks), so it stands in the box as printed.
//
// No derivative exists for fac, for int and sgn of an argument that varies (they jump), for a
// sum whose bounds depend on the variable, nor for a part that is no expression (a left-over
// argument text): the outcome then names what stands in the way. A derivative too long for one
// equation (an equation's tree has at most 100 nodes) is refused, and the work is bounded, so
// no input makes it hang.
#pragma once

#include <optional>
#include <string>

#include "parse/expr_tree.h"

struct DerivativeOutcome {
  std::optional<std::string> text;  // the derivative, tidied; empty when there is none
  std::string message;              // why there is none
};

// The derivative of the tree in `slot` with respect to `variable` ("x" for explicit equations,
// "t" for parametric and polar ones). The text is checked to parse as an equation of `kind`.
DerivativeOutcome DeriveTree(const ExprTree& tree, int slot, const std::string& variable, int kind);

// The derivatives of the equations of the text `equations` (one a line, as the equation box
// holds them) of kind `kind` (0 explicit, 1 parametric, 2 polar), one line each; a parametric
// pair gives the pair of its derivatives on one line, "x'(t); y'(t)". A syntax error gives its
// message.
DerivativeOutcome DeriveEquations(const std::string& equations, int kind);
