// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the picture of the window that the README shows: the program as a user leaves it after
// typing a few equations, pressing PLOT and moving the trace along the first curve, grabbed on
// the offscreen platform and written to the file named on the command line.
//
//   QT_QPA_PLATFORM=offscreen build/tests/window_picture docs/plotwise-window.png
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>

#include "window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_picture FILE.png\n");
    return 2;
  }
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  GraphWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  auto* equations = window.findChild<QPlainTextEdit*>("EqText");
  auto* plot = window.findChild<QPushButton*>("PlotButton");
  auto* trace = window.findChild<QScrollBar*>("Trace");
  if (equations == nullptr || plot == nullptr || trace == nullptr) return 1;
  equations->setPlainText("sin(x)\nx^2/4-3\nsqrt(16-x^2)\n2cos(x/2)");
  QTest::mouseClick(plot, Qt::LeftButton);
  // The cross on the sine at x = 6.75, clear of the other curves.
  trace->setValue(630);
  QApplication::processEvents();

  const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB888);
  // The strongest compression: the picture is mostly flat colour.
  if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG", 0)) {
    std::fprintf(stderr, "window_picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
