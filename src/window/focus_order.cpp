// SPDX-License-Identifier: GPL-3.0-or-later
// The Tab order of the window. Qt skips hidden controls and gives an exclusive group of radio
// buttons a single stop, as the design asks.
#include "window/main_window.h"

void GraphWindow::SetFocusOrder() {
  const auto& text = fields_.text;
  QWidget* const order[] = {
      eq_.EqText,
      eq_.EqClear,
      eq_.EqCancel,
      topRow_.PlotButton,
      topRow_.OptionsButton,
      options_.OptionsCancel,
      text[0],
      text[1],
      text[2],
      text[3],
      text[8],
      text[9],
      text[4],
      plotSet_.Axes,
      plotSet_.PlotSetOK,
      plotSet_.PlotSetCancel,
      plotSet_.PlotDefault,
      zoom_.XZoom,
      zoom_.YZoom,
      zoom_.ZoomIn,
      zoom_.ZoomOut,
      text[5],
      zoom_.ZoomOK,
      zoom_.ZoomCancel,
      zoom_.ZoomDefault,
      eqType_.EqType[0],
      eqType_.EqType[1],
      eqType_.EqType[2],
      eqType_.EqTypeCancel,
      calc_.CalcText,
      calc_.CalcGoButton,
      calc_.CalcClose,
      colrInd_.ColrIndClose,
      rel_.RelText,
      rel_.RelClear,
      rel_.RelClose,
      trace_.TraceCheck,
      trace_.TraceNum,
      trace_.TraceScroll,
      trace_.Trace,
      topRow_.EqButton,
      text[6],
      text[7],
  };
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}
