// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling relations with the block evaluator and drawing them; see relation_plot.h.
#include "plot/relation_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "eval/block_evaluator.h"
#include "eval/compiled_tree.h"
#include "plot/sampling.h"

namespace {

// Turns relations into traces on the plot's pixel grid and paints them on a canvas. DrawRelations
// takes the relations in order through TraceRelationOnPlot, which builds a RelationRows for each
// and hands it to TraceRelation as the source of values. They share one RunBudget, so work spent
// on an earlier summation is gone for the later ones. Painting starts once all traces are done,
// and the coverages go back to the caller, for whom RelationNoteText has the words.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Left minus right at the grid points of a row: y is the row's, the same for every point, so
// each row is one program with y folded in and x in its lanes. A tree with a summation goes
// point by point, each worker spending an equal share of what is left of the run's work; a
// point whose work ran out has no value.
class RelationRows : public RowSampler {
 public:
  // Holds `state` and `run` by reference, so both must outlive this object. There is one lane for
  // each worker that ThreadsFor allows, and SampleRow's worker number is the index into them.
  RelationRows(const ViewState& state, const ExprTree& tree, int slot, int threads, RunBudget& run)
      : state_(state), variables_(RelationVariables(&state.Named)), run_(run) {
    ySlot_ = RelationYSlot(variables_);
    CompileTree(tree, slot, 1, compiled_, &variables_);
    const int workers = WorkerPool::Shared().ThreadsFor(threads);
    lanes_.resize(static_cast<std::size_t>(workers));
    // A negative balance counts as 0. The division rounds down: 10 units among 4 workers give 2
    // each, and the other 2 stay in the run.
    shareWork_ = std::max(0LL, run.workLeft) / workers;
    sharePasses_ = std::max(0LL, run.passesLeft) / workers;
    for (Lane& lane : lanes_) {
      lane.variables = variables_;
      lane.budget.workLeft = shareWork_;
      lane.budget.passesLeft = sharePasses_;
    }
  }
  RelationRows(const RelationRows&) = delete;
  RelationRows& operator=(const RelationRows&) = delete;

  // What the lanes spent comes off the run.
  ~RelationRows() override {
    // Without a summation the lane budgets are never drawn on. Otherwise a lane that began with
    // 250 and has 40 left takes 210 off the run.
    if (!compiled_.hasSummation) return;
    for (const Lane& lane : lanes_) {
      run_.workLeft -= shareWork_ - lane.budget.workLeft;
      run_.passesLeft -= sharePasses_ - lane.budget.passesLeft;
      run_.exhausted = run_.exhausted || lane.budget.exhausted;
    }
  }

  // Whether a point went without its value because the work ran out.
  bool Spent() const {
    for (const Lane& lane : lanes_) {
      if (lane.spent) return true;
    }
    return false;
  }

  void SampleRow(int worker, int row, const int* columns, int count, double* values) override {
    Lane& lane = lanes_[static_cast<std::size_t>(worker)];
    // Row 0 lies at YMax, so y falls down the rows only where YScale is negative.
    lane.variables.values[static_cast<std::size_t>(ySlot_)] = state_.YMax + row * state_.YScale;
    EvalContext context;
    context.ans = state_.Ans;
    context.curEqKind = 0;
    context.named = &lane.variables;
    const auto xAt = [&](int k) { return state_.XMin + columns[k] * state_.XScale; };
    if (compiled_.hasSummation) {
      for (int k = 0; k < count; ++k) {
        EvalContext one = context;
        one.x = xAt(k);
        const EvalResult result = EvaluateWithinRun(compiled_, one, lane.budget, lane.spent);
        // NaN is the grid's mark for a point without a value: MarchCell draws nothing in a cell
        // with such a corner.
        values[k] = result.IsNumber() ? result.value : NaN;
      }
      return;
    }
    // The y folded in changes with the row, so the program is built again for each one; after its
    // first row a lane reuses the object it has.
    if (lane.program) {
      lane.program->Build(compiled_, context);
    } else {
      lane.program.emplace(compiled_, context);
    }
    // Long rows go in blocks: if BlockSize were 64, 150 columns would be taken as 64, 64 and 22.
    for (int first = 0; first < count; first += BlockProgram::BlockSize) {
      const int n = std::min(BlockProgram::BlockSize, count - first);
      for (int k = 0; k < n; ++k) lane.xs[k] = xAt(first + k);
      lane.program->EvaluateValues(lane.xs, n, lane.values, lane.numbers, lane.scratch);
      for (int k = 0; k < n; ++k) values[first + k] = lane.numbers[k] ? lane.values[k] : NaN;
    }
  }

 private:
  struct Lane {
    // A copy for each lane, because SampleRow writes its row's y here while other threads work on
    // other rows.
    NamedVariables variables;
    std::optional<BlockProgram> program;
    BlockProgram::Scratch scratch;
    double xs[BlockProgram::BlockSize] = {};
    double values[BlockProgram::BlockSize] = {};
    bool numbers[BlockProgram::BlockSize] = {};
    RunBudget budget;
    bool spent = false;
  };

  const ViewState& state_;
  NamedVariables variables_;
  // Read in the constructor and written in the destructor only, so the sampling threads never
  // contend for it.
  RunBudget& run_;
  long long shareWork_ = 0, sharePasses_ = 0;  // each lane's share of the run
  int ySlot_ = 0;
  CompiledTree compiled_;
  std::vector<Lane> lanes_;
};

}  // namespace

RelationTrace TraceRelationOnPlot(const ViewState& state, const ExprTree& tree, int slot,
                                  RelationOp op, RunBudget& budget, int threads) {
  // TraceRelation needs at least 1 each way, so an empty plot rectangle still gets one cell.
  // Fractions are cut off: 640.9 gives 640.
  const int width = std::max(1, static_cast<int>(state.PlotRight - state.PlotLeft));
  const int height = std::max(1, static_cast<int>(state.PlotBottom - state.PlotTop));
  // Its destructor charges the run when this function returns, before the next relation takes its
  // shares.
  RelationRows rows(state, tree, slot, threads, budget);
  RelationTrace trace = TraceRelation(width, height, op, rows, threads);
  // Points left without a value for want of work say nothing of where the relation holds.
  if (rows.Spent() && trace.coverage != RelationCoverage::Mixed) {
    // Mixed stays, since it rests on values that were found.
    trace.coverage = RelationCoverage::Undefined;
  }
  return trace;
}

std::vector<RelationCoverage> DrawRelations(const ViewState& state, const Relations& relations,
                                            Canvas& canvas, int threads) {
  // A fresh budget for this call; the caller does not learn whether it ran out.
  RunBudget budget;
  return DrawRelations(state, relations, canvas, budget, threads);
}

std::vector<RelationCoverage> DrawRelations(const ViewState& state, const Relations& relations,
                                            Canvas& canvas, RunBudget& budget, int threads) {
  // Relations past the twentieth are neither traced nor drawn, and the returned list is then
  // shorter than `ops`.
  const int count = std::min<int>(static_cast<int>(relations.ops.size()), 20);
  std::vector<RelationTrace> traces;
  std::vector<RelationCoverage> coverage;
  for (int k = 0; k < count; ++k) {
    traces.push_back(TraceRelationOnPlot(
        state, relations.tree, k + 1, relations.ops[static_cast<std::size_t>(k)], budget, threads));
    coverage.push_back(traces.back().coverage);
  }
  const double left = state.PlotLeft, top = state.PlotTop;
  std::vector<CanvasSpan> spans;
  for (int k = 0; k < count; ++k) {
    const RelationTrace& trace = traces[static_cast<std::size_t>(k)];
    // An inequality that holds everywhere has a full region too, but gets no shade; an equation
    // has no region.
    if (trace.coverage != RelationCoverage::Mixed || trace.region.empty()) continue;
    spans.clear();
    for (const GridSpan& span : trace.region) {
      // With left 50 and top 20, columns 4 to 9 of row 3 become y 23, x 54 to 59.
      spans.push_back({static_cast<float>(top + span.row), static_cast<float>(left + span.first),
                       static_cast<float>(left + span.last)});
    }
    canvas.BlendSpans(spans, state.CurveColours[static_cast<std::size_t>(k)], kRelationShadeAlpha);
  }
  // A second pass, so that no relation's shade is laid over another's curve.
  for (int k = 0; k < count; ++k) {
    const RelationTrace& trace = traces[static_cast<std::size_t>(k)];
    if (trace.coverage != RelationCoverage::Mixed) continue;
    const bool dashed = IsStrict(relations.ops[static_cast<std::size_t>(k)]);
    const Rgb colour = state.CurveColours[static_cast<std::size_t>(k)];
    for (const GridSegment& s : trace.curve) {
      // A middle at (5, 1) falls in cells 1 and 0, an odd sum, and is left out; one at (5, 5)
      // gives 1 + 1 and is drawn.
      if (dashed && IsDashGap(s)) continue;
      DrawCanvasLine(canvas, left + s.c1, top + s.r1, left + s.c2, top + s.r2, colour);
    }
  }
  return coverage;
}

std::string RelationNoteText(int line, RelationCoverage coverage) {
  const std::string which = "Relation " + std::to_string(line);
  switch (coverage) {
    case RelationCoverage::HoldsEverywhere:
      return which + " holds everywhere in view.";
    case RelationCoverage::HoldsNowhere:
      return which + " holds nowhere in view.";
    case RelationCoverage::Undefined:
      return which + " has no value anywhere in view.";
    case RelationCoverage::Mixed:
      // Mixed has a picture instead of a note, so the text is empty.
      break;
  }
  return {};
}
