// SPDX-License-Identifier: GPL-3.0-or-later
// The plot out of the window; see picture_tool.h.
#include "tools/picture_tool.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "ui/dialogs.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"
#include "ui/safe_file.h"

PictureTool::PictureTool(QWidget* window, PlotRoutine& routine, QObject* parent)
    : QObject(parent), window_(window), routine_(routine) {
  setObjectName(QStringLiteral("PictureTool"));
}

PlotPictureRequest PictureTool::Picture() const {
  PlotPictureRequest request;
  // The plot that is shown, whatever has been typed or chosen since and not plotted.
  request.state = routine_.PlottedState();
  request.settings = routine_.PlottedSettings();
  // The window's plot is black; a picture out of it takes the paper look when that is on.
  request.settings.paper = routine_.PaperLook();
  request.tree = &routine_.Tree();
  request.relations = &routine_.PlottedRelations();
  request.frame = routine_.Frame();
  request.canvasWidth = routine_.Canvas().Width();
  request.canvasHeight = routine_.Canvas().Height();
  request.background = routine_.Canvas().BackgroundColour();
  return request;
}

QImage PictureTool::PlotPixels() const {
  // The canvas holds the plot as it is shown; at a device pixel ratio of 1 those are the very
  // pixels a drawing of the same state makes, and taking them costs no second drawing. The paper
  // look is drawn anew.
  const QImage& canvas = routine_.Canvas().Image();
  if (canvas.devicePixelRatio() == 1.0 && !routine_.PaperLook())
    return canvas.copy(PlotRectangle(routine_.State()));
  return PlotImage(Picture());
}

void PictureTool::Export() {
  const QString start =
      lastExport_.isEmpty() ? QDir::current().filePath(QStringLiteral("plot.png")) : lastExport_;
  QString path = ChooseFile(
      window_, {FileDialogKind::ExportPicture, QStringLiteral("Export the plot"), start});
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  ExportTo(path);
}

bool PictureTool::ExportTo(const QString& path) {
  const QString name = QDir::toNativeSeparators(path);
  const std::optional<PictureFormat> format = PictureFormatOfFile(path);
  if (!format) {
    ShowMessage(
        window_,
        QStringLiteral("Cannot export %1: the plot is exported as .png, .svg or .pdf.").arg(name),
        MessageIcon::Warning);
    return false;
  }
  QByteArray bytes;
  if (*format == PictureFormat::Png) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PlotPixels().save(&buffer, "PNG");
  } else {
    bytes = PlotPictureBytes(Picture(), *format);
  }
  const QString error = WriteFileSafely(path, bytes);
  if (!error.isEmpty()) {
    ShowMessage(window_, QStringLiteral("Cannot export %1: %2.").arg(name, error),
                MessageIcon::Warning);
    return false;
  }
  lastExport_ = path;
  return true;
}

void PictureTool::CopyToClipboard() {
  QGuiApplication::clipboard()->setImage(PlotPixels());
}

void PictureTool::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Plotwise plot"));
  if (!ChoosePrinter(window_, printer)) return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    ShowMessage(window_, QStringLiteral("Cannot print: the printer could not be started."),
                MessageIcon::Warning);
    return;
  }
  const PlotPictureRequest picture = Picture();
  const QSizeF plot = PlotRectangle(picture.state).size();
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  // As large as the page allows, proportions kept, in the middle of the page.
  const double scale = std::min(page.width() / plot.width(), page.height() / plot.height());
  painter.translate((page.width() - plot.width() * scale) / 2,
                    (page.height() - plot.height() * scale) / 2);
  painter.scale(scale, scale);
  PaintPlotPicture(painter, picture);
  if (!painter.end())
    ShowMessage(window_, QStringLiteral("Cannot print: the printer stopped."),
                MessageIcon::Warning);
}
