// SPDX-License-Identifier: GPL-3.0-or-later
// Which arguments open the window with a session file: `plotwise FILE.plotwise` (as a file
// manager starts it) does; the same name beside other arguments is for the command line, and
// an equation is no file.
#include <QTest>

#include "app/command_arguments.h"

class SessionArgumentTest : public QObject {
  Q_OBJECT
 private slots:
  void SessionFileOpensTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<QString>("session");
    QTest::newRow("nothing") << QStringList{} << false << QString();
    QTest::newRow("a session") << QStringList{"waves.plotwise"} << false << "waves.plotwise";
    QTest::newRow("any case, blanks") << QStringList{"/home/me/My Plots/Waves.PLOTWISE"} << false
                                      << "/home/me/My Plots/Waves.PLOTWISE";
    QTest::newRow("Qt's options") << QStringList{"-style", "fusion", "waves.plotwise"} << false
                                  << "waves.plotwise";
    QTest::newRow("rendered") << QStringList{"--render", "out.png", "waves.plotwise"} << true
                              << QString();
    QTest::newRow("with --version")
        << QStringList{"waves.plotwise", "--version"} << true << QString();
    QTest::newRow("an equation") << QStringList{"sin(x)"} << false << QString();
    QTest::newRow("two files") << QStringList{"a.plotwise", "b.plotwise"} << false << QString();
  }
  void SessionFileOpensTheWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);
    QFETCH(QString, session);
    const CommandArguments split = SplitCommandArguments(arguments);
    QCOMPARE(WantsCommandLine(split), commandLine);
    QCOMPARE(SessionFileToOpen(split), session);
  }
};

QTEST_GUILESS_MAIN(SessionArgumentTest)
#include "session_argument_test.moc"
