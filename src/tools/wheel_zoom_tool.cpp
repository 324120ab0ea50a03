// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel's zoom; see wheel_zoom_tool.h.
#include "tools/wheel_zoom_tool.h"

#include "tools/undo_record.h"
#include "ui/plot_routine.h"

namespace {

// An eighth of a notch: smaller parts wait for the next, so a slow swipe does not replot for
// every pixel it moves.
constexpr int kLeastTurn = kWheelNotch / 8;

// The ends arrive as finished texts, so the fields hold them digit for digit.
void WriteEnds(TextField* low, TextField* high, const ZoomedEnds& ends) {
  low->setText(QString::fromStdString(ends.low));
  high->setText(QString::fromStdString(ends.high));
}

}  // namespace

WheelZoomTool::WheelZoomTool(const PlotAreaControls& plotArea, const NumberFields& fields,
                             PlotRoutine& routine, UndoRecord& undo, QObject* parent)
    : QObject(parent), fields_(fields), routine_(routine), undo_(undo) {
  setObjectName(QStringLiteral("WheelZoomTool"));
  // Started here so that elapsed() has a beginning to count from when a turn brings no time.
  clock_.start();
  connect(plotArea.Graph, &GraphBox::WheelTurned, this, &WheelZoomTool::Turned);
}

void WheelZoomTool::Turned(QPointF pos, QPoint angleDelta, qint64 timestampMs) {
  // A new run drops what the last one left gathered and makes the next zooming step save the undo
  // record again.
  if (run_.Step(timestampMs != 0 ? timestampMs : clock_.elapsed())) {
    runSaved_ = false;
    gathered_ = 0;
  }
  gathered_ += angleDelta.y();
  // Exactly an eighth of a notch either way goes on, as 0.125 or -0.125 notches.
  if (gathered_ > -kLeastTurn && gathered_ < kLeastTurn) return;
  const double notches = static_cast<double>(gathered_) / kWheelNotch;
  // Spent even if the zoom is refused below, so a refused turn does not add to the next.
  gathered_ = 0;

  const ViewState& state = routine_.State();
  const GraphPoint fixed = PointerToGraph(state, pos.x(), pos.y());
  const std::optional<ZoomedRange> zoomed = ZoomAboutPoint(state, fixed, notches);
  if (!zoomed) return;
  // A save at every step would overwrite the range from before the run.
  if (!runSaved_) {
    undo_.SaveFields(4);
    runSaved_ = true;
  }
  auto& text = fields_.text;
  WriteEnds(text[0], text[1], *zoomed->x);
  WriteEnds(text[2], text[3], *zoomed->y);
  routine_.DrawGraph();
}
