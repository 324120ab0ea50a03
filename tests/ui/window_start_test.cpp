// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the window without a display: Qt would abort, so the program says in one line what to
// use instead and exits 2, whatever Qt options come with it, and also when the display named
// does not answer (a server that has gone); with a display, or a platform that needs none, it
// goes on to open the window.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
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
  void OnlyASocketThatAnswersIsADisplay();
};

namespace {

// A Unix socket at `path`, listening while the descriptor returned is open; -1 on failure.
int Listen(const QString& path, bool listening) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  if (listening && ::listen(fd, 1) != 0) return -1;
  return fd;
}

}  // namespace

void WindowStartTest::WithoutADisplaySaysWhatToUse_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QStringList>("environment");
  QTest::newRow("no arguments") << QStringList{} << QStringList{};
  // A single-dash word that is an equation is for the window; "-q", no equation, is an
  // unknown option (command_line_test).
  QTest::newRow("-x") << QStringList{"-x"} << QStringList{};
  QTest::newRow("a Qt option and more")
      << QStringList{"-style", "fusion", "sin(x)"} << QStringList{};
  QTest::newRow("the X platform named") << QStringList{"-platform", "xcb"} << QStringList{};
  // No X server has display 977 here; Qt aborted with SIGABRT on both.
  QTest::newRow("an X display that does not answer")
      << QStringList{} << QStringList{"DISPLAY=:977"};
  QTest::newRow("a Wayland socket that is not there")
      << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-gone", "XDG_RUNTIME_DIR=RUNTIME"};
  QTest::newRow("both gone, the X platform named")
      << QStringList{"-platform", "xcb"}
      << QStringList{"DISPLAY=:977.0", "WAYLAND_DISPLAY=RUNTIME/wayland-gone"};
}

void WindowStartTest::WithoutADisplaySaysWhatToUse() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, environment);
  QTemporaryDir runtime;
  QVERIFY(runtime.isValid());
  environment.replaceInStrings(QStringLiteral("RUNTIME"), runtime.path());
  RunOptions options;
  options.environment = environment;
  const Run run = RunProgram(arguments, options);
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
  // Displays that answer in these cases: ":0" and "wayland-0".
  const DisplayProbe answers = [](DisplaySystem system, const std::string& name) {
    return name == (system == DisplaySystem::X ? ":0" : "wayland-0");
  };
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
      {"an X display that does not answer", {}, {{"DISPLAY", ":977"}}, true},
      {"a Wayland display that does not answer", {}, {{"WAYLAND_DISPLAY", "wayland-9"}}, true},
      {"a dead X display beside a live Wayland one",
       {},
       {{"DISPLAY", ":977"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       false},
      {"xcb named, only Wayland answers",
       {"-platform", "xcb"},
       {{"DISPLAY", ":977"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       true},
      {"a list that falls back to xcb",
       {},
       {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-9"}},
       false},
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
        static_cast<int>(argv.size()), argv.data(),
        [&](const char* variable) {
          const auto found = c.environment.find(variable);
          return found == c.environment.end() ? std::string() : found->second;
        },
        answers);
    QVERIFY2(message.has_value() == c.refused, c.name);
  }
}

// A display is a socket that takes a connection: a Wayland name in the runtime folder or a
// path, an X display number on the local socket; a stale socket file is none.
void WindowStartTest::OnlyASocketThatAnswersIsADisplay() {
  QTemporaryDir runtime;
  QVERIFY(runtime.isValid());
  const int live = Listen(runtime.filePath("wayland-live"), true);
  const int stale = Listen(runtime.filePath("wayland-stale"), false);
  QVERIFY(live >= 0 && stale >= 0);
  const std::string folder = QFile::encodeName(runtime.path()).toStdString();
  const auto environment = [&](const char* name) {
    return std::string(name) == "XDG_RUNTIME_DIR" ? folder : std::string();
  };
  const auto noRuntime = [](const char*) { return std::string(); };
  QVERIFY(DisplayAnswers(DisplaySystem::Wayland, "wayland-live", environment));
  QVERIFY(DisplayAnswers(DisplaySystem::Wayland, folder + "/wayland-live", noRuntime));
  QVERIFY(!DisplayAnswers(DisplaySystem::Wayland, "wayland-live", noRuntime));
  QVERIFY(!DisplayAnswers(DisplaySystem::Wayland, "wayland-stale", environment));
  QVERIFY(!DisplayAnswers(DisplaySystem::Wayland, "wayland-none", environment));
  QVERIFY(!DisplayAnswers(DisplaySystem::Wayland, "", environment));
  for (const char* name : {":977", ":977.0", "unix:977", "", ":", ":x"})
    QVERIFY2(!DisplayAnswers(DisplaySystem::X, name, environment), name);
  // Another host is for Qt to reach.
  QVERIFY(DisplayAnswers(DisplaySystem::X, "elsewhere:0", environment));
  ::close(live);
  ::close(stale);
}

// Builds a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(WindowStartTest)
#include "window_start_test.moc"
