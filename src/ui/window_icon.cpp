// Drawing of the window icon; see window_icon.h.
#include "ui/window_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace {

QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(QColor(255, 0, 0));
  QPainter painter(&pixmap);
  const qreal s = size;
  const QRectF plot(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
  painter.fillRect(plot, Qt::black);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::white, std::max<qreal>(1.0, s / 32)));
  painter.drawLine(QPointF(plot.left(), plot.center().y()),
                   QPointF(plot.right(), plot.center().y()));
  painter.drawLine(QPointF(plot.center().x(), plot.top()),
                   QPointF(plot.center().x(), plot.bottom()));
  // One period of a sine in the first curve colour.
  QPainterPath curve;
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    const qreal u = static_cast<qreal>(i) / kSteps;
    const QPointF p(plot.left() + u * plot.width(),
                    plot.center().y() - std::sin(u * 2 * M_PI) * plot.height() * 0.35);
    if (i == 0)
      curve.moveTo(p);
    else
      curve.lineTo(p);
  }
  painter.setPen(QPen(QColor(0, 255, 195), std::max<qreal>(1.5, s / 16)));
  painter.drawPath(curve);
  return pixmap;
}

}  // namespace

QIcon DrawWindowIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(DrawIcon(size));
  return icon;
}
