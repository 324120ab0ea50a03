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
#include <cstdio>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "eval/compiled_tree.h"
#include "plot/log_axis.h"
#include "plot/sampling.h"

namespace {

// The 15-digit value of a parameter, as the evaluator reads it.
double Digits15(double v) {
  return LeadingNumber(NumberText(v));
}

// Evaluates one curve, or the difference of two, at a parameter, spending the work of the one
// budget that the whole user action shares (every curve the action searches draws on it).
class CurveValues {
 public:
  CurveValues(const ViewState& state, const ExprTree& tree, int curve, int otherCurve,
              RunBudget& budget)
      : kind_(state.CurEqKind),
        ans_(state.Ans),
        named_(&state.Named),
        difference_(otherCurve > 0),
        budget_(budget) {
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

  // This curve's values from here on are unknown: its evaluations ran out of work, or the
  // action's budget is spent.
  bool Spent() const { return spent_ || RunSpent(); }
  // The action's budget is spent: no curve's values are known any more. A curve whose own sum
  // is too long for one evaluation has no value there, and the others still do.
  bool RunSpent() const { return budget_.workLeft <= 0 || budget_.passesLeft <= 0; }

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
  RunBudget& budget_;
  bool spent_ = false;
};

enum class CandidateKind { ExactZero, SignChange, Turn, Touch };

struct Candidate {
  double reach = 0;  // the least distance from the start at which its point can lie
  int index = 0;     // the sample of a turn or an exact zero; the left sample of a sign change
  CandidateKind kind = CandidateKind::SignChange;
};

bool OppositeSigns(double a, double b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// The step from a 15-digit value g (not 0) to its neighbour away from 0.
double Unit15(double g) {
  return std::pow(10.0, std::floor(std::log10(std::abs(g))) - 14);
}

// Of the 15-digit values g + k u for k in kLow..kHigh, where the curve's zero lies (the two
// sides of a sign change, 0..1, or a band of values that are 0), the one nearest the crossing.
// The values there alone cannot tell: each is rounded to 15 digits, and near a zero that
// rounding is as large as the values themselves (x^2-2 is -1E-14 at 1.41421356237309 and 1E-14
// at 1.4142135623731; tan(x)-1 is 0 at five values around pi/4). The crossing of a straight
// line fitted to the curve's values over a run of 15-digit values on either side can: there
// the curve is straight to far beyond 15 digits, and the rounding errors of many values average
// out. The run grows until the crossing lies clearly nearer one of the values. `rising` is
// the sign the slope must have (0: either), `fallback` the offset taken where no line fits.
template <typename Values>
double NearestToCrossing(Values& values, double g, double u, int kLow, int kHigh, int rising,
                         int fallback) {
  int chosen = fallback;
  bool fitted = false;
  std::vector<double> ts, ys;
  for (int half = 16; half <= 4096; half *= 2) {
    ts.clear();
    ys.clear();
    for (int k = kLow - half; k <= kHigh + half; ++k) {
      const double x = Digits15(g + k * u);
      const std::optional<double> y = values(x);
      if (!y) return Digits15(g + chosen * u);
      ts.push_back((x - g) / u);
      ys.push_back(*y);
    }
    const double n = static_cast<double>(ts.size());
    double tMean = 0, yMean = 0;
    for (std::size_t k = 0; k < ts.size(); ++k) {
      tMean += ts[k] / n;
      yMean += ys[k] / n;
    }
    double stt = 0, sty = 0;
    for (std::size_t k = 0; k < ts.size(); ++k) {
      stt += (ts[k] - tMean) * (ts[k] - tMean);
      sty += (ts[k] - tMean) * (ys[k] - yMean);
    }
    if (!(stt > 0)) break;
    if (sty == 0) continue;  // all of the run in a band of zeros: a wider one
    const double slope = sty / stt;
    // A run that does not rise (or fall) with the sign change is no straight curve.
    if (rising != 0 && (slope > 0) != (rising > 0)) break;
    double residuals = 0;
    for (std::size_t k = 0; k < ts.size(); ++k) {
      const double r = ys[k] - yMean - slope * (ts[k] - tMean);
      residuals += r * r;
    }
    const double crossing = tMean - yMean / slope;
    if (!std::isfinite(crossing)) break;
    const int previous = chosen;
    chosen = static_cast<int>(std::clamp(std::round(crossing), double(kLow), double(kHigh)));
    const double spread = std::sqrt(residuals / n) / std::abs(slope) / std::sqrt(n);
    // Clear of the middle between two values, or clearly beyond the ends, and as the narrower
    // run had it: rounding to 15 digits is no random noise over a short run.
    const double margin = crossing < kLow    ? kLow - crossing
                          : crossing > kHigh ? crossing - kHigh
                                             : std::abs(crossing - std::floor(crossing) - 0.5);
    if (margin > 4 * spread && fitted && chosen == previous) break;
    fitted = true;
  }
  return Digits15(g + chosen * u);
}

// The zero at m, where the curve's value is 0: of the band of 15-digit values around it where
// the value is 0, the one nearest the crossing.
template <typename Values>
double RefineExactZero(Values& values, double m) {
  const double g = Digits15(m);
  if (g == 0) return g;
  const double u = Unit15(g);
  const auto zeroAt = [&](int k) {
    const std::optional<double> y = values(Digits15(g + k * u));
    return y && *y == 0;
  };
  int kLow = 0, kHigh = 0;
  while (kHigh < 64 && zeroAt(kHigh + 1)) ++kHigh;
  while (kLow > -64 && zeroAt(kLow - 1)) --kLow;
  // A single zero, or a curve that is 0 all around (any of its values is as good).
  if (kLow == kHigh || (kLow == -64 && kHigh == 64)) return g;
  return NearestToCrossing(values, g, u, kLow, kHigh, 0, 0);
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
    if (*vm == 0) return RefineExactZero(values, m);
    if (OppositeSigns(*vm, va)) {
      b = m;
      vb = *vm;
    } else {
      a = m;
      va = *vm;
    }
  }
  if (std::max(std::abs(va), std::abs(vb)) > 1e-3 * before) return std::nullopt;
  // a and b read as the two 15-digit values on either side.
  const double ga = Digits15(a), gb = Digits15(b);
  if (!(gb > ga)) return std::abs(va) <= std::abs(vb) ? ga : gb;
  return NearestToCrossing(values, ga, gb - ga, 0, 1, vb > va ? 1 : -1,
                           std::abs(va) <= std::abs(vb) ? 0 : 1);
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
// A wide step reaches past a narrow turn to the curve's next ones; such steps are skipped, and
// the first step whose slopes bracket the turn starts the narrowing. Each quarter of the step
// moves the place by a sixteenth as far, so two places in a row tell where the turn is
// (Richardson's extrapolation); the answer is the extrapolation that agrees best with the one
// before it, before the rounding noise of the narrowest steps takes over.
template <typename Values>
std::optional<double> RefineTurn(Values& values, double p, double step, double sign) {
  std::vector<double> places;
  double best = p;
  double lastMove = -1;
  double h = 8 * step;
  for (int level = 0; level < 16; ++level, h /= 4) {
    auto slope = [&](double q) -> std::optional<double> {
      const std::optional<double> up = values(q + h), down = values(q - h);
      if (!up || !down) return std::nullopt;
      return sign * (*up - *down);
    };
    const double lo = best - 2 * step, hi = best + 2 * step;
    const std::optional<double> sLo = slope(lo), sHi = slope(hi);
    const bool brackets = sLo && sHi && *sLo > 0 && *sHi < 0;
    if (!brackets && places.empty() && level < 3) continue;
    if (!brackets) break;
    const std::optional<double> place = TurnOfSlope(slope, lo, hi);
    if (!place) break;
    const double moved = std::abs(*place - best);
    // Rounding noise: a few units of the 15th digit.
    const double noise = 4e-14 * std::max(1.0, std::abs(*place));
    if (places.size() == 1 && moved <= noise) break;  // a symmetric turn: the place stands
    if (places.size() >= 2 && !(moved < lastMove / 4)) break;
    if (!places.empty()) lastMove = moved;
    best = *place;
    places.push_back(best);
  }
  if (places.size() >= 3) {
    const auto extrapolated = [&](std::size_t k) {
      return places[k] + (places[k] - places[k - 1]) / 15;
    };
    double agreement = INFINITY;
    for (std::size_t k = 2; k < places.size(); ++k) {
      const double e = extrapolated(k), gap = std::abs(e - extrapolated(k - 1));
      if (gap < agreement) {
        agreement = gap;
        best = e;
      }
    }
  }
  return Digits15(best);
}

// Where the curve jumps between a and b (values va, vb), as the two neighbouring 15-digit
// values on either side of the jump with their values. The half with the larger change is kept:
// a continuous curve's change shrinks to nothing, a jump's stays, and a pole's grows (no jump).
template <typename Values>
std::optional<std::pair<GraphPoint, GraphPoint>> JumpBetween(Values& values, double a, double b,
                                                             double va, double vb) {
  const double before = std::abs(vb - va);
  if (!(before > 0)) return std::nullopt;
  for (int i = 0; i < 4000; ++i) {
    const double m = a + (b - a) / 2;
    if (!(m > a && m < b)) break;
    const std::optional<double> vm = values(m);
    if (!vm) return std::nullopt;
    if (std::abs(*vm - va) >= std::abs(vb - *vm)) {
      b = m;
      vb = *vm;
    } else {
      a = m;
      va = *vm;
    }
  }
  const double after = std::abs(vb - va);
  if (!(after > 1e-6 * before && after <= 2 * before)) return std::nullopt;
  return std::pair{GraphPoint{Digits15(a), va}, GraphPoint{Digits15(b), vb}};
}

bool InView(const ViewState& s, GraphPoint p) {
  return p.x >= std::min(s.XMin, s.XMax) && p.x <= std::max(s.XMin, s.XMax) &&
         p.y >= std::min(s.YMin, s.YMax) && p.y <= std::max(s.YMin, s.YMax);
}

// A value shown to the digits a bound found at a jump can claim: the last 15-digit value
// before the jump is that far from the bound itself.
double BoundDigits(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.12g", v);
  return LeadingNumber(text);
}

struct SearchResult {
  std::optional<FoundPoint> point;
  bool workSpent = false;
  // The nearest bound that the curve comes up (down) to at a jump without reaching it, where a
  // maximum (minimum) was looked for: the jump's parameter and the bound.
  std::optional<GraphPoint> unreached;
};

SearchResult Search(const ViewState& state, const ExprTree& tree, const FeatureSearch& search,
                    RunBudget& budget) {
  SearchResult result;
  const bool crossing = search.feature == CurveFeature::Crossing;
  if (crossing && (state.CurEqKind != 0 || search.otherCurve <= 0)) return result;
  const double low = std::min(search.low, search.high), high = std::max(search.low, search.high);
  if (!std::isfinite(low) || !std::isfinite(high) || !(high > low)) return result;
  CurveValues curve(state, tree, search.curve, crossing ? search.otherCurve : 0, budget);
  auto values = [&](double p) { return curve.Value(p); };
  const auto spent = [&] {
    result.point.reset();
    result.unreached.reset();
    result.workSpent = true;
    return result;
  };

  const double step = (high - low) / kFeatureSamples;
  // On a logarithmic x axis an explicit curve is sampled evenly in log10(x), as it is drawn,
  // and the distance from the start counts in the same coordinate.
  const bool logX = state.CurEqKind == 0 && state.LogX && low > 0;
  const auto coordinate = [&](double a) { return logX ? std::log10(a) : a; };
  const auto away = [&](double a) { return std::abs(coordinate(a) - coordinate(search.start)); };
  std::vector<double> at(kFeatureSamples + 1);
  std::vector<std::optional<double>> v(kFeatureSamples + 1);
  for (int i = 0; i <= kFeatureSamples; ++i) {
    at[i] = i == kFeatureSamples
                ? high
                : (logX ? LogValueAt(static_cast<double>(i) / kFeatureSamples, low, high)
                        : low + step * i);
    v[i] = values(at[i]);
  }
  if (curve.Spent()) return spent();

  const bool turn =
      search.feature == CurveFeature::Minimum || search.feature == CurveFeature::Maximum;
  const double sign = search.feature == CurveFeature::Maximum ? 1 : -1;
  const auto reach = [&](double a, double b) {
    const double s = coordinate(search.start);
    if (s < coordinate(a)) return coordinate(a) - s;
    if (s > coordinate(b)) return s - coordinate(b);
    return 0.0;
  };
  std::vector<Candidate> candidates;
  for (int i = 0; i <= kFeatureSamples; ++i) {
    const bool inner = i > 0 && i < kFeatureSamples && v[i - 1] && v[i] && v[i + 1];
    if (turn) {
      if (inner && sign * *v[i] > sign * *v[i - 1] && sign * *v[i] >= sign * *v[i + 1])
        candidates.push_back({reach(at[i - 1], at[i + 1]), i, CandidateKind::Turn});
      continue;
    }
    if (v[i] && *v[i] == 0) {
      candidates.push_back({reach(at[i], at[i]), i, CandidateKind::ExactZero});
    } else if (i < kFeatureSamples && v[i] && v[i + 1] && OppositeSigns(*v[i], *v[i + 1])) {
      candidates.push_back({reach(at[i], at[i + 1]), i, CandidateKind::SignChange});
    } else if (inner && !OppositeSigns(*v[i], *v[i - 1]) && !OppositeSigns(*v[i], *v[i + 1]) &&
               *v[i - 1] != 0 && *v[i + 1] != 0) {
      // The curve comes towards the axis and turns back: a touch, when the turn's value is
      // small against the curve's bend over a step.
      const double m = std::abs(*v[i]), l = std::abs(*v[i - 1]), r = std::abs(*v[i + 1]);
      if (m < l && m <= r && m <= l + r - 2 * m)
        candidates.push_back({reach(at[i - 1], at[i + 1]), i, CandidateKind::Touch});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.reach < b.reach; });
  // A zero lies on the x axis: with the axis out of view, none is in view, and refining each
  // candidate (all the samples of a curve that is 0 everywhere) would be work for nothing.
  if (search.feature == CurveFeature::Zero &&
      !(std::min(state.YMin, state.YMax) <= 0 && 0 <= std::max(state.YMin, state.YMax)))
    candidates.clear();

  // The turn at sample i that raises sign * value: its parameter, or nothing. A jump beside the
  // sample is a turn only where the curve reaches its bound there; otherwise the bound is noted.
  const auto refineTurn = [&](int i, double s, bool noteBound) -> std::optional<double> {
    for (const int side : {-1, 1}) {
      const int j = i + side;
      const std::optional<std::pair<GraphPoint, GraphPoint>> jump =
          side < 0 ? JumpBetween(values, at[j], at[i], *v[j], *v[i])
                   : JumpBetween(values, at[i], at[j], *v[i], *v[j]);
      if (!jump) continue;
      const GraphPoint lowSide =
          s * jump->first.y > s * jump->second.y ? jump->second : jump->first;
      const GraphPoint highSide =
          s * jump->first.y > s * jump->second.y ? jump->first : jump->second;
      if (s * highSide.y < s * *v[i]) continue;  // the jump is away from the turn
      // A jump up to a level that the sample has too, further on (sgn(x) from 0 to its
      // plateau at 1), leaves no bound unreached.
      if (highSide.y == *v[i] && highSide.x != Digits15(at[i])) continue;
      // Where the jump itself lies on the curve's high side (int(x)+1-x at 1), the bound is
      // reached there; where it lies on the low side (x-int(x) at 1) it is not. The place of the
      // jump is the shorter of its two 15-digit neighbours.
      if (NumberText(highSide.x).size() < NumberText(lowSide.x).size()) return highSide.x;
      if (noteBound) {
        const double distance = away(lowSide.x);
        if (!result.unreached || distance < away(result.unreached->x))
          result.unreached = GraphPoint{lowSide.x, BoundDigits(highSide.y)};
      }
      return std::nullopt;
    }
    const double turnStep = logX ? (at[i + 1] - at[i - 1]) / 2 : step;
    const std::optional<double> p = RefineTurn(values, at[i], turnStep, s);
    const std::optional<double> top = p ? values(*p) : std::nullopt;
    // A turn lies above (below) the samples beside it; anything else was a pole.
    if (!top || s * *top < std::max(s * *v[i - 1], s * *v[i + 1])) return std::nullopt;
    return p;
  };
  // A touch of the axis: the turn towards it, and of the 15-digit values around that the one
  // nearest the axis, a zero when its value is nothing against the curve's values nearby.
  const auto refineTouch = [&](int i) -> std::optional<double> {
    const std::optional<double> p = refineTurn(i, *v[i] > 0 ? -1 : 1, false);
    if (!p) return std::nullopt;
    double nearest = *p;
    std::optional<double> value = values(*p);
    if (!value) return std::nullopt;
    const double unit = std::abs(Digits15(*p + 1e-14 * std::max(std::abs(*p), 1e-300)) - *p);
    for (int k = -4; k <= 4 && unit > 0; ++k) {
      const double q = Digits15(*p + k * unit);
      const std::optional<double> vq = values(q);
      if (vq && std::abs(*vq) < std::abs(*value)) {
        nearest = q;
        value = vq;
      }
    }
    double scale = 0;
    for (int j = std::max(0, i - 16); j <= std::min(kFeatureSamples, i + 16); ++j)
      if (v[j]) scale = std::max(scale, std::abs(*v[j]));
    if (!(std::abs(*value) <= 1e-14 * scale)) return std::nullopt;
    return nearest;
  };
  const auto refine = [&](const Candidate& c) -> std::optional<double> {
    const int i = c.index;
    switch (c.kind) {
      case CandidateKind::Turn:
        return refineTurn(i, sign, true);
      case CandidateKind::Touch:
        return refineTouch(i);
      case CandidateKind::ExactZero:
        return RefineExactZero(values, at[i]);
      default:
        return RefineSignChange(values, at[i], at[i + 1], *v[i], *v[i + 1]);
    }
  };
  // Candidates in the order of their reach: once one is found, only those that can still lie
  // nearer are refined, so that the nearer refined point wins a near tie.
  double bestDistance = INFINITY;
  for (const Candidate& c : candidates) {
    if (result.point && c.reach > bestDistance) break;
    const std::optional<double> p = refine(c);
    if (curve.Spent()) return spent();
    if (!p) continue;
    const std::optional<GraphPoint> point = curve.Point(*p);
    if (!point) continue;
    FoundPoint found{point->x, point->y, *p};
    // A zero lies on the x axis (of the difference, on the other curve): its y is 0 there.
    if (search.feature == CurveFeature::Zero) found.y = 0;
    const double distance = away(*p);
    if (InView(state, {found.x, found.y}) && distance < bestDistance) {
      result.point = found;
      bestDistance = distance;
    }
  }
  if (result.point) result.unreached.reset();
  return result;
}

}  // namespace

std::optional<FoundPoint> FindCurveFeature(const ViewState& state, const ExprTree& tree,
                                           const FeatureSearch& search, bool* workSpent,
                                           RunBudget* sharedBudget) {
  RunBudget ownBudget;
  const SearchResult result = Search(state, tree, search, sharedBudget ? *sharedBudget : ownBudget);
  if (workSpent) *workSpent = result.workSpent;
  return result.point;
}

FeatureOutcome SearchCurveFeature(const ViewState& state, const ExprTree& tree,
                                  const FeatureSearch& search, RunBudget* sharedBudget) {
  RunBudget ownBudget;
  const SearchResult result = Search(state, tree, search, sharedBudget ? *sharedBudget : ownBudget);
  FeatureOutcome outcome;
  outcome.point = result.point;
  if (result.point) return outcome;
  if (result.workSpent) {
    outcome.message = SearchWorkSpentText();
  } else if (result.unreached) {
    outcome.message = UnreachedBoundText(search.feature, *result.unreached);
  } else {
    outcome.message = NoFeatureInViewText(search.feature);
  }
  return outcome;
}

std::optional<CurveNearPoint> NearestCurve(const ViewState& state, const ExprTree& tree,
                                           GraphPoint p, double low, double high, int excluded,
                                           RunBudget* sharedBudget, bool* workSpent) {
  if (workSpent) *workSpent = false;
  RunBudget ownBudget;
  RunBudget& budget = sharedBudget ? *sharedBudget : ownBudget;
  // Once the work is spent no curve's values are known any more: nothing found then says
  // nothing about the view.
  const auto spent = [&]() -> std::optional<CurveNearPoint> {
    if (workSpent) *workSpent = true;
    return std::nullopt;
  };
  const int count = CurveCount(state.CurEqKind, state.EqCount);
  std::optional<CurveNearPoint> nearest;
  double best = 0;
  const auto consider = [&](int curve, double start, double distance) {
    if (!std::isfinite(distance) || (nearest && distance >= best)) return;
    nearest = CurveNearPoint{curve, start};
    best = distance;
  };
  // On logarithmic axes the distances count in pixels, where the axes map them.
  const bool log = state.LogX || state.LogY;
  const auto pixelDistance = [&](GraphPoint q) {
    return std::hypot(ColumnOf(state, q.x) - ColumnOf(state, p.x),
                      RowOf(state, q.y) - RowOf(state, p.y));
  };
  if (state.CurEqKind == 0) {
    for (int c = 1; c <= count; ++c) {
      if (c == excluded) continue;
      CurveValues curve(state, tree, c, 0, budget);
      const std::optional<GraphPoint> q = curve.Point(p.x);
      if (curve.RunSpent()) return spent();
      if (q) consider(c, p.x, log ? pixelDistance({p.x, q->y}) : std::abs(q->y - p.y));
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
    CurveValues curve(state, tree, c, 0, budget);
    for (int i = 0; i <= kFeatureSamples; ++i) {
      const double at = low + (high - low) * i / kFeatureSamples;
      const std::optional<GraphPoint> q = curve.Point(at);
      if (curve.RunSpent()) return spent();
      if (q)
        consider(c, at, log ? pixelDistance(*q) : std::hypot((q->x - p.x) / sx, (q->y - p.y) / sy));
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
                               GraphPoint near, double tLow, double tHigh, RunBudget* shared) {
  const bool crossing = feature == CurveFeature::Crossing;
  if (crossing && state.CurEqKind != 0)
    return {std::nullopt, "Crossings are found between explicit curves only."};
  if (CurveCount(state.CurEqKind, state.EqCount) == 0)
    return {std::nullopt, "There is no curve to search: plot an equation first."};
  const bool explicitKind = state.CurEqKind == 0;
  const double low = explicitKind ? state.XMin : tLow, high = explicitKind ? state.XMax : tHigh;
  // One budget for the whole action, whatever number of curves it searches.
  RunBudget own;
  RunBudget& budget = shared ? *shared : own;
  bool workSpent = false;
  const std::optional<CurveNearPoint> curve =
      NearestCurve(state, tree, near, low, high, 0, &budget, &workSpent);
  if (workSpent) return {std::nullopt, SearchWorkSpentText()};
  if (!curve) return {std::nullopt, "No curve has a value in view."};
  FeatureSearch search;
  search.feature = feature;
  search.curve = curve->curve;
  search.start = curve->start;
  search.low = low;
  search.high = high;
  if (crossing) {
    const std::optional<CurveNearPoint> other =
        NearestCurve(state, tree, near, low, high, curve->curve, &budget, &workSpent);
    if (workSpent) return {std::nullopt, SearchWorkSpentText()};
    if (!other) return {std::nullopt, "A crossing needs a second curve with a value in view."};
    search.otherCurve = other->curve;
  }
  FeatureOutcome outcome = SearchCurveFeature(state, tree, search, &budget);
  outcome.curve = search.curve;
  outcome.otherCurve = search.otherCurve;
  return outcome;
}

std::string UnreachedBoundText(CurveFeature feature, GraphPoint bound) {
  const bool maximum = feature == CurveFeature::Maximum;
  return std::string(maximum ? "No maximum" : "No minimum") +
         " of this curve lies in view: near x = " + NumberText(bound.x) + " it comes " +
         (maximum ? "up" : "down") + " to " + NumberText(bound.y) + " without reaching it.";
}

std::string SearchWorkSpentText() {
  return "The search stopped at its limit of work before it was done. Shorter sums let it "
         "finish.";
}

std::string FeatureReadoutText(CurveFeature feature, int curve, int otherCurve,
                               const FoundPoint& point) {
  std::string which;
  if (feature == CurveFeature::Crossing && otherCurve != 0) {
    const auto [first, second] = std::minmax(curve, otherCurve);
    which = " of equations " + std::to_string(first) + " and " + std::to_string(second);
  } else {
    which = " of equation " + std::to_string(curve);
  }
  return std::string(FeatureName(feature)) + which + ": x = " + NumberText(point.x) +
         " y = " + NumberText(point.y);
}
