// The trace; see trace.h.
#include "tools/trace.h"

#include <array>
#include <cassert>

#include "ui/plot_routine.h"

namespace {

// Always shown and hidden together.
std::array<QWidget*, 6> ShownTogether(const TraceControls& c) {
  return {c.Trace, c.TraceScroll, c.TraceNum, c.TraceLabel, c.TraceHLine, c.TraceVLine};
}

}  // namespace

TraceTool::TraceTool(const TraceControls& controls, PlotRoutine& routine, QObject* parent)
    : QObject(parent), c_(controls), routine_(routine) {
  setObjectName(QStringLiteral("TraceTool"));
  connect(&routine_, &PlotRoutine::Parsed, this, &TraceTool::StartTrace);
  connect(&routine_, &PlotRoutine::Plotted, this, &TraceTool::AfterPlot);
  connect(c_.TraceScroll, &QScrollBar::valueChanged, this, &TraceTool::SelectTraceEquation);
}

void TraceTool::StartTrace(int count) {
  if (!c_.TraceCheck->isChecked() || count <= 0) return;
  ViewState& state = routine_.State();
  // One traceable curve per parametric pair.
  const int maximum = state.CurEqKind == 1 ? count / 2 : count;
  assert(maximum >= c_.TraceScroll->minimum());

  // The selector's value at its maximum is equation 1. A new maximum below the old value moves
  // the value at once, and a new value raises the change event; but when the value already
  // stood there neither happens, and equation 1 must be selected all the same.
  const int before = c_.TraceScroll->value();
  c_.TraceScroll->setMaximum(maximum);
  c_.TraceScroll->setValue(maximum);
  if (c_.TraceScroll->value() == before) SelectTraceEquation();

  for (QWidget* control : ShownTogether(c_)) control->show();
  state.EqChanged = false;
}

void TraceTool::SelectTraceEquation() {
  // The selector runs the other way round: its up arrow lowers the value and goes to the next
  // equation.
  c_.TraceNum->setText(QString::number(c_.TraceScroll->maximum() - c_.TraceScroll->value() + 1));
  UpdateTrace();
}

void TraceTool::HideTrace() {
  for (QWidget* control : ShownTogether(c_)) control->hide();
}

void TraceTool::UpdateTrace() {}

void TraceTool::AfterPlot() {
  if (!c_.TraceCheck->isChecked()) return;
  if (routine_.State().EqCount == 0)
    HideTrace();
  else
    UpdateTrace();
}
