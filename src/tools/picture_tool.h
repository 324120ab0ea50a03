// SPDX-License-Identifier: GPL-3.0-or-later
// PictureTool: the plot out of the window. Ctrl+E exports it into a file whose suffix chooses
// the format (.png: the pixels `--render` draws for the same state; .svg and .pdf: vector
// lines), Ctrl+Shift+C puts it on the clipboard as an image, Ctrl+P prints it, scaled to the
// page with its proportions kept.
//
// The picture is the plot of the last drawing: its ranges, the equations it parsed, the other
// settings as the fields hold them. Nothing in the window changes. The dialogs go through
// ui/dialogs.h, failures are told in the message box.
#pragma once

#include <QObject>
#include <QString>

#include "ui/plot_picture.h"

class PlotRoutine;
class QWidget;

class PictureTool : public QObject {
  Q_OBJECT
 public:
  PictureTool(QWidget* window, PlotRoutine& routine, QObject* parent);

  // Ctrl+E.
  void Export();
  // Writes the picture to `path` in the format of its suffix; false (after a message) when it
  // could not.
  bool ExportTo(const QString& path);
  // Ctrl+Shift+C.
  void CopyToClipboard();
  // Ctrl+P.
  void Print();

  // What the picture is drawn from: the last plot.
  PlotPictureRequest Picture() const;
  // The plot's pixels, as a PNG export and the clipboard take them.
  QImage PlotPixels() const;

 private:
  QWidget* window_;
  PlotRoutine& routine_;
  QString lastExport_;
};
