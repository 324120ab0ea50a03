// The sampling of a run in rounds. A round gathers up to RoundSize samples, continuing the
// loop of the current curve and going on to the next ones; its evaluation is cut into tasks of
// one block each, plus one task that takes every sample of the summation curves in order.
// While the pool evaluates a round, the calling thread hands the round before it to the sink,
// in curve order. Each curve's tree is compiled once per run. A run is not re-entrant: a sink
// must not start another run from its calls.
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
          bool withSeeds, int threads, CurveSink& sink)
      : sink_(sink), threads_(threads) {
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
  struct Round {
    std::vector<CurveSample> samples;
    std::size_t size = 0;  // the part of `samples` this run uses
    std::vector<Segment> segments;
    std::vector<Task> tasks;
  };

  // The next round's counters, continuing the current curve's loop; false when every curve
  // has been gathered.
  bool Gather(Round& round) {
    round.segments.clear();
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
        for (int i = 0; i < plan.seeds; ++i) round.samples[used++].counter = plan.start;
      }
      CurveSample* const next = round.samples.data() + used;
      const std::size_t room = round.size - used;
      const std::size_t taken =
          loop_.Take(room, [next](std::size_t i, double counter) { next[i].counter = counter; });
      used += taken;
      const bool more = taken == room;
      segment.count = used - segment.first;
      segment.position = position_;
      position_ += segment.count;
      if (curve_ == 0 && sharesCounters_) ShareRounding(round, segment);
      if (!more) {
        segment.ends = true;
        segment.finalCounter = loop_.Final();
        ++curve_;
        started_ = false;
      }
      round.segments.push_back(segment);
    }
    return !round.segments.empty();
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
    bool anyOneAtATime = false;
    for (const Segment& segment : round.segments) {
      if (plans_[static_cast<std::size_t>(segment.curve - 1)]->oneAtATime) {
        anyOneAtATime = true;
        continue;
      }
      for (std::size_t first = 0; first < segment.count; first += B) {
        round.tasks.push_back(Task{segment.first + first,
                                   std::min<std::size_t>(B, segment.count - first),
                                   segment.position + first, segment.curve, false});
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
  }

  void RunTask(Round& round, const Task& task, int worker) {
    if (task.oneAtATime) {
      for (const Segment& segment : round.segments) {
        const CurvePlan& plan = *plans_[static_cast<std::size_t>(segment.curve - 1)];
        if (!plan.oneAtATime) continue;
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
    sink_.Prepare(std::span<CurveSample>(samples, task.count));
  }

  // As the evaluator of one sample with a fresh context per evaluation, x(t) before y(t).
  void EvaluateOneAtATime(const CurvePlan& plan, Round& round, const Segment& segment) {
    for (std::size_t i = segment.first; i < segment.first + segment.count; ++i) {
      CurveSample& sample = round.samples[i];
      for (int slot = 0; slot < plan.slots; ++slot) {
        EvalContext context = base_;
        (base_.curEqKind == 0 ? context.x : context.t) = sample.counter;
        context.passLimit = std::min(MaxSummationPasses, budget_.passesLeft);
        const EvalResult result = EvaluateCompiled(plan.compiled[slot], context);
        budget_.passesLeft -= std::min(context.summationPasses, budget_.passesLeft);
        (slot == 0 ? sample.first : sample.second) = result;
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
  SummationBudget budget_;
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
                  bool withSeeds, int threads, CurveSink& sink) {
  Sampler(state, settings, tree, withSeeds, threads, sink).Run();
}
