// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom box and panning; see zoom_box_pan.h.
#include "tools/zoom_box_pan.h"

#include <cmath>

#include "plot/range_gestures.h"
#include "tools/undo_record.h"
#include "ui/plot_routine.h"

namespace {

// The undo record keeps the range and the level of detail: text(0)..text(4).
constexpr int kSavedFields = 5;

// Place and size are rounded each on its own, halves away from zero: a left edge of 10.4 and a
// width of 20.5 become 10 and 21.
QRect PixelsOf(const PixelRect& r) {
  return QRect(static_cast<int>(std::lround(r.left)), static_cast<int>(std::lround(r.top)),
               static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)));
}

// The other buttons reach ReleaseGesture too, as Other, since Released handles every button.
GraphGesture GestureOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return GraphGesture::Pan;
    case Qt::RightButton:
      return GraphGesture::ZoomBox;
    default:
      return GraphGesture::Other;
  }
}

}  // namespace

ZoomBoxPanTool::ZoomBoxPanTool(const PlotAreaControls& plotArea, const NumberFields& fields,
                               PlotRoutine& routine, UndoRecord& undo, QObject* parent)
    : QObject(parent), c_(plotArea), fields_(fields), routine_(routine), undo_(undo) {
  setObjectName(QStringLiteral("ZoomBoxPanTool"));
  // Press and release go by the button that changed; a move goes by the set of buttons held.
  connect(c_.Graph, &GraphBox::MousePressed, this,
          [this](Qt::MouseButton button, Qt::MouseButtons, QPointF pos) { Pressed(button, pos); });
  connect(c_.Graph, &GraphBox::MouseMoved, this, &ZoomBoxPanTool::Moved);
  connect(c_.Graph, &GraphBox::MouseReleased, this,
          [this](Qt::MouseButton button, Qt::MouseButtons, QPointF pos) { Released(button, pos); });
}

void ZoomBoxPanTool::Pressed(Qt::MouseButton button, QPointF pos) {
  c_.Graph->setCursor(Qt::ArrowCursor);
  undo_.SaveFields(kSavedFields);
  // Kept as a graph point, so the release can compare both ends of the drag in the plot's own
  // coordinates.
  zoomStart_ = PointerToGraph(routine_.State(), pos.x(), pos.y());
  // The position comes relative to Graph, while the rectangle is placed in window pixels: with
  // Graph at x 100, a press at 30 gives 130.
  dragX_ = static_cast<float>(c_.Graph->x() + pos.x());
  dragY_ = static_cast<float>(c_.Graph->y() + pos.y());
  if (button == Qt::LeftButton) {
    c_.Rectangle->setGeometry(c_.Graph->geometry());
    c_.Rectangle->show();
  } else if (button == Qt::RightButton) {
    // Both corners are the press point, so the box starts there and not where an earlier drag left
    // it.
    c_.Rectangle->setGeometry(PixelsOf(ZoomBox(dragX_, dragY_, dragX_, dragY_)));
    c_.Rectangle->show();
  }
}

void ZoomBoxPanTool::Moved(Qt::MouseButtons buttons, QPointF pos) {
  const double px = c_.Graph->x() + pos.x(), py = c_.Graph->y() + pos.y();
  // Compared for equality, so with both buttons held neither branch runs and the rectangle stays
  // as it was.
  if (buttons == Qt::LeftButton) {
    c_.Rectangle->setGeometry(PixelsOf(PanOutline(routine_.Frame(), dragX_, dragY_, px, py)));
  } else if (buttons == Qt::RightButton) {
    c_.Rectangle->setGeometry(PixelsOf(ZoomBox(dragX_, dragY_, px, py)));
  }
}

void ZoomBoxPanTool::Released(Qt::MouseButton button, QPointF pos) {
  ViewState& state = routine_.State();
  const GraphPoint end = PointerToGraph(state, pos.x(), pos.y());
  // Stored on every release, whether or not the range changes.
  state.CurX = end.x;
  state.CurY = end.y;

  RangeTexts fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = fields_.text[i]->text().toStdString();
  const GestureOutcome outcome =
      ReleaseGesture(GestureOf(button), fields, zoomStart_, end, {state.LogX, state.LogY});
  if (outcome.newRange) {
    for (std::size_t i = 0; i < fields.size(); ++i)
      fields_.text[i]->setText(QString::fromStdString(outcome.fields[i]));
  }
  c_.Rectangle->hide();
  // Runs after the new texts are in the fields, because PLOT reads them, and after the rectangle
  // is hidden.
  if (outcome.replot) routine_.PlotCommand();
  c_.Graph->setCursor(Qt::CrossCursor);
}
