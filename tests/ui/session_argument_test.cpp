// Which arguments open the window and which run the command line: `plotwise FILE.plotwise` (as a
// file manager starts it for a session file) opens the window with that file; the same name
// beside other arguments is for the command line.
#include <QTest>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

bool WantsCommandLineFor(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "plotwise");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  return WantsCommandLine(static_cast<int>(arguments.size()), argv.data());
}

}  // namespace

class SessionArgumentTest : public QObject {
  Q_OBJECT
 private slots:
  void SessionFileOpensTheWindow() {
    QVERIFY(!WantsCommandLineFor({}));
    QVERIFY(!WantsCommandLineFor({"waves.plotwise"}));
    QVERIFY(!WantsCommandLineFor({"/home/me/My Plots/Waves.PLOTWISE"}));
    QVERIFY(!WantsCommandLineFor({"-style", "fusion"}));
    QVERIFY(WantsCommandLineFor({"--render", "out.png", "waves.plotwise"}));
    QVERIFY(WantsCommandLineFor({"waves.plotwise", "--version"}));
    QVERIFY(WantsCommandLineFor({"sin(x)"}));
  }
};

QTEST_GUILESS_MAIN(SessionArgumentTest)
#include "session_argument_test.moc"
