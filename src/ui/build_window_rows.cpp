// Layout of the controls that stand on the window itself: the top row, the plot area and the
// bottom row. Places are window pixels; the order of creation is the stacking order, so the
// graph box and its overlays lie below every button, field and panel.
#include <QScrollBar>

#include "ui/control_factory.h"
#include "ui/design_look.h"
#include "ui/main_window.h"

void GraphWindow::BuildTopRow() {
  EqButton = MakeButton(this, "EqButton", "&Equations", QColor(0, 255, 255), {40, 0, 81, 25});
  OptionsButton =
      MakeButton(this, "OptionsButton", "&Options", QColor(255, 192, 128), {152, 0, 73, 25});
  PlotButton = MakeButton(this, "PlotButton", "&PLOT", QColor(255, 255, 0), {256, 0, 57, 25});
  PlotButton->setFont(SerifFont(NormalFontPixels, true));

  // "Position :", 3 blanks, "X", 2 blanks, ":", 51 blanks, "Y :".
  const QString readOut =
      QStringLiteral("Position :   X  :") + QString(51, QLatin1Char(' ')) + QStringLiteral("Y :");
  CursorPosition = MakeLabel(this, "CursorPosition", readOut, QColor(255, 208, 208),
                             QColor(0, 0, 0), SansFont(NormalFontPixels, false), {344, 0, 425, 25});
  CursorPosition->SetBorder(true);
  CursorPosition->setToolTip(
      QStringLiteral("Shows the coordinates of the cursor when it is on the graph."));
}

void GraphWindow::BuildPlotArea() {
  Graph = Named(new GraphBox(this), "Graph", {32, 30, 725, 485});
  Graph->setAccessibleName(QStringLiteral("Graph"));

  Rectangle =
      Named(new RectangleOverlay(QColor(255, 192, 128), this), "Rectangle", {64, 400, 33, 33});
  Rectangle->setAccessibleName(QStringLiteral("Zoom box"));
  Rectangle->hide();

  TraceHLine = new LineOverlay(QColor(128, 128, 128), this);
  TraceHLine->setObjectName("TraceHLine");
  TraceHLine->SetLine(144, 416, 160, 416);
  TraceHLine->setAccessibleName(QStringLiteral("Trace cross, across"));
  TraceHLine->hide();

  TraceVLine = new LineOverlay(QColor(128, 128, 128), this);
  TraceVLine->setObjectName("TraceVLine");
  TraceVLine->SetLine(152, 408, 152, 424);
  TraceVLine->setAccessibleName(QStringLiteral("Trace cross, up and down"));
  TraceVLine->hide();
}

void GraphWindow::BuildBottomRow() {
  TraceCheck = Named(new ToggleCheckBox(QStringLiteral("Don't Trace"), QColor(128, 255, 128),
                                        QColor(0, 0, 255), this),
                     "TraceCheck", {48, 520, 97, 25});
  TraceCheck->setChecked(true);

  // " Tracing eqn. no.", 25 blanks, "Move trace cursor": the gap is where TraceNum and
  // TraceScroll stand, so the two phrases are placed on either side of them.
  const QString traceCaption = QStringLiteral(" Tracing eqn. no.") + QString(25, QLatin1Char(' ')) +
                               QStringLiteral("Move trace cursor");
  TraceLabel = Named(new PhraseLabel(traceCaption, PhraseSplit::BlankRuns, this), "TraceLabel",
                     {168, 524, 289, 17});
  TraceLabel->setFont(SansFont(NormalFontPixels, false));
  TraceLabel->SetTextColour(QColor(0, 255, 255));

  TraceNum = MakeField(this, "TraceNum", QStringLiteral("1"), DefaultFont(), {272, 520, 33, 25},
                       QStringLiteral("Traced equation number"));
  TraceNum->hide();

  TraceScroll = Named(new QScrollBar(Qt::Vertical, this), "TraceScroll", {304, 520, 17, 25});
  TraceScroll->setRange(1, 1);
  TraceScroll->setValue(1);
  TraceScroll->setSingleStep(1);
  TraceScroll->setPageStep(1);
  TraceScroll->setAccessibleName(QStringLiteral("Traced equation"));
  TraceScroll->hide();

  Trace = Named(new QScrollBar(Qt::Horizontal, this), "Trace", {456, 524, 65, 17});
  Trace->setRange(0, 720);
  Trace->setValue(360);
  Trace->setSingleStep(1);
  Trace->setPageStep(20);
  Trace->setAccessibleName(QStringLiteral("Trace position"));
  Trace->hide();

  for (QScrollBar* bar : {TraceScroll, Trace}) {
    bar->setPalette(ControlPalette());
    bar->setFocusPolicy(Qt::StrongFocus);
  }

  const int numLeft = TraceNum->x() - TraceLabel->x();
  const int scrollRight = TraceScroll->geometry().right() + 1 - TraceLabel->x();
  TraceLabel->SetSlots(
      {{QRect(0, 0, numLeft, TraceLabel->height()), Qt::AlignLeft | Qt::AlignVCenter},
       {QRect(scrollRight, 0, TraceLabel->width() - scrollRight, TraceLabel->height()),
        Qt::AlignHCenter | Qt::AlignVCenter}});

  NameLabel = MakeLabel(this, "NameLabel", QStringLiteral("Plotwise graph plotter"), std::nullopt,
                        QColor(255, 255, 128), DefaultFont(), {536, 524, 233, 17});
}
