// SPDX-License-Identifier: GPL-3.0-or-later
// The parse of a large equation text: many repeated parametric pairs, the text that once cost
// the window one rewrite of the box per pair. The parse hands back the box's text once, so the
// time grows with the length of the text alone.
#include <benchmark/benchmark.h>

#include <string>

#include "parse/parser.h"

namespace {

void BM_ParseRepeatedPairs(benchmark::State& state) {
  std::string text;
  for (int k = 0; k < state.range(0); ++k) text += "x;x\n";
  for (auto _ : state) {
    ExprTree tree;
    ParseResult result = ParseExpressions(ParseSource::EqText, 1, tree, text);
    benchmark::DoNotOptimize(result);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseRepeatedPairs)->RangeMultiplier(10)->Range(100, 10000)->Complexity();

}  // namespace
