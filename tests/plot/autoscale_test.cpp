// SPDX-License-Identifier: GPL-3.0-or-later
// Autoscale: the range of the sampled values, written back as the settings fields would show
// it, and left alone where the samples give no range.
#include "plot/autoscale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "placed_equations.h"
#include "plot/sampling.h"

namespace {

struct Texts {
  std::string low, high;
};

std::optional<Texts> TextsOf(const std::optional<AutoScaleRange>& range) {
  if (!range) return std::nullopt;
  return Texts{NumberText(range->low), NumberText(range->high)};
}

class AutoScale : public testing::Test {
 protected:
  AutoScaleResult Run(int kind, const std::vector<std::string>& texts) {
    EXPECT_TRUE(PlaceEquations(tree, state, kind, texts));
    return ComputeAutoScale(state, settings, tree, budget);
  }

  RunBudget budget;

  ViewState state;
  PlotSettings settings;
  ExprTree tree;
};

TEST_F(AutoScale, RangesOfTheSampledValues) {
  const std::optional<Texts> kNone;
  const struct {
    const char* name;
    int kind;
    std::vector<std::string> equations;
    double xMin, xMax, detail;
    std::optional<Texts> x, y;
  } cases[] = {
      // clang-format off
      {"no equations", 0, {}, -9, 9, 1, kNone, kNone},
      {"x: the last sample lies below 9", 0, {"x"}, -9, 9, 1,
       kNone, Texts{"-9", "8.97500000000012"}},
      {"x*x: the sample nearest 0, squared", 0, {"x*x"}, -9, 9, 1,
       kNone, Texts{"3.68045448298819E-27", "81"}},
      {"one value only", 0, {"5"}, -9, 9, 1, kNone, kNone},
      {"across curves, failures skipped", 0, {"sqrt(x)", "x"}, -9, 9, 1,
       kNone, Texts{"-9", "8.97500000000012"}},
      {"1/x fails at 0", 0, {"1/x"}, -360, 360, 1, kNone, Texts{"-1", "1"}},
      {"every sample fails", 0, {"sqrt(-1)"}, -9, 9, 1, kNone, kNone},
      {"level of detail 0", 0, {"x"}, -9, 9, 0, kNone, kNone},
      {"negative level of detail", 0, {"x"}, -9, 9, -1, kNone, kNone},
      {"equal x ends", 0, {"x"}, 3, 3, 1, kNone, kNone},
      // t after 479 additions of 0.05 is 11.950000000000074.
      {"parametric x and y each", 1, {"t", "2*t"}, -9, 9, 1,
       Texts{"-12", "11.9500000000001"}, Texts{"-24", "23.9000000000002"}},
      {"parametric y without x", 1, {"sqrt(-1)", "t"}, -9, 9, 1,
       kNone, Texts{"-12", "11.9500000000001"}},
      {"polar r cos t, r sin t", 2, {"2"}, -9, 9, 1, Texts{"-2", "2"}, Texts{"-2", "2"}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings = PlotSettings{};
    settings.xMin = c.xMin;
    settings.xMax = c.xMax;
    settings.detail = c.detail;
    const AutoScaleResult result = Run(c.kind, c.equations);
    const std::optional<Texts> x = TextsOf(result.x), y = TextsOf(result.y);
    ASSERT_EQ(x.has_value(), c.x.has_value());
    if (x) {
      EXPECT_EQ(x->low, c.x->low);
      EXPECT_EQ(x->high, c.x->high);
    }
    ASSERT_EQ(y.has_value(), c.y.has_value());
    if (y) {
      EXPECT_EQ(y->low, c.y->low);
      EXPECT_EQ(y->high, c.y->high);
    }
  }
}

TEST_F(AutoScale, UnitCircleOfAParametricPair) {
  const AutoScaleResult result = Run(1, {"cos(t)", "sin(t)"});
  ASSERT_TRUE(result.x && result.y);
  EXPECT_NEAR(result.x->low, -0.99996, 1e-5);
  EXPECT_EQ(NumberText(result.x->high), "1");  // one sample lies within 1E-13 of t = 0
  EXPECT_NEAR(result.y->low, -0.99999, 1e-5);
  EXPECT_NEAR(result.y->high, 0.99999, 1e-5);
}

TEST_F(AutoScale, UpdatesTheSharedState) {
  settings.xMin = -360;
  settings.xMax = 360;
  Run(0, {"1", "2"});
  EXPECT_EQ(state.XMin, -360);
  EXPECT_EQ(state.XMax, 360);
  EXPECT_EQ(state.XScale, 1);
  EXPECT_EQ(state.CurSlot, 3);
  EXPECT_EQ(*state.CurX, 361);  // one step beyond the end
  EXPECT_EQ(state.CurY, 2);

  settings = PlotSettings{};
  Run(2, {"1"});
  EXPECT_EQ(state.TMin, 0);
  EXPECT_EQ(state.TMax, 12.5663706143592);
  EXPECT_GT(*state.CurT, state.TMax);
}

TEST_F(AutoScale, SamplesOfOneCurveAreBounded) {
  // From 0 the counter stays small enough for its sum to stay within 1E-5 of the exact one,
  // so the last sample tells how many were taken.
  settings.parTMin = 0;
  settings.parTMax = 1e12;
  const AutoScaleResult result = Run(1, {"t", "t"});
  ASSERT_TRUE(result.x);
  EXPECT_EQ(result.x->low, 0);
  EXPECT_NEAR(result.x->high, 0.05 * (kMaxSamplesPerCurve - 1), 0.01);
}

// A fit whose work runs out keeps the range of the samples taken until then.
TEST_F(AutoScale, FitStopsWhereItsWorkIsSpent) {
  budget.workLeft = 10 * (1 + kSampleWork);  // ten samples of "x"
  const AutoScaleResult result = Run(0, {"x", "x+100"});
  ASSERT_TRUE(result.y);
  EXPECT_EQ(TextsOf(result.y)->low, "-9");
  EXPECT_EQ(TextsOf(result.y)->high, "-8.775");
  EXPECT_TRUE(budget.exhausted);
}

// The AutoScale command: the fit may spend half of one run's work, the drawing gets the other
// half and what the fit left, and a fit cut short is noted for the drawing's note.
TEST(AutoScaleCommandBudget, FitAndDrawingShareOneRun) {
  const RunBudget fitting = FittingBudget();
  EXPECT_EQ(fitting.workLeft, kMaxWorkPerRun / 2);
  EXPECT_EQ(fitting.passesLeft, kMaxSummationPassesPerRun) << "each run has its own passes";
  const struct {
    long long fitLeft;
    bool fitExhausted;
    long long drawingWork;
  } cases[] = {
      {kMaxWorkPerRun / 2, false, kMaxWorkPerRun},  // nothing to fit
      {1000, false, kMaxWorkPerRun / 2 + 1000},
      {0, true, kMaxWorkPerRun / 2},
      {-7, true, kMaxWorkPerRun / 2},  // a sample's last charge may overdraw
  };
  for (const auto& c : cases) {
    RunBudget spent = FittingBudget();
    spent.workLeft = c.fitLeft;
    spent.passesLeft = 0;
    spent.exhausted = c.fitExhausted;
    const RunBudget drawing = DrawingBudgetAfter(spent);
    EXPECT_EQ(drawing.workLeft, c.drawingWork) << c.fitLeft;
    EXPECT_EQ(drawing.passesLeft, kMaxSummationPassesPerRun) << c.fitLeft;
    EXPECT_EQ(drawing.exhausted, c.fitExhausted) << c.fitLeft;
  }
}

}  // namespace
