// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the window: each Build* function creates one row or panel of controls on the
// window `window`, with their names, places and looks, and hands back their pointers. The order
// of the calls is the stacking order (build_window_rows.cpp, build_panels.cpp): the plot area
// first, so the graph box and its overlays lie below every button, field and panel, and the
// panels last, in the order of the design's panel list, so they float above the plot.
#pragma once

#include "ui/window_controls.h"

class QWidget;

TopRowControls BuildTopRow(QWidget* window);
// The trace cross is created with the plot area, beneath the controls (TraceHLine, TraceVLine);
// the rest of the trace controls stand in the bottom row, with the credit line.
PlotAreaControls BuildPlotArea(QWidget* window, TraceControls& trace);
void BuildBottomRow(QWidget* window, TraceControls& trace, NameControls& name);
EqControls BuildEqFrame(QWidget* window);
// Hidden at start.
RelControls BuildRelFrame(QWidget* window);
OptionsControls BuildOptionsFrame(QWidget* window);
CalcControls BuildCalcFrame(QWidget* window);
ColrIndControls BuildColrIndFrame(QWidget* window);
EqTypeControls BuildEqTypeFrame(QWidget* window);
// Both fill their members of `fields`: text(0)..text(4) and text(6)..text(9), and text(5).
PlotSetControls BuildPlotSetFrame(QWidget* window, NumberFields& fields);
ZoomControls BuildZoomFrame(QWidget* window, NumberFields& fields);
// The parameters panel, its rows laid out for `rows` parameters (build_param_frame.cpp); the
// parameters tool lays them out again as names come and go (LayOutParamRows).
ParamControls BuildParamFrame(QWidget* window);
void LayOutParamRows(const ParamControls& controls, int rows);
