// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the controls that stand on the window itself: the top row, the plot area and the
// bottom row. Places are window pixels; the order of creation is the stacking order, so the
// graph box and its overlays lie below every button, field and panel.
#include <QScrollBar>

#include "plot/trace_geometry.h"
#include "ui/build_controls.h"
#include "ui/control_factory.h"
#include "ui/design_look.h"

TopRowControls BuildTopRow(QWidget* window) {
  TopRowControls c;
  c.EqButton = MakeButton(window, "EqButton", "&Equations", QColor(0, 255, 255), {40, 0, 81, 25});
  c.OptionsButton =
      MakeButton(window, "OptionsButton", "&Options", QColor(255, 192, 128), {152, 0, 73, 25});
  c.PlotButton = MakeButton(window, "PlotButton", "&PLOT", QColor(255, 255, 0), {256, 0, 57, 25});
  c.PlotButton->setFont(SerifFont(NormalFontPixels, true));

  // "Position :", 3 blanks, "X", 2 blanks, ":", 51 blanks, "Y :".
  const QString readOut =
      QStringLiteral("Position :   X  :") + QString(51, QLatin1Char(' ')) + QStringLiteral("Y :");
  c.CursorPosition =
      MakeLabel(window, "CursorPosition", readOut, QColor(255, 208, 208), QColor(0, 0, 0),
                SansFont(NormalFontPixels, false), {344, 0, 425, 25});
  c.CursorPosition->SetBorder(true);
  c.CursorPosition->setToolTip(
      QStringLiteral("Shows the coordinates of the cursor when it is on the graph."));
  return c;
}

PlotAreaControls BuildPlotArea(QWidget* window, TraceControls& trace) {
  PlotAreaControls c;
  c.Graph = Named(new GraphBox(window), "Graph", {32, 30, 725, 485});
  c.Graph->setAccessibleName(QStringLiteral("Graph"));
  // Where the plot's menu and the list of keys are found.
  c.Graph->setToolTip(QStringLiteral("A right click opens the plot's menu; F1 lists the keys."));

  c.Rectangle =
      Named(new RectangleOverlay(QColor(255, 192, 128), window), "Rectangle", {64, 400, 33, 33});
  c.Rectangle->setAccessibleName(QStringLiteral("Zoom box"));
  c.Rectangle->hide();

  trace.TraceHLine = new LineOverlay(QColor(128, 128, 128), window);
  trace.TraceHLine->setObjectName("TraceHLine");
  trace.TraceHLine->SetLine(144, 416, 160, 416);
  trace.TraceHLine->setAccessibleName(QStringLiteral("Trace cross, across"));
  trace.TraceHLine->hide();

  trace.TraceVLine = new LineOverlay(QColor(128, 128, 128), window);
  trace.TraceVLine->setObjectName("TraceVLine");
  trace.TraceVLine->SetLine(152, 408, 152, 424);
  trace.TraceVLine->setAccessibleName(QStringLiteral("Trace cross, up and down"));
  trace.TraceVLine->hide();
  return c;
}

void BuildBottomRow(QWidget* window, TraceControls& trace, NameControls& name) {
  trace.TraceCheck = Named(new ToggleCheckBox(QStringLiteral("Don't Trace"), QColor(128, 255, 128),
                                              QColor(0, 0, 255), window),
                           "TraceCheck", {48, 520, 97, 25});
  trace.TraceCheck->setChecked(true);
  // The caption says what a press would do and changes with it; an assistive tool reads one
  // name and the checked state (checked while tracing).
  trace.TraceCheck->setAccessibleName(QStringLiteral("Trace"));

  // " Tracing eqn. no.", 25 blanks, "Move trace cursor": the gap is where TraceNum and
  // TraceScroll stand, so the two phrases are placed on either side of them.
  const QString traceCaption = QStringLiteral(" Tracing eqn. no.") + QString(25, QLatin1Char(' ')) +
                               QStringLiteral("Move trace cursor");
  trace.TraceLabel = Named(new PhraseLabel(traceCaption, PhraseSplit::BlankRuns, window),
                           "TraceLabel", {168, 524, 289, 17});
  trace.TraceLabel->setFont(SansFont(NormalFontPixels, false));
  trace.TraceLabel->SetTextColour(QColor(0, 255, 255));

  trace.TraceNum = MakeField(window, "TraceNum", QStringLiteral("1"), DefaultFont(),
                             {272, 520, 33, 25}, QStringLiteral("Traced equation number"));
  trace.TraceNum->hide();

  trace.TraceScroll =
      Named(new QScrollBar(Qt::Vertical, window), "TraceScroll", {304, 520, 17, 25});
  trace.TraceScroll->setRange(1, 1);
  trace.TraceScroll->setValue(1);
  trace.TraceScroll->setSingleStep(1);
  trace.TraceScroll->setPageStep(1);
  trace.TraceScroll->setAccessibleName(QStringLiteral("Traced equation"));
  trace.TraceScroll->hide();

  trace.Trace = Named(new QScrollBar(Qt::Horizontal, window), "Trace", {456, 524, 65, 17});
  trace.Trace->setRange(0, TraceLastPosition);
  trace.Trace->setValue(TraceMiddlePosition);
  trace.Trace->setSingleStep(1);
  trace.Trace->setPageStep(20);
  trace.Trace->setAccessibleName(QStringLiteral("Trace position"));
  trace.Trace->hide();

  for (QScrollBar* bar : {trace.TraceScroll, trace.Trace}) {
    bar->setPalette(ControlPalette());
    bar->setFocusPolicy(Qt::StrongFocus);
  }

  const int numLeft = trace.TraceNum->x() - trace.TraceLabel->x();
  const int scrollRight = trace.TraceScroll->geometry().right() + 1 - trace.TraceLabel->x();
  trace.TraceLabel->SetSlots(
      {{QRect(0, 0, numLeft, trace.TraceLabel->height()), Qt::AlignLeft | Qt::AlignVCenter},
       {QRect(scrollRight, 0, trace.TraceLabel->width() - scrollRight, trace.TraceLabel->height()),
        Qt::AlignHCenter | Qt::AlignVCenter}});

  name.NameLabel =
      MakeLabel(window, "NameLabel", QStringLiteral("Plotwise graph plotter"), std::nullopt,
                QColor(255, 255, 128), DefaultFont(), {536, 524, 233, 17});
}
