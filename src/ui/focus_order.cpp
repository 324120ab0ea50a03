// The Tab order of the window. Qt skips hidden controls and gives an exclusive group of radio
// buttons a single stop, as the design asks.
#include "ui/main_window.h"

void GraphWindow::SetFocusOrder() {
  QWidget* const order[] = {
      EqText,       EqClear,   EqCancel,     PlotButton,    OptionsButton, OptionsCancel,
      text[0],      text[1],   text[2],      text[3],       text[8],       text[9],
      text[4],      Axes,      PlotSetOK,    PlotSetCancel, PlotDefault,   XZoom,
      YZoom,        ZoomIn,    ZoomOut,      text[5],       ZoomOK,        ZoomCancel,
      ZoomDefault,  EqType[0], EqType[1],    EqType[2],     EqTypeCancel,  CalcText,
      CalcGoButton, CalcClose, ColrIndClose, TraceCheck,    TraceNum,      TraceScroll,
      Trace,        EqButton,  text[6],      text[7],
  };
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}
