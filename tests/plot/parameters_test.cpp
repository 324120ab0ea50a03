// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the parameters: usable ranges and their messages, steps and slider
// positions, sweep values and their picture files, the steps of Play, the command line's
// texts, and the evaluation of a parameter's fields.
#include "plot/parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/number_text.h"

namespace {

// The cases follow a range through its functions: RangeError judges it, StepCount counts it,
// ValueAtStep and NearestStep convert between step and value, and EvaluateRange builds it from
// field texts. The remaining tests cover what is layered on top: frame names, the movement of Play
// and the splitting of arguments. Each test is a table or a few literal calls with no shared
// state, so a case can be added or changed alone.
TEST(ParameterRange, RefusesRangesWithoutWholeSteps) {
  struct Case {
    ParameterRange range;
    const char* error;  // "" for a usable range
    int steps = 0;
  };
  // The number of steps is |To - From| / |step|, so 0..2 by -0.5 gives 4. The limit counts values,
  // one more than the steps: 9999 steps pass and 10000 do not. The quotient of 0..1 by 1e-300 is
  // far beyond an int, and 1e308 / 1e-308 is infinite in doubles; both must still end in the
  // message about too many values.
  const Case cases[] = {
      {{0, 2, 0.1}, "", 20},
      {{0, 1, 0.1}, "", 10},
      {{2, 0, 0.1}, "", 20},  // downwards: the step's size counts
      {{0, 2, -0.5}, "", 4},
      {{-1, 1, 2}, "", 1},
      {{0, 9999, 1}, "", 9999},  // 10,000 values
      {{0, 1, 1.0 / 3}, "", 3},
      {{1, 1, 0.1}, "From and To are equal"},
      {{0, 2, 0}, "The step is 0"},
      {{0, 2, 0.3}, "The step does not divide From..To into equal steps"},
      {{0, 2, 3}, "The step does not divide From..To into equal steps"},
      {{0, 10000, 1}, "More than 10,000 values from From to To"},
      {{0, 1, 1e-300}, "More than 10,000 values from From to To"},
      {{0, 1e308, 1e-308}, "More than 10,000 values from From to To"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> error = RangeError(c.range);
    EXPECT_EQ(error.value_or(""), c.error)
        << c.range.from << ".." << c.range.to << " by " << c.range.step;
    // Refused cases keep the default steps of 0, which is not compared: StepCount is only asked
    // about a range that RangeError accepted.
    if (!error) {
      EXPECT_EQ(StepCount(c.range), c.steps);
    }
  }
}

TEST(ParameterRange, StepsAreFifteenDigitValuesAndTheSliderFindsThem) {
  const ParameterRange up{0, 2, 0.1};
  EXPECT_EQ(ValueAtStep(up, 0), 0);
  EXPECT_EQ(NumberText(ValueAtStep(up, 3)), "0.3");  // not 0.30000000000000004
  // Exact equality holds only because the product is rounded to 15 digits, which yields the same
  // double as the literal 0.3.
  EXPECT_EQ(ValueAtStep(up, 3), 0.3);
  EXPECT_EQ(ValueAtStep(up, 20), 2);
  // A step past the last is held at To: 25 * 0.1 would be 2.5.
  EXPECT_EQ(ValueAtStep(up, 25), 2);
  // The step is positive although the range falls, so the direction comes from the ends: step 1 is
  // 1 - 0.25 = 0.75 and step 8 is 1 - 2 = -1.
  const ParameterRange down{1, -1, 0.25};
  EXPECT_EQ(ValueAtStep(down, 1), 0.75);
  EXPECT_EQ(ValueAtStep(down, 8), -1);
  struct Case {
    ParameterRange range;
    double value;
    int step;
  };
  // 0.31 lies 3.1 steps from From and goes to 3; 0.36 lies 3.6 steps and goes to 4. Values outside
  // are held at the nearer end, so 2 on the falling range, which lies before its From, gives 0.
  // NaN has no nearest step and gives 0 too.
  const Case cases[] = {
      {up, 0.3, 3},    {up, 0.31, 3}, {up, 0.36, 4}, {up, -5, 0},           {up, 7, 20},
      {down, 0.75, 1}, {down, -1, 8}, {down, 2, 0},  {up, std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestStep(c.range, c.value), c.step) << c.value;
  // Every step's value finds its own step again: the slider and the value agree.
  for (int k = 0; k <= 20; ++k) EXPECT_EQ(NearestStep(up, ValueAtStep(up, k)), k);

  // Both ends belong to the sweep: 4 steps of 0.5 make 5 values.
  const std::vector<double> sweep = SweepValues({0, 2, 0.5});
  EXPECT_EQ(sweep, (std::vector<double>{0, 0.5, 1, 1.5, 2}));
}

TEST(SweepFiles, NumberEachFrameBeforeTheSuffix) {
  struct Case {
    const char* path;
    int index, count;
    const char* name;
  };
  // The number is padded to the digits of the count, but to at least three: 7 of 9 is 007, and 3
  // of 10000 is 00003. Only a dot inside the file name starts a suffix, so the dot in "dir.x" and
  // the leading one of ".hidden" do not.
  const Case cases[] = {
      {"frames.png", 1, 21, "frames-001.png"},
      {"frames.png", 21, 21, "frames-021.png"},
      {"out/f.svg", 7, 9, "out/f-007.svg"},
      {"a.b/film.pdf", 10000, 10000, "a.b/film-10000.pdf"},
      {"a.b/film.pdf", 3, 10000, "a.b/film-00003.pdf"},
      {"dir.x/noext", 2, 5, "dir.x/noext-002"},
      {".hidden", 1, 2, ".hidden-001"},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameFileName(c.path, c.index, c.count), c.name);
}

TEST(Play, BouncesBetweenTheEndsOrLoops) {
  struct Case {
    PlayPosition at;
    double steps;
    bool loop;
    PlayPosition expected;
  };
  // The range has 5 steps. Bouncing repeats after 10: from 4 upwards, 3 steps reach 7, which folds
  // back to 10 - 7 = 3 going down, and 12 steps from 0 equal 2. Looping repeats after 6, since
  // going from To to From takes a step of its own: 5 + 1 gives 0, and 5 + 2 gives 1. A loop also
  // turns a downward direction to upward.
  const Case cases[] = {
      {{0, 1}, 1, false, {1, 1}},  {{3, 1}, 2, false, {5, -1}},  // at To: from here on back
      {{4, 1}, 1, false, {5, -1}}, {{4, 1}, 3, false, {3, -1}},        {{1, -1}, 1, false, {0, 1}},
      {{1, -1}, 3, false, {2, 1}}, {{0, 1}, 12, false, {2, 1}},  // more than a period
      {{4, 1}, 1, true, {5, 1}},   {{5, 1}, 1, true, {0, 1}},    // after To comes From
      {{5, -1}, 2, true, {1, 1}},  {{2.5, 1}, 0.25, false, {2.75, 1}},
  };
  for (const Case& c : cases) {
    const PlayPosition p = AdvancePlay(c.at, c.steps, 5, c.loop);
    EXPECT_DOUBLE_EQ(p.step, c.expected.step) << c.at.step << " + " << c.steps;
    EXPECT_EQ(p.direction, c.expected.direction) << c.at.step << " + " << c.steps;
  }
  // A frame moves what the time since the last one is worth: a late frame goes further
  // instead of queuing; never more than the range, never backwards.
  EXPECT_DOUBLE_EQ(StepsForFrame(10, 0.05, 20), 0.5);
  EXPECT_DOUBLE_EQ(StepsForFrame(10, 0.5, 20), 5);
  // 10 * 100 would be 1000 steps; the third argument caps it at 20.
  EXPECT_DOUBLE_EQ(StepsForFrame(10, 100, 20), 20);
  EXPECT_EQ(StepsForFrame(10, -1, 20), 0);
  EXPECT_EQ(StepsForFrame(0, 1, 20), 0);
}

TEST(ParameterArguments, SplitNameAndTexts) {
  EXPECT_EQ(SplitParamArgument("a=2")->name, "a");
  // Blanks around the equals sign are dropped, and the value stays an unevaluated text.
  EXPECT_EQ(SplitParamArgument("a = 2*pi")->value, "2*pi");
  EXPECT_FALSE(SplitParamArgument("a"));
  EXPECT_FALSE(SplitParamArgument("=2"));
  EXPECT_FALSE(SplitParamArgument("a="));
  const std::optional<SweepArgument> s = SplitSweepArgument("a=0:2*pi:pi/10");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->name, "a");
  EXPECT_EQ(s->from, "0");
  EXPECT_EQ(s->to, "2*pi");
  EXPECT_EQ(s->step, "pi/10");
  // A sweep needs a name and exactly three texts that are not empty; a missing, extra or empty
  // part refuses the whole argument.
  for (const char* bad : {"a=0:2", "a=0:2:0.1:4", "a=:2:1", "a=0::1", "a=0:2:", "0:2:1"}) {
    EXPECT_FALSE(SplitSweepArgument(bad)) << bad;
  }
}

TEST(ParameterFields, EvaluateAsNumberFieldsWithTheDeclaredNames) {
  NamedVariables named;
  named.Add("a", 2);
  struct Case {
    const char* text;
    std::optional<double> value;
    const char* error;
  };
  // The values are compared exactly: 2*pi must be 6.28318530717958, twice 3.14159265358979, and
  // not the longer 6.283185307179586. "3a" multiplies without a sign, 3 * 2 = 6. A failing text
  // has no value, and its message says why.
  const Case cases[] = {
      {"2*pi", 6.28318530717958, ""},           {"3a", 6, ""},
      {"a/0", std::nullopt, "Infinite result"}, {"b", std::nullopt, "Meaningless quantity"},
      {"", std::nullopt, "Invalid expression"}, {"sin(", std::nullopt, "Empty parentheses found"},
  };
  for (const Case& c : cases) {
    const FieldValue v = EvaluateFieldText(c.text, named);
    EXPECT_EQ(v.value, c.value) << c.text;
    EXPECT_EQ(v.error, c.error) << c.text;
  }
  // The end 2*a takes a from the declared names, where it is 2, so the range is 0..4 and has 8
  // steps. With the 1 given in the setting it would be 0..2 and have 4.
  ParameterSetting s{"a", 1, "0", "2*a", "0.5"};
  RangeOrError r = EvaluateRange(s, named);
  ASSERT_TRUE(r.range) << r.error;
  EXPECT_EQ(StepCount(*r.range), 8);
  // An error in one field's text names the parameter and the field; an error of the range as a
  // whole, as in the next case, names only the parameter.
  s.to = "x";
  EXPECT_EQ(EvaluateRange(s, named).error, "a To: Invalid expression");
  s.to = "0";
  EXPECT_EQ(EvaluateRange(s, named).error, "a: From and To are equal");
  // To becomes usable again first, so that the zero step is the only thing wrong with the range.
  s.to = "2";
  s.step = "0";
  EXPECT_EQ(EvaluateRange(s, named).error, "a: The step is 0");
}

}  // namespace
