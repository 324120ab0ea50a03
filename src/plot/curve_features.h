// SPDX-License-Identifier: GPL-3.0-or-later
// Points found on a plotted curve: its zeros, its minima and maxima, and its crossings with
// another curve, searched outward from a starting point and refined to full precision.
//
// A curve is sampled at kFeatureSamples steps across its parameter's range (x for explicit
// curves, t for parametric and polar ones); the sign changes between neighbouring samples are
// the candidates, nearest to the start first, and the first candidate that refines to a point
// inside the visible range is the answer.
//
//   Zero      a sign change of y, refined by bisection down to neighbouring doubles. A sign change
//             across a sample without a value, or one whose values grow instead of shrinking
//             while it is narrowed (a pole, as tan has at pi/2, or a jump) is no zero.
//   Minimum,  a sample above (below) both its neighbours, refined as the middle of the band where
//   Maximum   the slope, taken over a short symmetric step, changes sign: exact for a turn that
//             is symmetric (sin at pi/2, a parabola at its vertex), and otherwise off by a tiny
//             part of the step.
//   Crossing  a zero of the difference of two explicit curves.
//
// Parametric and polar curves: zeros and turns of y(t), the height of the curve, searched over
// the t range; the point reported is (x(t), y(t)) at the t found. Their x(t) (and a polar r(t))
// are not searched on their own, and crossings are found between explicit curves only.
#pragma once

#include <optional>
#include <string>

#include "parse/expr_tree.h"
#include "plot/view_state.h"

enum class CurveFeature { Zero, Minimum, Maximum, Crossing };

// Samples over the whole range: two per pixel column of the plot.
inline constexpr int kFeatureSamples = 1440;

struct FeatureSearch {
  CurveFeature feature = CurveFeature::Zero;
  int curve = 1;              // 1-based curve of CurEqKind
  int otherCurve = 0;         // the second curve of a crossing
  double start = 0;           // x (explicit) or t (parametric, polar) to search outward from
  double low = -9, high = 9;  // the parameter's range: the visible x range, or the t range
};

struct FoundPoint {
  double x = 0, y = 0;
  double parameter = 0;  // the x or t at which it was found
};

// The point of the search, or nothing when no such point lies in the visible range of `state`
// (XMin..XMax and YMin..YMax, either order). Evaluates with the state's Ans and CurEqKind and
// leaves the state as it was. `workSpent`, when given, tells whether the search stopped at its
// limit of work (long sums), when nothing found says nothing about the view.
std::optional<FoundPoint> FindCurveFeature(const ViewState& state, const ExprTree& tree,
                                           const FeatureSearch& search, bool* workSpent = nullptr);

struct CurveNearPoint {
  int curve = 0;     // 1-based
  double start = 0;  // x (explicit) or t of the curve's point nearest to the given point
};

// The curve nearest to graph point `p`, other than `excluded` (0 for none): for explicit curves
// the one nearest in y at p's x, for parametric and polar ones (and explicit ones where none has
// a value at p's x) the one with the sampled point nearest to p, in pixels, over the parameter's
// range low..high. Nothing when no curve has a value there.
std::optional<CurveNearPoint> NearestCurve(const ViewState& state, const ExprTree& tree,
                                           GraphPoint p, double low, double high, int excluded = 0);

// The whole search as the plot's menu and the command line run it: the curve nearest to `near`
// (for a crossing, also the curve nearest to it other than itself), then the search outward from
// there over the visible x range (explicit) or the t range tLow..tHigh. Either the point or the
// message that tells why there is none.
struct FeatureOutcome {
  std::optional<FoundPoint> point;
  std::string message;  // when there is no point
  int curve = 0;        // the curve searched, 1-based
  int otherCurve = 0;   // a crossing's second curve
};
FeatureOutcome FindFeatureNear(const ViewState& state, const ExprTree& tree, CurveFeature feature,
                               GraphPoint near, double tLow, double tHigh);

// The message when no `feature` of the curve lies in view.
std::string NoFeatureInViewText(CurveFeature feature);
// The message when the search stopped at its limit of work.
std::string SearchWorkSpentText();

// The read-out of a found point, naming the curve as the colour index numbers it:
// "Zero of equation 2: x = 1.4142135623731 y = 0", "Minimum" and "Maximum" likewise, and
// "Crossing of equations 1 and 3: x = ... y = ..." (the lower number first), each number as its
// 15-digit text. `otherCurve` is the crossing's second curve, 0 for the others.
std::string FeatureReadoutText(CurveFeature feature, int curve, int otherCurve,
                               const FoundPoint& point);
