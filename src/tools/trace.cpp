// The trace procedures of the window. HideTrace is complete; UpdateTrace is still to come and
// leaves the cross and the read-out as they are.
#include "tools/trace.h"

#include "ui/main_window.h"

void GraphWindow::HideTrace() {
  for (QWidget* control : std::initializer_list<QWidget*>{Trace, TraceScroll, TraceNum, TraceLabel,
                                                          TraceHLine, TraceVLine})
    control->hide();
}

void GraphWindow::UpdateTrace() {}
