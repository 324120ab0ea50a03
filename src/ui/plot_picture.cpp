// SPDX-License-Identifier: GPL-3.0-or-later
// The plot as PNG, SVG or PDF; see plot_picture.h.
#include "ui/plot_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <utility>

#include "plot/curve_ink.h"
#include "plot/draw_plot.h"
#include "plot/paper_look.h"
#include "ui/canvas_image.h"
#include "ui/canvas_painter.h"

std::optional<PictureFormat> PictureFormatOfFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return PictureFormat::Png;
  if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
  if (suffix == QLatin1String("pdf")) return PictureFormat::Pdf;
  return std::nullopt;
}

QRect PlotRectangle(const ViewState& state) {
  return QRect(static_cast<int>(state.PlotLeft), static_cast<int>(state.PlotTop),
               static_cast<int>(state.PlotRight - state.PlotLeft) + 1,
               static_cast<int>(state.PlotBottom - state.PlotTop) + 1);
}

namespace {

// DrawPlot onto `canvas`, noting the curves that drew nothing and whether the work ran out,
// where the request asks.
void DrawRequest(PlotPictureRequest& request, Canvas& canvas) {
  if (request.settings.paper) request.state.CurveColours = PaperColours(request.state.CurveColours);
  InkCountingCanvas counting(canvas, request.state.CurveColours);
  DrawPlot(request.state, request.settings, *request.tree, counting, request.frame, request.budget);
  // The relations past the counter, so that a relation in a curve's colour does not hide that
  // the curve drew nothing. They lie inside the plot rectangle, which the margins' repaint at
  // the end of DrawPlot leaves alone: the picture is the one DrawPlot draws with them.
  if (request.relations && !request.relations->ops.empty() && HasDrawableRange(request.state)) {
    std::vector<RelationCoverage> coverage =
        DrawRelations(request.state, *request.relations, canvas, request.budget);
    if (request.relationCoverage) *request.relationCoverage = std::move(coverage);
  }
  if (request.curvesWithoutLines)
    *request.curvesWithoutLines =
        counting.CurvesWithoutLines(CurveCount(request.state.CurEqKind, request.state.EqCount));
  if (request.workSpent) *request.workSpent = request.budget.exhausted;
}

}  // namespace

void PaintPlotPicture(QPainter& painter, PlotPictureRequest request, TextForm textForm) {
  const QRect plot = PlotRectangle(request.state);
  painter.setClipRect(QRect(QPoint(0, 0), plot.size()));
  painter.translate(-plot.topLeft());
  CanvasPainter canvas(painter, request.canvasWidth, request.canvasHeight, request.background,
                       textForm);
  DrawRequest(request, canvas);
  canvas.Flush();
}

QImage PlotImage(PlotPictureRequest request) {
  // The background is the owner's palette colour; without an owner the canvas takes white,
  // which only the margins outside the plot rectangle show.
  CanvasImage canvas(request.canvasWidth, request.canvasHeight, nullptr);
  DrawRequest(request, canvas);
  return canvas.Image().copy(PlotRectangle(request.state));
}

QByteArray PlotPictureBytes(PlotPictureRequest request, PictureFormat format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSize size = PlotRectangle(request.state).size();
  switch (format) {
    case PictureFormat::Png:
      PlotImage(request).save(&buffer, "PNG");
      break;
    case PictureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(size);
      svg.setViewBox(QRect(QPoint(0, 0), size));
      svg.setTitle(QStringLiteral("Plotwise plot"));
      QPainter painter(&svg);
      // The numbers as outlines: an SVG viewer would put a font of its own under a family name.
      PaintPlotPicture(painter, request, TextForm::Outlines);
      break;
    }
    case PictureFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      // One unit of the drawing is one point: the page is the plot's size, no margins.
      pdf.setResolution(72);
      pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      pdf.setCreator(QStringLiteral("Plotwise"));
      QPainter painter(&pdf);
      PaintPlotPicture(painter, request);
      break;
    }
  }
  return bytes;
}
