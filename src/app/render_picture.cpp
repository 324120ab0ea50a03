// The plot into a picture file; see render_picture.h.
#include "app/render_picture.h"

#include "common/number_text.h"
#include "parse/parser.h"
#include "plot/autoscale.h"
#include "plot/draw_plot.h"
#include "plot/view_state.h"
#include "ui/safe_file.h"
#include "window/main_window.h"

namespace {

// A range written into its fields and read back, as AutoScale's result reaches the plot.
double ThroughField(double v) {
  return LeadingNumber(NumberText(v));
}

}  // namespace

RenderOutcome RenderPicture(const RenderRequest& request) {
  RenderOutcome outcome;
  ViewState state;
  state.CurEqKind = request.kind;
  state.Ans = request.ans;
  const GraphFrame frame;
  SetPlotRectangle(state, frame);

  ExprTree tree;
  const ParseResult parsed =
      ParseExpressions(ParseSource::EqText, request.kind, tree, request.equations);
  if (parsed.error) {
    // The positions count in the text as the box would hold it after the parse.
    outcome.syntaxError = RenderSyntaxError{parsed.error->message,
                                            parsed.rewritten ? parsed.boxText : request.equations,
                                            parsed.error->start, parsed.error->length};
    return outcome;
  }
  state.EqCount = parsed.eqCount;

  PlotSettings settings = request.settings.value_or(PlotSettings{});
  if (request.range) {
    settings.xMin = request.range->xMin;
    settings.xMax = request.range->xMax;
    settings.yMin = request.range->yMin;
    settings.yMax = request.range->yMax;
  }
  if (request.autoscale) {
    const AutoScaleResult fitted = ComputeAutoScale(state, settings, tree);
    if (fitted.y) {
      settings.yMin = ThroughField(fitted.y->low);
      settings.yMax = ThroughField(fitted.y->high);
    }
    if (fitted.x) {
      settings.xMin = ThroughField(fitted.x->low);
      settings.xMax = ThroughField(fitted.x->high);
    }
  }

  PlotPictureRequest picture{
      state, settings, &tree, frame, GraphWindow::ClientWidth, GraphWindow::ClientHeight};
  const QByteArray bytes = PlotPictureBytes(picture, request.format);
  outcome.writeError = request.file == QLatin1String("-") ? WriteStandardOutput(bytes)
                                                          : WriteFileSafely(request.file, bytes);
  outcome.ok = outcome.writeError.isEmpty();
  return outcome;
}
