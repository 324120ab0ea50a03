// SPDX-License-Identifier: GPL-3.0-or-later
// Calculus on a curve: the derivative's text, the area to 15 digits and a table of values, each
// as its menu item or command-line option computes it (trees parsed once, outside the timing).
//
//   Derivative/<i>  DeriveTree on one equation, the text checked by a parse as the tool does
//   Area/<i>        ComputeArea over the area tests' ranges
//   Table10000      MakeValueTable of three curves, 10,000 rows, and its CSV
#include <benchmark/benchmark.h>

#include <string>

#include "parse/parser.h"
#include "plot/area.h"
#include "plot/derivative.h"
#include "plot/value_table.h"

namespace {

ExprTree Parsed(int kind, const std::string& text) {
  ExprTree tree;
  ParseExpressions(ParseSource::EqText, kind, tree, text);
  return tree;
}

const char* const kDerived[] = {
    "x^3",
    "sin(x)*x",
    "exp(2*x)",
    "(x^2+1)/(x-5)*log(x^2+1)",
    "x^x^x^x",
    "sin(x)*cos(x)+x^3-2*x^2+x-1+sqrt(abs(x))/(1+x^2)+tan(x/3)*exp(x/10)-cos(2*x+1)/(2+sin(x))",
};

void Derivative(benchmark::State& state) {
  const ExprTree tree = Parsed(0, kDerived[state.range(0)]);
  for (auto _ : state) {
    DerivativeOutcome d = DeriveTree(tree, 1, "x", 0);
    benchmark::DoNotOptimize(d);
  }
  state.SetLabel(kDerived[state.range(0)]);
}
BENCHMARK(Derivative)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

struct AreaCase {
  int kind;
  const char* equations;
  double from, to;
};
const AreaCase kAreas[] = {
    {0, "x^3-2*x+1", -1, 2},
    {0, "sin(x)", 0, 6.28318530717958},
    {0, "exp(x)", 0, 1},
    {0, "sqrt(1-x^2)", -1, 1},
    {0, "1/(1+x^2)", -20, 20},
    {2, "2*cos(t)", 0, 3.14159265358979},
    {1, "cos(t);sin(t)", 0, 6.28318530717958},
};

void Area(benchmark::State& state) {
  const AreaCase& c = kAreas[state.range(0)];
  const ExprTree tree = Parsed(c.kind, c.equations);
  for (auto _ : state) {
    AreaOutcome a = ComputeArea(tree, c.kind, 1, c.from, c.to, 0);
    benchmark::DoNotOptimize(a);
  }
  state.SetLabel(c.equations);
}
BENCHMARK(Area)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void Table10000(benchmark::State& state) {
  const ExprTree tree = Parsed(0, "sin(x)\nx^2/4-3\n1/x");
  for (auto _ : state) {
    TableOutcome t = MakeValueTable(tree, 0, 3, 0, -5, 4.999, 0.001);
    std::string csv = TableCsv(*t.table);
    benchmark::DoNotOptimize(csv);
  }
}
BENCHMARK(Table10000)->Unit(benchmark::kMillisecond);

}  // namespace
