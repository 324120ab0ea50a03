// The window side of the plot routine: what only the window can do around the core's DrawPlot
// (busy pointer, the settings read from the fields, the panels, the colour index, the trace).
#include <QApplication>
#include <QCursor>

#include "common/number_text.h"
#include "plot/draw_plot.h"
#include "ui/main_window.h"

namespace {

double FieldValue(const TextField* field) {
  return LeadingNumber(field->text().toStdString());
}

// The busy pointer for the length of one plot, restored on every way out.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

PlotSettings GraphWindow::ReadPlotSettings() const {
  PlotSettings s;
  s.xMin = FieldValue(text[0]);
  s.xMax = FieldValue(text[1]);
  s.yMin = FieldValue(text[2]);
  s.yMax = FieldValue(text[3]);
  s.detail = FieldValue(text[4]);
  s.parTMin = FieldValue(text[6]);
  s.parTMax = FieldValue(text[7]);
  s.polTMin = FieldValue(text[8]);
  s.polTMax = FieldValue(text[9]);
  s.axes = Axes->isChecked();
  return s;
}

void GraphWindow::DrawGraph() {
  {
    const BusyPointer busy;
    DrawPlot(State, ReadPlotSettings(), Tree, Surface, GraphGeometry);
  }
  // Repainting the window repaints the shown panels over the fresh drawing. They always stand
  // above the canvas, so they need no hiding and showing again, which would move the focus
  // and undo the stacking that the user chose by pressing on them.
  update();

  ColrIndLabel->setText(EqText->toPlainText());
  ColrIndLabel->SizeToText();
  if (IsShown(ColrIndFrame)) ShowColourIndex();

  if (TraceCheck->isChecked()) {
    if (State.EqCount == 0)
      HideTrace();
    else
      UpdateTrace();
  }
}
