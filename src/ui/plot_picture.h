// SPDX-License-Identifier: GPL-3.0-or-later
// The plot as a picture that leaves the program: a PNG with exactly the pixels of the plot box
// as the window draws them, or an SVG or PDF file in which the axes and curves are vector lines.
// The export of the window and `--render` both make their pictures here.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "parse/expr_tree.h"
#include "plot/relation_plot.h"
#include "plot/sampling.h"
#include "plot/view_state.h"
#include "ui/canvas_painter.h"

class QPainter;

enum class PictureFormat { Png, Svg, Pdf };

// The format that the file name's suffix names (.png, .svg, .pdf, in any case), or nothing.
std::optional<PictureFormat> PictureFormatOfFile(const QString& path);

// What DrawPlot draws inside the plot rectangle of a canvas of `canvasWidth` x `canvasHeight`
// logical pixels, `state` set up by the drawing.
struct PlotPictureRequest {
  ViewState state;
  PlotSettings settings;
  const ExprTree* tree = nullptr;
  GraphFrame frame;
  int canvasWidth = 0, canvasHeight = 0;
  Rgb background{255, 0, 0};
  // The passes and work the curves may spend (a fit before the drawing has taken its share).
  RunBudget budget;
  // When given, filled with the curves 1.. that drew no line: a picture drawn without a window
  // has no one looking at it, so the command line says so in words.
  std::vector<int>* curvesWithoutLines = nullptr;
  // When given, set to whether the work ran out before the curves were done.
  bool* workSpent = nullptr;
  // The relations drawn over the curves, when given, and what each showed (for their notes).
  const Relations* relations = nullptr;
  std::vector<RelationCoverage>* relationCoverage = nullptr;
};

// The plot box's pixels, as a canvas image of ratio 1 holds them after DrawPlot.
QImage PlotImage(PlotPictureRequest request);
// The file's bytes in `format`.
QByteArray PlotPictureBytes(PlotPictureRequest request, PictureFormat format);
// Draws the plot through `painter` with the plot rectangle's top left corner at the painter's
// origin, clipped to the rectangle: one unit of the painter is one pixel of the plot. The text
// is written as `textForm` says (canvas_painter.h).
void PaintPlotPicture(QPainter& painter, PlotPictureRequest request,
                      TextForm textForm = TextForm::Text);
// The plot rectangle of a state, in canvas pixels (both ends included).
QRect PlotRectangle(const ViewState& state);
