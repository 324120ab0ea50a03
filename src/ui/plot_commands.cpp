// The PLOT and AutoScale commands: the two ways the equations reach the picture.
//
// Both parse the equation text again only while EqChanged says it may differ from what was last
// parsed; a syntax error (shown by the parser through the equation box's host) ends the command
// before anything is drawn, so the previous picture stays. AutoScale fits the range fields to
// the sampled curves first. Neither touches the undo snapshot.
#include "common/number_text.h"
#include "plot/autoscale.h"
#include "ui/main_window.h"

namespace {

void WriteRange(TextField* low, TextField* high, const AutoScaleRange& range) {
  low->setText(QString::fromStdString(NumberText(range.low)));
  high->setText(QString::fromStdString(NumberText(range.high)));
}

}  // namespace

void GraphWindow::PlotCommand() {
  EqFrame->hide();
  if (State.EqChanged && !ParseEquations()) return;
  DrawGraph();
}

void GraphWindow::AutoScaleCommand() {
  OptionItemFirstStep(AutoScaleOption);
  EqFrame->hide();
  if (State.EqChanged && !ParseEquations()) return;

  const AutoScaleResult range = ComputeAutoScale(State, ReadPlotSettings(), Tree);
  if (range.y) WriteRange(text[2], text[3], *range.y);
  if (range.x) WriteRange(text[0], text[1], *range.x);
  DrawGraph();
}

void GraphWindow::ConnectPlotCommands() {
  connect(PlotButton, &QPushButton::clicked, this, &GraphWindow::PlotCommand);
}
