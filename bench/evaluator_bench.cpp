// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluator speed beside muparser: time per sample over the 720 x values of a default plot.
//
// Our trees are built with BuildTree from the text the parser would store (explicit "*", lower
// case) and compiled once. One sample at a time they are evaluated with EvaluateCompiled, as
// the curve drawing does for trees with a summation; a block at a time with the block
// evaluator, as it does for all others. muparser gets the same function in
// its own syntax where it can express it (it has no fac or sum): Eval() per sample beside ours,
// and its bulk mode (Eval(results, n) over a variable bound to the array of x values) beside
// the block evaluator. Both must agree on every sample before any time is taken.
// RatioToMuparser (one sample at a time against Eval()), RatioToMuparserBulk (blocks against
// bulk mode) and BlockRatioToMuparser (blocks, the curve drawing's road, against Eval()) time
// the two of a pair in turn on the first six curves and report the geometric mean of the time
// ratios.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eval/block_evaluator.h"
#include "eval/compiled_tree.h"
#include "eval/evaluator.h"
#include "parse/tree_builder.h"

namespace {

struct Curve {
  const char* name;
  const char* ours;
  const char* muparser;  // nullptr: muparser cannot express it
};

// Our "-" before x^2 negates x only, so exp(-x^2) is exp((-x)^2); muparser is given that.
constexpr Curve Curves[] = {
    {"x", "x", "x"},
    {"x^2", "x^2", "x^2"},
    {"sin(x)*cos(x)", "sin(x)*cos(x)", "sin(x)*cos(x)"},
    {"x^3-2*x^2+x-1", "x^3-2*x^2+x-1", "x^3-2*x^2+x-1"},
    {"sqrt(abs(x))+exp(-x^2)", "sqrt(abs(x))+exp(-x^2)", "sqrt(abs(x))+exp((-x)^2)"},
    {"tan(x)/(1+x^2)", "tan(x)/(1+x^2)", "tan(x)/(1+x^2)"},
    {"sum(1,10,x^n/fac(n))", "sum(1,10,x^n/fac(n))", nullptr},
    {"99-node",
     "sin(x)*cos(x)+x^3-2*x^2+x-1+sqrt(abs(x))/(1+x^2)+tan(x/3)*exp(x/10)-cos(2*x+1)/(2+sin(x))"
     "+(x-1)*(x+2)*(x-3)/(x^2+4)+abs(x-0.5)^1.5-exp(sin(x))*0.25+sqrt(x^2+1)-x/(1+abs(x))"
     "+cos(x)",
     "sin(x)*cos(x)+x^3-2*x^2+x-1+sqrt(abs(x))/(1+x^2)+tan(x/3)*exp(x/10)-cos(2*x+1)/(2+sin(x))"
     "+(x-1)*(x+2)*(x-3)/(x^2+4)+abs(x-0.5)^1.5-exp(sin(x))*0.25+sqrt(x^2+1)-x/(1+abs(x))"
     "+cos(x)"},
};
constexpr int SmallCurves = 6;  // the first six make up the target ratio

// The x of every sample of a default plot (-9 to 9 over 720 pixels), by repeated addition as
// the curve drawing steps.
const std::vector<double>& PlotXs() {
  static const std::vector<double> xs = [] {
    std::vector<double> values;
    double x = -9;
    for (int i = 0; i < 720; ++i) {
      values.push_back(x);
      x += 0.025;
    }
    return values;
  }();
  return xs;
}

class OurCurve {
 public:
  explicit OurCurve(const char* text) : tree_(std::make_unique<ExprTree>()) {
    tree_->Node(1, 1).Token = text;
    built_ = BuildTree(*tree_, 1) == BuildStatus::Ok;
    if (built_) CompileTree(*tree_, 1, 1, compiled_);
  }
  bool Built() const { return built_; }
  EvalResult At(double x) {
    context_.x = x;
    return EvaluateCompiled(compiled_, context_);
  }
  double SumOverPlot() {
    double total = 0;
    for (const double x : PlotXs()) {
      const EvalResult result = At(x);
      total += result.IsNumber() ? result.value : 0;
    }
    return total;
  }

 private:
  std::unique_ptr<ExprTree> tree_;
  CompiledTree compiled_;
  EvalContext context_;
  bool built_ = false;
};

// The block evaluator over the plot's x values, a block at a time, as the curve drawing runs it.
class OurBlockCurve {
 public:
  explicit OurBlockCurve(const char* text) : tree_(std::make_unique<ExprTree>()) {
    tree_->Node(1, 1).Token = text;
    BuildTree(*tree_, 1);
    CompileTree(*tree_, 1, 1, compiled_);
    program_.emplace(compiled_, EvalContext{});
    results_.resize(PlotXs().size());
  }
  const std::vector<EvalResult>& EvaluateAll() {
    const std::vector<double>& xs = PlotXs();
    for (std::size_t start = 0; start < xs.size(); start += BlockProgram::BlockSize) {
      const int count =
          static_cast<int>(std::min<std::size_t>(BlockProgram::BlockSize, xs.size() - start));
      program_->Evaluate(xs.data() + start, count, results_.data() + start, scratch_);
    }
    return results_;
  }
  double SumOverPlot() {
    double total = 0;
    for (const EvalResult& result : EvaluateAll()) total += result.IsNumber() ? result.value : 0;
    return total;
  }

 private:
  std::unique_ptr<ExprTree> tree_;
  CompiledTree compiled_;
  std::optional<BlockProgram> program_;
  BlockProgram::Scratch scratch_;
  std::vector<EvalResult> results_;
};

// muparser's bulk mode: x bound to the array of the plot's x values.
class PeerBulkCurve {
 public:
  explicit PeerBulkCurve(const char* text) : xs_(PlotXs()), results_(xs_.size()) {
    parser_.DefineVar("x", xs_.data());
    parser_.SetExpr(text);
  }
  PeerBulkCurve(const PeerBulkCurve&) = delete;
  PeerBulkCurve& operator=(const PeerBulkCurve&) = delete;
  double SumOverPlot() {
    parser_.Eval(results_.data(), static_cast<int>(results_.size()));
    double total = 0;
    for (const double r : results_) total += r;
    return total;
  }

 private:
  std::vector<double> xs_;
  std::vector<double> results_;
  mu::Parser parser_;
};

// muparser keeps a pointer to its variable, so the peer never moves once made.
class PeerCurve {
 public:
  explicit PeerCurve(const char* text) {
    parser_.DefineVar("x", &x_);
    parser_.SetExpr(text);
  }
  PeerCurve(const PeerCurve&) = delete;
  PeerCurve& operator=(const PeerCurve&) = delete;
  double At(double x) {
    x_ = x;
    return parser_.Eval();
  }
  double SumOverPlot() {
    double total = 0;
    for (const double x : PlotXs()) total += At(x);
    return total;
  }

 private:
  double x_ = 0;
  mu::Parser parser_;
};

// Empty when both give the same function on every sample, and the block evaluator the very
// results of the evaluator of one sample, else what differs.
std::string Disagreement(const Curve& curve) {
  OurCurve ours(curve.ours);
  if (!ours.Built()) return "the tree does not build";
  OurBlockCurve block(curve.ours);
  const std::vector<EvalResult>& blockResults = block.EvaluateAll();
  for (std::size_t i = 0; i < PlotXs().size(); ++i) {
    const EvalResult one = ours.At(PlotXs()[i]);
    if (one.status != blockResults[i].status || one.value != blockResults[i].value) {
      return "the block evaluator differs at x = " + std::to_string(PlotXs()[i]);
    }
  }
  if (curve.muparser == nullptr) return {};
  PeerCurve peer(curve.muparser);
  for (const double x : PlotXs()) {
    const EvalResult our = ours.At(x);
    const double their = peer.At(x);
    if (!our.IsNumber() || std::fabs(our.value - their) > 1e-9 * (1 + std::fabs(their))) {
      return "results differ at x = " + std::to_string(x);
    }
  }
  return {};
}

void SetPerSample(benchmark::State& state) {
  state.counters["per_sample"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * PlotXs().size(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunOurs(benchmark::State& state, const Curve& curve) {
  if (const std::string problem = Disagreement(curve); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  OurCurve ours(curve.ours);
  for (auto _ : state) benchmark::DoNotOptimize(ours.SumOverPlot());
  SetPerSample(state);
}

void RunPeer(benchmark::State& state, const Curve& curve) {
  PeerCurve peer(curve.muparser);
  for (auto _ : state) benchmark::DoNotOptimize(peer.SumOverPlot());
  SetPerSample(state);
}

void RunOurBlock(benchmark::State& state, const Curve& curve) {
  if (const std::string problem = Disagreement(curve); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  OurBlockCurve ours(curve.ours);
  for (auto _ : state) benchmark::DoNotOptimize(ours.SumOverPlot());
  SetPerSample(state);
}

void RunPeerBulk(benchmark::State& state, const Curve& curve) {
  PeerBulkCurve peer(curve.muparser);
  for (auto _ : state) benchmark::DoNotOptimize(peer.SumOverPlot());
  SetPerSample(state);
}

// Both evaluators of a pair in turn on each of the six small curves, so that both see the same
// machine state; the geometric mean of the six time ratios is the target figure.
template <typename Ours, typename Peer>
void RunRatio(benchmark::State& state) {
  std::vector<std::unique_ptr<Ours>> ours;
  std::vector<std::unique_ptr<Peer>> peers;
  for (int i = 0; i < SmallCurves; ++i) {
    if (const std::string problem = Disagreement(Curves[i]); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      return;
    }
    ours.push_back(std::make_unique<Ours>(Curves[i].ours));
    peers.push_back(std::make_unique<Peer>(Curves[i].muparser));
  }
  using Clock = std::chrono::steady_clock;
  std::array<double, SmallCurves> ourTime{}, peerTime{};
  for (auto _ : state) {
    for (int i = 0; i < SmallCurves; ++i) {
      const auto start = Clock::now();
      benchmark::DoNotOptimize(ours[i]->SumOverPlot());
      const auto middle = Clock::now();
      benchmark::DoNotOptimize(peers[i]->SumOverPlot());
      const auto end = Clock::now();
      ourTime[i] += std::chrono::duration<double>(middle - start).count();
      peerTime[i] += std::chrono::duration<double>(end - middle).count();
    }
  }
  double logSum = 0;
  for (int i = 0; i < SmallCurves; ++i) {
    const double ratio = ourTime[i] / peerTime[i];
    state.counters[Curves[i].name] = ratio;
    logSum += std::log(ratio);
  }
  state.counters["geomean"] = std::exp(logSum / SmallCurves);
}

const bool registered = [] {
  for (const Curve& curve : Curves) {
    benchmark::RegisterBenchmark((std::string("Plotwise/") + curve.name).c_str(),
                                 [&curve](benchmark::State& state) { RunOurs(state, curve); });
    if (curve.muparser != nullptr) {
      benchmark::RegisterBenchmark((std::string("muparser/") + curve.name).c_str(),
                                   [&curve](benchmark::State& state) { RunPeer(state, curve); });
    }
  }
  for (const Curve& curve : Curves) {
    // Summations never go a block at a time.
    if (curve.muparser == nullptr) continue;
    benchmark::RegisterBenchmark((std::string("PlotwiseBlock/") + curve.name).c_str(),
                                 [&curve](benchmark::State& state) { RunOurBlock(state, curve); });
    benchmark::RegisterBenchmark((std::string("muparserBulk/") + curve.name).c_str(),
                                 [&curve](benchmark::State& state) { RunPeerBulk(state, curve); });
  }
  benchmark::RegisterBenchmark("RatioToMuparser", RunRatio<OurCurve, PeerCurve>);
  benchmark::RegisterBenchmark("RatioToMuparserBulk", RunRatio<OurBlockCurve, PeerBulkCurve>);
  benchmark::RegisterBenchmark("BlockRatioToMuparser", RunRatio<OurBlockCurve, PeerCurve>);
  return true;
}();

}  // namespace
