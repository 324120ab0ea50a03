// SPDX-License-Identifier: GPL-3.0-or-later
// The area under a plotted curve between two values of its parameter, and the shading that
// shows it.
//
//   explicit     the integral of y dx from A to B, signed: below the x axis counts negative
//   parametric   the signed area swept, the integral of y dx(t) = y(t) x'(t) dt from t = A to B,
//                with x'(t) the derivative of the equation (plot/derivative.h)
//   polar        the area of the sector, half the integral of r^2 dt
//
// The integral is adaptive Gauss-Kronrod (7 and 15 points) in doubles, each value through the
// program's own evaluator, so it is the area of the curve as drawn: the part with the largest
// error estimate is halved until the estimate falls below 15 digits of the result (or of the
// integral of its magnitude, for areas that cancel to about 0). A curve without a value at a
// point inside, or an integral whose estimate does not settle within the bound of parts (1/x
// across 0), has no area; the outcome says why.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "parse/expr_tree.h"
#include "plot/canvas.h"
#include "plot/sampling.h"
#include "plot/view_state.h"

struct AreaOutcome {
  std::optional<double> value;
  std::string message;  // when there is no value
};

// The area of curve `curve` (1-based, of kind `kind`) of `tree` from `from` to `to`, with `ans`
// for the constant ans.
AreaOutcome ComputeArea(const ExprTree& tree, int kind, int curve, double from, double to,
                        double ans);

// The read-out: "Area from 0 to 3.14159265358979 = 2", each number as its 15-digit text.
std::string AreaReadoutText(double from, double to, double value);

// The shading of the area on the plot of `state`, in canvas pixels: four-cornered pieces
// between the curve and the x axis (a polar curve: triangles from the origin, the fourth corner
// repeating the first), one for each step of the parameter where the curve has values at both
// ends. Explicit curves are shaded over the part of A..B in view. The work comes from `budget`
// when given (what the plot that asked for it has left), else from a run of its own.
using ShadePiece = std::array<PixelPoint, 4>;
std::vector<ShadePiece> AreaShading(const ViewState& state, const ExprTree& tree, int curve,
                                    double from, double to, RunBudget* budget = nullptr);

// The dim version of a curve's colour that the shading is drawn in.
Rgb DimColour(Rgb colour);
