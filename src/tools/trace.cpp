// The trace procedures of the window: starting the trace after a parse of the equations, the
// equation selector and hiding the trace controls. UpdateTrace is still to come and leaves the
// cross and the read-out as they are.
#include "tools/trace.h"

#include <array>
#include <cassert>

#include "ui/main_window.h"

namespace {

// Always shown and hidden together.
std::array<QWidget*, 6> TraceControls(const GraphWindow& w) {
  return {w.Trace, w.TraceScroll, w.TraceNum, w.TraceLabel, w.TraceHLine, w.TraceVLine};
}

}  // namespace

void GraphWindow::StartTrace(int count) {
  if (!TraceCheck->isChecked() || count <= 0) return;
  // One traceable curve per parametric pair.
  const int maximum = State.CurEqKind == 1 ? count / 2 : count;
  assert(maximum >= TraceScroll->minimum());

  // The selector's value at its maximum is equation 1. A new maximum below the old value moves
  // the value at once, and a new value raises the change event; but when the value already
  // stood there neither happens, and equation 1 must be selected all the same.
  const int before = TraceScroll->value();
  TraceScroll->setMaximum(maximum);
  TraceScroll->setValue(maximum);
  if (TraceScroll->value() == before) TraceScrollChange();

  for (QWidget* control : TraceControls(*this)) control->show();
  State.EqChanged = false;
}

void GraphWindow::TraceScrollChange() {
  // The selector runs the other way round: its up arrow lowers the value and goes to the next
  // equation.
  TraceNum->setText(QString::number(TraceScroll->maximum() - TraceScroll->value() + 1));
  UpdateTrace();
}

void GraphWindow::HideTrace() {
  for (QWidget* control : TraceControls(*this)) control->hide();
}

void GraphWindow::UpdateTrace() {}

void GraphWindow::ConnectTraceHandlers() {
  connect(TraceScroll, &QScrollBar::valueChanged, this, &GraphWindow::TraceScrollChange);
}
