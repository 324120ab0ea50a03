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
  double start = 0, end = 0, step = 0;
  int seeds = 0;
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
  double counters[B];
  EvalResult results[B];
};

class Sampler {
 public:
  Sampler(const ViewState& state, const PlotSettings& settings, const ExprTree& tree,
          bool withSeeds, RunBudget& budget, int threads, CurveSink& sink)
      : sink_(sink), threads_(threads), budget_(budget) {
    const int kind = state.CurEqKind;
    base_.ans = state.Ans;
    base_.curEqKind = kind;
    const int curves = CurveCount(kind, state.EqCount);
    plans_.resize(static_cast<std::size_t>(curves));
    for (int curve = 1; curve <= curves; ++curve) {
      CurvePlan& plan =
          *(plans_[static_cast<std::size_t>(curve - 1)] = std::make_unique<CurvePlan>());
      const int slot = CurveSlot(kind, curve);
      plan.slots = kind == 1 ? 2 : 1;
      for (int i = 0; i < plan.slots; ++i) {
        CompileTree(tree, slot + i, 1, plan.compiled[i]);
        plan.oneAtATime = plan.oneAtATime || plan.compiled[i].hasSummation;
        plan.cost[i] = plan.compiled[i].worstSize + kSampleWork;
        plan.sampleCost += plan.cost[i];
      }
      if (!plan.oneAtATime) {
        for (int i = 0; i < plan.slots; ++i) plan.programs[i].emplace(plan.compiled[i], base_);
      }
      switch (kind) {
        case 0:
          plan.start = state.XMin;
          plan.end = state.XMax;
          plan.step = SampleStep(state.XScale, settings.detail);
          break;
        case 1:
          plan.start = settings.parTMin;
          plan.end = settings.parTMax;
          plan.step = SampleStep(kParametricTStep, settings.detail);
          break;
        default:
          plan.start = settings.polTMin;
          plan.end = settings.polTMax;
          plan.step = SampleStep(kPolarTStep, settings.detail);
          break;
      }
      plan.seeds = withSeeds ? (kind == 2 ? 2 : 1) : 0;
      const CurvePlan& firstPlan = *plans_.front();
      sharesCounters_ = sharesCounters_ && plan.start == firstPlan.start &&
                        plan.end == firstPlan.end && plan.step == firstPlan.step &&
                        plan.seeds == firstPlan.seeds;
    }
  }

  void Run() {
    // Without curves (the empty plot of the start-up) the threads are not even started.
    if (plans_.empty()) return;
    pool_ = &WorkerPool::Shared();
    scratch_.resize(static_cast<std::size_t>(pool_->ThreadsFor(threads_)));
    for (auto& scratch : scratch_) scratch = std::make_unique<WorkerScratch>();
    // Room for a curve's seeds and at least one sample, whatever the estimate.
    const std::size_t size = std::clamp<std::size_t>(EstimatedSamples() + 2, 64, RoundSize);
    // Kept from run to run on each calling thread (in practice the window's): filling fresh
    // arrays every replot would cost more than a short replot itself.
    thread_local Round rounds[2];
    for (Round& round : rounds) {
      if (round.samples.size() < size) round.samples.resize(size);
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
  }

 private:
  static constexpr std::size_t None = static_cast<std::size_t>(-1);

  struct Round {
    std::vector<CurveSample> samples;
    std::size_t size = 0;  // the part of `samples` this run uses
    std::vector<Segment> segments;
    std::vector<Task> tasks;
    // From this sample and slot on, the round's samples go unevaluated: the work was spent
    // when the gathering charged them.
    std::size_t unevaluatedFrom = None;
    int unevaluatedSlot = 0;
    bool cutShort = false;  // its summation segment ended where the work ran out
  };

  // The next round's counters, continuing the current curve's loop; false when every curve
  // has been gathered.
  bool Gather(Round& round) {
    round.segments.clear();
    round.unevaluatedFrom = None;
    round.unevaluatedSlot = 0;
    round.cutShort = false;
    std::size_t used = 0;
    while (curve_ < plans_.size() && used + 2 < round.size) {
      const CurvePlan& plan = *plans_[curve_];
      Segment segment;
      segment.curve = static_cast<int>(curve_) + 1;
      segment.first = used;
      if (!started_) {
        started_ = true;
        position_ = 0;
        segment.starts = true;
        loop_ = SamplingCounter(plan.start, plan.end, plan.step);
        segment.seeds = plan.seeds;
        for (int i = 0; i < plan.seeds; ++i) {
          round.samples[used].counter = plan.start;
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
        while (used < round.size && (more = loop_.Next(counter))) {
          round.samples[used++].counter = counter;
        }
        if (!more) EndCurve(segment, loop_.Final());
      } else {
        GatherBlockSamples(plan, round, used, segment);
      }
      segment.count = used - segment.first;
      segment.position = position_;
      position_ += segment.count;
      if (segment.curve == 1 && sharesCounters_) ShareRounding(round, segment);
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
      // Take holds the loop's state in locals, which the stores of the counters cannot touch.
      CurveSample* const free = round.samples.data() + used;
      const std::size_t taken =
          loop_.Take(wanted, [free](std::size_t i, double counter) { free[i].counter = counter; });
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
    if (!loop_.Next(counter)) {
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

  // Every curve of the run walks the same counters (the range, step and seeds are the run's),
  // so their rounding, which every block program starts with, is done once, along the first
  // curve; the other curves' blocks read it by their position. Gather never runs while the
  // pool evaluates, so the array does not grow under a reader.
  void ShareRounding(const Round& round, const Segment& segment) {
    for (std::size_t done = 0; done < segment.count; done += B) {
      const int count = static_cast<int>(std::min<std::size_t>(B, segment.count - done));
      double counters[B];
      for (int i = 0; i < count; ++i) counters[i] = round.samples[segment.first + done + i].counter;
      const std::size_t at = sharedRounding_.size();
      sharedRounding_.resize(at + static_cast<std::size_t>(count));
      if (!BlockProgram::RoundVariable(counters, count, sharedRounding_.data() + at)) {
        sharesCounters_ = false;  // a value past the largest double: each block on its own
        return;
      }
      sharedFinite_ = sharedRounding_.size();
    }
  }

  std::size_t EstimatedSamples() const {
    std::size_t total = 0;
    for (const auto& plan : plans_) {
      const double span = (plan->end - plan->start) / plan->step;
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
      if (plans_[static_cast<std::size_t>(segment.curve - 1)]->oneAtATime) {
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
      const Segment& last = round.segments.back();
      const std::size_t end = last.first + last.count;
      for (std::size_t i = cutoff; i < end; ++i) {
        round.samples[i].first = SampleValue{};
        round.samples[i].second = SampleValue{};
      }
      if (cutoff < end) {
        sink_.Prepare(std::span<CurveSample>(round.samples.data() + cutoff, end - cutoff));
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
        const CurvePlan& plan = *plans_[static_cast<std::size_t>(segment.curve - 1)];
        if (!plan.oneAtATime || segment.first >= round.unevaluatedFrom) continue;
        EvaluateOneAtATime(plan, round, segment);
        sink_.Prepare(std::span<CurveSample>(round.samples.data() + segment.first, segment.count));
      }
      return;
    }
    const CurvePlan& plan = *plans_[static_cast<std::size_t>(task.curve - 1)];
    WorkerScratch& scratch = *scratch_[static_cast<std::size_t>(worker)];
    CurveSample* const samples = round.samples.data() + task.first;
    const int count = static_cast<int>(task.count);
    for (int i = 0; i < count; ++i) scratch.counters[i] = samples[i].counter;
    // Rounded along the first curve, where every value of this block came out finite.
    const double* const rounded = task.position + task.count <= sharedFinite_
                                      ? sharedRounding_.data() + task.position
                                      : nullptr;
    for (int slot = 0; slot < plan.slots; ++slot) {
      plan.programs[slot]->Evaluate(scratch.counters, count, scratch.results, scratch.block,
                                    rounded);
      for (int i = 0; i < count; ++i) {
        (slot == 0 ? samples[i].first : samples[i].second) = scratch.results[i];
      }
    }
    // The sample that found the work spent after its first slot: the rest has no value.
    if (round.unevaluatedFrom >= task.first && round.unevaluatedFrom < task.first + task.count) {
      CurveSample& sample = round.samples[round.unevaluatedFrom];
      for (int slot = round.unevaluatedSlot; slot < plan.slots; ++slot) {
        (slot == 0 ? sample.first : sample.second) = SampleValue{};
      }
    }
    sink_.Prepare(std::span<CurveSample>(samples, task.count));
  }

  // As the evaluator of one sample with a fresh context per evaluation, x(t) before y(t),
  // spending the run's passes and work in order; the segment ends at the first sample after the
  // seeds that finds the work spent.
  void EvaluateOneAtATime(const CurvePlan& plan, Round& round, Segment& segment) {
    const std::size_t seeds = segment.starts ? static_cast<std::size_t>(segment.seeds) : 0;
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

  void Deliver(const Round& round) {
    for (const Segment& segment : round.segments) {
      const CurveSample* const first = round.samples.data() + segment.first;
      if (segment.starts) {
        sink_.StartCurve(segment.curve, std::span<const CurveSample>(
                                            first, static_cast<std::size_t>(segment.seeds)));
      }
      const std::size_t seeds = segment.starts ? static_cast<std::size_t>(segment.seeds) : 0;
      sink_.TakeSamples(std::span<const CurveSample>(first + seeds, segment.count - seeds));
      if (segment.ends) sink_.EndCurve(segment.finalCounter);
    }
  }

  CurveSink& sink_;
  WorkerPool* pool_ = nullptr;
  int threads_;
  EvalContext base_;
  RunBudget& budget_;
  bool spent_ = false;  // the work ran out: nothing more is evaluated
  std::vector<std::unique_ptr<CurvePlan>> plans_;
  std::vector<std::unique_ptr<WorkerScratch>> scratch_;
  // Where gathering stands.
  std::size_t curve_ = 0;
  bool started_ = false;
  std::size_t position_ = 0;  // samples of the current curve gathered so far
  SamplingCounter loop_;
  // The rounded counters of the first curve, finite up to sharedFinite_.
  bool sharesCounters_ = true;
  std::vector<double> sharedRounding_;
  std::size_t sharedFinite_ = 0;
};

}  // namespace

void SampleCurves(const ViewState& state, const PlotSettings& settings, const ExprTree& tree,
                  bool withSeeds, RunBudget& budget, int threads, CurveSink& sink) {
  Sampler(state, settings, tree, withSeeds, budget, threads, sink).Run();
}
