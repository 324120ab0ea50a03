// SPDX-License-Identifier: GPL-3.0-or-later
// The plot into a picture file; see render_picture.h.
#include "app/render_picture.h"

#include <sstream>

#include "common/number_text.h"
#include "parse/parser.h"
#include "plot/autoscale.h"
#include "plot/curve_ink.h"
#include "plot/draw_plot.h"
#include "plot/log_axis.h"
#include "plot/sampling.h"
#include "plot/view_state.h"
#include "ui/safe_file.h"
#include "window/main_window.h"

namespace {

// A range written into its fields and read back, as AutoScale's result reaches the plot.
double ThroughField(double v) {
  return LeadingNumber(NumberText(v));
}

}  // namespace

PlotSettings RenderSettings(const RenderRequest& request) {
  PlotSettings settings = request.settings.value_or(PlotSettings{});
  // --grid, --numbers, --log and --paper add to what a session file asks for.
  settings.gridAndNumbers.grid = settings.gridAndNumbers.grid || request.gridAndNumbers.grid;
  settings.gridAndNumbers.numbers =
      settings.gridAndNumbers.numbers || request.gridAndNumbers.numbers;
  settings.logAxes.x = settings.logAxes.x || request.logAxes.x;
  settings.logAxes.y = settings.logAxes.y || request.logAxes.y;
  settings.paper = settings.paper || request.paper;
  if (request.range) {
    settings.xMin = request.range->xMin;
    settings.xMax = request.range->xMax;
    settings.yMin = request.range->yMin;
    settings.yMax = request.range->yMax;
  } else if (!request.settings) {
    // The default range is not above 0: a logarithmic axis takes its own.
    if (settings.logAxes.x) {
      settings.xMin = kDefaultLogFrom;
      settings.xMax = kDefaultLogTo;
    }
    if (settings.logAxes.y) {
      settings.yMin = kDefaultLogFrom;
      settings.yMax = kDefaultLogTo;
    }
  }
  return settings;
}

RenderOutcome RenderPicture(const RenderRequest& request) {
  RenderOutcome outcome;
  ViewState state;
  state.CurEqKind = request.kind;
  state.Ans = request.ans;
  state.Named = request.named;
  const GraphFrame frame;
  SetPlotRectangle(state, frame);

  ExprTree tree;
  const ParseResult parsed =
      ParseExpressions(ParseSource::EqText, request.kind, tree, request.equations, &state.Named);
  if (parsed.error) {
    // The positions count in the text as the box would hold it after the parse.
    outcome.syntaxError = RenderSyntaxError{parsed.error->message,
                                            parsed.rewritten ? parsed.boxText : request.equations,
                                            parsed.error->start, parsed.error->length};
    return outcome;
  }
  state.EqCount = parsed.eqCount;

  Relations relations;
  if (!request.relations.empty()) {
    const ParseResult rel =
        ParseExpressions(ParseSource::RelText, 0, relations.tree, request.relations);
    if (rel.error) {
      outcome.syntaxError =
          RenderSyntaxError{rel.error->message, rel.rewritten ? rel.boxText : request.relations,
                            rel.error->start, rel.error->length};
      return outcome;
    }
    relations.ops = rel.relationOps;
  }

  PlotSettings settings = RenderSettings(request);
  // As the AutoScale command does, the fit and the drawing share the work of one run.
  RunBudget drawing;
  if (request.autoscale) {
    RunBudget fitting = FittingBudget();
    const AutoScaleResult fitted = ComputeAutoScale(state, settings, tree, fitting);
    drawing = DrawingBudgetAfter(fitting);
    if (fitted.y) {
      settings.yMin = ThroughField(fitted.y->low);
      settings.yMax = ThroughField(fitted.y->high);
    }
    if (fitted.x) {
      settings.xMin = ThroughField(fitted.x->low);
      settings.xMax = ThroughField(fitted.x->high);
    }
  }

  std::vector<int> blank;
  PlotPictureRequest picture;
  picture.state = state;
  picture.settings = settings;
  picture.tree = &tree;
  picture.frame = frame;
  picture.canvasWidth = GraphWindow::ClientWidth;
  picture.canvasHeight = GraphWindow::ClientHeight;
  picture.budget = drawing;
  picture.curvesWithoutLines = &blank;
  FinishedPlot finished;
  picture.workSpent = &finished.workSpent;
  std::vector<RelationCoverage> coverage;
  picture.relations = &relations;
  picture.relationCoverage = &coverage;
  const QByteArray bytes = PlotPictureBytes(picture, request.format);
  // Each curve is one line of the box text after the parse.
  std::vector<std::string> lines;
  std::istringstream box(parsed.rewritten ? parsed.boxText : request.equations);
  for (std::string line; std::getline(box, line);) lines.push_back(line);
  for (const int curve : blank) {
    const auto index = static_cast<std::size_t>(curve - 1);
    finished.curvesWithoutLines.push_back(index < lines.size() ? lines[index] : std::string());
  }
  // The loops take no sample where the step per sample is 0 or no number.
  const double step = SampleStep(1, settings.detail);
  finished.sampled = step > 0 || step < 0;
  outcome.notes = NotesOnPlot(finished);
  for (std::size_t k = 0; k < coverage.size(); ++k) {
    const std::string note = RelationNoteText(static_cast<int>(k) + 1, coverage[k]);
    if (!note.empty()) outcome.relationNotes.push_back(note);
  }
  outcome.writeError = request.file == QLatin1String("-") ? WriteStandardOutput(bytes)
                                                          : WriteFileSafely(request.file, bytes);
  outcome.ok = outcome.writeError.isEmpty();
  return outcome;
}
