// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon; see window_icon.h.
#include "ui/window_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QString>

QIcon LoadWindowIcon() {
  // The resources live in a static library: without this the linker may leave them out.
  Q_INIT_RESOURCE(window_icon);
  // Renderings of the vector icon at each size, so small sizes are drawn for their size rather
  // than scaled down from a large bitmap; Qt's SVG support is then not needed at run time.
  // Read as PNG, told so: otherwise every image plugin is loaded in turn to guess the format,
  // with the JPEG library, for four PNG files.
  QIcon icon;
  for (int size : {16, 32, 48, 256}) {
    QImageReader reader(QStringLiteral(":/icons/plotwise-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}
