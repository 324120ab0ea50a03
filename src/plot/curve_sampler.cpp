// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling of a run in rounds. A round gathers up to RoundSize samples, continuing the
// loop of the current curve and going on to the next ones; its evaluation is cut into tasks of
// one block each, plus one task that takes every sample of the summation curves in order.
// While the pool evaluates a round, the calling thread hands the round before it to the sink,
// in curve order. Each curve's tree is compiled once per run. A run is not re-entrant: a sink
// must not start another run from its calls.
//
// The run's work is charged in curve order. A block curve's samples cost a fixed amount, so
// the gathering charges them and, once the work is spent, ends the curve at the sample that
// found it so; the samples it did not pay for are never evaluated. A summation curve's cost is
// known only once it is evaluated, so its segment is the last of its round and the task that
// evaluates it cuts the segment short where the work ran out; the next round is gathered after
// that.
#include "plot/curve_sampler.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "eval/block_evaluator.h"
#include "eval/compiled_tree.h"
#include "plot/sampling.h"

namespace {

// Large enough that a long replot meets the threads only a few dozen times, small enough that
// a round stays in the shared cache between the threads that evaluate it and the one that
// draws it.
constexpr std::size_t RoundSize = 32768;
constexpr int B = BlockProgram::BlockSize;

struct CurvePlan {
  int slots = 1;  // 2 for a parametric pair
  CompiledTree compiled[2];
  long long cost[2] = {0, 0};  // the work of one evaluation of each slot (no summation)
  long long sampleCost = 0;    // of both
  std::optional<BlockProgram> programs[2];
  bool oneAtATime = false;  // a slot holds a summation
};

// A curve's samples within one round.
struct Segment {
  int curve = 0;
  std::size_t first = 0, count = 0;  // seeds included
  std::size_t position = 0;          // of the first sample within its curve's samples
  int seeds = 0;
  bool starts = false, ends = false;
  double finalCounter = 0;
};

struct Task {
  std::size_t first = 0, count = 0;
  std::size_t position = 0;  // of the first sample within its curve's samples
  int curve = 0;
  bool oneAtATime = false;  // the summation curves' samples of the round, in order
};

// Working memory of one thread.
struct WorkerScratch {
  BlockProgram::Scratch block;
  // Each slot's values and whether each is a number.
  double values[2][B];
  bool numbers[2][B];
};

constexpr std::size_t None = static_cast<std::size_t>(-1);

struct Round {
  std::vector<CurveSample> samples;
  std::vector<CanvasPoint> points;  // the sink's: points[i + 1] for samples[i]
  std::size_t size = 0;             // the part of `samples` this run uses
  std::vector<Segment> segments;
  std::vector<Task> tasks;
  // From this sample and slot on, the round's samples go unevaluated: the work was spent
  // when the gathering charged them.
  std::size_t unevaluatedFrom = None;
  int unevaluatedSlot = 0;
  bool cutShort = false;  // its summation segment ended where the work ran out
};

// The memory of the runs started from one thread (in practice the window's), kept from run to
// run: filling fresh arrays every replot would cost more than a short replot itself, and once
// the first replot has run the next ones of its size allocate nothing.
struct RunMemory {
  Round rounds[2];
  std::vector<std::unique_ptr<CurvePlan>> plans;
  std::vector<std::unique_ptr<WorkerScratch>> scratch;
  std::vector<double> counters, rounded;
  std::vector<float> columns;
};

RunMemory& MemoryOfThisThread() {
  thread_local RunMemory memory;
  return memory;
}

class Sampler {
 public:
  Sampler(const ViewState& state, const PlotSettings& settings, const ExprTree& tree,
          bool withSeeds, RunBudget& budget, int threads, CurveSink& sink)
      : sink_(sink),
        threads_(threads),
        budget_(budget),
        memory_(MemoryOfThisThread()),
        counters_(memory_.counters),
        rounded_(memory_.rounded),
        columns_(memory_.columns) {
    const int kind = state.CurEqKind;
    base_.ans = state.Ans;
    base_.curEqKind = kind;
    base_.named = &state.Named;
    curves_ = static_cast<std::size_t>(CurveCount(kind, state.EqCount));
    while (memory_.plans.size() < curves_) memory_.plans.push_back(std::make_unique<CurvePlan>());
    for (int curve = 1; curve <= static_cast<int>(curves_); ++curve) {
      CurvePlan& plan = *memory_.plans[static_cast<std::size_t>(curve - 1)];
      const int slot = CurveSlot(kind, curve);
      plan.slots = kind == 1 ? 2 : 1;
      plan.oneAtATime = false;
      plan.sampleCost = 0;
      for (int i = 0; i < plan.slots; ++i) {
        plan.compiled[i] = CompiledTree{};  // nodes the new tree does not reach hold nothing old
        CompileTree(tree, slot + i, 1, plan.compiled[i], &state.Named);
        plan.oneAtATime = plan.oneAtATime || plan.compiled[i].hasSummation;
        plan.cost[i] = plan.compiled[i].worstSize + kSampleWork;
        plan.sampleCost += plan.cost[i];
      }
      for (int i = 0; !plan.oneAtATime && i < plan.slots; ++i) {
        // Built in the memory of the program before it, if any.
        if (plan.programs[i]) {
          plan.programs[i]->Build(plan.compiled[i], base_);
        } else {
          plan.programs[i].emplace(plan.compiled[i], base_);
        }
      }
    }
    // Every curve of the run walks the same loop.
    double end = 0, step = 0;
    switch (kind) {
      case 0:
        start_ = state.XMin;
        end = state.XMax;
        step = SampleStep(state.XScale, settings.detail);
        break;
      case 1:
        start_ = settings.parTMin;
        end = settings.parTMax;
        step = SampleStep(kParametricTStep, settings.detail);
        break;
      default:
        start_ = settings.polTMin;
        end = settings.polTMax;
        step = SampleStep(kPolarTStep, settings.detail);
        break;
    }
    loop_ = SamplingCounter(start_, end, step);
    span_ = (end - start_) / step;
    seeds_ = withSeeds ? (kind == 2 ? 2 : 1) : 0;
    counters_.assign(static_cast<std::size_t>(seeds_), start_);
    rounded_.clear();
    columns_.clear();
    PrepareCounters();
  }

  void Run() {
    // Without curves (the empty plot of the start-up) the threads are not even started.
    if (curves_ == 0) return;
    pool_ = &WorkerPool::Shared();
    const auto threads = static_cast<std::size_t>(pool_->ThreadsFor(threads_));
    while (memory_.scratch.size() < threads) {
      memory_.scratch.push_back(std::make_unique<WorkerScratch>());
    }
    // Room for a curve's seeds and at least one sample, whatever the estimate.
    const std::size_t size = std::clamp<std::size_t>(EstimatedSamples() + 2, 64, RoundSize);
    Round(&rounds)[2] = memory_.rounds;
    for (Round& round : rounds) {
      if (round.samples.size() < size) {
        round.samples.resize(size);
        round.points.resize(size + 1);
      }
      round.size = size;
    }
    Round* current = &rounds[0];
    Round* next = &rounds[1];
    Gather(*current);
    Evaluate(*current, nullptr);
    while (Gather(*next)) {
      // The next round is evaluated while this one is drawn.
      Evaluate(*next, current);
      std::swap(current, next);
    }
    Deliver(*current);
    // The counters of a plot far finer than any screen needs (up to 8 MB each array) are not
    // kept for the window's life: such a replot takes far longer than its allocations.
    constexpr std::size_t KeptCounters = std::size_t{1} << 19;
    if (counters_.capacity() > KeptCounters) {
      counters_ = {};
      rounded_ = {};
      columns_ = {};
    }
  }

 private:
  const CurvePlan& Plan(int curve) const {
    return *memory_.plans[static_cast<std::size_t>(curve - 1)];
  }

  // The loop's counters (after the seeds' at the start) up to position `end` or to the loop's
  // end, and their rounding while every rounded value is finite; how many there are.
  std::size_t CountersUpTo(std::size_t end) {
    const std::size_t had = counters_.size();
    if (end <= had || loopEnded_) return had;
    counters_.resize(end);
    double* const free = counters_.data() + had;
    const std::size_t taken =
        loop_.Take(end - had, [free](std::size_t i, double counter) { free[i] = counter; });
    counters_.resize(had + taken);
    loopEnded_ = had + taken < end;
    PrepareCounters();
    ShareRounding();
    return counters_.size();
  }

  // Gives the counter at `position` of the current curve, or false past the loop's end.
  bool CounterAt(std::size_t position, double& counter) {
    if (CountersUpTo(position + 1) <= position) return false;
    counter = counters_[position];
    return true;
  }

  // The next round's counters, continuing the current curve's loop; false when every curve
  // has been gathered.
  bool Gather(Round& round) {
    round.segments.clear();
    round.unevaluatedFrom = None;
    round.unevaluatedSlot = 0;
    round.cutShort = false;
    std::size_t used = 0;
    while (curve_ < curves_ && used + 2 < round.size) {
      const CurvePlan& plan = *memory_.plans[curve_];
      Segment segment;
      segment.curve = static_cast<int>(curve_) + 1;
      segment.first = used;
      if (!started_) {
        started_ = true;
        position_ = 0;
        segment.starts = true;
        segment.seeds = seeds_;
        for (int i = 0; i < seeds_; ++i) {
          round.samples[used].counter = start_;
          if (!plan.oneAtATime || spent_) Charge(plan, round, used);
          ++used;
        }
      }
      const bool summation = plan.oneAtATime && !spent_;
      if (spent_) {
        TakeLastSample(plan, round, used, segment);
      } else if (summation) {
        double counter = 0;
        bool more = true;
        while (used < round.size &&
               (more = CounterAt(position_ + (used - segment.first), counter))) {
          round.samples[used++].counter = counter;
        }
        if (!more) EndCurve(segment, loop_.Final());
      } else {
        GatherBlockSamples(plan, round, used, segment);
      }
      segment.count = used - segment.first;
      segment.position = position_;
      position_ += segment.count;
      round.segments.push_back(segment);
      // The curves after a summation curve are charged once its work is known.
      if (summation) break;
    }
    return !round.segments.empty();
  }

  // Charges one sample of a block curve slot by slot, as its evaluation would spend the work;
  // from the first slot the work no longer pays for, the round goes unevaluated.
  void Charge(const CurvePlan& plan, Round& round, std::size_t index) {
    for (int slot = 0; slot < plan.slots; ++slot) {
      if (spent_ || budget_.workLeft <= 0) {
        spent_ = true;
        budget_.exhausted = true;
        if (round.unevaluatedFrom == None) {
          round.unevaluatedFrom = index;
          round.unevaluatedSlot = slot;
        }
        return;
      }
      budget_.workLeft -= plan.cost[slot];
    }
  }

  // The samples of a block curve that the work pays for, up to the end of the round, and the
  // sample that finds the work spent, where the curve then ends.
  void GatherBlockSamples(const CurvePlan& plan, Round& round, std::size_t& used,
                          Segment& segment) {
    while (used < round.size) {
      // Samples the work pays for in full: each of their slots still finds some work left.
      const long long last = plan.cost[plan.slots - 1];
      const long long room = budget_.workLeft - (plan.sampleCost - last);
      const long long paid = room > 0 ? (room - 1) / plan.sampleCost + 1 : 0;
      if (paid == 0) {
        TakeLastSample(plan, round, used, segment);
        return;
      }
      const auto wanted =
          static_cast<std::size_t>(std::min(paid, static_cast<long long>(round.size - used)));
      // The counters are the loop's, and the tasks that evaluate them copy them into the
      // round: the calling thread only counts them.
      const std::size_t position = position_ + (used - segment.first);
      const std::size_t taken = std::min(CountersUpTo(position + wanted) - position, wanted);
      used += taken;
      budget_.workLeft -= static_cast<long long>(taken) * plan.sampleCost;
      if (taken < wanted) {
        EndCurve(segment, loop_.Final());
        return;
      }
    }
  }

  // With the work spent: the curve ends at its next sample, charged (and so not evaluated),
  // or where its loop ends when it has none.
  void TakeLastSample(const CurvePlan& plan, Round& round, std::size_t& used, Segment& segment) {
    double counter = 0;
    if (!CounterAt(position_ + (used - segment.first), counter)) {
      EndCurve(segment, loop_.Final());
      return;
    }
    round.samples[used].counter = counter;
    Charge(plan, round, used);
    ++used;
    EndCurve(segment, counter);
  }

  void EndCurve(Segment& segment, double finalCounter) {
    segment.ends = true;
    segment.finalCounter = finalCounter;
    ++curve_;
    started_ = false;
  }

  // The sink's work on the counters counted since the last call.
  void PrepareCounters() {
    const std::size_t had = columns_.size();
    columns_.resize(counters_.size());
    sink_.PrepareCounters(std::span<const double>(counters_).subspan(had),
                          std::span<float>(columns_).subspan(had));
  }

  // Every curve of the run walks the same counters, so their rounding, which every block
  // program starts with, is done once, as they are counted; the blocks read it by position.
  // The counting never runs while the pool evaluates, so the array does not grow under a
  // reader.
  void ShareRounding() {
    while (sharesRounding_ && rounded_.size() < counters_.size()) {
      const std::size_t at = rounded_.size();
      const int count = static_cast<int>(std::min<std::size_t>(B, counters_.size() - at));
      rounded_.resize(at + static_cast<std::size_t>(count));
      if (!BlockProgram::RoundVariable(counters_.data() + at, count, rounded_.data() + at)) {
        sharesRounding_ = false;  // a value past the largest double: each block on its own
        return;
      }
      sharedFinite_ = rounded_.size();
    }
  }

  std::size_t EstimatedSamples() const {
    std::size_t total = 0;
    for (std::size_t curve = 0; curve < curves_; ++curve) {
      const double span = span_;
      if (!(span >= 0)) {
        total += 2;  // seeds only: a step of 0, or against the range
      } else {
        total += span < 1e7 ? static_cast<std::size_t>(span) + 1 + 2 : RoundSize;
      }
      if (total >= RoundSize) return RoundSize;
    }
    return total;
  }

  // Evaluates `round` on the pool; the caller meanwhile delivers `previous`, if any.
  void Evaluate(Round& round, Round* previous) {
    round.tasks.clear();
    // Samples from here on have no slot evaluated.
    const std::size_t cutoff = round.unevaluatedFrom == None
                                   ? None
                                   : round.unevaluatedFrom + (round.unevaluatedSlot > 0 ? 1 : 0);
    bool anyOneAtATime = false;
    for (const Segment& segment : round.segments) {
      if (segment.first >= cutoff) continue;
      if (Plan(segment.curve).oneAtATime) {
        anyOneAtATime = true;
        continue;
      }
      const std::size_t count = std::min(segment.count, cutoff - segment.first);
      for (std::size_t first = 0; first < count; first += B) {
        round.tasks.push_back(Task{segment.first + first, std::min<std::size_t>(B, count - first),
                                   segment.position + first, segment.curve, false});
      }
    }
    if (cutoff != None) {
      for (const Segment& segment : round.segments) {
        const std::size_t end = segment.first + segment.count;
        if (end <= cutoff) continue;
        const std::size_t from = std::max(cutoff, segment.first);
        for (std::size_t i = from; i < end; ++i) {
          round.samples[i].first = SampleValue{};
          round.samples[i].second = SampleValue{};
        }
        Prepare(round, from, end - from, segment.position + (from - segment.first),
                SeedsOf(segment) - std::min(SeedsOf(segment), from - segment.first));
      }
    }
    // Taken first: it is the one task that cannot be shared out.
    if (anyOneAtATime) round.tasks.insert(round.tasks.begin(), Task{0, 0, 0, 0, true});
    const std::function<void()> deliverPrevious = [&] { Deliver(*previous); };
    pool_->Run(
        static_cast<int>(round.tasks.size()), threads_,
        [&](int index, int worker) {
          RunTask(round, round.tasks[static_cast<std::size_t>(index)], worker);
        },
        previous != nullptr ? deliverPrevious : std::function<void()>());
    if (round.cutShort) {
      // The gathering goes on with the curve after the one cut short.
      curve_ = static_cast<std::size_t>(round.segments.back().curve);
      started_ = false;
    }
  }

  void RunTask(Round& round, const Task& task, int worker) {
    if (task.oneAtATime) {
      for (Segment& segment : round.segments) {
        const CurvePlan& plan = Plan(segment.curve);
        if (!plan.oneAtATime || segment.first >= round.unevaluatedFrom) continue;
        EvaluateOneAtATime(plan, round, segment);
        Prepare(round, segment.first, segment.count, segment.position, SeedsOf(segment));
      }
      return;
    }
    const CurvePlan& plan = Plan(task.curve);
    WorkerScratch& scratch = *memory_.scratch[static_cast<std::size_t>(worker)];
    CurveSample* const samples = round.samples.data() + task.first;
    const int count = static_cast<int>(task.count);
    const double* const counters = counters_.data() + task.position;
    // Rounded once for every curve, where every value of this block came out finite.
    const double* const rounded =
        task.position + task.count <= sharedFinite_ ? rounded_.data() + task.position : nullptr;
    for (int slot = 0; slot < plan.slots; ++slot) {
      plan.programs[slot]->EvaluateValues(counters, count, scratch.values[slot],
                                          scratch.numbers[slot], scratch.block, rounded);
    }
    // Each sample in one go: the first touch of its memory in the round is most of the cost.
    if (plan.slots == 1) {
      for (int i = 0; i < count; ++i) {
        samples[i].counter = counters[i];
        samples[i].first = {scratch.values[0][i], scratch.numbers[0][i]};
      }
    } else {
      for (int i = 0; i < count; ++i) {
        samples[i].counter = counters[i];
        samples[i].first = {scratch.values[0][i], scratch.numbers[0][i]};
        samples[i].second = {scratch.values[1][i], scratch.numbers[1][i]};
      }
    }
    // The sample that found the work spent after its first slot: the rest has no value.
    if (round.unevaluatedFrom >= task.first && round.unevaluatedFrom < task.first + task.count) {
      CurveSample& sample = round.samples[round.unevaluatedFrom];
      for (int slot = round.unevaluatedSlot; slot < plan.slots; ++slot) {
        (slot == 0 ? sample.first : sample.second) = SampleValue{};
      }
    }
    const auto seeds = static_cast<std::size_t>(seeds_);
    Prepare(round, task.first, task.count, task.position,
            task.position < seeds ? std::min(seeds - task.position, task.count) : 0);
  }

  // Samples round.samples[first..] at positions `position..` of their curve's counters.
  void Prepare(Round& round, std::size_t first, std::size_t count, std::size_t position,
               std::size_t seeds) const {
    sink_.Prepare(std::span<CurveSample>(round.samples.data() + first, count),
                  std::span<CanvasPoint>(round.points.data() + first + 1, count),
                  std::span<const float>(columns_.data() + position, count), seeds);
  }

  static std::size_t SeedsOf(const Segment& segment) {
    return segment.starts ? static_cast<std::size_t>(segment.seeds) : 0;
  }

  // As the evaluator of one sample with a fresh context per evaluation, x(t) before y(t),
  // spending the run's passes and work in order; the segment ends at the first sample after the
  // seeds that finds the work spent.
  void EvaluateOneAtATime(const CurvePlan& plan, Round& round, Segment& segment) {
    const std::size_t seeds = SeedsOf(segment);
    for (std::size_t i = 0; i < segment.count; ++i) {
      CurveSample& sample = round.samples[segment.first + i];
      for (int slot = 0; slot < plan.slots; ++slot) {
        EvalContext context = base_;
        (base_.curEqKind == 0 ? context.x : context.t) = sample.counter;
        (slot == 0 ? sample.first : sample.second) =
            EvaluateWithinRun(plan.compiled[slot], context, budget_, spent_);
      }
      if (spent_ && i >= seeds) {
        segment.count = i + 1;
        segment.ends = true;
        segment.finalCounter = sample.counter;
        round.cutShort = true;
        return;
      }
    }
  }

  void Deliver(Round& round) {
    for (const Segment& segment : round.segments) {
      const CurveSample* const first = round.samples.data() + segment.first;
      if (segment.starts) {
        sink_.StartCurve(segment.curve, std::span<const CurveSample>(
                                            first, static_cast<std::size_t>(segment.seeds)));
      }
      const std::size_t seeds = SeedsOf(segment);
      // The points of the samples, after the slot of the sample before them.
      sink_.TakeSamples(std::span<const CurveSample>(first + seeds, segment.count - seeds),
                        std::span<CanvasPoint>(round.points.data() + segment.first + seeds,
                                               segment.count - seeds + 1));
      if (segment.ends) sink_.EndCurve(segment.finalCounter);
    }
  }

  CurveSink& sink_;
  WorkerPool* pool_ = nullptr;
  int threads_;
  EvalContext base_;
  RunBudget& budget_;
  bool spent_ = false;  // the work ran out: nothing more is evaluated
  RunMemory& memory_;
  std::size_t curves_ = 0;
  // The loop of every curve: its counters so far, the seeds' first, and their rounding,
  // finite up to sharedFinite_.
  SamplingCounter loop_;
  double start_ = 0;
  double span_ = 0;  // steps from the start to the end
  int seeds_ = 0;
  bool loopEnded_ = false;
  std::vector<double>& counters_;
  std::vector<double>& rounded_;
  std::vector<float>& columns_;  // the sink's PrepareCounters values
  bool sharesRounding_ = true;
  std::size_t sharedFinite_ = 0;
  // Where gathering stands.
  std::size_t curve_ = 0;
  bool started_ = false;
  std::size_t position_ = 0;  // samples of the current curve gathered so far
};

}  // namespace

void SampleCurves(const ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                  bool withSeeds, RunBudget& budget, int threads, CurveSink& sink) {
  Sampler(state, settings, tree, withSeeds, budget, threads, sink).Run();
}
