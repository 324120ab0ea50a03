// A whole replot beside muparser: 20 explicit curves at the default range, through DrawCurves
// on a canvas that records nothing, at the default level of detail (1) and at 100, on one
// thread and on every core. The peer is a muparser sampler that evaluates the same x values
// (the same loop by repeated addition, the seed sample included) one Eval() each, and does
// nothing else: no pixel mapping, no lines.
//
// ReplotRatioToMuparser runs our all-cores replot, our one-thread replot and the sampler in
// turn at detail 100, so all three see the same machine state, and reports milliseconds per
// replot and the ratios to the sampler.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "parse/tree_builder.h"
#include "plot/curves.h"
#include "plot/sampling.h"
#include "plot/worker_pool.h"

namespace {

struct ReplotCurve {
  const char* ours;
  const char* muparser;
};

// The six of the evaluator benchmark and 14 like them. Our "-" before x^2 negates x only.
constexpr ReplotCurve Curves[] = {
    {"x", "x"},
    {"x^2", "x^2"},
    {"sin(x)*cos(x)", "sin(x)*cos(x)"},
    {"x^3-2*x^2+x-1", "x^3-2*x^2+x-1"},
    {"sqrt(abs(x))+exp(-x^2)", "sqrt(abs(x))+exp((-x)^2)"},
    {"tan(x)/(1+x^2)", "tan(x)/(1+x^2)"},
    {"x^2-1", "x^2-1"},
    {"cos(x)", "cos(x)"},
    {"sin(2*x)", "sin(2*x)"},
    {"x/3+1", "x/3+1"},
    {"exp(x/5)", "exp(x/5)"},
    {"abs(x)-2", "abs(x)-2"},
    {"x^3/20", "x^3/20"},
    {"sqrt(x^2+1)", "sqrt(x^2+1)"},
    {"1/(1+x^2)", "1/(1+x^2)"},
    {"sin(x)+cos(2*x)", "sin(x)+cos(2*x)"},
    {"x*sin(x)", "x*sin(x)"},
    {"log(abs(x)+1)", "ln(abs(x)+1)"},
    {"tan(x/4)", "tan(x/4)"},
    {"2*x-3", "2*x-3"},
};
constexpr int CurveCountOfReplot = 20;
static_assert(std::size(Curves) == CurveCountOfReplot);

class NullCanvas : public Canvas {
 public:
  void Line(float, float, float, float, Rgb) override {}
  void FillBox(float, float, float, float, Rgb) override {}
  Rgb BackgroundColour() const override { return {}; }
  int Width() const override { return 790; }
  int Height() const override { return 600; }
};

class OurReplot {
 public:
  OurReplot() : tree_(std::make_unique<ExprTree>()) {
    for (int slot = 1; slot <= CurveCountOfReplot; ++slot) {
      tree_->Node(slot, 1).Token = Curves[slot - 1].ours;
      BuildTree(*tree_, slot);
    }
    state_.EqCount = CurveCountOfReplot;
    state_.CurEqKind = 0;
  }
  void Draw(double detail, int threads) {
    PlotSettings settings;
    settings.detail = detail;
    ViewState state = state_;
    DrawCurves(state, settings, *tree_, canvas_, threads);
    benchmark::DoNotOptimize(state.CurY);
  }

 private:
  std::unique_ptr<ExprTree> tree_;
  ViewState state_;
  NullCanvas canvas_;
};

// muparser keeps a pointer to its variable, so the sampler never moves once made.
class PeerSampler {
 public:
  PeerSampler() {
    for (const ReplotCurve& curve : Curves) {
      auto parser = std::make_unique<mu::Parser>();
      parser->DefineVar("x", &x_);
      parser->SetExpr(curve.muparser);
      parsers_.push_back(std::move(parser));
    }
  }
  PeerSampler(const PeerSampler&) = delete;
  PeerSampler& operator=(const PeerSampler&) = delete;
  double Sample(double detail) {
    const ViewState view;
    double total = 0;
    for (const auto& parser : parsers_) {
      x_ = view.XMin;  // the seed sample
      total += parser->Eval();
      RunSamplingLoop(view.XMin, view.XMax, SampleStep(view.XScale, detail), [&](double x) {
        x_ = x;
        total += parser->Eval();
      });
    }
    return total;
  }

 private:
  double x_ = 0;
  std::vector<std::unique_ptr<mu::Parser>> parsers_;
};

void SetSamples(benchmark::State& state, double detail) {
  const ViewState view;
  long long samples = 0;
  RunSamplingLoop(view.XMin, view.XMax, SampleStep(view.XScale, detail),
                  [&](double) { ++samples; });
  state.counters["samples"] = static_cast<double>((samples + 1) * CurveCountOfReplot);
}

void Replot(benchmark::State& state, double detail, int threads) {
  OurReplot replot;
  for (auto _ : state) replot.Draw(detail, threads);
  SetSamples(state, detail);
  state.counters["threads"] = WorkerPool::Shared().ThreadsFor(threads);
}

void Sampler(benchmark::State& state, double detail) {
  PeerSampler sampler;
  for (auto _ : state) benchmark::DoNotOptimize(sampler.Sample(detail));
  SetSamples(state, detail);
}

void ReplotRatio(benchmark::State& state) {
  constexpr double Detail = 100;
  OurReplot replot;
  PeerSampler sampler;
  using Clock = std::chrono::steady_clock;
  double allCores = 0, oneThread = 0, peer = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    replot.Draw(Detail, kAllCores);
    const auto afterAll = Clock::now();
    replot.Draw(Detail, 1);
    const auto afterOne = Clock::now();
    benchmark::DoNotOptimize(sampler.Sample(Detail));
    const auto end = Clock::now();
    allCores += std::chrono::duration<double>(afterAll - start).count();
    oneThread += std::chrono::duration<double>(afterOne - afterAll).count();
    peer += std::chrono::duration<double>(end - afterOne).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ratio"] = allCores / peer;
  state.counters["ratio_1_thread"] = oneThread / peer;
  state.counters["all_cores_ms"] = allCores / n * 1e3;
  state.counters["one_thread_ms"] = oneThread / n * 1e3;
  state.counters["muparser_ms"] = peer / n * 1e3;
  state.counters["threads"] = WorkerPool::Shared().ThreadsFor(kAllCores);
}

const bool registered = [] {
  for (const double detail : {1.0, 100.0}) {
    const std::string suffix = "/detail:" + std::to_string(static_cast<int>(detail));
    benchmark::RegisterBenchmark(("Replot" + suffix + "/threads:1").c_str(),
                                 [detail](benchmark::State& s) { Replot(s, detail, 1); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Replot" + suffix + "/threads:all").c_str(),
                                 [detail](benchmark::State& s) { Replot(s, detail, kAllCores); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("MuparserSampler" + suffix).c_str(),
                                 [detail](benchmark::State& s) { Sampler(s, detail); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("ReplotRatioToMuparser", ReplotRatio)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  return true;
}();

}  // namespace
