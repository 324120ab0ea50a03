// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the text of the relations box through the parser, and each relation a parse
// leaves traced on a small plot through the block evaluator and the relation grid.
//
// The first byte picks the plot's size (so that the grid's last coarse cells are sometimes
// short and sometimes a single one) and its range; the rest is the box's text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plot/relation_plot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static Relations* relations = new Relations;
  *relations = Relations();
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const ParseResult result = ParseExpressions(ParseSource::RelText, 0, relations->tree, text);
  CheckParseOutcome(result, ParseSource::RelText, 20);
  if (!result.ok) return 0;
  FUZZ_CHECK(static_cast<int>(result.relationOps.size()) == result.eqCount);
  if (result.rewritten) {
    // The tidied text is the explicit form: parsed again, it stays as it is.
    Relations again;
    const ParseResult second =
        ParseExpressions(ParseSource::RelText, 0, again.tree, result.boxText);
    FUZZ_CHECK(second.ok && second.eqCount == result.eqCount);
    FUZZ_CHECK(second.relationOps == result.relationOps);
  }
  relations->ops = result.relationOps;

  ViewState state;
  const int width = 1 + data[0] % 13, height = 1 + (data[0] / 13) % 11;
  state.PlotRight = state.PlotLeft + static_cast<float>(width);
  state.PlotBottom = state.PlotTop + static_cast<float>(height);
  const double span = data[0] % 2 == 0 ? 18 : 1e12;
  state.XMin = -span / 2;
  state.XMax = span / 2;
  state.YMin = -span / 3;
  state.YMax = span / 3;
  state.XScale = span / width;
  state.YScale = -(span * 2 / 3) / height;
  RunBudget budget;
  budget.workLeft = kFuzzWorkPerInput;
  for (int slot = 1; slot <= result.eqCount; ++slot) {
    const RelationTrace trace =
        TraceRelationOnPlot(state, relations->tree, slot,
                            relations->ops[static_cast<std::size_t>(slot - 1)], budget, 1);
    for (const GridSegment& s : trace.curve) {
      FUZZ_CHECK(s.c1 >= 0 && s.c1 <= width && s.c2 >= 0 && s.c2 <= width);
      FUZZ_CHECK(s.r1 >= 0 && s.r1 <= height && s.r2 >= 0 && s.r2 <= height);
    }
    for (const GridSpan& span : trace.region) {
      FUZZ_CHECK(span.first >= 0 && span.first <= span.last && span.last <= width);
      FUZZ_CHECK(span.row >= 0 && span.row <= height);
    }
  }
  return 0;
}
