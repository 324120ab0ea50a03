// Evaluator speed beside muparser: time per sample over the 720 x values of a default plot.
//
// Our trees are built with BuildTree from the text the parser would store (explicit "*", lower
// case) and evaluated with EvaluateNode once per sample, as the curve drawing does. muparser
// gets the same function in its own syntax where it can express it (it has no fac or sum), and
// both must agree on every sample before any time is taken. RatioToMuparser times the two in
// turn on the first six curves and reports the geometric mean of the time ratios, the figure
// the evaluator is held to (at most 2.5).
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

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
  }
  bool Built() const { return built_; }
  EvalResult At(double x) {
    context_.x = x;
    return EvaluateNode(*tree_, 1, 1, context_);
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
  EvalContext context_;
  bool built_ = false;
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

// Empty when both give the same function on every sample, else what differs.
std::string Disagreement(const Curve& curve) {
  OurCurve ours(curve.ours);
  if (!ours.Built()) return "the tree does not build";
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

// Both evaluators in turn on each of the six small curves, so that both see the same machine
// state; the geometric mean of the six time ratios is the target figure.
void RunRatio(benchmark::State& state) {
  std::vector<std::unique_ptr<OurCurve>> ours;
  std::vector<std::unique_ptr<PeerCurve>> peers;
  for (int i = 0; i < SmallCurves; ++i) {
    ours.push_back(std::make_unique<OurCurve>(Curves[i].ours));
    peers.push_back(std::make_unique<PeerCurve>(Curves[i].muparser));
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
  benchmark::RegisterBenchmark("RatioToMuparser", RunRatio);
  return true;
}();

}  // namespace
