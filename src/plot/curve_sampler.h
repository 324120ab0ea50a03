// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling of one drawing or autoscale run: every curve of the current kind evaluated at
// every sample of its loop, on every core, and handed to a sink curve by curve, sample by
// sample, in the order the curves are drawn.
//
// The counters of a curve are known before its first evaluation (the loops add the step over
// and over), and every curve of a run walks the same ones, so they are counted once per run;
// the curves are gathered in rounds of a bounded number of samples, evaluated a block at a
// time by the block evaluator on the threads of the worker pool and prepared there by the
// sink, while the calling thread hands the rounds before to the sink. Trees with a summation are
// evaluated one sample at a time, in curve order, on one thread, so the summation budget of the run
// is spent exactly as by a run on one thread. The run's work (plot/sampling.h) is charged sample by
// sample in curve order too: a block curve's samples as they are gathered, at their fixed cost,
// a summation curve's as they are evaluated, and a round ends with the summation curve it
// holds, so that the curves after it are charged only once its work is known. The sink sees
// the same results, and the run stops at the same sample, whatever the number of threads.
#pragma once

#include <cstdint>
#include <span>

#include "eval/evaluator.h"
#include "parse/expr_tree.h"
#include "plot/canvas.h"
#include "plot/sampling.h"
#include "plot/view_state.h"
#include "plot/worker_pool.h"

// A result as the sinks read it: whether it has a value, and the value. The run streams
// millions of samples from the sampling threads to the drawing, so a sample is kept small.
struct SampleValue {
  double value = 0;
  bool number = false;

  bool IsNumber() const { return number; }
  SampleValue& operator=(const EvalResult& result) {
    value = result.value;
    number = result.IsNumber();
    return *this;
  }
};

// One sample of a curve: the counter (x of an explicit curve, t otherwise) and the results of
// the curve's slot, and of the y(t) slot of a parametric pair.
struct CurveSample {
  double counter = 0;
  SampleValue first, second;
  // Left for the sink's Prepare: whether the sample is joined to its neighbours, and, at the
  // first sample of each stretch alike in that within the span prepared, the stretch's length.
  bool joined = false;
  std::uint32_t stretch = 1;
};

class CurveSink {
 public:
  virtual ~CurveSink() = default;
  // Work on the loop's counters, the same for every curve of the run, so done once per
  // counter: on the calling thread, as the counters are counted, the seeds' first.
  // `column[i]` is the sink's own value for counters[i].
  virtual void PrepareCounters(std::span<const double> /*counters*/,
                               std::span<float> /*column*/) const {}
  // Work on samples that depends on nothing but the sample, run on the sampling threads as
  // soon as a block is evaluated: it may read only what does not change during the run.
  // `points[i]` is the sink's own slot for samples[i] and `column[i]` its PrepareCounters
  // value for the counter of samples[i]; the first `seeds` samples are a curve's seeds, which
  // the sink takes in StartCurve instead.
  virtual void Prepare(std::span<CurveSample>, std::span<CanvasPoint> /*points*/,
                       std::span<const float> /*column*/, std::size_t /*seeds*/) const {}
  // Curve `curve` (from 1) begins. `seeds` are its extra first evaluations when the run takes
  // them: one sample at the loop's start (two for a polar curve, both of its slot).
  virtual void StartCurve(int curve, std::span<const CurveSample> seeds) = 0;
  // The next samples of the current curve, in loop order; called any number of times.
  // `points` are their slots of Prepare, after one more at the front that the sink may use.
  virtual void TakeSamples(std::span<const CurveSample> samples, std::span<CanvasPoint> points) = 0;
  // The current curve's loop ended with its counter at `finalCounter`.
  virtual void EndCurve(double finalCounter) = 0;
};

// Samples the curves of kind state.CurEqKind from slots 1..state.EqCount with the x range and
// scale of `state`, its Ans, and the level of detail and t ranges of `settings`; with seeds
// (the curve drawing) or without (autoscale), spending the passes and the work of `budget`.
// `threads` is kAllCores or a count.
void SampleCurves(const ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                  bool withSeeds, RunBudget& budget, int threads, CurveSink& sink);
