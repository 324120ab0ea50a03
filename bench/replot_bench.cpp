// SPDX-License-Identifier: GPL-3.0-or-later
// A whole replot beside muparser: 20 explicit curves at the default range, through DrawCurves
// on a canvas that records nothing, at the default level of detail (1) and at 100, on one
// thread and on every core. The peer is a muparser sampler that evaluates the same x values
// (the same loop by repeated addition, the seed sample included) one Eval() each, and does
// nothing else: no pixel mapping, no lines.
//
// ReplotRatioToMuparser runs our all-cores replot, our one-thread replot and the sampler in
// turn at detail 100, so all three see the same machine state, and reports milliseconds per
// replot and the ratios to the sampler. ReplotRatioToNative pairs the one-thread replot in the
// same way with the 20 formulas written as C++ over the same x values. ReplotScaling runs the
// replot on 1, 2, 4 and 8 threads in turn and fits Amdahl's law to the four times.
//
// The ReplotImage benchmarks are the same replots on the window's own canvas, a CanvasImage of
// the window's size, so that the pixels are drawn as the user sees them:
// ReplotImageRatioToMuparser pairs the one-thread replot with the sampler, ReplotImageScaling
// fits 1, 2, 4 and 8 threads as ReplotScaling does and adds the processor time of the whole
// process over the wall time of the replot on each count (cpu_per_wall_N), beside the threads
// the pool gave it (threads_N_given).
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "parse/tree_builder.h"
#include "plot/curves.h"
#include "plot/sampling.h"
#include "plot/worker_pool.h"
#include "ui/canvas_image.h"

// Every allocation of the program is counted, so that the replot benchmarks can report how
// many a replot makes once the first has run.
std::atomic<long long> allocations{0};

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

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
  void Polyline(std::span<const CanvasPoint>, Rgb) override {}
  void FillBox(float, float, float, float, Rgb) override {}
  Rgb BackgroundColour() const override { return {}; }
  int Width() const override { return 790; }
  int Height() const override { return 600; }
};

// The window's client area (GraphWindow::ClientWidth and ClientHeight), where its canvas lies.
constexpr int WindowWidth = 792, WindowHeight = 553;

template <typename CanvasType>
class OurReplotOn {
 public:
  template <typename... CanvasArguments>
  explicit OurReplotOn(CanvasArguments... arguments)
      : tree_(std::make_unique<ExprTree>()), canvas_(arguments...) {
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
  CanvasType& Canvas() { return canvas_; }

 private:
  std::unique_ptr<ExprTree> tree_;
  ViewState state_;
  CanvasType canvas_;
};

using OurReplot = OurReplotOn<NullCanvas>;

// On the window's canvas image, cleared between replots (outside the timing).
class OurImageReplot : public OurReplotOn<CanvasImage> {
 public:
  OurImageReplot() : OurReplotOn<CanvasImage>(WindowWidth, WindowHeight, nullptr, 1.0) {}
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

// The 20 formulas as compiled code, each loop with its formula inlined, over the same x
// values as the sampler (the seed included). Our -x^2 is (-x)^2.
template <typename Formula>
double NativeCurve(double detail, Formula formula) {
  const ViewState view;
  double total = formula(view.XMin);
  RunSamplingLoop(view.XMin, view.XMax, SampleStep(view.XScale, detail),
                  [&](double x) { total += formula(x); });
  return total;
}

double NativeSample(double detail) {
  using std::abs, std::cos, std::exp, std::log, std::sin, std::sqrt, std::tan;
  const double d = detail;
  double total = 0;
  total += NativeCurve(d, [](double x) { return x; });
  total += NativeCurve(d, [](double x) { return x * x; });
  total += NativeCurve(d, [](double x) { return sin(x) * cos(x); });
  total += NativeCurve(d, [](double x) { return x * x * x - 2 * x * x + x - 1; });
  total += NativeCurve(d, [](double x) { return sqrt(abs(x)) + exp(x * x); });
  total += NativeCurve(d, [](double x) { return tan(x) / (1 + x * x); });
  total += NativeCurve(d, [](double x) { return x * x - 1; });
  total += NativeCurve(d, [](double x) { return cos(x); });
  total += NativeCurve(d, [](double x) { return sin(2 * x); });
  total += NativeCurve(d, [](double x) { return x / 3 + 1; });
  total += NativeCurve(d, [](double x) { return exp(x / 5); });
  total += NativeCurve(d, [](double x) { return abs(x) - 2; });
  total += NativeCurve(d, [](double x) { return x * x * x / 20; });
  total += NativeCurve(d, [](double x) { return sqrt(x * x + 1); });
  total += NativeCurve(d, [](double x) { return 1 / (1 + x * x); });
  total += NativeCurve(d, [](double x) { return sin(x) + cos(2 * x); });
  total += NativeCurve(d, [](double x) { return x * sin(x); });
  total += NativeCurve(d, [](double x) { return log(abs(x) + 1); });
  total += NativeCurve(d, [](double x) { return tan(x / 4); });
  total += NativeCurve(d, [](double x) { return 2 * x - 3; });
  return total;
}

void SetSamples(benchmark::State& state, double detail) {
  const ViewState view;
  long long samples = 0;
  RunSamplingLoop(view.XMin, view.XMax, SampleStep(view.XScale, detail),
                  [&](double) { ++samples; });
  state.counters["samples"] = static_cast<double>((samples + 1) * CurveCountOfReplot);
}

void Replot(benchmark::State& state, double detail, int threads) {
  OurReplot replot;
  replot.Draw(detail, threads);
  const long long before = allocations;
  for (auto _ : state) replot.Draw(detail, threads);
  state.counters["allocations"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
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

void ReplotRatioNative(benchmark::State& state) {
  constexpr double Detail = 100;
  OurReplot replot;
  using Clock = std::chrono::steady_clock;
  double ours = 0, native = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    replot.Draw(Detail, 1);
    const auto middle = Clock::now();
    benchmark::DoNotOptimize(NativeSample(Detail));
    const auto end = Clock::now();
    ours += std::chrono::duration<double>(middle - start).count();
    native += std::chrono::duration<double>(end - middle).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ratio"] = ours / native;
  state.counters["one_thread_ms"] = ours / n * 1e3;
  state.counters["native_ms"] = native / n * 1e3;
}

// T(n) = a + b / n fitted by least squares to the times on n threads; the serial share is the
// part of the one-thread time that more threads do not shorten, a / (a + b).
double SerialShare(const int* threads, const double* times, int count) {
  double meanX = 0, meanY = 0;
  for (int i = 0; i < count; ++i) {
    meanX += 1.0 / threads[i] / count;
    meanY += times[i] / count;
  }
  double sxy = 0, sxx = 0;
  for (int i = 0; i < count; ++i) {
    const double dx = 1.0 / threads[i] - meanX;
    sxy += dx * (times[i] - meanY);
    sxx += dx * dx;
  }
  const double b = sxy / sxx;
  const double a = meanY - b * meanX;
  return a / (a + b);
}

void ReplotScaling(benchmark::State& state) {
  constexpr double Detail = 100;
  constexpr int Threads[] = {1, 2, 4, 8};
  constexpr int Counts = static_cast<int>(std::size(Threads));
  OurReplot replot;
  using Clock = std::chrono::steady_clock;
  double total[Counts] = {};
  for (auto _ : state) {
    for (int i = 0; i < Counts; ++i) {
      const auto start = Clock::now();
      replot.Draw(Detail, Threads[i]);
      total[i] += std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  const double n = static_cast<double>(state.iterations());
  double ms[Counts];
  for (int i = 0; i < Counts; ++i) {
    ms[i] = total[i] / n * 1e3;
    state.counters["ms_" + std::to_string(Threads[i]) + "_threads"] = ms[i];
  }
  state.counters["speedup_8"] = ms[0] / ms[Counts - 1];
  state.counters["serial_share"] = SerialShare(Threads, ms, Counts);
  state.counters["threads_8_given"] = WorkerPool::Shared().ThreadsFor(8);
}

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void ReplotImageRatio(benchmark::State& state) {
  constexpr double Detail = 100;
  OurImageReplot replot;
  PeerSampler sampler;
  using Clock = std::chrono::steady_clock;
  double ours = 0, peer = 0;
  for (auto _ : state) {
    state.PauseTiming();
    replot.Canvas().Clear();
    state.ResumeTiming();
    const auto start = Clock::now();
    replot.Draw(Detail, 1);
    const auto middle = Clock::now();
    benchmark::DoNotOptimize(sampler.Sample(Detail));
    const auto end = Clock::now();
    ours += std::chrono::duration<double>(middle - start).count();
    peer += std::chrono::duration<double>(end - middle).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ratio"] = ours / peer;
  state.counters["one_thread_ms"] = ours / n * 1e3;
  state.counters["muparser_ms"] = peer / n * 1e3;
}

void ReplotImageScaling(benchmark::State& state) {
  constexpr double Detail = 100;
  constexpr int Threads[] = {1, 2, 4, 8};
  constexpr int Counts = static_cast<int>(std::size(Threads));
  OurImageReplot replot;
  using Clock = std::chrono::steady_clock;
  double total[Counts] = {}, processor[Counts] = {};
  for (auto _ : state) {
    for (int i = 0; i < Counts; ++i) {
      state.PauseTiming();
      replot.Canvas().Clear();
      state.ResumeTiming();
      const double cpuStart = ProcessSeconds();
      const auto start = Clock::now();
      replot.Draw(Detail, Threads[i]);
      total[i] += std::chrono::duration<double>(Clock::now() - start).count();
      processor[i] += ProcessSeconds() - cpuStart;
    }
  }
  const double n = static_cast<double>(state.iterations());
  double ms[Counts];
  for (int i = 0; i < Counts; ++i) {
    const std::string count = std::to_string(Threads[i]);
    ms[i] = total[i] / n * 1e3;
    state.counters["ms_" + count + "_threads"] = ms[i];
    state.counters["cpu_per_wall_" + count] = processor[i] / total[i];
    state.counters["threads_" + count + "_given"] = WorkerPool::Shared().ThreadsFor(Threads[i]);
  }
  state.counters["speedup_8"] = ms[0] / ms[Counts - 1];
  state.counters["serial_share"] = SerialShare(Threads, ms, Counts);
  state.counters["cpu_per_wall"] = processor[Counts - 1] / total[Counts - 1];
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
  benchmark::RegisterBenchmark("ReplotRatioToNative", ReplotRatioNative)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("ReplotScaling", ReplotScaling)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("ReplotImageRatioToMuparser", ReplotImageRatio)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("ReplotImageScaling", ReplotImageScaling)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  return true;
}();

}  // namespace
