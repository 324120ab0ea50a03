// SPDX-License-Identifier: GPL-3.0-or-later
// The command line through the real program, run with no display: --eval prints what the
// calculator shows, with ans carried; --render draws exactly what PLOT draws on the window's
// plot; bad input says what is wrong on standard error, exits 1 and writes no file.
#include <QAbstractButton>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "tools/equation_kind_chooser.h"
#include "ui/plot_routine.h"
#include "ui/program_run.h"
#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

// Runs the real program through RunProgram and compares its exit status, standard output and
// standard error with the texts expected. Pictures are written to a temporary folder of the test's
// own, read back and compared pixel by pixel, either with the plot area grabbed from a GraphWindow
// driven in this process or with the picture of a second run. For the comparison with the window
// both sides need the same kind, range, axes and equations, and tracing must be off. The slots
// with a _data partner fetch its columns by name, so the two must change together.
QStringList EvalArguments(const QStringList& lines) {
  QStringList arguments;
  for (const QString& line : lines) arguments << QStringLiteral("--eval") << line;
  return arguments;
}

}  // namespace

// Derives from QObject and builds a new GraphWindow in each test that needs one, so no range, kind
// or toggle set by one test reaches the next.
class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this once before the first test, so the style is set before any window is built
  // here for comparison with the program's pictures.
  void initTestCase() { UseProgramStyle(); }
  void EvalPrintsTheCalculatorsResults_data();
  void EvalPrintsTheCalculatorsResults();
  void HelpAndVersion();
  void RenderDrawsWhatPlotDraws_data();
  void RenderDrawsWhatPlotDraws();
  void BadInputWritesNoFile_data();
  void BadInputWritesNoFile();
  void RenderReplacesAnExistingFile();
  void EquationsMayBeginWithAMinus_data();
  void EquationsMayBeginWithAMinus();
  void CurveThatDrewNothingIsNoted_data();
  void CurveThatDrewNothingIsNoted();
  void WindowPlotsTheGivenEquations();
  void WindowTakesLogAxes();
  void RenderDrawsGridAndNumbersAsTheWindowDoes();
  void RenderDrawsRelationsAsTheWindowDoes_data();
  void RenderDrawsRelationsAsTheWindowDoes();
  void RelationWithoutPictureIsNoted();
  void FindPrintsThePoint_data();
  void FindPrintsThePoint();
  void SweepWritesOnePictureForEachValue();
  void CalculusPrintsItsAnswer_data();
  void CalculusPrintsItsAnswer();
};

// The out and err columns hold the whole streams, line ends included. All lines of a row go to one
// run as repeated --eval options, which is why ans can pass from one to the next: 2+3 gives 5,
// then ans*2 gives 10.
void CommandLineTest::EvalPrintsTheCalculatorsResults_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  QTest::addColumn<int>("exitCode");
  QTest::newRow("ans chain") << QStringList{"2+3", "ans*2"} << "5\n10\n"
                             << "" << 0;
  // An error text is printed and the lines after it run, but the status tells a script.
  QTest::newRow("error text, then ans 0")
      << QStringList{"sqrt(-1)", "ans+1"} << "Imaginary result\n1\n"
      << "" << 1;
  // An empty expression is still evaluated and answered on standard output. It alone makes the
  // status 1 here, since the four before it have values.
  QTest::newRow("forms as shown") << QStringList{"0.5", "2 (3)", "1/3", "10^20", ""}
                                  << ".5\n6\n0.333333333333333\n1E+20\nInvalid expression\n"
                                  << "" << 1;
  QTest::newRow("infinite result") << QStringList{"1/0"} << "Infinite result\n"
                                   << "" << 1;
  // Later good lines do not clear the status: log(0) fails, 2 and 3*ans give 2 and 6, and the run
  // still exits 1.
  QTest::newRow("error text before results")
      << QStringList{"log(0)", "2", "3*ans"} << "Infinite result\n2\n6\n"
      << "" << 1;

  // Unlike an error text, a syntax error goes to standard error and ends the run: the 2 already
  // printed stays, the expression "3" is not reached.
  QTest::newRow("syntax error stops") << QStringList{"1+1", "2*", "3"} << "2\n"
                                      << "Operator '*' doesn't have second operand\n2*\n ^\n"
                                      << 1;
  // The marks cover the whole offending word, three of them under "sim", and not just its first
  // letter.
  QTest::newRow("offending word") << QStringList{"1 + sim(2)"} << ""
                                  << "Invalid function\n1 + sim(2)\n    ^^^\n"
                                  << 1;
  // x has a value only along a curve: an empty line with status 0 would say nothing.
  const QString noValue =
      "plotwise: '%1' has no value here: x and t have values only on a plotted curve.\n";
  QTest::newRow("x has no value") << QStringList{"x"} << "" << noValue.arg("x") << 1;
  // The message quotes "2x" as it was typed, not as 2*x. The run stops there: the 1 before it is
  // printed, the 3 after it is not.
  QTest::newRow("2x has none either") << QStringList{"1", "2x", "3"} << "1\n"
                                      << noValue.arg("2x") << 1;
}

// Standard error is compared first. QCOMPARE leaves the test at the first difference, so when a
// run fails unexpectedly the report shows the program's own message.
void CommandLineTest::EvalPrintsTheCalculatorsResults() {
  QFETCH(QStringList, lines);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QFETCH(int, exitCode);
  const Run run = RunProgram(EvalArguments(lines));
  QCOMPARE(run.err, err);
  QCOMPARE(run.out, out);
  QCOMPARE(run.exitCode, exitCode);
}

void CommandLineTest::HelpAndVersion() {
  const Run version = RunProgram({QStringLiteral("--version")});
  QCOMPARE(version.exitCode, 0);
  // The version is a macro joined to the literal at compile time, so the test and the program must
  // be built with the same definition.
  QCOMPARE(version.out, QStringLiteral("plotwise " PLOTWISE_VERSION "\n"));
  // Help that was asked for is a success: it goes to standard output, standard error stays empty
  // and the status is 0.
  for (const char* asked : {"--help", "-h", "--help-all"}) {
    const Run help = RunProgram({QLatin1String(asked)});
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(help.err, QString());
    // These five are a sample; an option such as --grid could be missing from the help without
    // failing here. The option's name is the failure message, so a missing one is named.
    for (const char* option : {"--eval", "--render", "--kind", "--autoscale", "--range"})
      QVERIFY2(help.out.contains(QLatin1String(option)), option);
    // The program's name, not the path it was started by.
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: plotwise [options]")),
             qPrintable(help.out));
  }
}

void CommandLineTest::RenderDrawsWhatPlotDraws_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QStringList>("equations");
  QTest::addColumn<QString>("range");           // for --range, empty for the default
  QTest::addColumn<QStringList>("rangeTexts");  // the same range in the window's fields
  QTest::addColumn<bool>("autoscale");
  QTest::newRow("explicit") << 0 << QStringList{"sin(x)", "x^2/4", "1/x"} << "" << QStringList{}
                            << false;
  // sqrt(x) and log(x) have no value on the left of the plot and tan(x) jumps at its poles, so
  // both sides must break the curves at the same pixels.
  QTest::newRow("gaps and steep branches")
      << 0 << QStringList{"sqrt(x)", "tan(x)", "log(x)"} << "" << QStringList{} << false;
  // The Y ends are given in reverse, 1.5 before -1.5, while the window gets -1.5 and 1.5: the
  // program has to put them in order. The X ends are the decimal form of -2*pi and 2*pi.
  QTest::newRow("range as expressions")
      << 0 << QStringList{"sin(x)", "cos(x)"} << "-2*pi,2*pi,1.5,-1.5"
      << QStringList{"-6.28318530717958", "6.28318530717958", "-1.5", "1.5"} << false;
  QTest::newRow("explicit autoscale")
      << 0 << QStringList{"x*x-3", "x"} << "" << QStringList{} << true;
  // Three arguments but two curves: the first holds a whole pair, with a semicolon, and the next
  // two, "t/4" and "sin(t)", are the halves of the second.
  QTest::newRow("parametric") << 1 << QStringList{"cos(t); sin(t)", "t/4", "sin(t)"} << ""
                              << QStringList{} << false;
  QTest::newRow("parametric autoscale")
      << 1 << QStringList{"3cos(t); 2sin(3t)"} << "" << QStringList{} << true;
  QTest::newRow("polar autoscale")
      << 2 << QStringList{"t/4", "sin(2t)"} << "" << QStringList{} << true;
  // With --render given, no equations is valid input: the bare axes are drawn and the status is 0.
  QTest::newRow("no equations") << 0 << QStringList{} << "" << QStringList{} << false;
}

void CommandLineTest::RenderDrawsWhatPlotDraws() {
  QFETCH(int, kind);
  QFETCH(QStringList, equations);
  QFETCH(QString, range);
  QFETCH(QStringList, rangeTexts);
  QFETCH(bool, autoscale);

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("plot.png"));
  // The order matches the kind column, which also numbers the window's EqType buttons: 0, 1 and 2.
  const char* const kinds[] = {"explicit", "parametric", "polar"};
  QStringList arguments = {QStringLiteral("--render"), file, QStringLiteral("--kind"),
                           QLatin1String(kinds[kind])};
  // Without a range the option is left out altogether, so that the program's own default is
  // compared with what the window starts with.
  if (!range.isEmpty()) arguments << QStringLiteral("--range") << range;
  if (autoscale) arguments << QStringLiteral("--autoscale");
  const Run run = RunProgram(arguments + equations);
  // Notes about curves that drew nothing also go to standard error, so an empty stream means that
  // none was given.
  QCOMPARE(run.err, QString());
  QCOMPARE(run.out, QString());
  QCOMPARE(run.exitCode, 0);
  const QImage rendered(file);
  QVERIFY(!rendered.isNull());

  // The same in the window: tracing off (its cross is no part of the plot), the kind chosen,
  // the range typed, the equations typed, then PLOT or AutoScale.
  const ScopedMessageHook noMessages(FailOnMessage);
  // Declared after the message hook and so destroyed before it: the hook covers the window's whole
  // life.
  GraphWindow window;
  QVERIFY(ShowActive(window));
  auto* traceCheck = window.findChild<QAbstractButton*>(QStringLiteral("TraceCheck"));
  QVERIFY(traceCheck);
  // A click only toggles, so this relies on tracing being on at the start; the check after it
  // would fail if it were not.
  traceCheck->click();
  QVERIFY(!traceCheck->isChecked());
  auto* kindButton = window.findChild<QRadioButton*>(QStringLiteral("EqType(%1)").arg(kind));
  QVERIFY(kindButton);
  kindButton->click();
  // The fields text(0) to text(3) take the values in the order of --range: XMIN, XMAX, YMIN, YMAX.
  // An empty list leaves the window's defaults.
  for (int i = 0; i < rangeTexts.size(); ++i) {
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("text(%1)").arg(i));
    QVERIFY(field);
    field->setText(rangeTexts[i]);
  }
  auto* eqText = window.findChild<QPlainTextEdit*>(QStringLiteral("EqText"));
  QVERIFY(eqText);
  eqText->setPlainText(equations.join(QLatin1Char('\n')));
  // The AutoScale item plots by itself, so PLOT is not pressed in that case. The menu has to be
  // opened first, and the item must be visible before it is clicked.
  if (autoscale) {
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("OptionsButton")), Qt::LeftButton);
    QWidget* item = window.findChild<QWidget*>(QStringLiteral("AutoScaleOption"));
    QVERIFY(item && item->isVisible());
    QTest::mouseClick(item, Qt::LeftButton);
  } else {
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("PlotButton")), Qt::LeftButton);
  }
  // The plot rectangle: inside the Graph frame's 2-pixel border.
  const QRect graph = window.findChild<QWidget*>(QStringLiteral("Graph"))->geometry();
  // Taking 2 pixels off each side makes the picture 4 smaller both ways, so a plot of 721 by 481
  // needs a frame of 725 by 485. The geometry is relative to the frame's parent while grab expects
  // window coordinates; the two agree only while the parent's origin is the window's.
  const QImage shown =
      window.grab(graph.adjusted(2, 2, -2, -2)).toImage().convertToFormat(QImage::Format_RGB32);
  // The size is compared before the pixels, so a wrong size is reported as two sizes rather than
  // as unequal images.
  QCOMPARE(rendered.size(), shown.size());
  // QImage counts images of different formats as different, so both are brought to RGB32 before
  // they are compared.
  QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32), shown);
}

// An empty err stands for a message whose end depends on the system; only its beginning is then
// checked. All the other messages must match to the last character.
void CommandLineTest::BadInputWritesNoFile_data() {
  QTest::addColumn<QStringList>("arguments");  // FILE stands for the output file
  QTest::addColumn<QString>("err");
  const QStringList render = {"--render", "FILE"};
  QTest::newRow("unknown option") << QStringList{"--bogus"}
                                  << "plotwise: Unknown option 'bogus'. See plotwise --help.\n";
  // Without a display too: the unknown option is told, not the missing display.
  QTest::newRow("unknown single-dash option")
      << QStringList{"-V"} << "plotwise: Unknown option 'V'. See plotwise --help.\n";
  QTest::newRow("eval and render") << QStringList{"--eval", "1", "--render", "FILE"}
                                   << "plotwise: --eval and --render do not go together.\n";
  // --kind with bare equations is for the window, but next to --eval there is nothing it could
  // apply to.
  QTest::newRow("kind without render")
      << QStringList{"--eval", "1", "--kind", "polar"} << "plotwise: --kind goes with --render.\n";
  QTest::newRow("equations with eval")
      << QStringList{"--eval", "1", "sin(x)"}
      << "plotwise: --eval takes one expression each (--eval EXPR); equations are drawn with "
         "--render FILE.png or without options in the window.\n";
  // A value option at the end has no value, even with equations before it.
  QTest::newRow("render without a file")
      << QStringList{"x", "--render"}
      << "plotwise: Missing value after '--render'. See plotwise --help.\n";
  QTest::newRow("eval without an expression")
      << QStringList{"--eval"} << "plotwise: Missing value after '--eval'. See plotwise --help.\n";
  // "FILE" follows an unknown option, so it is not taken as an output file.
  QTest::newRow("misspelt option") << QStringList{"--rendr", "FILE", "x"}
                                   << "plotwise: Unknown option 'rendr'. See plotwise --help.\n";
  // Without --render these arguments would open the window. The wrong name sends them to the
  // command line, which gives the same message as with --render in the next row.
  QTest::newRow("unknown kind for the window")
      << QStringList{"--kind", "spiral", "x"}
      << "plotwise: --kind is explicit, parametric or polar, not 'spiral'.\n";
  QTest::newRow("unknown kind") << render + QStringList{"--kind", "spiral", "x"}
                                << "plotwise: --kind is explicit, parametric or polar, not "
                                   "'spiral'.\n";
  QTest::newRow("three range values")
      << render + QStringList{"--range", "1,2,3", "x"}
      << "plotwise: --range needs four values: XMIN,XMAX,YMIN,YMAX\n";
  // The ends are compared by value, not by text: 2-1 is 1, equal to the first.
  QTest::newRow("equal x ends") << render + QStringList{"--range", "1,2-1,0,1", "x"}
                                << "Minimum and maximum X values should be different.\n";
  // The commas inside sum(1,2,n) must not split the range. It remains one value, 1+2 = 3, which
  // equals the last one.
  QTest::newRow("equal y ends") << render + QStringList{"--range", "0,1,sum(1,2,n),3", "x"}
                                << "Minimum and maximum Y values should be different.\n";
  QTest::newRow("range without a value")
      << render + QStringList{"--range", "0,1,log(0),1", "x"}
      << "plotwise: --range: 'log(0)' has no value (Infinite result)\n";
  QTest::newRow("x in the range")
      << render + QStringList{"--range", "x,1,0,1", "x"}
      << "plotwise: --range: 'x' has no value (x and t have values only on a plotted curve)\n";
  // The message shows and marks the faulty value alone, "2*", not the whole range.
  QTest::newRow("syntax error in the range")
      << render + QStringList{"--range", "0,1,2*,1", "x"}
      << "Operator '*' doesn't have second operand\n2*\n ^\n";
  // The text shown is the tidied one: "X + t" has become "x+t", and the mark at the third place
  // counts in that form. The valid sin(x) before it does not save the run.
  QTest::newRow("syntax error in an equation")
      << render + QStringList{"sin(x)", "X + t"}
      << "Parameter 't' not allowed in explicit equations\nx+t\n  ^\n";
  QTest::newRow("unknown log axes")
      << render + QStringList{"--log", "z", "x"} << "plotwise: --log is x, y or xy, not 'z'.\n";
  QTest::newRow("unknown log axes for the window")
      << QStringList{"--log", "xz", "x"} << "plotwise: --log is x, y or xy, not 'xz'.\n";
  QTest::newRow("log without render")
      << QStringList{"--eval", "1", "--log", "x"} << "plotwise: --log goes with --render.\n";
  QTest::newRow("log axis without a range above 0")
      << render + QStringList{"--log", "y", "--range", "1,10,-1,1", "x"}
      << "plotwise: A logarithmic y axis needs a range above 0, not -1 to 1.\n";
  // An end at 0 is refused already, since the range has to lie above it. --autoscale does not lift
  // this for the x axis of explicit equations.
  QTest::newRow("log x of an explicit autoscale")
      << render + QStringList{"--log", "xy", "--autoscale", "--range", "0,10,-1,1", "x"}
      << "plotwise: A logarithmic x axis needs a range above 0, not 0 to 10.\n";
  QTest::newRow("paper without render")
      << QStringList{"--paper", "--eval", "1"} << "plotwise: --paper goes with --render.\n";
  // The first relation is valid, but one faulty relation is enough to refuse the whole run. With
  // no operator to point at, the marks cover the full text.
  QTest::newRow("syntax error in a relation")
      << render + QStringList{"x", "--relation", "y<x", "--relation", "x+y"}
      << "Relation operator required: =, <, <=, > or >=\nx+y\n^^^\n";
  // The mark stands under the second operator, the fourth character of 0<y<1.
  QTest::newRow("two relation operators")
      << render + QStringList{"--relation", "0<y<1"}
      << "Second relation operator in the same relation\n0<y<1\n   ^\n";
  QTest::newRow("relation without render") << QStringList{"--eval", "1", "--relation", "x=y"}
                                           << "plotwise: --relation goes with --render.\n";
  // FILE becomes the path of plot.png, which does not exist, so the folder "none" below it cannot
  // exist either. The arguments themselves are valid; only the writing fails.
  QTest::newRow("no such folder") << QStringList{"--render", "FILE/none/plot.png", "x"} << "";
  // Parameters: each message names the argument and the field.
  QTest::newRow("param without a value") << render + QStringList{"--param", "a", "a*x"}
                                         << "plotwise: --param takes NAME=VALUE, not 'a'.\n";
  QTest::newRow("param named by digits")
      << render + QStringList{"--param", "a2=1", "x"}
      << "plotwise: --param a2=1: A parameter's name is letters only: 'a2'\n";
  QTest::newRow("param that is a variable")
      << render + QStringList{"--param", "t=1", "x"}
      << "plotwise: --param t=1: 't' is a name of the language already\n";
  QTest::newRow("param that is a function") << render + QStringList{"--param", "cos=1", "x"}
                                            << "plotwise: --param cos=1: 'cos' is a function\n";
  // Names are compared without regard to case: "A" collides with the "a" declared before it, and
  // the message gives the lower-case form.
  QTest::newRow("param twice") << render + QStringList{"--param", "a=1", "--param", "A=2", "a*x"}
                               << "plotwise: --param A=2: 'a' is declared already\n";
  // 1/0 is valid syntax, so it passes the parser; it is refused because its result is not a
  // number.
  QTest::newRow("param without a number")
      << render + QStringList{"--param", "a=1/0", "a*x"}
      << "plotwise: --param a=1/0: '1/0' has no value (Infinite result)\n";
  // --param does not go over to the window: with bare equations it is an error, unlike --kind and
  // --log.
  QTest::newRow("param alone") << QStringList{"--param", "a=1", "a*x"}
                               << "plotwise: --param goes with --render, --eval or --find.\n";
  QTest::newRow("undeclared name")
      << render + QStringList{"--param", "a=1", "b*x"} << "Meaningless quantity\nb*x\n^\n";
  QTest::newRow("sweep without render") << QStringList{"--eval", "1", "--sweep", "a=0:1:1"}
                                        << "plotwise: --sweep goes with --render.\n";
  QTest::newRow("sweep of two values")
      << render + QStringList{"--sweep", "a=0:1", "a*x"}
      << "plotwise: --sweep takes NAME=FROM:TO:STEP, not 'a=0:1'.\n";
  QTest::newRow("sweep from equal to to")
      << render + QStringList{"--sweep", "a=1:1:0.5", "a*x"}
      << "plotwise: --sweep a=1:1:0.5: a: From and To are equal\n";
  QTest::newRow("sweep by 0") << render + QStringList{"--sweep", "a=0:1:0", "a*x"}
                              << "plotwise: --sweep a=0:1:0: a: The step is 0\n";
  // From 0 to 1 by 0.3 would take 3.33 steps. The sweep is refused rather than ended short of To.
  QTest::newRow("sweep by an uneven step")
      << render + QStringList{"--sweep", "a=0:1:0.3", "a*x"}
      << "plotwise: --sweep a=0:1:0.3: a: The step does not divide From..To into equal steps\n";
  // One value over the limit: 1 divided by 0.0001 is 10,000 steps, which with both ends makes
  // 10,001 values.
  QTest::newRow("sweep of too many frames")
      << render + QStringList{"--sweep", "a=0:1:0.0001", "a*x"}
      << "plotwise: --sweep a=0:1:0.0001: a: More than 10,000 values from From to To\n";
  // The message names the parameter and the part at fault, here To, since From and the step are
  // valid.
  QTest::newRow("sweep without a number")
      << render + QStringList{"--sweep", "a=0:q:1", "a*x"}
      << "plotwise: --sweep a=0:q:1: a To: Meaningless quantity\n";
  // A swept name counts as declared, so it may not be given by --param as well.
  QTest::newRow("sweep of a param")
      << render + QStringList{"--param", "a=1", "--sweep", "a=0:1:1", "a*x"}
      << "plotwise: --sweep a=0:1:1: 'a' is declared already\n";
  // For --render, "-" means standard output, which cannot take several pictures.
  QTest::newRow("sweep to standard output")
      << QStringList{"--render", "-", "--sweep", "a=0:1:1", "a*x"}
      << "plotwise: --sweep writes one file per value, not standard output.\n";
}

void CommandLineTest::BadInputWritesNoFile() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, err);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("plot.png"));
  // This replaces the word inside longer arguments too, as "FILE/none/plot.png" needs. The
  // expected message is not changed, so a row whose message holds the path has to leave err empty.
  arguments.replaceInStrings(QStringLiteral("FILE"), file);
  const Run run = RunProgram(arguments);
  QCOMPARE(run.exitCode, 1);
  QCOMPARE(run.out, QString());
  if (err.isEmpty())
    QVERIFY2(run.err.startsWith(QStringLiteral("plotwise: cannot write ")), qPrintable(run.err));
  else
    QCOMPARE(run.err, err);
  // The whole folder is looked at, not just plot.png, so an output left under another name fails
  // as well.
  QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A failed run leaves the old file whole; a good one replaces it with the new picture.
void CommandLineTest::RenderReplacesAnExistingFile() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("plot.png"));
  {
    // The block ends the file's life here, which closes it and writes out its text before the
    // program runs.
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
  }
  // "2*" is a syntax error, so this run fails after it was told the output's name but must not
  // touch the file.
  QCOMPARE(RunProgram({QStringLiteral("--render"), file, QStringLiteral("2*")}).exitCode, 1);
  QFile kept(file);
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), QByteArray("the old picture"));
  // Closed before the next run, since some systems do not let a file be replaced while it is open.
  kept.close();

  QCOMPARE(RunProgram({QStringLiteral("--render"), file, QStringLiteral("x")}).exitCode, 0);
  // The old text is no picture and would load as a null image of size 0 by 0, so the size shows
  // that the file was replaced.
  QCOMPARE(QImage(file).size(), QSize(721, 481));
  // Nothing but the picture may remain: a temporary file left behind by either run would appear in
  // this list.
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
           QStringList{QStringLiteral("plot.png")});
}

// --grid and --numbers draw what Ctrl+G and Ctrl+L show on the window's plot, in its font.
void CommandLineTest::RenderDrawsGridAndNumbersAsTheWindowDoes() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("plot.png"));
  const Run run =
      RunProgram({"--render", file, "--grid", "--numbers", "--range", "-3,3,-2,2", "sin(x)"});
  QCOMPARE(run.err, QString());
  QCOMPARE(run.exitCode, 0);
  const QImage rendered(file);
  QVERIFY(!rendered.isNull());

  const ScopedMessageHook noMessages(FailOnMessage);
  GraphWindow window;
  QVERIFY(ShowActive(window));
  window.findChild<QAbstractButton*>(QStringLiteral("TraceCheck"))->click();
  const QStringList range = {"-3", "3", "-2", "2"};
  for (int i = 0; i < 4; ++i)
    window.findChild<QLineEdit*>(QStringLiteral("text(%1)").arg(i))->setText(range[i]);
  window.findChild<QPlainTextEdit*>(QStringLiteral("EqText"))->setPlainText("sin(x)");
  // Each key toggles, so one press turns the grid or the numbers on only because both are off in a
  // new window.
  QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
  // PLOT comes last, when the range, the equation and both toggles are set.
  QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("PlotButton")), Qt::LeftButton);
  const QRect graph = window.findChild<QWidget*>(QStringLiteral("Graph"))->geometry();
  const QImage shown =
      window.grab(graph.adjusted(2, 2, -2, -2)).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32), shown);
  // And they are there: without them the picture differs.
  const Run bare = RunProgram({"--render", file, "--range", "-3,3,-2,2", "sin(x)"});
  QCOMPARE(bare.exitCode, 0);
  // Guards the comparison above, which would also hold if both sides left out the grid and the
  // numbers. The bare run has overwritten the same file, so it is loaded again.
  QVERIFY(QImage(file).convertToFormat(QImage::Format_RGB32) != shown);
}

// Found points are printed as "x y" with status 0; a search without a result explains itself on
// standard error and exits 1. In the last row the name ab is read whole, giving 7, while a*b is 2
// times 0.5, or 1.
void CommandLineTest::FindPrintsThePoint_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  const auto row = [](const char* name, QStringList arguments, int code, const char* out,
                      const char* err) {
    QTest::newRow(name) << arguments << code << QString(out) << QString(err);
  };
  row("zero", {"--find", "zero", "--near", "3", "sin(x)"}, 0, "3.14159265358979 0\n", "");
  row("minimum", {"--find", "min", "--near", "0", "(x-1)^2+2"}, 0, "1 2\n", "");
  row("maximum", {"--find", "max", "--near", "1", "sin(x)"}, 0, "1.5707963267949 1\n", "");
  // sin(x) and cos(x) meet at pi/4, about 0.785, where both are about 0.707.
  row("crossing", {"--find", "crossing", "--near", "1", "sin(x)", "cos(x)"}, 0,
      "0.785398163397448 0.707106781186547\n", "");
  // The pole at pi/2, about 1.571, is nearest to 1.6, and tan(x) changes sign there, but it is no
  // zero. The search has to go past it to pi.
  row("past a pole", {"--find", "zero", "--near", "1.6", "tan(x)"}, 0, "3.14159265358979 0\n", "");
  row("near as an expression", {"--find", "zero", "--near", "-pi/2", "cos(x)"}, 0,
      "-1.5707963267949 0\n", "");
  // The zero nearest to 0 is 0 itself, but it lies outside 2 to 4, so the answer is pi. The start
  // need not lie within the range.
  row("within the range", {"--find", "zero", "--near", "0", "--range", "2,4,-1,1", "sin(x)"}, 0,
      "3.14159265358979 0\n", "");
  // The curve's lowest point is at t = 0, where 2t is 0 and t^2-1 is -1: both coordinates are
  // printed, not the parameter.
  row("parametric", {"--find", "min", "--near", "-1", "--kind", "parametric", "2t; t^2-1"}, 0,
      "0 -1\n", "");
  // 1/x changes sign at 0 without being 0 there, so a change of sign alone must not be reported as
  // a zero.
  row("none in view", {"--find", "zero", "--near", "0.1", "1/x"}, 1, "",
      "No zero of this curve lies in view.\n");
  row("undefined everywhere", {"--find", "max", "--near", "0", "sqrt(-1-x^2)"}, 1, "",
      "No maximum of this curve lies in view.\n");
  // Just below x = 1 the curve comes as near to 1 as one likes, then drops to 0 at 1. The bound is
  // told but not given as a maximum.
  row("bound at a jump", {"--find", "max", "--near", "0.5", "x-int(x)"}, 1, "",
      "No maximum of this curve lies in view: near x = 1 it comes up to 1 without reaching it.\n");
  row("near without a value", {"--find", "zero", "--near", "2x", "x"}, 1, "",
      "plotwise: --near: '2x' has no value (x and t have values only on a plotted curve)\n");
  // What the tidying leaves is no curve, or only one for a crossing.
  row("empty equation", {"--find", "zero", "--near", "0", " "}, 1, "",
      "plotwise: --find has no curve to search.\n");
  // A parametric curve needs two expressions; a single "t" without its partner leaves no curve.
  row("half a pair", {"--find", "zero", "--near", "0", "--kind", "parametric", "t"}, 1, "",
      "plotwise: --find has no curve to search.\n");
  // The two differ only in case and are the same curve after tidying, so every point would be a
  // crossing.
  row("crossing with itself", {"--find", "crossing", "--near", "0", "sin(x)", "SIN(x)"}, 1, "",
      "plotwise: --find crossing needs two different curves.\n");
  row("crossing of one", {"--find", "crossing", "--near", "0", "x"}, 1, "",
      "plotwise: --find crossing takes two equations.\n");
  row("no near", {"--find", "zero", "x"}, 1, "", "plotwise: --find needs --near X.\n");
  row("unknown feature", {"--find", "root", "--near", "0", "x"}, 1, "",
      "plotwise: --find is zero, min, max or crossing, not 'root'.\n");
  row("near alone", {"--near", "0", "--eval", "1"}, 1, "", "plotwise: --near goes with --find.\n");
  row("grid with find", {"--find", "zero", "--near", "0", "--grid", "x"}, 1, "",
      "plotwise: --grid goes with --render.\n");
  row("grid without render", {"--eval", "1", "--grid"}, 1, "",
      "plotwise: --grid goes with --render.\n");
  row("with a parameter", {"--find", "zero", "--near", "1", "--param", "a=2", "x-a"}, 0, "2 0\n",
      "");
  // The parameters are known before the range is read: with a = 4 it runs from 3 to 5, which
  // leaves out the zero at 2.
  row("a range of parameters",
      {"--find", "zero", "--near", "0", "--param", "a=4", "--range", "a-1,a+1,-1,1", "x-2"}, 1, "",
      "No zero of this curve lies in view.\n");
  row("near a parameter", {"--find", "zero", "--near", "a", "--param", "a=pi", "sin(x)"}, 0,
      "3.14159265358979 0\n", "");
  // --eval and --param: names declared in order, read as the window's calculator reads them.
  row("eval with parameters",
      {"--param", "a=2", "--param", "b=a/4", "--param", "ab=7", "--eval", "2a+b", "--eval", "ab",
       "--eval", "a*b"},
      0, "4.5\n7\n1\n", "");
}

void CommandLineTest::FindPrintsThePoint() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);
  const Run run = RunProgram(arguments);
  QCOMPARE(run.err, err);
  QCOMPARE(run.out, out);
  QCOMPARE(run.exitCode, exitCode);
}

// --sweep: one picture per value, numbered before the suffix, each the picture that --param
// with that value draws.
void CommandLineTest::SweepWritesOnePictureForEachValue() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // The step pi/2 goes four times into 2*pi, and both ends count, so five files are expected.
  const Run run = RunProgram(
      {"--render", dir.filePath("frames.png"), "--sweep", "a=0:2*pi:pi/2", "sin(x+a)", "a/4"});
  QCOMPARE(run.err, QString());
  QCOMPARE(run.exitCode, 0);
  // Listed before single.png is written, so that file is not among them. The zeros in front of the
  // numbers make the order by name the order of the values.
  const QStringList written = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
  QCOMPARE(written, (QStringList{"frames-001.png", "frames-002.png", "frames-003.png",
                                 "frames-004.png", "frames-005.png"}));
  // The values of the sweep in order, written as expressions, so that --param evaluates them
  // itself.
  const char* const values[] = {"0", "pi/2", "pi", "3pi/2", "2pi"};
  for (int k = 0; k < 5; ++k) {
    const QString single = dir.filePath(QStringLiteral("single.png"));
    const Run one = RunProgram(
        {"--render", single, "--param", QStringLiteral("a=%1").arg(values[k]), "sin(x+a)", "a/4"});
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(QImage(dir.filePath(written[k])), QImage(single));
  }
  // Guards the loop above, which would also pass if both options ignored the parameter and all
  // pictures were alike.
  QVERIFY(QImage(dir.filePath(written[0])) != QImage(dir.filePath(written[1])));
  // SVG too.
  const Run svg = RunProgram({"--render", dir.filePath("film.svg"), "--sweep", "k=1:3:1", "k*x"});
  QCOMPARE(svg.exitCode, 0);
  // For SVG only the files' existence is checked, not what they draw.
  for (const char* name : {"film-001.svg", "film-002.svg", "film-003.svg"})
    QVERIFY2(QFile::exists(dir.filePath(name)), name);
}

void CommandLineTest::CalculusPrintsItsAnswer_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  const auto row = [](const char* name, QStringList arguments, int code, const char* out,
                      const char* err) {
    QTest::newRow(name) << arguments << code << QString(out) << QString(err);
  };
  row("derivative", {"--derive", "x^3"}, 0, "3*x^2\n", "");
  // Each equation gets a line of its own, in the order given.
  row("two derivatives", {"--derive", "sin(x)*x", "exp(2x)"}, 0, "cos(x)*x+sin(x)\n2*exp(2*x)\n",
      "");
  row("derivative of a minus", {"--derive", "-x^3"}, 0, "-3*x^2\n", "");
  // A pair is one curve: its two derivatives stay on one line, joined by a semicolon as in the
  // input.
  row("derivative of a pair", {"--derive", "--kind", "parametric", "cos(t); sin(t)"}, 0,
      "-sin(t); cos(t)\n", "");
  row("derivative of fac", {"--derive", "fac(x)"}, 1, "",
      "fac has no derivative: it has values at whole numbers only.\n");
  row("derivative of a syntax error", {"--derive", "x+"}, 1, "",
      "Operator '+' doesn't have second operand\nx+\n ^\n");
  row("area", {"--area", "--from", "0", "--to", "pi", "sin(x)"}, 0, "2\n", "");
  // Half of the unit disc, pi/2. The "-1" is the value of --from and must not be taken for an
  // equation.
  row("area with a minus", {"--area", "--from", "-1", "--to", "1", "sqrt(1-x^2)"}, 0,
      "1.5707963267949\n", "");
  // A polar area is half the integral of the radius squared: with radius 1 from 0 to 2pi that is
  // pi, while the plain integral would be 2pi.
  row("polar area", {"--area", "--kind", "polar", "--from", "0", "--to", "2pi", "1"}, 0,
      "3.14159265358979\n", "");
  // The same pole at 0 gives two different messages: from -1 to 2 the integral is said not to
  // converge, while from -1 to 1, where 0 is the exact middle, the missing value itself is named.
  row("area not converging", {"--area", "--from", "-1", "--to", "2", "1/x"}, 1, "",
      "No area: the integral from -1 to 2 does not converge.\n");
  row("area undefined", {"--area", "--from", "-1", "--to", "1", "1/x"}, 1, "",
      "No area: the curve has no value at x = 0 (Infinite result).\n");
  row("area without to", {"--area", "--from", "0", "x"}, 1, "",
      "plotwise: --area needs --from A and --to B.\n");
  row("area of two", {"--area", "--from", "0", "--to", "1", "x", "x^2"}, 1, "",
      "plotwise: --area takes one equation (a parametric pair is one).\n");
  row("from without area", {"--from", "0", "--eval", "1"}, 1, "",
      "plotwise: --from and --to go with --area.\n");
  row("derive with render", {"--derive", "--render", "a.png", "x"}, 1, "",
      "plotwise: --render does not go with --derive.\n");
  // Both ends are included, so three rows follow the heading. 1/x at 0 puts its error text into
  // the cell and the status stays 0, unlike the same error under --eval.
  row("table", {"--table", "0,1,0.5", "x^2", "1/x"}, 0,
      "x,y1,y2\n0,0,Infinite result\n0.5,0.25,2\n1,1,1\n", "");
  // The last value is not 0 because pi here is 3.14159265358979, which falls short of the true one
  // by about 3.2E-15. Giving the constant more digits would change this row.
  row("table of a pair", {"--table", "0,pi,pi", "--kind", "parametric", "cos(t); sin(t)"}, 0,
      "t,x1,y1\n0,1,0\n3.14159265358979,-1,3.23108914886517E-15\n", "");
  // The commas of the sum do not split the option's value: it is FROM = 3, TO = 4, STEP = 1.
  row("table with a sum", {"--table", "sum(1,2,n),4,1", "x"}, 0, "x,y1\n3,3\n4,4\n", "");
  // 1 divided by 0.000001 is 1,000,000 steps, and the row for the start makes it 1,000,001.
  row("table too long", {"--table", "0,1,0.000001", "x"}, 1, "",
      "The table would have 1000001 rows; at most 100000 fit. Take a larger step or a shorter "
      "range.\n");
  row("table of two values", {"--table", "0,1", "x"}, 1, "",
      "plotwise: --table needs three values: FROM,TO,STEP\n");
  row("table and area", {"--table", "0,1,1", "--area", "x"}, 1, "",
      "plotwise: --derive, --area and --table go one at a time.\n");
}

void CommandLineTest::CalculusPrintsItsAnswer() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);
  const Run run = RunProgram(arguments);
  QCOMPARE(run.err, err);
  QCOMPARE(run.out, out);
  QCOMPARE(run.exitCode, exitCode);
}

void CommandLineTest::EquationsMayBeginWithAMinus_data() {
  // An equation beginning with "-" is no option, and everything after "--" is an equation;
  // each draws what an equation of the same curve without the leading minus draws.
  QTest::addColumn<QStringList>("arguments");
  // Arguments for a second run whose picture must be equal; they hold no leading minus, so they do
  // not depend on what is tested.
  QTest::addColumn<QStringList>("same");
  // The minus binds more tightly than the power: -x^2 is (0-x)^2, which is 4 at x = 2, not -4.
  // Writing 0-x^2 here would give another curve.
  QTest::newRow("-x^2") << QStringList{"-x^2"} << QStringList{"(0-x)^2"};
  QTest::newRow("-1") << QStringList{"-1"} << QStringList{"0-1"};
  QTest::newRow("-sin(x)") << QStringList{"-sin(x)"} << QStringList{"0-sin(x)"};
  QTest::newRow("after --") << QStringList{"--", "-x"} << QStringList{"0-x"};
  // After "--" this is an equation with two minus signs, which cancel out to x.
  QTest::newRow("--x after --") << QStringList{"--", "--x"} << QStringList{"x"};
  QTest::newRow("before an option") << QStringList{"-x/2", "--range", "-4,4,-3,3"}
                                    << QStringList{"0-x/2", "--range", "-4,4,-3,3"};
}

void CommandLineTest::EquationsMayBeginWithAMinus() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, same);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("minus.png"));
  const QString expected = dir.filePath(QStringLiteral("same.png"));
  const QString empty = dir.filePath(QStringLiteral("empty.png"));
  // --render has to come before the row's arguments, since some begin with "--" and would turn it
  // into an equation.
  const Run run = RunProgram(QStringList{QStringLiteral("--render"), file} + arguments);
  QCOMPARE(run.err, QString());
  QCOMPARE(run.exitCode, 0);
  const Run reference = RunProgram(QStringList{QStringLiteral("--render"), expected} + same);
  QCOMPARE(reference.err, QString());
  QCOMPARE(reference.exitCode, 0);
  const QImage drawn(file), wanted(expected);
  QVERIFY(!drawn.isNull());
  QCOMPARE(drawn, wanted);
  // Not only the axes: the curve is in it.
  QCOMPARE(RunProgram({QStringLiteral("--render"), empty}).exitCode, 0);
  // If both runs had dropped the equation, their pictures would still be equal; the comparison
  // with bare axes rules that out.
  QVERIFY(drawn != QImage(empty));
}

void CommandLineTest::CurveThatDrewNothingIsNoted_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("err");
  // The picture is written (status 0), but a curve that drew nothing is said on stderr.
  QTest::newRow("no value") << QStringList{"--kind", "polar", "t/4", "x"} << 0
                            << "plotwise: note: 'x' drew nothing: it has no value in the plotted "
                               "range.\n";
  // Cut short by the work: the window's note, and status 1; the curve after the cut was never
  // reached and is not said to have no value.
  const QString heavy = QStringLiteral("sum(1,1000000,fac(170)/fac(170)+fac(170)/fac(170))");
  // fac(170)/fac(170) is 1, so each of the million terms is 2 and the sum has a finite value. The
  // curve is cut for its amount of work, not for lack of a value.
  QTest::newRow("cut by the work") << QStringList{heavy, "x"} << 1
                                   << "plotwise: note: The curves stop where this plot reached "
                                      "its limit of work. A lower level of detail or shorter "
                                      "sums draw them whole.\n";
}

void CommandLineTest::CurveThatDrewNothingIsNoted() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, err);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("plot.png"));
  const Run run = RunProgram(QStringList{QStringLiteral("--render"), file} + arguments);
  QCOMPARE(run.exitCode, exitCode);
  QCOMPARE(run.out, QString());
  QCOMPARE(run.err, err);
  // The picture is written in both rows, even with status 1, whereas bad input leaves no file.
  QVERIFY(!QImage(file).isNull());
}

void CommandLineTest::RenderDrawsRelationsAsTheWindowDoes_data() {
  QTest::addColumn<QStringList>("equations");
  QTest::addColumn<QStringList>("relations");
  QTest::newRow("a circle") << QStringList{} << QStringList{"x^2+y^2=4"};
  // The relations cover a strict and a non-strict region, one bounded by a product, and an
  // equality, drawn over two curves.
  QTest::newRow("over curves") << QStringList{"sin(x)", "x/2"}
                               << QStringList{"y<sin(x)", "x^2+y^2<=9", "x*y>1", "x^2-y^2=1"};
}

// --relation draws what the relations panel and PLOT draw, pixel for pixel.
void CommandLineTest::RenderDrawsRelationsAsTheWindowDoes() {
  QFETCH(QStringList, equations);
  QFETCH(QStringList, relations);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("relations.png"));
  QStringList arguments = {QStringLiteral("--render"), file};
  // Each relation needs an option of its own, while the window's panel takes them one to a line.
  // The order is the same on both sides.
  for (const QString& relation : relations) arguments << QStringLiteral("--relation") << relation;
  // The empty standard error checked below also shows that no relation or curve was noted as
  // having drawn nothing.
  const Run run = RunProgram(arguments + equations);
  QCOMPARE(run.err, QString());
  QCOMPARE(run.exitCode, 0);
  const QImage rendered(file);
  QVERIFY(!rendered.isNull());

  const ScopedMessageHook noMessages(FailOnMessage);
  GraphWindow window;
  QVERIFY(ShowActive(window));
  window.findChild<QAbstractButton*>(QStringLiteral("TraceCheck"))->click();
  window.findChild<QPlainTextEdit*>(QStringLiteral("EqText"))
      ->setPlainText(equations.join(QLatin1Char('\n')));
  // The first press opens the panel, so that its text can be set; the grab below would show the
  // panel if it were left over the plot.
  QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
  window.findChild<QPlainTextEdit*>(QStringLiteral("RelText"))
      ->setPlainText(relations.join(QLatin1Char('\n')));
  QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);  // closed again, off the plot
  QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("PlotButton")), Qt::LeftButton);
  const QRect graph = window.findChild<QWidget*>(QStringLiteral("Graph"))->geometry();
  const QImage shown =
      window.grab(graph.adjusted(2, 2, -2, -2)).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32), shown);
}

// The relations that drew nothing are noted after the curves; a relation drawn in a curve's
// colour does not hide that the curve drew nothing.
void CommandLineTest::RelationWithoutPictureIsNoted() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("notes.png"));
  // The equation comes last among the arguments but first in the notes. Relations are numbered as
  // given, counting the circle that was drawn, so the notes speak of 2 and 3. The second has
  // values but is never true, the third has no value at all, and the wording keeps the two apart.
  const Run run = RunProgram({QStringLiteral("--render"), file, QStringLiteral("--relation"),
                              QStringLiteral("x^2+y^2=4"), QStringLiteral("--relation"),
                              QStringLiteral("x^2+y^2<0"), QStringLiteral("--relation"),
                              QStringLiteral("sqrt(-1-y^2)=x"), QStringLiteral("sqrt(-1-x^2)")});
  // Notes alone do not change the status.
  QCOMPARE(run.exitCode, 0);
  QCOMPARE(run.err,
           QStringLiteral("plotwise: note: 'sqrt(-1-x^2)' drew nothing: it has no value in the "
                          "plotted range.\n"
                          "plotwise: note: Relation 2 holds nowhere in view.\n"
                          "plotwise: note: Relation 3 has no value anywhere in view.\n"));
  QVERIFY(!QImage(file).isNull());
}

void CommandLineTest::WindowPlotsTheGivenEquations() {
  // What main does with equations given without --render: the kind chosen, the equations in
  // the box, plotted.
  const ScopedMessageHook noMessages(FailOnMessage);
  GraphWindow window;
  QVERIFY(ShowActive(window));
  window.PlotEquations(2, QStringLiteral("-t/4\nsin(2t)"));
  auto* routine = window.findChild<PlotRoutine*>(QStringLiteral("PlotRoutine"));
  QVERIFY(routine);
  QCOMPARE(routine->State().CurEqKind, 2);
  QCOMPARE(routine->State().EqCount, 2);
  auto* eqText = window.findChild<QPlainTextEdit*>(QStringLiteral("EqText"));
  // The box shows the tidied text, not the text passed in: sin(2t) has become sin(2*t) and the
  // last line has a line end.
  QCOMPARE(eqText->toPlainText(), QStringLiteral("-t/4\nsin(2*t)\n"));
  QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("EqType(2)"))->isChecked());
  // Plotted: the first curve's colour is on the plot.
  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Looks for one pixel of exactly this colour anywhere in the window and stops at the first, so
  // it shows that something was drawn, not that the curve is right.
  bool found = false;
  for (int y = 0; y < shown.height() && !found; ++y)
    for (int x = 0; x < shown.width() && !found; ++x)
      found = shown.pixel(x, y) == qRgb(0, 255, 195);
  QVERIFY(found);
}

// --log with equations for the window: the axes are logarithmic, the default range, which is
// not above 0, replaced by 0.01 to 100 on each of them; and the picture is what --render draws.
void CommandLineTest::WindowTakesLogAxes() {
  const ScopedMessageHook noMessages(FailOnMessage);
  GraphWindow window;
  QVERIFY(ShowActive(window));
  // Tracing is turned off before plotting, so that its cross is not in the grab compared at the
  // end.
  window.findChild<QAbstractButton*>(QStringLiteral("TraceCheck"))->click();
  // Only the y axis is logarithmic, so the x axis shows whether the other range is left alone.
  window.PlotEquations(0, QStringLiteral("x^2\n1/x"), LogAxes{false, true});
  auto* routine = window.findChild<PlotRoutine*>(QStringLiteral("PlotRoutine"));
  QCOMPARE(routine->LogAxesShown(), (LogAxes{false, true}));
  QStringList range;
  for (int i = 0; i < 4; ++i)
    range << window.findChild<QLineEdit*>(QStringLiteral("text(%1)").arg(i))->text();
  // X keeps its default of -9 to 9, as its axis is not logarithmic; only the Y fields change.
  QCOMPARE(range, QStringList({"-9", "9", "0.01", "100"}));
  QVERIFY(routine->State().LogY);

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("plot.png"));
  // No --range is given: the program has to replace the Y range by itself in the same way, or the
  // pictures differ.
  const Run run = RunProgram({"--render", file, "--log", "y", "x^2", "1/x"});
  QCOMPARE(run.err, QString());
  QCOMPARE(run.exitCode, 0);
  const QRect graph = window.findChild<QWidget*>(QStringLiteral("Graph"))->geometry();
  const QImage shown =
      window.grab(graph.adjusted(2, 2, -2, -2)).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), shown);
}

// Unlike a test without windows, this one needs the QApplication that QTEST_MAIN makes, since
// GraphWindow is built in this process.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
