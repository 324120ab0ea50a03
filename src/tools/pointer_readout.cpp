// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer read-out; see pointer_readout.h.
#include "tools/pointer_readout.h"

#include "plot/position_text.h"
#include "plot/view_state.h"
#include "ui/plot_routine.h"

// Turns each pointer move over Graph into a graph point, stores it in the plot routine's shared
// state and, when no button is down and the trace is off, writes it into the label. The store
// comes before that test, so the current point keeps following the pointer while the label stands
// still.
PointerReadout::PointerReadout(const TopRowControls& topRow, const PlotAreaControls& plotArea,
                               const TraceControls& trace, PlotRoutine& routine, QObject* parent)
    : QObject(parent),
      cursorPosition_(topRow.CursorPosition),
      traceCheck_(trace.TraceCheck),
      routine_(routine) {
  setObjectName(QStringLiteral("PointerReadout"));
  connect(plotArea.Graph, &GraphBox::MouseMoved, this, &PointerReadout::PointerMoved);
}

void PointerReadout::PointerMoved(Qt::MouseButtons buttons, QPointF pos) {
  ViewState& state = routine_.State();
  const GraphPoint p = PointerToGraph(state, pos.x(), pos.y());
  state.CurX = p.x;
  state.CurY = p.y;
  if (buttons != Qt::NoButton || traceCheck_->isChecked()) return;
  cursorPosition_->setText(QString::fromStdString(PositionText(p.x, p.y)));
}
