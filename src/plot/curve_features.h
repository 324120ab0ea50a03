// SPDX-License-Identifier: GPL-3.0-or-later
// Points found on a plotted curve: its zeros, its minima and maxima, and its crossings with
// another curve, searched outward from a starting point and refined to full precision.
//
// A curve is sampled at kFeatureSamples steps across its parameter's range (x for explicit
// curves, t for parametric and polar ones); the sign changes, touches and turns between
// neighbouring samples are the candidates, and of those whose refined point lies inside the
// visible range the one nearest to the start is the answer.
//
//   Zero      a sign change of y, refined by bisection down to neighbouring 15-digit values, of
//             which the one nearer the crossing of the curve's values around them is taken. A
//             sign change across a sample without a value, or one whose values grow instead of
//             shrinking while it is narrowed (a pole, as tan has at pi/2, or a jump) is no zero.
//             A turn towards the axis whose value is 0 within the 15-digit arithmetic (a touch,
//             as (x-0.3)^2 has at 0.3) is a zero too.
//   Minimum,  a sample above (below) both its neighbours, refined where the slope, taken over a
//   Maximum   symmetric step, changes sign, with the step narrowed and the place extrapolated
//             to a step of nothing: exact for a symmetric turn (sin at pi/2, a parabola at its
//             vertex), and to about 12 digits for a lopsided one. At a jump the turn is the jump's
//             high side where the curve reaches it there (int(x)+1-x at 1); a bound that the
//             curve only comes up to (x-int(x) before 1) is no maximum, and is named in the
//             message when no maximum lies in view.
//   Crossing  a zero of the difference of two explicit curves.
//
// Parametric and polar curves: zeros and turns of y(t), the height of the curve, searched over
// the t range; the point reported is (x(t), y(t)) at the t found. Their x(t) (and a polar r(t))
// are not searched on their own, and crossings are found between explicit curves only.
#pragma once

#include <optional>
#include <string>

#include "parse/expr_tree.h"
#include "plot/sampling.h"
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
// limit of work (long sums), when nothing found says nothing about the view. The work comes from
// `budget` when given (shared by every search of one user action), else from a run of its own.
std::optional<FoundPoint> FindCurveFeature(const ViewState& state, const ExprTree& tree,
                                           const FeatureSearch& search, bool* workSpent = nullptr,
                                           RunBudget* budget = nullptr);

// The search of FindCurveFeature with the message that tells why there is no point: the work
// ran out, the curve comes up (down) to a bound at a jump without reaching it, or no such
// point lies in view.
struct FeatureOutcome {
  std::optional<FoundPoint> point;
  std::string message;  // when there is no point
  int curve = 0;        // the curve searched, 1-based (set by FindFeatureNear)
  int otherCurve = 0;   // a crossing's second curve
};
FeatureOutcome SearchCurveFeature(const ViewState& state, const ExprTree& tree,
                                  const FeatureSearch& search, RunBudget* budget = nullptr);

struct CurveNearPoint {
  int curve = 0;     // 1-based
  double start = 0;  // x (explicit) or t of the curve's point nearest to the given point
};

// The curve nearest to graph point `p`, other than `excluded` (0 for none): for explicit curves
// the one nearest in y at p's x, for parametric and polar ones (and explicit ones where none has
// a value at p's x) the one with the sampled point nearest to p, in pixels, over the parameter's
// range low..high. Nothing when no curve has a value there, or when the work ran out first
// (`workSpent` then set). All curves spend one budget: `budget` when given, else one of its own.
std::optional<CurveNearPoint> NearestCurve(const ViewState& state, const ExprTree& tree,
                                           GraphPoint p, double low, double high, int excluded = 0,
                                           RunBudget* budget = nullptr, bool* workSpent = nullptr);

// The whole search as the plot's menu and the command line run it: the curve nearest to `near`
// (for a crossing, also the curve nearest to it other than itself), then the search outward from
// there over the visible x range (explicit) or the t range tLow..tHigh, all on the work of one
// run: `budget` when given (what an action that also plotted has left), else one of its own.
// Either the point or the message that tells why there is none.
FeatureOutcome FindFeatureNear(const ViewState& state, const ExprTree& tree, CurveFeature feature,
                               GraphPoint near, double tLow, double tHigh,
                               RunBudget* budget = nullptr);

// The message when no `feature` of the curve lies in view.
std::string NoFeatureInViewText(CurveFeature feature);
// The message when no maximum (minimum) lies in view but the curve comes up (down) to a bound at
// a jump without reaching it: "No maximum of this curve lies in view: near x = 1 it comes up to
// 1 without reaching it." `bound` is the jump's x (or t) and the bound.
std::string UnreachedBoundText(CurveFeature feature, GraphPoint bound);
// The message when the search stopped at its limit of work.
std::string SearchWorkSpentText();

// The read-out of a found point, naming the curve as the colour index numbers it:
// "Zero of equation 2: x = 1.4142135623731 y = 0", "Minimum" and "Maximum" likewise, and
// "Crossing of equations 1 and 3: x = ... y = ..." (the lower number first), each number as its
// 15-digit text. `otherCurve` is the crossing's second curve, 0 for the others.
std::string FeatureReadoutText(CurveFeature feature, int curve, int otherCurve,
                               const FoundPoint& point);
