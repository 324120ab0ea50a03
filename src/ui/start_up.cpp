// The start-up of the window: fills the plot view state, applies the default plot settings,
// takes the first undo snapshot and draws the first, empty plot.
#include "ui/main_window.h"

void GraphWindow::StartUp() {
  // The summation flag lives in each evaluation's context and starts clear there.
  State.CurEqKind = 0;

  // The plot rectangle lies two pixels inside the frame as laid out, fixed from now on.
  const QRect frame = Graph->geometry();
  GraphGeometry = GraphFrame{frame.x(), frame.y(), frame.width(), frame.height()};
  SetPlotRectangle(State, GraphGeometry);

  PlotDefaultClick();

  for (std::size_t i = 0; i < UndoSettings.Texts.size(); ++i)
    UndoSettings.Texts[i] = text[i]->text();
  UndoSettings.Axes = Axes->isChecked();

  State.EqChanged = true;
  MenuIndex = 0;
  EqTextByKind = {};

  OptionLabels = {AutoScaleOption, ZoomOption, PlotSetOption, EqTypeOption,
                  UndoOption,      CalcOption, ColrIndOption};
  Panels = {EqFrame, OptionsFrame, CalcFrame, ColrIndFrame, EqTypeFrame, PlotSetFrame, ZoomFrame};

  State.CurveColours = ViewState::DefaultCurveColours();

  DrawGraph();
}
