// SPDX-License-Identifier: GPL-3.0-or-later
// The block evaluator: one tree over a block of samples at a time, node by node.
//
// The plot knows every x (or t) of a curve before it evaluates the first, so instead of walking
// the tree once per sample it runs a flat program (the tree's nodes in evaluation order, each
// working on whole arrays of values and statuses) over up to BlockSize samples. The roundings
// of different samples are then independent of each other and overlap. Each sample's value and
// status are exactly those EvaluateCompiled gives at that x or t with a fresh context.
//
// Only trees without a summation run here: a summation's counter, its flag and the pass budget
// belong to one evaluation at a time, so such trees stay with the evaluator of one sample.
// Subtrees that do not read the sampled variable are evaluated once, when the program is built.
#pragma once

#include <cstdint>
#include <vector>

#include "eval/compiled_tree.h"
#include "eval/evaluator.h"

class BlockProgram {
 public:
  static constexpr int BlockSize = 256;

  // Working arrays of one evaluation; one per thread, reused from block to block.
  struct Scratch {
    std::vector<double> values;
    std::vector<std::uint8_t> kinds;
  };

  // The program of `tree`, which must hold no summation, for the equation kind and ans of
  // `context`: x is the sampled variable of explicit curves, t that of the other kinds.
  BlockProgram(const CompiledTree& tree, const EvalContext& context);
  // The program of another tree in the memory of this one, so that a replot allocates none.
  void Build(const CompiledTree& tree, const EvalContext& context);

  // The results at `count` (1..BlockSize) values of the sampled variable. A caller that
  // evaluates several programs at the same values may round them once with RoundVariable and,
  // where that said every rounded value is finite, hand them over as `roundedVariable`.
  void Evaluate(const double* variable, int count, EvalResult* results, Scratch& scratch,
                const double* roundedVariable = nullptr) const;
  // The same results as a curve keeps them: each value (0 where there is none) and whether it
  // is a number.
  void EvaluateValues(const double* variable, int count, double* values, bool* numbers,
                      Scratch& scratch, const double* roundedVariable = nullptr) const;

  // The sampled variable as the programs read it: each value rounded to 15 digits, -0 as +0.
  // True when every rounded value is finite.
  static bool RoundVariable(const double* variable, int count, double* rounded);

  // The nodes one sample evaluates, as the evaluator of one sample would count them.
  int NodeCount() const { return nodeCount_; }

 private:
  enum class StepKind : std::uint8_t { Constant, Variable, Operator, Function, TwoChildren };
  struct Step {
    StepKind kind = StepKind::Constant;
    char op = 0;
    Function function = Function::None;
    NodeResult constant;
  };

  void Emit(const CompiledTree& tree, int node, const EvalContext& context);
  bool ReadsVariable(const CompiledTree& tree, int node) const;
  static int Visits(const CompiledTree& tree, int node);
  // Runs the program and hands `finish` the entry left on its stack.
  template <typename Finish>
  void Run(const double* variable, int count, Scratch& scratch, const double* roundedVariable,
           Finish finish) const;

  std::vector<Step> steps_;
  int depth_ = 0;  // the deepest the stack of arrays grows
  int nodeCount_ = 0;
  CompiledKind variable_ = CompiledKind::X;
};
