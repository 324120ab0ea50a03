// SPDX-License-Identifier: GPL-3.0-or-later
// Plotwise: creates the one window and answers its events until it is closed, or, given
// command-line options, does their work without a window (command_line.h).
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/command_arguments.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
  QStringList given;
  for (int i = 1; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
  const CommandArguments arguments = SplitCommandArguments(given);
  if (WantsCommandLine(arguments)) return RunCommandLine(argc, argv, arguments);
  // Qt would abort on its own without a display that answers; say what works instead.
  const auto environment = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  };
  if (const auto message = MissingDisplayMessage(
          argc, argv, environment, [&](DisplaySystem system, const std::string& name) {
            return DisplayAnswers(system, name, environment);
          })) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 2;
  }
  QApplication app(argc, argv);
  // The launcher entry that belongs to this window, for desktops that match the two.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.plotwise.Plotwise"));
  // Fusion draws the same everywhere, so the design's face colours show as designed.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  GraphWindow window;
  window.show();
  // `plotwise FILE.plotwise`, as a file manager starts it; equations given without --render
  // are plotted at once, of the kind --kind names.
  const int kind = RequestedKind(arguments.options);
  const LogAxes log = RequestedLogAxes(arguments.options).value_or(LogAxes{});
  if (const QString session = SessionFileToOpen(arguments); !session.isEmpty())
    window.OpenSession(session);
  else if (!arguments.equations.isEmpty() || kind != 0 || log.x || log.y)
    window.PlotEquations(kind, arguments.equations.join(QLatin1Char('\n')), log);
  return app.exec();
}
