// SPDX-License-Identifier: GPL-3.0-or-later
// The area under a curve; see area.h.
#include "plot/area.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "common/number_text.h"
#include "eval/compiled_tree.h"
#include "parse/parser.h"
#include "plot/derivative.h"
#include "plot/sampling.h"

namespace {

// The Gauss-Kronrod pair of 7 and 15 points on -1..1: the Kronrod nodes, the Gauss nodes being
// every second one of them (1, 3, 5 and the centre 7).
constexpr double kNodes[8] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr double kKronrod[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double kGauss[4] = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// The parts the range may be cut into: enough for a square-root end (sqrt(1-x^2)) to reach 15
// digits, and a bound on the work of one that never settles.
constexpr int kMaxParts = 2000;
// The estimate wanted, relative to the area or to the integral of its magnitude. The values
// themselves carry 15 digits, so the estimate cannot go much below this.
constexpr double kRelativeTolerance = 1e-14;
// The narrowest part, relative to the range: some 43 halvings.
constexpr double kNarrowestPart = 1e-13;

// The integrand at a parameter: y (explicit), y(t) x'(t) (parametric) or r(t)^2 / 2 (polar).
class Integrand {
 public:
  Integrand(const ExprTree& tree, int kind, int curve, double ans) : kind_(kind), ans_(ans) {
    const int slot = CurveSlot(kind, curve);
    if (kind == 1) {
      CompileTree(tree, slot + 1, 1, first_);
      const DerivativeOutcome dx = DeriveTree(tree, slot, "t", 1);
      if (!dx.text) {
        message_ = "No area: the area swept needs the derivative of x(t). " + dx.message;
        return;
      }
      const ParseResult parsed = ParseExpressions(ParseSource::EqText, 2, derivative_, *dx.text);
      if (!parsed.ok) {
        message_ = "No area: the derivative of x(t) is no equation.";
        return;
      }
      CompileTree(derivative_, 1, 1, second_);
    } else {
      CompileTree(tree, slot, 1, first_);
    }
  }

  const std::string& Message() const { return message_; }

  // The value at p; nothing (and the message set) where the curve has none.
  std::optional<double> operator()(double p) {
    const std::optional<double> a = Evaluate(first_, p);
    if (!a) return std::nullopt;
    double v = *a;
    if (kind_ == 1) {
      const std::optional<double> b = Evaluate(second_, p);
      if (!b) return std::nullopt;
      v *= *b;
    } else if (kind_ == 2) {
      v = v * v / 2;
    }
    if (!std::isfinite(v)) return Missing(p, "Overflow");
    return v;
  }

 private:
  std::optional<double> Evaluate(const CompiledTree& tree, double p) {
    EvalContext context;
    (kind_ == 0 ? context.x : context.t) = p;
    context.ans = ans_;
    context.curEqKind = kind_;
    const EvalResult r = EvaluateWithinRun(tree, context, budget_, spent_);
    if (spent_) {
      if (message_.empty())
        message_ = "No area: the sums of the curve took the whole work of one plot.";
      return std::nullopt;
    }
    if (!r.IsNumber()) return Missing(p, ResultText(r));
    return r.value;
  }
  std::optional<double> Missing(double p, const std::string& why) {
    if (message_.empty())
      message_ = std::string("No area: the curve has no value at ") + (kind_ == 0 ? "x" : "t") +
                 " = " + NumberText(p) + " (" + why + ").";
    return std::nullopt;
  }

  int kind_;
  double ans_;
  CompiledTree first_, second_;
  ExprTree derivative_;
  RunBudget budget_;
  bool spent_ = false;
  std::string message_;
};

struct Part {
  double a = 0, b = 0;
  double value = 0, error = 0, magnitude = 0;
  bool operator<(const Part& other) const { return error < other.error; }
};

// One Gauss-Kronrod step over a..b, with the error estimate of QUADPACK's QK15.
std::optional<Part> Step(Integrand& f, double a, double b) {
  const double centre = a + (b - a) / 2, half = (b - a) / 2;
  double values[15];
  for (int i = 0; i < 7; ++i) {
    const std::optional<double> left = f(centre - half * kNodes[i]);
    const std::optional<double> right = f(centre + half * kNodes[i]);
    if (!left || !right) return std::nullopt;
    values[2 * i] = *left;
    values[2 * i + 1] = *right;
  }
  const std::optional<double> middle = f(centre);
  if (!middle) return std::nullopt;
  values[14] = *middle;
  double kronrod = kKronrod[7] * values[14], gauss = kGauss[3] * values[14];
  double magnitude = kKronrod[7] * std::abs(values[14]);
  for (int i = 0; i < 7; ++i) {
    const double pair = values[2 * i] + values[2 * i + 1];
    kronrod += kKronrod[i] * pair;
    magnitude += kKronrod[i] * (std::abs(values[2 * i]) + std::abs(values[2 * i + 1]));
    if (i % 2 == 1) gauss += kGauss[i / 2] * pair;
  }
  const double mean = kronrod / 2;
  double spread = kKronrod[7] * std::abs(values[14] - mean);
  for (int i = 0; i < 7; ++i)
    spread += kKronrod[i] * (std::abs(values[2 * i] - mean) + std::abs(values[2 * i + 1] - mean));
  Part part{a, b, kronrod * half, std::abs((kronrod - gauss) * half), magnitude * std::abs(half)};
  spread *= std::abs(half);
  if (spread != 0 && part.error != 0)
    part.error = spread * std::min(1.0, std::pow(200 * part.error / spread, 1.5));
  constexpr double epsilon = std::numeric_limits<double>::epsilon();
  part.error = std::max(part.error, 50 * epsilon * part.magnitude);
  if (!std::isfinite(part.value) || !std::isfinite(part.error)) return std::nullopt;
  return part;
}

std::string NotSettledText(double from, double to) {
  return "No area: the integral from " + NumberText(from) + " to " + NumberText(to) +
         " does not converge.";
}

}  // namespace

AreaOutcome ComputeArea(const ExprTree& tree, int kind, int curve, double from, double to,
                        double ans) {
  Integrand f(tree, kind, curve, ans);
  if (!f.Message().empty()) return {std::nullopt, f.Message()};
  if (from == to) return {0.0, {}};
  auto failed = [&] {
    return AreaOutcome{std::nullopt, f.Message().empty() ? NotSettledText(from, to) : f.Message()};
  };
  std::priority_queue<Part> parts;
  const std::optional<Part> whole = Step(f, from, to);
  if (!whole) return failed();
  parts.push(*whole);
  double value = whole->value, error = whole->error, magnitude = whole->magnitude;
  for (int count = 1;; ++count) {
    const double wanted =
        std::max(kRelativeTolerance * std::abs(value), 2 * kRelativeTolerance * magnitude);
    if (error <= wanted) break;
    if (count >= kMaxParts) return failed();
    const Part worst = parts.top();
    parts.pop();
    const double middle = worst.a + (worst.b - worst.a) / 2;
    // A part too narrow to halve in the 15 digits the evaluator reads does not settle, nor
    // does one that closes in on a single point (a pole) far past what a square-root end needs.
    if (!(middle != worst.a && middle != worst.b) ||
        std::abs(worst.b - worst.a) < kNarrowestPart * std::abs(to - from) ||
        LeadingNumber(NumberText(worst.a)) == LeadingNumber(NumberText(worst.b)))
      return failed();
    const std::optional<Part> left = Step(f, worst.a, middle);
    const std::optional<Part> right = Step(f, middle, worst.b);
    if (!left || !right) return failed();
    value += left->value + right->value - worst.value;
    error += left->error + right->error - worst.error;
    magnitude += left->magnitude + right->magnitude - worst.magnitude;
    parts.push(*left);
    parts.push(*right);
  }
  // The sum again from the parts, free of the running sum's cancellations.
  double total = 0;
  while (!parts.empty()) {
    total += parts.top().value;
    parts.pop();
  }
  return {total, {}};
}

std::string AreaReadoutText(double from, double to, double value) {
  return "Area from " + NumberText(from) + " to " + NumberText(to) + " = " + NumberText(value);
}

std::vector<ShadePiece> AreaShading(const ViewState& state, const ExprTree& tree, int curve,
                                    double from, double to, RunBudget* shared) {
  std::vector<ShadePiece> pieces;
  const int kind = state.CurEqKind;
  double low = std::min(from, to), high = std::max(from, to);
  int steps = 1440;
  if (kind == 0) {
    low = std::max(low, std::min(state.XMin, state.XMax));
    high = std::min(high, std::max(state.XMin, state.XMax));
    if (!(low < high)) return pieces;
    steps = std::max(
        1, static_cast<int>(std::ceil((high - low) / std::abs(state.XMax - state.XMin) * 1440)));
  }
  const int slot = CurveSlot(kind, curve);
  CompiledTree first, second;
  CompileTree(tree, slot, 1, first);
  if (kind == 1) CompileTree(tree, slot + 1, 1, second);
  RunBudget own;
  RunBudget& budget = shared ? *shared : own;
  bool spent = false;
  auto value = [&](const CompiledTree& t, double p) -> std::optional<double> {
    EvalContext context;
    (kind == 0 ? context.x : context.t) = p;
    context.ans = state.Ans;
    context.curEqKind = kind;
    const EvalResult r = EvaluateWithinRun(t, context, budget, spent);
    if (!r.IsNumber()) return std::nullopt;
    return r.value;
  };
  auto point = [&](double p) -> std::optional<GraphPoint> {
    const std::optional<double> a = value(first, p);
    if (!a) return std::nullopt;
    if (kind == 0) return GraphPoint{p, *a};
    if (kind == 2) return GraphPoint{*a * std::cos(p), *a * std::sin(p)};
    const std::optional<double> b = value(second, p);
    if (!b) return std::nullopt;
    return GraphPoint{*a, *b};
  };
  // Far outside the plot a corner only needs to stay off it.
  auto pixel = [&](GraphPoint g) {
    PixelPoint p = GraphToPixel(state, g.x, g.y);
    p.x = std::clamp(p.x, -20000.0, 20000.0);
    p.y = std::clamp(p.y, -20000.0, 20000.0);
    return p;
  };
  std::optional<GraphPoint> previous = point(low);
  for (int i = 1; i <= steps && !spent; ++i) {
    const double p = i == steps ? high : low + (high - low) * i / steps;
    const std::optional<GraphPoint> current = point(p);
    if (previous && current && std::isfinite(previous->y) && std::isfinite(current->y)) {
      if (kind == 2) {
        const PixelPoint origin = pixel({0, 0});
        pieces.push_back({origin, pixel(*previous), pixel(*current), origin});
      } else {
        pieces.push_back(
            {pixel({previous->x, 0}), pixel(*previous), pixel(*current), pixel({current->x, 0})});
      }
    }
    previous = current;
  }
  return pieces;
}

Rgb DimColour(Rgb colour) {
  // Two fifths of the colour over the black plot: plainly the curve's, and dark enough that
  // the curve, the axes and the grid stay readable over it.
  auto dim = [](std::uint8_t c) { return static_cast<std::uint8_t>(c * 2 / 5); };
  return {dim(colour.r), dim(colour.g), dim(colour.b)};
}
