#include "plot/draw_plot.h"
// Placeholder until the plot drawing lands.
void DrawPlot(ViewState&, const PlotSettings&, const ExprTree&, Canvas& canvas, const GraphFrame&) {
  canvas.FillBox(34, 32, 754, 512, Rgb{0, 0, 0});
}
