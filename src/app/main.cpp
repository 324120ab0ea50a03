// Plotwise: creates the one window and answers its events until it is closed, or, given
// command-line options, does their work without a window (command_line.h).
#include <QApplication>
#include <QStyleFactory>

#include "app/command_line.h"
#include "ui/session_io.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
  if (WantsCommandLine(argc, argv)) return RunCommandLine(argc, argv);
  QApplication app(argc, argv);
  // The launcher entry that belongs to this window, for desktops that match the two.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.plotwise.Plotwise"));
  // Fusion draws the same everywhere, so the design's face colours show as designed.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  GraphWindow window;
  window.show();
  // `plotwise FILE.plotwise`, as a file manager starts it (Qt has taken its own options out).
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 2 && IsSessionFileName(arguments[1])) window.OpenSession(arguments[1]);
  return app.exec();
}
