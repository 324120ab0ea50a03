// SPDX-License-Identifier: GPL-3.0-or-later
// The split of the arguments into the program's options, Qt's options and equations: an
// equation may begin with "-", an option's value may too, and "--" ends the options.
#include "app/command_arguments.h"

#include <QTest>

// Checks how an argument list is divided into the program's options, Qt's options and equations,
// and what is then read from the options: command line or window, the kind of equation, the
// logarithmic axes. Each slot runs once for each row of its _data partner and fetches the columns
// by name and type, so the two must change together. The tests of the later steps pass their
// arguments through SplitCommandArguments first, so a wrong split can fail them as well.
class CommandArgumentsTest : public QObject {
  Q_OBJECT
 private slots:
  void Split_data();
  void Split();
  void WindowOrCommandLine_data();
  void WindowOrCommandLine();
  void LogAxesOfTheOptions_data();
  void LogAxesOfTheOptions();
};

void CommandArgumentsTest::Split_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<QStringList>("qtOptions");
  QTest::addColumn<QStringList>("equations");
  const QStringList none;
  const QStringList render = {"--render", "f.png"};
  QTest::newRow("-x^2") << render + QStringList{"-x^2"} << render << none << QStringList{"-x^2"};
  QTest::newRow("-1") << render + QStringList{"-1"} << render << none << QStringList{"-1"};
  QTest::newRow("-sin(x)") << QStringList{"-sin(x)"} << none << none << QStringList{"-sin(x)"};
  // Only the first "--" is dropped. The second stands after the end of the options and is an
  // equation, and "--kind" there no longer takes "-x" as its value.
  QTest::newRow("after --") << QStringList{"--render", "f.png", "--", "--kind", "-x", "--"}
                            << render << none << QStringList{"--kind", "-x", "--"};
  QTest::newRow("-- alone") << QStringList{"--"} << none << none << none;
  // "polar" belongs to --kind because it follows it; "t" is free again. The equations keep their
  // order although an option stands between them.
  QTest::newRow("equation between options")
      << QStringList{"-x", "--kind", "polar", "t"} << QStringList{"--kind", "polar"} << none
      << QStringList{"-x", "t"};
  // Position comes before spelling: "-3" alone would be an equation, as "-1" is above, but right
  // after --eval it is the option's value.
  QTest::newRow("a value beginning with -")
      << QStringList{"--range", "-2,2,-1,1", "--eval", "-3", "x"}
      << QStringList{"--range", "-2,2,-1,1", "--eval", "-3"} << none << QStringList{"x"};
  QTest::newRow("value after =") << QStringList{"--kind=polar", "-t"} << QStringList{"--kind=polar"}
                                 << none << QStringList{"-t"};
  QTest::newRow("flags") << QStringList{"-h", "-v", "-?", "--autoscale", "--help-all"}
                         << QStringList{"-h", "-v", "-?", "--autoscale", "--help-all"} << none
                         << none;
  // An unknown option takes no value, so "x" remains an equation.
  QTest::newRow("misspelt option stays an option")
      << QStringList{"--rendr", "x"} << QStringList{"--rendr"} << none << QStringList{"x"};
  // Two dashes do not settle it: "--x" goes to the equations, "--rendr" above does not.
  QTest::newRow("--x is an equation") << QStringList{"--x"} << none << none << QStringList{"--x"};
  // A single-dash word is an equation when it parses as one of some kind, else an option.
  QTest::newRow("-V is an option")
      << QStringList{"-V", "-x"} << QStringList{"-V"} << none << QStringList{"-x"};
  QTest::newRow("single-dash equations") << QStringList{"-pi", "-t", "-e", "-x2"} << none << none
                                         << QStringList{"-pi", "-t", "-e", "-x2"};
  QTest::newRow("-verbose after -- is an equation")
      << QStringList{"--", "-verbose"} << none << none << QStringList{"-verbose"};
  // "-style" takes the next word with it, "-reverse" takes none, so the "-x" after it is still an
  // equation.
  QTest::newRow("Qt's options") << QStringList{"-style", "fusion", "-reverse", "-x"} << none
                                << QStringList{"-style", "fusion", "-reverse"} << QStringList{"-x"};
}

void CommandArgumentsTest::Split() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, options);
  QFETCH(QStringList, qtOptions);
  QFETCH(QStringList, equations);
  const CommandArguments split = SplitCommandArguments(arguments);
  QCOMPARE(split.options, options);
  QCOMPARE(split.qtOptions, qtOptions);
  QCOMPARE(split.equations, equations);
}

// The kind is 0 for explicit, which is also the default, 1 for parametric, 2 for polar and -1 for
// a name that is none of them.
void CommandArgumentsTest::WindowOrCommandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("commandLine");
  QTest::addColumn<int>("kind");
  QTest::newRow("nothing") << QStringList{} << false << 0;
  QTest::newRow("equations") << QStringList{"-x^2", "sin(x)"} << false << 0;
  QTest::newRow("equations of a kind") << QStringList{"--kind", "polar", "t"} << false << 2;
  QTest::newRow("kind after =") << QStringList{"--kind=parametric"} << false << 1;
  // --kind alone leaves the run to the window; the unknown name is what sends it to the command
  // line.
  QTest::newRow("unknown kind") << QStringList{"--kind", "spiral", "t"} << true << -1;
  QTest::newRow("render") << QStringList{"--render", "f.png", "x"} << true << 0;
  // Here "--kind" is the expression given to --eval, so no kind is asked for: 0, not -1.
  QTest::newRow("eval of --kind") << QStringList{"--eval", "--kind"} << true << 0;
  QTest::newRow("help") << QStringList{"-h"} << true << 0;
  QTest::newRow("Qt's option") << QStringList{"-platform", "xcb"} << false << 0;
  QTest::newRow("unknown single-dash option") << QStringList{"-V"} << true << 0;
  QTest::newRow("log axes") << QStringList{"--log", "xy", "x"} << false << 0;
  QTest::newRow("log after = with a kind")
      << QStringList{"--log=y", "--kind", "polar"} << false << 2;
  QTest::newRow("unknown log axes") << QStringList{"--log", "z", "x"} << true << 0;
  QTest::newRow("log with render") << QStringList{"--render", "f.png", "--log", "x"} << true << 0;
}

// Every --log adds its axes; a name that is none of them asks the command line to say so.
void CommandArgumentsTest::LogAxesOfTheOptions_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("named");
  QTest::addColumn<bool>("x");
  QTest::addColumn<bool>("y");
  QTest::newRow("none") << QStringList{"x"} << true << false << false;
  QTest::newRow("x") << QStringList{"--log", "x"} << true << true << false;
  QTest::newRow("y after =") << QStringList{"--log=y"} << true << false << true;
  QTest::newRow("xy") << QStringList{"--log", "xy"} << true << true << true;
  QTest::newRow("x then y") << QStringList{"--log", "x", "--log=y"} << true << true << true;
  // The first "--log" is the value of --eval; only the second is an option, with "x" as its value.
  QTest::newRow("another option's value")
      << QStringList{"--eval", "--log", "--log", "x"} << true << true << false;
  // One unknown name spoils the whole answer, even after a valid "x". With named false the x and y
  // columns are not compared.
  QTest::newRow("unknown") << QStringList{"--log", "x", "--log", "z"} << false << false << false;
  QTest::newRow("upper case") << QStringList{"--log", "X"} << false << false << false;
}

void CommandArgumentsTest::LogAxesOfTheOptions() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, named);
  QFETCH(bool, x);
  QFETCH(bool, y);
  const std::optional<LogAxes> log = RequestedLogAxes(SplitCommandArguments(arguments).options);
  QCOMPARE(log.has_value(), named);
  // An empty optional must not be dereferenced, hence the condition. The parentheses keep the
  // comma in the braces from splitting the macro's argument.
  if (log) QCOMPARE(*log, (LogAxes{x, y}));
}

void CommandArgumentsTest::WindowOrCommandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, commandLine);
  QFETCH(int, kind);
  const CommandArguments split = SplitCommandArguments(arguments);
  QCOMPARE(WantsCommandLine(split), commandLine);
  QCOMPARE(RequestedKind(split.options), kind);
}

// Makes no QApplication, so this test needs no display.
QTEST_GUILESS_MAIN(CommandArgumentsTest)
#include "command_arguments_test.moc"
