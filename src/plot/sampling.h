// SPDX-License-Identifier: GPL-3.0-or-later
// Curve sampling shared by the curve drawing and autoscale, so that both take exactly the same
// samples: the sampling loop, the steps of the three equation kinds, which slots form a curve,
// and one evaluation of a slot at the current point.
//
// A sampling loop is a double counter that starts at its first value and grows by repeated
// addition of the step while it is not beyond the end (not greater for a positive step, not
// smaller for a negative one). Two guards keep every loop short whatever the settings: a
// counter whose next value equals itself (a step below the spacing of doubles at that
// magnitude, such as 1 at 1E+17) stops after that sample, since every further pass would take
// the very same sample again; and no curve takes more than kMaxSamplesPerCurve samples (a t
// range of -1E+12 to 1E+12 by 0.05 would ask for 4E+13).
#pragma once

#include <cmath>
#include <cstddef>

#include "common/decimal_constants.h"
#include "eval/evaluator.h"
#include "parse/expr_tree.h"
#include "plot/view_state.h"

// About 1389 samples per pixel column of an explicit curve: far above any useful level of
// detail, yet a curve at the bound takes well under a second for a short equation, where the
// unbounded loop would take days.
inline constexpr long long kMaxSamplesPerCurve = 1'000'000;

inline constexpr double kParametricTStep = 0.05;
inline constexpr double kPolarTStep = Pi15 / 100;

inline constexpr int kMaxCurves = 20;  // one per colour of CurveColours

// The step of a loop over `span` per sample at level of detail `detail`; 0 (no samples) for a
// level of detail of 0, where the division has no answer.
inline double SampleStep(double span, double detail) {
  return detail == 0 ? 0 : span / detail;
}

// The counter of one sampling loop, one value at a time: the loop can be left and taken up
// again, so a drawing run can gather the samples of its curves in rounds. A step of 0 or not a
// number and ends that are not finite take no samples.
class SamplingCounter {
 public:
  SamplingCounter() = default;
  SamplingCounter(double start, double end, double step)
      : counter_(start), end_(end), step_(step), upwards_(step > 0) {
    ended_ = !(step > 0 || step < 0) || !std::isfinite(start) || !std::isfinite(end);
  }

  // The next counter value, or false once the loop has ended.
  bool Next(double& counter) {
    if (ended_ || taken_ >= kMaxSamplesPerCurve || (upwards_ ? counter_ > end_ : counter_ < end_)) {
      ended_ = true;
      return false;
    }
    counter = counter_;
    ++taken_;
    const double next = counter_ + step_;
    if (next == counter_) {
      ended_ = true;  // stalled: every further pass would take this very sample again
    } else {
      counter_ = next;
    }
    return true;
  }

  // Next() up to `room` times, handing each counter to put(i, counter) with i from 0; returns
  // how many were taken, fewer than `room` only when the loop has ended. The loop's state is
  // held in locals meanwhile, which the stores of `put` cannot touch.
  template <typename Put>
  std::size_t Take(std::size_t room, Put put) {
    double counter = counter_;
    long long taken = taken_;
    bool ended = ended_;
    std::size_t n = 0;
    while (n < room) {
      if (ended || taken >= kMaxSamplesPerCurve || (upwards_ ? counter > end_ : counter < end_)) {
        ended = true;
        break;
      }
      put(n++, counter);
      ++taken;
      const double next = counter + step_;
      if (next == counter) {
        ended = true;  // stalled, as in Next
      } else {
        counter = next;
      }
    }
    counter_ = counter;
    taken_ = taken;
    ended_ = ended;
    return n;
  }

  // Where the loop stopped: the first value beyond the end, or the value at which it stalled
  // or reached the bound. Meaningful once Next has returned false.
  double Final() const { return counter_; }

 private:
  double counter_ = 0, end_ = 0, step_ = 0;
  bool upwards_ = true;
  bool ended_ = true;
  long long taken_ = 0;
};

// Calls sample(counter) for each counter value of the loop from `start` to `end` by `step` and
// returns the counter where the loop stopped.
template <typename Sample>
double RunSamplingLoop(double start, double end, double step, Sample&& sample) {
  SamplingCounter loop(start, end, step);
  double counter = 0;
  while (loop.Next(counter)) sample(counter);
  return loop.Final();
}

// The number of curves of kind `eqKind` among `eqCount` filled slots. A curve is one slot,
// or two for a parametric pair; never more than one per colour, and never a slot above
// `eqCount`, whatever a change of kind since the last parse has left in the slot count.
int CurveCount(int eqKind, int eqCount);

// The first slot of curve `curve` (1-based): the x(t) slot of a parametric pair.
inline int CurveSlot(int eqKind, int curve) {
  return eqKind == 1 ? 2 * curve - 1 : curve;
}

// The summation passes that all samples of one run of the curve drawing or the autoscale may
// make together. One evaluation may make a million, and a curve may take a million samples:
// without a budget for the whole run, a sum over many terms in every sample would freeze the
// window for hours. Once it is spent, each further summation gives "Too many terms" at once.
inline constexpr long long kMaxSummationPassesPerRun = 20'000'000;

// The work of one run, in node evaluations: each evaluation of a sample costs the work of its
// tree (as TreeWork counts it: a node one unit, a function what it costs), the summation and
// factorial work the evaluator counts (MaxEvaluationWork) and kSampleWork for its own share of
// the loop and the drawing; a block curve's sample costs its tree's worst (CompiledTree). Passes
// alone do not bound the time: twenty equations of 99 nodes at a million samples each are two
// billion node evaluations, and a summand of 97 nodes makes each pass a hundred times dearer. At
// up to about 8.5 ns a unit on one core (bench/README.md), about a second and a half at the
// most, drawing included, so that a plot and one evaluation of the same action (a trace step, a
// found point) hold the window less than three seconds together.
// Once it is spent, the sampling stops: the curve being sampled ends at the sample that found
// the work spent (without its value), and each curve after it ends at its first sample, none
// evaluated. The charges follow the samples in curve order, so a run stops at the same sample
// whatever the number of threads that evaluate it.
inline constexpr long long kMaxWorkPerRun = 170'000'000;
inline constexpr long long kSampleWork = 4;

// What is left of the bounds of one run.
struct RunBudget {
  long long passesLeft = kMaxSummationPassesPerRun;
  long long workLeft = kMaxWorkPerRun;

  // Set once a sample went without its value because the work was spent: the plot is followed
  // by a note.
  bool exhausted = false;
};

// The AutoScale command fits the range and then draws, each a run with its passes, but with one
// run's work between them, so that the command returns as soon as a PLOT would. The fitting
// takes the same samples as the drawing, so it may spend half; the drawing gets what is left.
// A fit cut short marks the drawing's budget exhausted for its note; the drawing still samples
// until its own work is spent.
RunBudget FittingBudget();
RunBudget DrawingBudgetAfter(const RunBudget& fitting);

// One evaluation of a run: `compiled` in `context` (its variables, ans and kind filled in),
// its passes and work spent from `budget`. With the work already spent, or `spent` already set,
// gives "Too many terms" without evaluating. Sets `spent` (and budget.exhausted) when the
// evaluation goes without its value for want of work.
struct CompiledTree;
EvalResult EvaluateWithinRun(const CompiledTree& compiled, EvalContext& context, RunBudget& budget,
                             bool& spent);

// Evaluates the tree of `slot` at the current point of `state` (CurX, CurT, Ans, CurEqKind),
// spending the summation passes and the work it takes from `budget`; with the work spent, gives
// "Too many terms" without evaluating.
EvalResult EvaluateSample(const ViewState& state, const ExprTree& tree, int slot,
                          RunBudget& budget);
