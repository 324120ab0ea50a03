// SPDX-License-Identifier: GPL-3.0-or-later
// Zeros, turns and crossings of the plotted curves; see curve_features.h.
//
// The evaluator reads x and t as their 15-digit texts, so a curve is a step function on the
// 15-digit values of its parameter, and a found parameter is one of them: of the two 15-digit
// values on either side of a sign change, the one with the smaller value.
//
// A turn cannot be told from the curve's values at the turn alone: near it they agree to more
// digits than the result has. Its place is where the slope over a symmetric step, y(p + h) -
// y(p - h), changes sign. A wide step compares values that differ clearly, but is pulled off
// the turn by a curve's lopsidedness, by about h^2; so the step shrinks by 4 at a time while the
// place still moves as h^2 would move it, and the last place before rounding noise takes over
// is the answer. A symmetric turn does not move at all, and keeps the widest step's place.
#include "plot/curve_features.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "eval/compiled_tree.h"
#include "plot/sampling.h"

namespace {

// The 15-digit value of a parameter, as the evaluator reads it.
double Digits15(double v) {
  return LeadingNumber(NumberText(v));
}

// Evaluates one curve, or the difference of two, at a parameter, spending one run's work.
class CurveValues {
 public:
  CurveValues(const ViewState& state, const ExprTree& tree, int curve, int otherCurve)
      : kind_(state.CurEqKind), ans_(state.Ans), named_(&state.Named), difference_(otherCurve > 0) {
    const int slot = CurveSlot(kind_, curve);
    CompileTree(tree, slot, 1, first_, named_);
    if (kind_ == 1) CompileTree(tree, slot + 1, 1, second_, named_);
    if (difference_) CompileTree(tree, CurveSlot(kind_, otherCurve), 1, other_, named_);
  }

  // The curve's point at parameter p, nothing where it has none.
  std::optional<GraphPoint> Point(double p) {
    switch (kind_) {
      case 1: {
        const std::optional<double> x = Evaluate(first_, p), y = Evaluate(second_, p);
        if (!x || !y) return std::nullopt;
        return GraphPoint{*x, *y};
      }
      case 2: {
        const std::optional<double> r = Evaluate(first_, p);
        if (!r) return std::nullopt;
        const double t = Digits15(p);
        return GraphPoint{*r * std::cos(t), *r * std::sin(t)};
      }
      default: {
        const std::optional<double> y = Evaluate(first_, p);
        if (!y) return std::nullopt;
        return GraphPoint{Digits15(p), *y};
      }
    }
  }

  // The value whose sign changes are searched: the height of the curve, or the difference of
  // the two explicit curves of a crossing.
  std::optional<double> Value(double p) {
    if (difference_) {
      const std::optional<double> a = Evaluate(first_, p), b = Evaluate(other_, p);
      if (!a || !b) return std::nullopt;
      const double d = *a - *b;
      if (!std::isfinite(d)) return std::nullopt;
      return d;
    }
    const std::optional<GraphPoint> point = Point(p);
    if (!point || !std::isfinite(point->y)) return std::nullopt;
    return point->y;
  }

  bool Spent() const { return spent_; }

 private:
  std::optional<double> Evaluate(const CompiledTree& tree, double p) {
    EvalContext context;
    if (kind_ == 0) {
      context.x = p;
    } else {
      context.t = p;
    }
    context.ans = ans_;
    context.curEqKind = kind_;
    context.named = named_;
    const EvalResult result = EvaluateWithinRun(tree, context, budget_, spent_);
    // The run's summation passes spent make every further sum "too much work" without
    // marking the work spent; either way the curve's values from here on are unknown.
    if (result.status == EvalStatus::TooMuchWork) spent_ = true;
    if (!result.IsNumber()) return std::nullopt;
    return result.value;
  }

  int kind_;
  double ans_;
  const NamedVariables* named_;
  bool difference_;
  CompiledTree first_, second_, other_;
  RunBudget budget_;
  bool spent_ = false;
};

struct Candidate {
  double distance = 0;
  int index = 0;  // the sample of a turn or an exact zero; the left sample of a sign change
};

bool OppositeSigns(double a, double b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// The sign change of `values` between a and b (values va, vb of opposite signs) narrowed to its
// 15-digit parameter. Nothing when a value goes missing on the way, or when the values grow
// instead of shrinking towards the change (a pole or a jump, no zero).
template <typename Values>
std::optional<double> RefineSignChange(Values& values, double a, double b, double va, double vb) {
  const double before = std::max(std::abs(va), std::abs(vb));
  for (int i = 0; i < 4000; ++i) {
    const double m = a + (b - a) / 2;
    if (!(m > a && m < b)) break;
    const std::optional<double> vm = values(m);
    if (!vm) return std::nullopt;
    if (*vm == 0) return Digits15(m);
    if (OppositeSigns(*vm, va)) {
      b = m;
      vb = *vm;
    } else {
      a = m;
      va = *vm;
    }
  }
  if (std::max(std::abs(va), std::abs(vb)) > 1e-3 * before) return std::nullopt;
  // The two 15-digit values on either side; a and b read as them.
  return std::abs(va) <= std::abs(vb) ? Digits15(a) : Digits15(b);
}

// The middle of the band where rising(p) turns from true to false between lo and hi (rising(lo)
// true, rising(hi) false): the last p still rising and the first p that no longer falls are
// found apart, so a band of ties in between is split in its middle.
template <typename Slope>
std::optional<double> TurnOfSlope(Slope& slope, double lo, double hi) {
  const auto boundary = [&](bool tiesRise) -> std::optional<double> {
    double a = lo, b = hi;
    for (int i = 0; i < 200; ++i) {
      const double m = a + (b - a) / 2;
      if (!(m > a && m < b)) break;
      const std::optional<double> s = slope(m);
      if (!s) return std::nullopt;
      if (*s > 0 || (tiesRise && *s == 0)) {
        a = m;
      } else {
        b = m;
      }
    }
    return a + (b - a) / 2;
  };
  const std::optional<double> left = boundary(false), right = boundary(true);
  if (!left || !right) return std::nullopt;
  return *left + (*right - *left) / 2;
}

// The turn near sample p of step `step`: a maximum when `sign` is 1, a minimum when it is -1.
template <typename Values>
std::optional<double> RefineTurn(Values& values, double p, double step, double sign) {
  double best = p;
  double lastMove = -1;
  double h = 8 * step;
  for (int level = 0; level < 14; ++level, h /= 4) {
    auto slope = [&](double q) -> std::optional<double> {
      const std::optional<double> up = values(q + h), down = values(q - h);
      if (!up || !down) return std::nullopt;
      return sign * (*up - *down);
    };
    const double lo = best - 2 * step, hi = best + 2 * step;
    const std::optional<double> sLo = slope(lo), sHi = slope(hi);
    if (!sLo || !sHi || !(*sLo > 0) || !(*sHi < 0)) break;
    const std::optional<double> place = TurnOfSlope(slope, lo, hi);
    if (!place) break;
    const double moved = std::abs(*place - best);
    // Rounding noise: a few units of the 15th digit.
    const double noise = 4e-14 * std::max(1.0, std::abs(*place));
    if (level == 0) {
      best = *place;
    } else if (level == 1 && moved <= noise) {
      break;  // a symmetric turn: the wide step's place stands
    } else if (lastMove < 0 || moved < lastMove / 4) {
      best = *place;
    } else {
      break;
    }
    if (level > 0) lastMove = moved;
  }
  return Digits15(best);
}

bool InView(const ViewState& s, GraphPoint p) {
  return p.x >= std::min(s.XMin, s.XMax) && p.x <= std::max(s.XMin, s.XMax) &&
         p.y >= std::min(s.YMin, s.YMax) && p.y <= std::max(s.YMin, s.YMax);
}

}  // namespace

std::optional<FoundPoint> FindCurveFeature(const ViewState& state, const ExprTree& tree,
                                           const FeatureSearch& search, bool* workSpent) {
  if (workSpent) *workSpent = false;
  const bool crossing = search.feature == CurveFeature::Crossing;
  if (crossing && (state.CurEqKind != 0 || search.otherCurve <= 0)) return std::nullopt;
  const double low = std::min(search.low, search.high), high = std::max(search.low, search.high);
  if (!std::isfinite(low) || !std::isfinite(high) || !(high > low)) return std::nullopt;
  CurveValues curve(state, tree, search.curve, crossing ? search.otherCurve : 0);
  auto values = [&](double p) { return curve.Value(p); };
  const auto spent = [&] {
    if (workSpent) *workSpent = true;
    return std::nullopt;
  };

  const double step = (high - low) / kFeatureSamples;
  std::vector<double> at(kFeatureSamples + 1);
  std::vector<std::optional<double>> v(kFeatureSamples + 1);
  for (int i = 0; i <= kFeatureSamples; ++i) {
    at[i] = i == kFeatureSamples ? high : low + step * i;
    v[i] = values(at[i]);
  }
  if (curve.Spent()) return spent();

  const bool turn =
      search.feature == CurveFeature::Minimum || search.feature == CurveFeature::Maximum;
  const double sign = search.feature == CurveFeature::Maximum ? 1 : -1;
  std::vector<Candidate> candidates;
  for (int i = 0; i <= kFeatureSamples; ++i) {
    if (turn) {
      if (i == 0 || i == kFeatureSamples || !v[i - 1] || !v[i] || !v[i + 1]) continue;
      if (sign * *v[i] > sign * *v[i - 1] && sign * *v[i] >= sign * *v[i + 1])
        candidates.push_back({std::abs(at[i] - search.start), i});
    } else if (v[i] && *v[i] == 0) {
      candidates.push_back({std::abs(at[i] - search.start), i});
    } else if (i < kFeatureSamples && v[i] && v[i + 1] && OppositeSigns(*v[i], *v[i + 1])) {
      candidates.push_back({std::abs((at[i] + at[i + 1]) / 2 - search.start), i});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

  const auto refine = [&](int i) -> std::optional<double> {
    if (turn) {
      const std::optional<double> p = RefineTurn(values, at[i], step, sign);
      const std::optional<double> top = p ? values(*p) : std::nullopt;
      // A turn lies above (below) the samples beside it; anything else was a pole.
      if (!top || sign * *top < std::max(sign * *v[i - 1], sign * *v[i + 1])) return std::nullopt;
      return p;
    }
    if (*v[i] == 0) return Digits15(at[i]);
    return RefineSignChange(values, at[i], at[i + 1], *v[i], *v[i + 1]);
  };
  for (const Candidate& c : candidates) {
    const std::optional<double> p = refine(c.index);
    if (curve.Spent()) return spent();
    if (!p) continue;
    const std::optional<GraphPoint> point = curve.Point(*p);
    if (!point) continue;
    FoundPoint found{point->x, point->y, *p};
    // A zero lies on the x axis (of the difference, on the other curve): its y is 0 there.
    if (search.feature == CurveFeature::Zero) found.y = 0;
    if (InView(state, {found.x, found.y})) return found;
  }
  return std::nullopt;
}

std::optional<CurveNearPoint> NearestCurve(const ViewState& state, const ExprTree& tree,
                                           GraphPoint p, double low, double high, int excluded) {
  const int count = CurveCount(state.CurEqKind, state.EqCount);
  std::optional<CurveNearPoint> nearest;
  double best = 0;
  const auto consider = [&](int curve, double start, double distance) {
    if (!std::isfinite(distance) || (nearest && distance >= best)) return;
    nearest = CurveNearPoint{curve, start};
    best = distance;
  };
  if (state.CurEqKind == 0) {
    for (int c = 1; c <= count; ++c) {
      if (c == excluded) continue;
      CurveValues curve(state, tree, c, 0);
      const std::optional<GraphPoint> q = curve.Point(p.x);
      if (q) consider(c, p.x, std::abs(q->y - p.y));
    }
    // Where no curve has a value at the point's x (left of sqrt(x)), the nearest sampled
    // point decides, as for the other kinds.
    if (nearest) return nearest;
  }
  if (!std::isfinite(low) || !std::isfinite(high) || low == high) return nearest;
  // Distances in pixels, so that a stretched axis counts as the user sees it.
  const double sx = state.XScale == 0 ? 1 : std::abs(state.XScale);
  const double sy = state.YScale == 0 ? 1 : std::abs(state.YScale);
  for (int c = 1; c <= count; ++c) {
    if (c == excluded) continue;
    CurveValues curve(state, tree, c, 0);
    for (int i = 0; i <= kFeatureSamples; ++i) {
      const double at = low + (high - low) * i / kFeatureSamples;
      const std::optional<GraphPoint> q = curve.Point(at);
      if (q) consider(c, at, std::hypot((q->x - p.x) / sx, (q->y - p.y) / sy));
    }
  }
  return nearest;
}

namespace {

const char* FeatureName(CurveFeature feature) {
  switch (feature) {
    case CurveFeature::Minimum:
      return "Minimum";
    case CurveFeature::Maximum:
      return "Maximum";
    case CurveFeature::Crossing:
      return "Crossing";
    default:
      return "Zero";
  }
}

}  // namespace

std::string NoFeatureInViewText(CurveFeature feature) {
  switch (feature) {
    case CurveFeature::Minimum:
      return "No minimum of this curve lies in view.";
    case CurveFeature::Maximum:
      return "No maximum of this curve lies in view.";
    case CurveFeature::Crossing:
      return "No crossing of this curve with the nearest other curve lies in view.";
    default:
      return "No zero of this curve lies in view.";
  }
}

FeatureOutcome FindFeatureNear(const ViewState& state, const ExprTree& tree, CurveFeature feature,
                               GraphPoint near, double tLow, double tHigh) {
  const bool crossing = feature == CurveFeature::Crossing;
  if (crossing && state.CurEqKind != 0)
    return {std::nullopt, "Crossings are found between explicit curves only."};
  if (CurveCount(state.CurEqKind, state.EqCount) == 0)
    return {std::nullopt, "There is no curve to search: plot an equation first."};
  const bool explicitKind = state.CurEqKind == 0;
  const double low = explicitKind ? state.XMin : tLow, high = explicitKind ? state.XMax : tHigh;
  const std::optional<CurveNearPoint> curve = NearestCurve(state, tree, near, low, high);
  if (!curve) return {std::nullopt, "No curve has a value in view."};
  FeatureSearch search;
  search.feature = feature;
  search.curve = curve->curve;
  search.start = curve->start;
  search.low = low;
  search.high = high;
  if (crossing) {
    const std::optional<CurveNearPoint> other =
        NearestCurve(state, tree, near, low, high, curve->curve);
    if (!other) return {std::nullopt, "A crossing needs a second curve with a value in view."};
    search.otherCurve = other->curve;
  }
  FeatureOutcome outcome;
  bool workSpent = false;
  outcome.point = FindCurveFeature(state, tree, search, &workSpent);
  if (!outcome.point)
    outcome.message = workSpent ? SearchWorkSpentText() : NoFeatureInViewText(feature);
  return outcome;
}

std::string SearchWorkSpentText() {
  return "The search stopped at its limit of work before it was done. Shorter sums let it "
         "finish.";
}

std::string FeatureReadoutText(CurveFeature feature, const FoundPoint& point) {
  return std::string(FeatureName(feature)) + " x = " + NumberText(point.x) +
         " y = " + NumberText(point.y);
}
