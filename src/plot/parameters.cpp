// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the parameters; see parameters.h.
#include "plot/parameters.h"

#include <algorithm>
#include <cmath>

#include "common/round15.h"
#include "eval/eval_result.h"
#include "eval/evaluator.h"
#include "parse/parser.h"

namespace {

// A whole number of steps within this share of a step: what 15-digit decimals leave of an
// exact division (0.1 into 0..2 is 19.999999999999996 steps in doubles).
constexpr double StepSlack = 1e-9;

// The length of the range in steps, unsigned and not yet rounded: 2 to 0 by 0.5 gives 4.
double Quotient(const ParameterRange& r) {
  return std::fabs(r.to - r.from) / std::fabs(r.step);
}

// Takes off spaces only, not tabs; a text of nothing but spaces comes out empty, which the callers
// refuse.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

// The order of the checks matters: finite fields and a step other than 0 are settled before the
// quotient is taken.
std::optional<std::string> RangeError(const ParameterRange& r) {
  if (!std::isfinite(r.from) || !std::isfinite(r.to) || !std::isfinite(r.step)) {
    return "From, To and the step must be numbers";
  }
  if (r.from == r.to) return "From and To are equal";
  if (r.step == 0) return "The step is 0";
  const double q = Quotient(r);
  // q steps make q + 1 values, so 0 to 9999 by 1 passes and 0 to 10000 by 1 does not. Finite
  // fields can still overflow in the subtraction or the division, hence the first test.
  if (!std::isfinite(q) || q + 1 > MaxSweepFrames + StepSlack * q) {
    return "More than " + std::string("10,000") + " values from From to To";
  }
  const double whole = std::round(q);
  // A step much longer than the range rounds to 0 steps and is refused; 0 to 1 by 0.3 gives 3.33,
  // too far from 3. The slack grows with the number of steps.
  if (whole < 1 || std::fabs(q - whole) > StepSlack * std::max(1.0, whole)) {
    return "The step does not divide From..To into equal steps";
  }
  return std::nullopt;
}

int StepCount(const ParameterRange& r) {
  // Rounded, as a bare cast would turn 19.999999999999996 into 19.
  return static_cast<int>(std::round(Quotient(r)));
}

double ValueAtStep(const ParameterRange& r, int k) {
  const int count = StepCount(r);
  // Both ends come back as they were given, neither computed nor rounded, and a k outside the
  // range is held to them.
  if (k <= 0) return r.from;
  if (k >= count) return r.to;
  // The order of the ends sets the direction, not the sign of the step: 2 to 0 by 0.5 runs 2, 1.5,
  // 1.
  const double step = r.to > r.from ? std::fabs(r.step) : -std::fabs(r.step);
  return RoundTo15Digits(r.from + k * step);
}

int NearestStep(const ParameterRange& r, double value) {
  const int count = StepCount(r);
  const double step = r.to > r.from ? std::fabs(r.step) : -std::fabs(r.step);
  const double k = std::round((value - r.from) / step);
  // The negated test also sends NaN to 0, and comparing with count before the cast keeps a huge k
  // out of int.
  if (!(k > 0)) return 0;
  return k >= count ? count : static_cast<int>(k);
}

std::vector<double> SweepValues(const ParameterRange& r) {
  std::vector<double> values;
  const int count = StepCount(r);
  values.reserve(static_cast<std::size_t>(count) + 1);
  // Both ends are included, so count steps give count + 1 values.
  for (int k = 0; k <= count; ++k) values.push_back(ValueAtStep(r, k));
  return values;
}

std::string FrameFileName(std::string_view path, int index, int count) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.rfind('.');
  // A dot that starts the name (".hidden") begins no suffix.
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  // A dot in a folder's name is no suffix either: "a.b/plot" becomes "a.b/plot-001".
  const bool hasSuffix = dot != std::string_view::npos && dot > nameStart;
  const std::string_view stem = hasSuffix ? path.substr(0, dot) : path;
  const std::string_view suffix = hasSuffix ? path.substr(dot) : std::string_view();
  const std::size_t digits = std::max<std::size_t>(3, std::to_string(count).size());
  std::string number = std::to_string(index);
  if (number.size() < digits) number.insert(0, digits - number.size(), '0');
  return std::string(stem) + "-" + number + std::string(suffix);
}

PlayPosition AdvancePlay(PlayPosition at, double steps, int count, bool loop) {
  if (count <= 0) return {0, 1};
  if (loop) {
    at.direction = 1;
    // The modulus is count + 1, so the jump from To to From takes a step of its own: with count 4,
    // step 4.5 stays 4.5 and step 5 becomes 0.
    at.step = std::fmod(at.step + steps, count + 1.0);  // To, then From again
    return at;
  }
  // Bounce: a period of 2 * count steps, out and back.
  const double period = 2.0 * count;
  // The way out and the way back are unrolled into one phase. With count 4, step 3 going back is
  // phase 5; 2 steps on is phase 7, folded again to step 1, still going back.
  double phase = at.direction > 0 ? at.step : period - at.step;
  phase = std::fmod(phase + steps, period);
  if (phase <= count) return {phase, phase == count ? -1 : 1};
  return {period - phase, -1};
}

double StepsForFrame(double speed, double seconds, int count) {
  if (!(speed > 0) || !(seconds > 0)) return 0;
  return std::min(speed * seconds, static_cast<double>(count));
}

std::optional<ParamArgument> SplitParamArgument(std::string_view text) {
  // The first '=' splits, so a later one stays in the value.
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  ParamArgument a{Trimmed(text.substr(0, eq)), Trimmed(text.substr(eq + 1))};
  if (a.name.empty() || a.value.empty()) return std::nullopt;
  return a;
}

std::optional<SweepArgument> SplitSweepArgument(std::string_view text) {
  const std::optional<ParamArgument> a = SplitParamArgument(text);
  if (!a) return std::nullopt;
  const std::string_view range = a->value;
  const std::size_t c1 = range.find(':');
  // A missing first colon carries over into c2, so one test below refuses too few colons as well
  // as a third one.
  const std::size_t c2 = c1 == std::string_view::npos ? c1 : range.find(':', c1 + 1);
  if (c2 == std::string_view::npos || range.find(':', c2 + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  SweepArgument s{a->name, Trimmed(range.substr(0, c1)), Trimmed(range.substr(c1 + 1, c2 - c1 - 1)),
                  Trimmed(range.substr(c2 + 1))};
  if (s.from.empty() || s.to.empty() || s.step.empty()) return std::nullopt;
  return s;
}

FieldValue EvaluateFieldText(const std::string& text, const NamedVariables& named) {
  ExprTree tree;
  // The parser and the evaluator are given the same names.
  const ParseResult parse = ParseExpressions(ParseSource::NumberField, 0, tree, text, &named);
  if (!parse.ok) return {std::nullopt, parse.error->message};
  EvalContext context;
  context.named = &named;
  const EvalResult result = EvaluateNode(tree, CalcSlot, 1, context);
  if (!result.IsNumber()) {
    const std::string message = ResultText(result);
    return {std::nullopt, message.empty() ? "Invalid expression" : message};
  }
  return {result.value, {}};
}

RangeOrError EvaluateRange(const ParameterSetting& setting, const NamedVariables& named) {
  ParameterRange range;
  // Each row ties a field's label and text to the member of range it fills; value is a reference,
  // so the loop writes straight into range.
  const struct {
    const char* field;
    const std::string& text;
    double& value;
  } fields[] = {{"From", setting.from, range.from},
                {"To", setting.to, range.to},
                {"step", setting.step, range.step}};
  for (const auto& f : fields) {
    const FieldValue v = EvaluateFieldText(f.text, named);
    if (!v.value) return {std::nullopt, setting.name + " " + f.field + ": " + v.error};
    f.value = *v.value;
  }
  // The range is judged as a whole only once all three fields have values; the first field without
  // one has already returned.
  if (const std::optional<std::string> error = RangeError(range)) {
    return {std::nullopt, setting.name + ": " + *error};
  }
  return {range, {}};
}
