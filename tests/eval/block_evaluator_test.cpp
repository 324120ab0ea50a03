// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the block evaluator: at every sample it must give exactly what the evaluator of one
// sample gives, value bits, status, form and text, over every function, every operator and
// error text, magnitudes at the edges of the rounding's quick way, and random values; for each
// equation kind, at every block length.
#include "eval/block_evaluator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/round15.h"
#include "eval/compiled_tree.h"
#include "parse/function_names.h"
#include "parse/tree_builder.h"

namespace {

// The sampled variable is written "@": x in explicit curves, t in the others.
const char* const Expressions[] = {
    "@",
    "2.50",
    "0.5+@*0",
    "pi",
    "e",
    "ans*@",
    "-@",
    "0-@",
    "@-0",
    "@+1",
    "1-@",
    "@*@",
    "@/3",
    "3/@",
    "@/0",
    "(@*10^300)/1E-10",
    "-(@*10^307*100)",
    "-sqrt(@-2)",
    "@/(1/0)",
    "0/@",
    // Divisors computed into the storage that the quotient takes over.
    "1/(@-1)",
    "(@+1)/(@-1)",
    "(@-1)/(@-1)",
    "(@-@)/(@+1)",
    // Functions whose argument failed in some lanes, or overflow in some.
    "sin(1/(@-1))",
    "exp(log(@))",
    "atan(sqrt(@))",
    "exp(@*@)",
    "tan(1/@)-cos(1/@)",
    "(@-@)/(@-@)",
    "@^2",
    "@^3",
    "@^0.5",
    "@^(1/3)",
    "(0-@)^3",
    // Powers that fail in some lanes only, overflow, or underflow to a signed zero.
    "@^(0-1)",
    "(@-1)^(0-2)",
    "(0-@)^0.5",
    "(@*10^100)^4",
    "(@*1E-200)^3",
    "@^3+@^0.5",
    "2^@",
    "0^@",
    "@^@",
    "(0-2)^@",
    // An exponent whose lanes overflowed to infinity on both sides of the difference: a NaN,
    // which asks whether it is whole.
    "(0-@)^(@*10^308-@*10^308)",
    "10^@",
    "@*10^300",
    "@*10^307*10",
    "@*1E-7",
    "@*0.0000001",
    "@*1000000000000000",
    "@*999999999999999.5",
    "@/1000000000000000",
    "@^3-2*@^2+@-1",
    "sqrt(abs(@))+exp(-@^2)",
    "tan(@)/(1+@^2)",
    "sin(@)*cos(@)",
    "(1/3)*@",
    "@+1/3",
    "sin(pi)*@",
    "@+1/0",
    "1/0+@",
    "sqrt(0-1)*@",
    "@*log(0)",
    "(1/0)*sqrt(0-@)",
    "sqrt(0-@)*(1/0)",
    "log(@)*(1/@)",
    "n+@",
    "y*@",
    "2)+@",
    // The variable that is not the sampled one, and the one that is, side by side.
    "x+t",
    "t*x",
    // Deep trees.
    "((((@+1)*2-3)/4+5)^2-6)*7",
    "sin(cos(tan(exp(log(abs(@)+1)))))",
    "@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@+@",
};

std::vector<std::string> AllExpressions() {
  std::vector<std::string> all(std::begin(Expressions), std::end(Expressions));
  for (const std::string_view name : FunctionNames) {
    if (name == "sum") continue;
    for (const char* argument : {"@", "@/10", "@*1000", "1/@", "(@-0.5)"}) {
      all.push_back(std::string(name) + "(" + argument + ")");
    }
  }
  return all;
}

std::vector<double> SampleValues() {
  std::vector<double> values;
  for (double x = -9; x <= 9; x += 0.025) values.push_back(x);  // a default plot's samples
  const std::size_t specialsStart = values.size();
  for (const double v : {0.0,
                         1.0,
                         -1.0,
                         2.0,
                         -2.0,
                         0.5,
                         -0.5,
                         3.0,
                         170.0,
                         171.0,
                         710.0,
                         -710.0,
                         400.0,
                         1e-7,
                         9.999999999999999e-8,
                         -1e-7,
                         1e15,
                         999999999999999.4,
                         999999999999999.5,
                         1e14,
                         1e308,
                         -1e308,
                         DBL_MAX,
                         -DBL_MAX,
                         DBL_MIN,
                         5e-324,
                         0.1 + 0.2,
                         3.14159265358979,
                         1.5707963267949,
                         -3.14159265358979,
                         1e-300,
                         1e22,
                         1e23,
                         123456789012345.6,
                         0.000123456789012345}) {
    values.push_back(v);
  }
  // The same again, first of all and far from the others, without those whose rounding
  // overflows: so they also meet blocks in which every lane of the variable is a number (the
  // roads that skip the status of each lane).
  std::vector<double> finite;
  for (std::size_t i = specialsStart; i < values.size(); ++i) {
    if (std::isfinite(RoundTo15Digits(values[i]))) finite.push_back(values[i]);
  }
  values.insert(values.begin(), finite.begin(), finite.end());
  std::mt19937_64 random(12);
  for (int i = 0; i < 1000; ++i) {
    // Every magnitude alike, both signs.
    const double exponent = std::uniform_real_distribution<double>(-320, 308)(random);
    values.push_back((i % 2 == 0 ? 1 : -1) * std::pow(10.0, exponent));
    const double bits = std::bit_cast<double>(random());
    if (std::isfinite(bits)) values.push_back(bits);
    values.push_back(std::uniform_real_distribution<double>(-20, 20)(random));
  }
  return values;
}

std::string Describe(const EvalResult& r) {
  return std::to_string(static_cast<int>(r.status)) + "/" +
         std::to_string(static_cast<int>(r.form)) + "/" +
         std::to_string(std::bit_cast<std::uint64_t>(r.value)) + " \"" + ResultText(r) + "\"";
}

// Every sample of `text` through the block program of `base` against the evaluator of one
// sample, in blocks of every length; `text` is written with the sampled variable of `kind`.
void ExpectBlocksGiveOneSampleResults(const std::string& text, int kind, const EvalContext& base,
                                      const std::vector<double>& samples) {
  ExprTree tree;
  tree.Node(1, 1).Token = text;
  ASSERT_EQ(BuildTree(tree, 1), BuildStatus::Ok) << text;
  CompiledTree compiled;
  CompileTree(tree, 1, 1, compiled, base.named);
  const BlockProgram program(compiled, base);

  // Blocks of every length: full ones, and a short one at the end.
  std::vector<EvalResult> block(samples.size());
  BlockProgram::Scratch scratch;
  // And once more with the variable rounded ahead, where that came out finite, as a caller
  // that shares it between programs hands it over.
  std::vector<EvalResult> shared(samples.size());
  std::vector<double> rounded(BlockProgram::BlockSize);
  // And as a curve keeps them: the value, and whether it is a number.
  std::vector<double> values(samples.size());
  std::vector<char> numbers(samples.size());
  bool numberLanes[BlockProgram::BlockSize];
  for (std::size_t start = 0; start < samples.size();) {
    const int count = static_cast<int>(std::min<std::size_t>(
        samples.size() - start, start == 0 ? 1 : BlockProgram::BlockSize - start % 7));
    program.Evaluate(samples.data() + start, count, block.data() + start, scratch);
    const bool finite = BlockProgram::RoundVariable(samples.data() + start, count, rounded.data());
    program.Evaluate(samples.data() + start, count, shared.data() + start, scratch,
                     finite ? rounded.data() : nullptr);
    program.EvaluateValues(samples.data() + start, count, values.data() + start, numberLanes,
                           scratch, finite ? rounded.data() : nullptr);
    std::copy_n(numberLanes, count, numbers.begin() + static_cast<std::ptrdiff_t>(start));
    start += static_cast<std::size_t>(count);
  }

  int failures = 0;
  for (std::size_t i = 0; i < samples.size() && failures < 5; ++i) {
    EvalContext context = base;
    (kind == 0 ? context.x : context.t) = samples[i];
    const EvalResult one = EvaluateCompiled(compiled, context);
    for (const EvalResult* b : {&block[i], &shared[i]}) {
      const bool same =
          one.status == b->status &&
          (!one.IsNumber() || (one.form == b->form && std::bit_cast<std::uint64_t>(one.value) ==
                                                          std::bit_cast<std::uint64_t>(b->value)));
      if (!same || ResultText(one) != ResultText(*b)) {
        ++failures;
        ADD_FAILURE() << text << " (kind " << kind << ") at " << std::hexfloat << samples[i]
                      << ": one sample " << Describe(one) << ", block " << Describe(*b)
                      << (b == &shared[i] ? " (variable rounded ahead)" : "");
      }
    }
    const double kept = one.IsNumber() ? one.value : 0;
    if ((numbers[i] != 0) != one.IsNumber() ||
        std::bit_cast<std::uint64_t>(values[i]) != std::bit_cast<std::uint64_t>(kept)) {
      ++failures;
      ADD_FAILURE() << text << " (kind " << kind << ") at " << std::hexfloat << samples[i]
                    << ": one sample " << Describe(one) << ", kept " << values[i]
                    << (numbers[i] != 0 ? " (a number)" : " (no number)");
    }
  }
}

std::string WithVariable(std::string text, int kind) {
  for (char& c : text) {
    if (c == '@') c = kind == 0 ? 'x' : 't';
  }
  return text;
}

TEST(BlockEvaluator, GivesWhatTheEvaluatorOfOneSampleGives) {
  const std::vector<double> samples = SampleValues();
  for (const int kind : {0, 1, 2}) {
    for (const std::string& text : AllExpressions()) {
      EvalContext base;
      base.curEqKind = kind;
      base.ans = -2.5;
      ExpectBlocksGiveOneSampleResults(WithVariable(text, kind), kind, base, samples);
    }
  }
}

// Declared names are constants of a block: the program must read their slots as the evaluator
// of one sample does, also where a name's value is missing or makes a node fail, and names
// beside the sampled variable, alone, inside functions and in powers.
TEST(BlockEvaluator, ReadsNamedVariablesAsTheEvaluatorOfOneSample) {
  const std::vector<double> samples = SampleValues();
  const char* const expressions[] = {
      "a",           "a*@",       "a*sin(b*@)",   "@^a",    "a^@",
      "(@-a)/(@-b)", "sqrt(a-@)", "exp(b*@)+a",   "c*@",    "a/(b-b)",
      "abc+@",       "log(a)*@",  "(a*10^300)*@", "-a+@*b", "fac(b)*@",
  };
  struct Values {
    std::optional<double> a, b, c, abc;
  };
  const Values valueSets[] = {
      {2, 0.5, -3, 1e-300},
      {0.1 + 0.2, -7, {}, 1e300},  // a not yet rounded; c without a value
      {-1.5, 3, 0, -0.0},
  };
  for (const Values& v : valueSets) {
    NamedVariables named;
    named.Add("a", v.a);
    named.Add("b", v.b);
    named.Add("c", v.c);
    named.Add("abc", v.abc);
    for (const int kind : {0, 1, 2}) {
      for (const char* text : expressions) {
        EvalContext base;
        base.curEqKind = kind;
        base.named = &named;
        ExpectBlocksGiveOneSampleResults(WithVariable(text, kind), kind, base, samples);
      }
    }
  }
}

TEST(BlockEvaluator, CopesWithNodesOfNoForm) {
  // Nodes a build never makes but a slot may hold: a name with two children, an operator with
  // one, a link back up the tree. Each block sample must still match one sample.
  struct Case {
    std::vector<ExprNode> nodes;
  };
  const Case cases[] = {
      {{{"sin", 2, 3}, {"x", 0, 0}, {"1", 0, 0}}}, {{{"+", 0, 2}, {"x", 0, 0}}},
      {{{"*", 2, 3}, {"x", 0, 0}, {"-", 1, 2}}},   {{{"*", 2, 3}, {"x", 0, 0}, {"sqrt", 0, 1}}},
      {{{"/", 2, 3}, {"x", 0, 0}, {"q", 0, 0}}},   {{{"#", 2, 3}, {"x", 0, 0}, {"2", 0, 0}}},
  };
  const std::vector<double> samples = {-2, -1, 0, 0.5, 1, 3};
  for (const Case& c : cases) {
    ExprTree tree;
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
      tree.Node(1, static_cast<int>(i) + 1) = c.nodes[i];
    CompiledTree compiled;
    CompileTree(tree, 1, 1, compiled);
    ASSERT_FALSE(compiled.hasSummation);
    const EvalContext base;
    const BlockProgram program(compiled, base);
    std::vector<EvalResult> block(samples.size());
    BlockProgram::Scratch scratch;
    program.Evaluate(samples.data(), static_cast<int>(samples.size()), block.data(), scratch);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      EvalContext context;
      context.x = samples[i];
      const EvalResult one = EvaluateCompiled(compiled, context);
      EXPECT_EQ(ResultText(block[i]), ResultText(one)) << c.nodes[0].Token << " at " << samples[i];
      EXPECT_EQ(block[i].status, one.status);
    }
  }
}

}  // namespace
