// Plotwise: creates the one window and answers its events until it is closed.
#include <QApplication>
#include <QStyleFactory>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Fusion draws the same everywhere, so the design's face colours show as designed.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  GraphWindow window;
  window.show();
  return app.exec();
}
