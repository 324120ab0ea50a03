// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the window without a display: Qt would abort, so the program says in one line what to
// use instead and exits 2, whatever Qt options come with it; with a display, or a platform that
// needs none, it goes on to open the window.
#include <QProcess>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "ui/program_run.h"

class WindowStartTest : public QObject {
  Q_OBJECT
 private slots:
  void WithoutADisplaySaysWhatToUse_data();
  void WithoutADisplaySaysWhatToUse();
  void PlatformAndDisplayDecide();
};

void WindowStartTest::WithoutADisplaySaysWhatToUse_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("no arguments") << QStringList{};
  // A single-dash word that is an equation is for the window; "-q", no equation, is an
  // unknown option (command_line_test).
  QTest::newRow("-x") << QStringList{"-x"};
  QTest::newRow("a Qt option and more") << QStringList{"-style", "fusion", "sin(x)"};
  QTest::newRow("the X platform named") << QStringList{"-platform", "xcb"};
}

void WindowStartTest::WithoutADisplaySaysWhatToUse() {
  QFETCH(QStringList, arguments);
  const Run run = RunProgram(arguments);
  QCOMPARE(run.exitCode, 2);
  QCOMPARE(run.out, QString());
  QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
  QVERIFY(run.err.endsWith(QLatin1Char('\n')));
  QVERIFY2(run.err.contains(QLatin1String("no display")), qPrintable(run.err));
  QVERIFY2(run.err.contains(QLatin1String("--eval")), qPrintable(run.err));
  QVERIFY2(run.err.contains(QLatin1String("--render")), qPrintable(run.err));
}

void WindowStartTest::PlatformAndDisplayDecide() {
  using Environment = std::map<std::string, std::string>;
  const struct {
    const char* name;
    std::vector<const char*> arguments;
    Environment environment;
    bool refused;
  } cases[] = {
      {"nothing set", {}, {}, true},
      {"an X display", {}, {{"DISPLAY", ":0"}}, false},
      {"a Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {"an empty DISPLAY", {}, {{"DISPLAY", ""}}, true},
      {"offscreen by the environment", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
      {"xcb by the environment", {}, {{"QT_QPA_PLATFORM", "xcb"}}, true},
      {"a list beginning with wayland", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, true},
      {"offscreen by -platform", {"-platform", "offscreen"}, {}, false},
      {"--platform beats the environment",
       {"--platform", "xcb"},
       {{"QT_QPA_PLATFORM", "offscreen"}},
       true},
      {"-platform without its name", {"-platform"}, {{"QT_QPA_PLATFORM", "minimal"}}, false},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv = {"plotwise"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const auto message = MissingDisplayMessage(
        static_cast<int>(argv.size()), argv.data(), [&](const char* variable) {
          const auto found = c.environment.find(variable);
          return found == c.environment.end() ? std::string() : found->second;
        });
    QVERIFY2(message.has_value() == c.refused, c.name);
  }
}

QTEST_GUILESS_MAIN(WindowStartTest)
#include "window_start_test.moc"
