// SPDX-License-Identifier: GPL-3.0-or-later
// The trace; see trace.h.
#include "tools/trace.h"

#include <QKeyEvent>
#include <array>
#include <cassert>

#include "common/number_text.h"
#include "plot/position_text.h"
#include "plot/trace_point.h"
#include "plot/trace_selector.h"
#include "ui/accessibility_events.h"
#include "ui/plot_routine.h"

namespace {

// Always shown and hidden together.
std::array<QWidget*, 6> ShownTogether(const TraceControls& c) {
  return {c.Trace, c.TraceScroll, c.TraceNum, c.TraceLabel, c.TraceHLine, c.TraceVLine};
}

int SelectedEquation(const QScrollBar* selector) {
  return TraceEquationOfSelector(selector->maximum(), selector->value());
}

}  // namespace

TraceTool::TraceTool(const TraceControls& controls, const TopRowControls& topRow,
                     PlotRoutine& routine, QObject* parent)
    : QObject(parent), c_(controls), cursorPosition_(topRow.CursorPosition), routine_(routine) {
  setObjectName(QStringLiteral("TraceTool"));
  connect(&routine_, &PlotRoutine::Parsed, this, &TraceTool::StartTrace);
  connect(&routine_, &PlotRoutine::Plotted, this, &TraceTool::AfterPlot);
  connect(c_.TraceScroll, &QScrollBar::valueChanged, this, &TraceTool::TraceScrollChange);
  // With tracking on (Qt's default), a dragged thumb changes the value at every step.
  connect(c_.Trace, &QScrollBar::valueChanged, this, &TraceTool::UpdateTrace);
  connect(c_.TraceCheck, &QCheckBox::clicked, this, &TraceTool::TraceCheckClick);
  connect(c_.TraceNum, &TextField::FocusGained, c_.TraceNum, &QLineEdit::selectAll);
  connect(c_.TraceNum, &TextField::FocusLost, this, &TraceTool::SelectTraceEquation);
  connect(c_.TraceNum, &TextField::KeyPressed, this, &TraceTool::TraceNumKey);
  c_.Trace->installEventFilter(this);
}

bool TraceTool::eventFilter(QObject* watched, QEvent* event) {
  if (watched != c_.Trace || event->type() != QEvent::KeyPress) return false;
  // Qt's scroll bars invert their controls so that the wheel scrolls down; on a horizontal bar
  // that turns Left and Right round as well. The wheel keeps Qt's way.
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left) {
    const bool towardsEnd = (key->key() == Qt::Key_Right) != c_.Trace->isRightToLeft();
    c_.Trace->triggerAction(towardsEnd ? QAbstractSlider::SliderSingleStepAdd
                                       : QAbstractSlider::SliderSingleStepSub);
    return true;
  }
  return false;
}

void TraceTool::StartTrace(int count) {
  if (!c_.TraceCheck->isChecked() || count <= 0) return;
  ViewState& state = routine_.State();
  const int maximum = TraceSelectorMaximum(state.CurEqKind, count);
  assert(maximum >= c_.TraceScroll->minimum());

  // The selector's value at its maximum is equation 1. A new maximum below the old value moves
  // the value at once, and a new value raises the change event; but when the value already
  // stood there neither happens, and equation 1 must be selected all the same.
  const int before = c_.TraceScroll->value();
  startingTrace_ = true;
  c_.TraceScroll->setMaximum(maximum);
  c_.TraceScroll->setValue(maximum);
  if (c_.TraceScroll->value() == before) TraceScrollChange();
  startingTrace_ = false;

  for (QWidget* control : ShownTogether(c_)) control->show();
  state.EqChanged = false;
}

void TraceTool::TraceScrollChange() {
  c_.TraceNum->setText(QString::number(SelectedEquation(c_.TraceScroll)));
  if (!startingTrace_) UpdateTrace();
}

void TraceTool::HideTrace() {
  for (QWidget* control : ShownTogether(c_)) control->hide();
}

void TraceTool::UpdateTrace() {
  RunBudget step = TraceStepBudget();
  UpdateTraceWithin(step);
}

void TraceTool::UpdateTraceWithin(RunBudget& budget) {
  ViewState& state = routine_.State();
  const TracedPoint point = TracePoint(state, routine_.Tree(), SelectedEquation(c_.TraceScroll),
                                       c_.Trace->value(), budget);
  ShowTracedPoint(point);
}

void TraceTool::ShowTracedPoint(const TracedPoint& point) {
  const ViewState& state = routine_.State();
  cursorPosition_->setText(QString::fromStdString(PositionText(point.x, point.y)));
  const PixelPoint centre = TraceCrossCentre(state, point);
  c_.TraceHLine->SetLine(centre.x - TraceArm, centre.y, centre.x + TraceArm, centre.y);
  c_.TraceVLine->SetLine(centre.x, centre.y - TraceArm, centre.x, centre.y + TraceArm);
}

void TraceTool::SelectTraceEquation() {
  const int maximum = c_.TraceScroll->maximum();
  const TraceChoice choice = ChooseTraceEquation(LeadingNumber(c_.TraceNum->text().toStdString()),
                                                 maximum, SelectedEquation(c_.TraceScroll));
  if (choice.writeBack) c_.TraceNum->setText(QString::number(choice.equation));
  // A new value raises the change event, which writes the field and traces; the equation that
  // is traced already leaves the field as typed ("2.4" for equation 2).
  c_.TraceScroll->setValue(TraceSelectorValueOf(maximum, choice.equation));
}

void TraceTool::TraceAt(int equation, double parameter) {
  ViewState& state = routine_.State();
  if (state.EqCount == 0) return;
  if (!c_.TraceCheck->isChecked()) {
    c_.TraceCheck->setChecked(true);
    TraceCheckClick();
  }
  // A parse with the trace off left the selector as it was.
  const int maximum = TraceSelectorMaximum(state.CurEqKind, state.EqCount);
  const int before = c_.TraceScroll->value();
  c_.TraceScroll->setMaximum(maximum);
  c_.TraceScroll->setValue(TraceSelectorValueOf(maximum, equation));
  // The value that stood already raises no change, and the field must name the equation.
  if (c_.TraceScroll->value() == before) TraceScrollChange();
  c_.Trace->setValue(TracePositionNear(state, parameter));
  for (QWidget* control : ShownTogether(c_)) control->show();
  RunBudget step = TraceStepBudget();
  ShowTracedPoint(TracePointAt(state, routine_.Tree(), equation, parameter, step));
  // A point asked for by value is news to a screen reader; the cross's steps are not.
  ShowAndAnnounce(cursorPosition_, cursorPosition_->text());
}

void TraceTool::TraceNumKey(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  SelectTraceEquation();
  c_.TraceNum->selectAll();
}

void TraceTool::TraceCheckClick() {
  if (c_.TraceCheck->isChecked()) {
    c_.TraceCheck->setText(QStringLiteral("Don't Trace"));
    // The controls come back as they were last set: nothing is traced anew until the next plot.
    if (routine_.State().EqCount > 0) {
      for (QWidget* control : ShownTogether(c_)) control->show();
    }
  } else {
    c_.TraceCheck->setText(QStringLiteral("Trace"));
    HideTrace();
  }
}

void TraceTool::AfterPlot() {
  if (!c_.TraceCheck->isChecked()) return;
  if (routine_.State().EqCount == 0) {
    HideTrace();
    return;
  }
  RunBudget step = TraceStepBudget();
  UpdateTraceWithin(routine_.PlotRun() != nullptr ? *routine_.PlotRun() : step);
}
