// SPDX-License-Identifier: GPL-3.0-or-later
// The 15-digit rounding and the number texts, per call, over the kinds of values a plot
// produces: sampled x from -9 by 0.025 steps, sines and ratios of them, and large and small
// magnitudes. The C library's printf and strtod, which define the rounding, run beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/round15.h"

namespace {

// A fixed mix, shuffled so that no branch sees a predictable pattern; its size a power of two.
const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::vector<double> v;
    for (double x = -9; v.size() < 4096; x += 0.025) {
      if (x > 9) x = -9;
      v.push_back(x);
      v.push_back(std::sin(x));
      v.push_back(x / 7);
      v.push_back(1 / (x + 0.0125));
      v.push_back(std::exp(x * 20));   // up to about 1e78
      v.push_back(std::exp(-x * 20));  // down to about 1e-78
      v.push_back(x * 1e200);
      v.push_back(x * 1e-200);
    }
    v.resize(4096);
    std::shuffle(v.begin(), v.end(), std::mt19937_64(7));
    return v;
  }();
  return values;
}

void BM_RoundTo15Digits(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RoundTo15Digits(values[i]));
    i = (i + 1) & (values.size() - 1);
  }
}
BENCHMARK(BM_RoundTo15Digits);

// Sampled values only: the everyday case.
void BM_RoundTo15DigitsSampled(benchmark::State& state) {
  std::vector<double> values;
  for (double x = -9; values.size() < 1024; x += 0.025) values.push_back(std::sin(x) * x);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RoundTo15Digits(values[i]));
    i = (i + 1) & (values.size() - 1);
  }
}
BENCHMARK(BM_RoundTo15DigitsSampled);

// A block of sampled values at a time, as the block evaluator rounds every node's results.
void BM_RoundTo15DigitsBlock(benchmark::State& state) {
  std::vector<double> values;
  for (double x = -9; values.size() < 256; x += 0.025) values.push_back(std::sin(x) * x);
  std::vector<double> out(values.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RoundTo15DigitsBlock(values.data(), out.data(), static_cast<int>(values.size())));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_RoundTo15DigitsBlock);

void BM_PrintfStrtod(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::size_t i = 0;
  char text[32];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "%.14e", values[i]);
    benchmark::DoNotOptimize(std::strtod(text, nullptr));
    i = (i + 1) & (values.size() - 1);
  }
}
BENCHMARK(BM_PrintfStrtod);

void BM_NumberText(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberText(values[i]));
    i = (i + 1) & (values.size() - 1);
  }
}
BENCHMARK(BM_NumberText);

void BM_LeadingNumber(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const double v : Values()) texts.push_back(NumberText(v));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LeadingNumber(texts[i]));
    i = (i + 1) & (texts.size() - 1);
  }
}
BENCHMARK(BM_LeadingNumber);

}  // namespace
