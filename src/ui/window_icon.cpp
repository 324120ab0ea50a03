// The window's icon; see window_icon.h.
#include "ui/window_icon.h"

#include <QDir>
#include <QString>

QIcon LoadWindowIcon() {
  // The resources live in a static library: without this the linker may leave them out.
  Q_INIT_RESOURCE(window_icon);
  // Renderings of the vector icon at each size, so small sizes are drawn for their size rather
  // than scaled down from a large bitmap; Qt's SVG support is then not needed at run time.
  QIcon icon;
  for (int size : {16, 32, 48, 256})
    icon.addFile(QStringLiteral(":/icons/plotwise-%1.png").arg(size), QSize(size, size));
  return icon;
}
