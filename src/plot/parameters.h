// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the parameters, without widgets: a parameter's range and its steps, the
// slider's positions, the values of a sweep and its picture files, the steps of Play, the
// command line's --param and --sweep texts, and the evaluation of a parameter's fields.
//
// A parameter's range is From..To in steps of `step`; the steps must cut it into a whole number
// of equal parts (within the 15 digits), at most MaxSweepFrames - 1 of them. Step k is
// From + k * step, rounded to 15 digits as every value is; the last step is To itself. The
// slider's position is the step number, so the slider, the arrow keys on it and Play all move
// by whole steps and land on the same values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parse/named_variables.h"

inline constexpr int MaxSweepFrames = 10'000;

// What the user keeps of one parameter: its name, its value, and the texts of its From, To and
// step fields (expressions, like the number fields).
struct ParameterSetting {
  std::string name;
  double value = 1;
  std::string from = "0", to = "2", step = "0.1";
  friend bool operator==(const ParameterSetting&, const ParameterSetting&) = default;
};

struct ParameterRange {
  double from = 0, to = 1, step = 0.1;
};

// Why the range is no usable range, naming the field; nothing when it is. `step` may have
// either sign: its size counts, in the direction from From to To.
std::optional<std::string> RangeError(const ParameterRange& range);
// The number of steps from From to To of a usable range (1..MaxSweepFrames - 1).
int StepCount(const ParameterRange& range);
// Step k (0..StepCount) of a usable range, rounded to 15 digits; k = StepCount gives To.
double ValueAtStep(const ParameterRange& range, int k);
// The step nearest `value`, held to 0..StepCount: the slider's position for a value.
int NearestStep(const ParameterRange& range, double value);
// The values of a sweep: every step from From to To.
std::vector<double> SweepValues(const ParameterRange& range);

// The picture file of frame `index` (1-based) of `count`: "frames.png" gives "frames-001.png";
// the number has at least three digits, more when `count` needs them. The suffix stays.
std::string FrameFileName(std::string_view path, int index, int count);

// Play: where the sweep stands (a step number, fractional between frames) and which way it
// goes. Bounce goes From to To and back, a loop goes From to To and starts again at From.
struct PlayPosition {
  double step = 0;
  int direction = 1;  // +1 towards To, -1 back towards From
};
// The position `steps` steps on from `at` (steps >= 0) over StepCount `count`.
PlayPosition AdvancePlay(PlayPosition at, double steps, int count, bool loop);
// The steps a frame moves at `speed` steps per second after `seconds` since the last frame: a
// slow replot makes the next frame move further, so the sweep keeps its pace and never queues
// frames. Held to at most one pass of the range, so a stalled window does not race on.
double StepsForFrame(double speed, double seconds, int count);

// --param NAME=EXPRESSION and --sweep NAME=FROM:TO:STEP, split into their texts; nothing when
// the text is not of that form.
struct ParamArgument {
  std::string name, value;
};
std::optional<ParamArgument> SplitParamArgument(std::string_view text);
struct SweepArgument {
  std::string name, from, to, step;
};
std::optional<SweepArgument> SplitSweepArgument(std::string_view text);

// The value of a parameter's field text, evaluated as a number field is (the declared names of
// `named` may appear in it), or the reason it has none: the syntax error's message or the
// evaluation's error text.
struct FieldValue {
  std::optional<double> value;
  std::string error;
};
FieldValue EvaluateFieldText(const std::string& text, const NamedVariables& named);

// The range of `setting` with its From, To and step evaluated, or the message naming the field
// that has no usable value ("a From: Meaningless quantity", "a step: the step is 0").
struct RangeOrError {
  std::optional<ParameterRange> range;
  std::string error;
};
RangeOrError EvaluateRange(const ParameterSetting& setting, const NamedVariables& named);
