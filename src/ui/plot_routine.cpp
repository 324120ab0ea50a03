// SPDX-License-Identifier: GPL-3.0-or-later
// The plot routine, the PLOT and AutoScale commands and the parse of the equations; see
// plot_routine.h.
//
// PLOT and AutoScale parse the equation text again only while EqChanged says it may differ from
// what was last parsed; a syntax error ends the command before anything is drawn, so the
// previous picture stays. AutoScale fits the range fields to the sampled curves first. Neither
// touches the undo record.
#include "ui/plot_routine.h"

#include <cassert>

#include "common/number_text.h"
#include "plot/autoscale.h"
#include "plot/draw_plot.h"
#include "plot/log_axis.h"
#include "plot/plot_notes.h"
#include "ui/busy_pointer.h"
#include "ui/button_roles.h"
#include "ui/message_box.h"
#include "ui/syntax_error_report.h"

namespace {

double FieldValue(const TextField* field) {
  return LeadingNumber(field->text().toStdString());
}

void WriteRange(TextField* low, TextField* high, const AutoScaleRange& range) {
  low->setText(QString::fromStdString(NumberText(range.low)));
  high->setText(QString::fromStdString(NumberText(range.high)));
}

GraphFrame FrameOf(const GraphBox* graph) {
  const QRect place = graph->geometry();
  return GraphFrame{place.x(), place.y(), place.width(), place.height()};
}

}  // namespace

PlotRoutine::PlotRoutine(QWidget* window, const GraphBox* graph, const EqControls& eq,
                         const RelControls& rel, const NumberFields& fields,
                         const PlotSetControls& plotSet, ButtonRoles& roles)
    : QObject(window),
      window_(window),
      eq_(eq),
      rel_(rel),
      fields_(fields),
      plotSet_(plotSet),
      roles_(roles),
      frame_(FrameOf(graph)),
      canvas_(window->width(), window->height(), window, window->devicePixelRatioF()) {
  setObjectName(QStringLiteral("PlotRoutine"));
  // The plot rectangle lies two pixels inside the frame as laid out, fixed from now on.
  SetPlotRectangle(state_, frame_);
  plottedState_ = state_;
  canvas_.Clear();
}

PlotSettings PlotRoutine::ReadPlotSettings() const {
  const auto& text = fields_.text;
  PlotSettings s;
  s.xMin = FieldValue(text[0]);
  s.xMax = FieldValue(text[1]);
  s.yMin = FieldValue(text[2]);
  s.yMax = FieldValue(text[3]);
  s.detail = FieldValue(text[4]);
  s.parTMin = FieldValue(text[6]);
  s.parTMax = FieldValue(text[7]);
  s.polTMin = FieldValue(text[8]);
  s.polTMax = FieldValue(text[9]);
  s.axes = plotSet_.Axes->isChecked();
  s.gridAndNumbers = gridAndNumbers_;
  s.logAxes = logAxes_;
  return s;
}

void PlotRoutine::SetLogAxes(const LogAxes& log) {
  if (log == logAxes_) return;
  logAxes_ = log;
  emit LogAxesChanged(log);
}

void PlotRoutine::SetPaperLook(bool paper) {
  if (paper == paper_) return;
  paper_ = paper;
  emit PaperLookChanged(paper);
}

void PlotRoutine::SetGridAndNumbers(const GridAndNumbers& shown) {
  if (shown == gridAndNumbers_) return;
  gridAndNumbers_ = shown;
  emit GridAndNumbersChanged(shown);
}

QString PlotRoutine::EquationText() const {
  return eq_.EqText->Text();
}

void PlotRoutine::DrawGraph() {
  RunBudget budget;
  DrawGraph(budget);
}

void PlotRoutine::DrawGraph(RunBudget& budget) {
  {
    const BusyPointer busy;
    // A writer that bypasses the fields' commit (the settings' Default writes -9 to 9) may leave
    // a logarithmic axis without a range above 0: that axis is linear again.
    const PlotSettings fields = ReadPlotSettings();
    SetLogAxes({logAxes_.x && IsLogRange(fields.xMin, fields.xMax),
                logAxes_.y && IsLogRange(fields.yMin, fields.yMax)});
    plottedSettings_ = ReadPlotSettings();
    DrawPlot(state_, plottedSettings_, tree_, relations_, canvas_, frame_, budget, &coverage_);
    plottedState_ = state_;
  }
  // Repainting the window repaints the shown panels over the fresh drawing. They always stand
  // above the canvas, so they need no hiding and showing again, which would move the focus
  // and undo the stacking that the user chose by pressing on them.
  window_->update();
  // What follows the plot (the trace) spends what is left of its work: with tracing on, the
  // command takes no longer than the run.
  plotRun_ = &budget;
  emit Plotted();
  plotRun_ = nullptr;
  // A plot cut short looks like curves with gaps: say why, once the picture is complete.
  if (budget.exhausted) ShowMessage(window_, QString::fromStdString(PlotWorkSpentText()));
}

void PlotRoutine::PlotCommand() {
  eq_.EqFrame->hide();
  if (state_.EqChanged && !ParseEquations()) return;
  if (relChanged_ && !ParseRelations()) return;
  DrawGraph();
}

void PlotRoutine::AutoScaleCommand() {
  eq_.EqFrame->hide();
  if (state_.EqChanged && !ParseEquations()) return;
  if (relChanged_ && !ParseRelations()) return;

  // Fitting and drawing share the work of one run, so the command is no slower than a PLOT.
  RunBudget fitting = FittingBudget();
  const AutoScaleResult range = ComputeAutoScale(state_, ReadPlotSettings(), tree_, fitting);
  if (range.y) WriteRange(fields_.text[2], fields_.text[3], *range.y);
  if (range.x) WriteRange(fields_.text[0], fields_.text[1], *range.x);
  RunBudget drawing = DrawingBudgetAfter(fitting);
  DrawGraph(drawing);
}

bool PlotRoutine::ParseEquations() {
  const ParseResult result = ParseExpressions(ParseSource::EqText, state_.CurEqKind, tree_,
                                              eq_.EqText->Text().toStdString(), &state_.Named);
  // The panel is hidden, so this write is not an edit of the user's.
  if (result.rewritten) eq_.EqText->SetText(QString::fromStdString(result.boxText));
  if (result.error) {
    ReportSyntaxError(window_, {eq_.EqFrame, eq_.EqCancel}, roles_, eq_.EqText, *result.error);
    return false;
  }
  state_.EqCount = result.eqCount;
  emit Parsed(result.eqCount);
  return true;
}

QString PlotRoutine::RelationText() const {
  return rel_.RelText->toPlainText();
}

bool PlotRoutine::ParseRelations() {
  const ParseResult result =
      ParseExpressions(ParseSource::RelText, 0, relations_.tree,
                       rel_.RelText->toPlainText().toStdString(), &state_.Named);
  // The panel may be open: its edit signal marks the write-back as a change, which it is not.
  if (result.rewritten) rel_.RelText->setPlainText(QString::fromStdString(result.boxText));
  relChanged_ = false;
  if (result.error) {
    relChanged_ = true;  // still to be parsed: the box holds an error
    ReportSyntaxError(window_, {rel_.RelFrame, rel_.RelClose}, roles_, rel_.RelText, *result.error);
    return false;
  }
  relations_.ops = result.relationOps;
  return true;
}

ParseResult PlotRoutine::ParseField(ParseSource source, TextField* box, Panel* panel,
                                    QPushButton* cancel) {
  assert(source != ParseSource::EqText);
  ParseResult result =
      ParseExpressions(source, state_.CurEqKind, tree_, box->text().toStdString(), &state_.Named);
  if (result.rewritten) box->setText(QString::fromStdString(result.boxText));
  if (result.error) ReportSyntaxError(window_, {panel, cancel}, roles_, box, *result.error);
  return result;
}
