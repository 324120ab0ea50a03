// SPDX-License-Identifier: GPL-3.0-or-later
// The command line; see command_line.h.
//
// It runs on a QCoreApplication: no platform plugin is loaded, so it works over ssh and in
// scripts with DISPLAY unset. Results go to standard output, one line each; everything that went
// wrong goes to standard error, and then the exit status is 1.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/command_arguments.h"
#include "app/find_command.h"
#include "app/render_picture.h"
#include "common/number_text.h"
#include "eval/calculator_line.h"
#include "parse/syntax_error_text.h"
#include "ui/safe_file.h"
#include "ui/session_io.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

void Print(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void PrintError(const QString& text) {
  Print(stderr, QStringLiteral("plotwise: %1\n").arg(text).toStdString());
}

// The message as the window shows it, then the line with the offending characters marked.
void PrintSyntaxError(const std::string& message, const std::string& text, int start, int length) {
  Print(stderr, message + "\n" + MarkSyntaxError(text, start, length));
}

// Prints each line's result as the calculator shows it, less the blank in front; ans goes from
// each line to the next.
int EvalLines(const QStringList& lines) {
  ExprTree tree;
  EvalContext context;
  for (const QString& line : lines) {
    const std::string text = line.toStdString();
    const CalculatorOutcome outcome = EvaluateCalculatorLine(text, tree, context);
    if (outcome.parse.error) {
      const SyntaxReport& e = *outcome.parse.error;
      PrintSyntaxError(e.message, text, e.start, e.length);
      return kFailure;
    }
    if (outcome.resultText.empty()) {
      // Only x or t without a value evaluates to nothing: they have one only along a curve.
      PrintError(QStringLiteral("'%1' has no value here: x and t have values only on a plotted "
                                "curve.")
                     .arg(line));
      return kFailure;
    }
    Print(stdout, outcome.resultText + "\n");
    std::fflush(stdout);
    context.ans = outcome.ans;
  }
  return 0;
}

// The four values of --range, split at the commas outside parentheses (sum(1,3,n) is one value).
QStringList SplitRange(const QString& text) {
  QStringList values;
  QString value;
  int depth = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('(')) ++depth;
    if (c == QLatin1Char(')')) --depth;
    if (c == QLatin1Char(',') && depth <= 0) {
      values << value;
      value.clear();
    } else {
      value += c;
    }
  }
  values << value;
  return values;
}

// One value of --range, taken as a number field takes its text: any expression with a number
// as its result. Nothing when it failed; the reason has been printed.
std::optional<double> RangeValue(const QString& value) {
  ExprTree tree;
  EvalContext context;
  const std::string text = value.toStdString();
  const CalculatorOutcome outcome = EvaluateCalculatorLine(text, tree, context);
  if (outcome.parse.error) {
    const SyntaxReport& e = *outcome.parse.error;
    PrintSyntaxError(e.message, text, e.start, e.length);
    return std::nullopt;
  }
  if (!IsNumberText(outcome.resultText)) {
    PrintError(QStringLiteral("--range: '%1' has no value (%2)")
                   .arg(value, QString::fromStdString(NoValueReason(outcome.resultText))));
    return std::nullopt;
  }
  return LeadingNumber(NumberText(outcome.ans));
}

// XMIN,XMAX,YMIN,YMAX as the plot settings' OK takes them: each pair put in order, and the two
// ends of a range must differ.
std::optional<PlotRange> ParseRange(const QString& text) {
  const QStringList values = SplitRange(text);
  if (values.size() != 4) {
    PrintError(QStringLiteral("--range needs four values: XMIN,XMAX,YMIN,YMAX"));
    return std::nullopt;
  }
  double v[4];
  for (int i = 0; i < 4; ++i) {
    const std::optional<double> value = RangeValue(values[i]);
    if (!value) return std::nullopt;
    v[i] = *value;
  }
  PlotRange range{std::min(v[0], v[1]), std::max(v[0], v[1]), std::min(v[2], v[3]),
                  std::max(v[2], v[3])};
  if (range.xMin == range.xMax) {
    Print(stderr, "Minimum and maximum X values should be different.\n");
    return std::nullopt;
  }
  if (range.yMin == range.yMax) {
    Print(stderr, "Minimum and maximum Y values should be different.\n");
    return std::nullopt;
  }
  return range;
}

std::optional<int> ParseKind(const QString& name) {
  const int kind = KindOfName(name);
  if (kind < 0) return std::nullopt;
  return kind;
}

int Render(RenderRequest request) {
  const RenderOutcome outcome = RenderPicture(request);
  if (outcome.syntaxError) {
    const RenderSyntaxError& e = *outcome.syntaxError;
    PrintSyntaxError(e.message, e.text, e.start, e.length);
    return kFailure;
  }
  if (!outcome.ok) {
    PrintError(QStringLiteral("cannot write %1: %2").arg(request.file, outcome.writeError));
    return kFailure;
  }
  // The picture is there, but nobody looks at it before the script goes on.
  for (const std::string& equation : outcome.curvesWithoutLines)
    PrintError(QStringLiteral("note: '%1' drew nothing: it has no value in the plotted range.")
                   .arg(QString::fromStdString(equation)));
  for (const std::string& note : outcome.relationNotes)
    PrintError(QStringLiteral("note: %1").arg(QString::fromStdString(note)));
  return 0;
}

// The usage line names the program, not the path it was started by.
QString HelpText(const QCommandLineParser& parser) {
  QString text = parser.helpText();
  const QString usage = QStringLiteral("Usage: ");
  if (text.startsWith(usage)) {
    const qsizetype end = text.indexOf(QLatin1Char(' '), usage.size());
    if (end > 0) text.replace(usage.size(), end - usage.size(), QStringLiteral("plotwise"));
  }
  return text;
}

// True when the equations are a lone session file that shows the numbers on the axes: its
// picture needs them as --numbers does. A file that cannot be read is reported later.
bool SessionShowsNumbers(const CommandArguments& arguments) {
  if (arguments.equations.size() != 1 || !IsSessionFileName(arguments.equations.first()))
    return false;
  const SessionLoad load = LoadSessionFile(arguments.equations.first());
  return load.session && load.session->gridAndNumbers.numbers;
}

}  // namespace

int RunCommandLine(int argc, char* argv[], const CommandArguments& arguments) {
  std::unique_ptr<QCoreApplication> application;
  // The numbers on a rendered plot need fonts, which only a QGuiApplication has; it runs on the
  // offscreen platform, since nothing is shown.
  if (arguments.options.contains(QStringLiteral("--numbers")) || SessionShowsNumbers(arguments)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's notes on its start (a missing runtime folder) are no output of ours.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
  } else {
    application = std::make_unique<QCoreApplication>(argc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("plotwise"));
  QCoreApplication::setApplicationVersion(QStringLiteral(PLOTWISE_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Graph plotter and expression calculator. Without options it opens its window, with the "
      "EQUATIONS given plotted."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption eval(
      QStringLiteral("eval"),
      QStringLiteral("Print the result of EXPR as the calculator shows it; ans carries the last "
                     "result. May be given more than once."),
      QStringLiteral("EXPR"));
  const QCommandLineOption render(
      QStringLiteral("render"),
      QStringLiteral("Draw the EQUATIONS (or a session file's current kind) into FILE as PLOT "
                     "draws them, without a window: FILE.png, FILE.svg or FILE.pdf, or - for a "
                     "PNG on standard output."),
      QStringLiteral("FILE"));
  const QCommandLineOption kind(
      QStringLiteral("kind"),
      QStringLiteral("The kind of the equations: explicit (the default), parametric or polar."),
      QStringLiteral("KIND"));
  const QCommandLineOption autoscale(QStringLiteral("autoscale"),
                                     QStringLiteral("Fit the range to the curves first."));
  const QCommandLineOption range(
      QStringLiteral("range"),
      QStringLiteral("The plot range, each value an expression, each pair put in order "
                     "(default -9,9,-6,6)."),
      QStringLiteral("XMIN,XMAX,YMIN,YMAX"));
  const QCommandLineOption grid(QStringLiteral("grid"),
                                QStringLiteral("For --render: draw the grid under the curves."));
  const QCommandLineOption numbers(QStringLiteral("numbers"),
                                   QStringLiteral("For --render: put numbers on the axes."));
  const QCommandLineOption find(
      QStringLiteral("find"),
      QStringLiteral("Print the point of EQUATION nearest --near as 'x y': a zero, a minimum, a "
                     "maximum, or its crossing with EQUATION2."),
      QStringLiteral("zero|min|max|crossing"));
  const QCommandLineOption near(
      QStringLiteral("near"),
      QStringLiteral("For --find: the x (for parametric and polar equations the t) to search "
                     "outward from."),
      QStringLiteral("X"));
  const QCommandLineOption relation(
      QStringLiteral("relation"),
      QStringLiteral("For --render: draw RELATION in x and y over the curves, an equation as its "
                     "curve ('x^2+y^2=4'), an inequality as its shaded region ('y<sin(x)'); "
                     "repeatable."),
      QStringLiteral("RELATION"));
  parser.addOptions({eval, render, kind, autoscale, range, grid, numbers, find, near, relation});
  parser.addPositionalArgument(
      QStringLiteral("EQUATIONS"),
      QStringLiteral("One equation each, a parametric pair as 'x(t); y(t)', or one session file "
                     "NAME.plotwise; an equation may begin with '-', and everything after '--' is "
                     "an equation. Drawn with --render, otherwise plotted in the window."),
      QStringLiteral("[EQUATIONS...]"));

  if (const QString option = OptionWithoutValue(arguments.options); !option.isEmpty()) {
    PrintError(QStringLiteral("Missing value after '%1'. See plotwise --help.").arg(option));
    return kFailure;
  }
  // The equations after a "--", so that none beginning with "-" is taken for an option.
  const QStringList parsed = QStringList{QCoreApplication::arguments().value(0)} +
                             arguments.options + QStringList{QStringLiteral("--")} +
                             arguments.equations;
  if (!parser.parse(parsed)) {
    PrintError(parser.errorText() + QStringLiteral(" See plotwise --help."));
    return kFailure;
  }
  // --help-all would add Qt's own options, which the command line does not take.
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    Print(stdout, HelpText(parser).toStdString());
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    Print(
        stdout,
        QStringLiteral("plotwise %1\n").arg(QCoreApplication::applicationVersion()).toStdString());
    return 0;
  }

  const bool evaluating = parser.isSet(eval), rendering = parser.isSet(render);
  const bool finding = parser.isSet(find);
  if (evaluating && rendering) {
    PrintError(QStringLiteral("--eval and --render do not go together."));
    return kFailure;
  }
  // --kind also goes with equations for the window; an unknown kind brings them here.
  if (parser.isSet(kind) && !ParseKind(parser.value(kind))) {
    PrintError(QStringLiteral("--kind is explicit, parametric or polar, not '%1'.")
                   .arg(parser.value(kind)));
    return kFailure;
  }
  if (finding && (evaluating || rendering)) {
    PrintError(QStringLiteral("--find goes with neither --eval nor --render."));
    return kFailure;
  }
  if (!finding && parser.isSet(near)) {
    PrintError(QStringLiteral("--near goes with --find."));
    return kFailure;
  }
  if (finding) {
    for (const QCommandLineOption& option : {autoscale, grid, numbers, relation})
      if (parser.isSet(option)) {
        PrintError(QStringLiteral("--%1 goes with --render.").arg(option.names().first()));
        return kFailure;
      }
    if (!parser.isSet(near)) {
      PrintError(QStringLiteral("--find needs --near X."));
      return kFailure;
    }
    FindRequest request;
    request.feature = parser.value(find);
    request.near = parser.value(near);
    if (parser.isSet(kind)) request.kind = *ParseKind(parser.value(kind));
    if (parser.isSet(range)) {
      request.range = ParseRange(parser.value(range));
      if (!request.range) return kFailure;
    }
    request.equations = parser.positionalArguments();
    return RunFind(request);
  }
  if (!rendering) {
    for (const QCommandLineOption& option : {kind, autoscale, range, grid, numbers, relation})
      if (parser.isSet(option)) {
        PrintError(QStringLiteral("--%1 goes with --render.").arg(option.names().first()));
        return kFailure;
      }
    if (evaluating && !parser.positionalArguments().isEmpty()) {
      PrintError(
          QStringLiteral("--eval takes one expression each (--eval EXPR); equations are drawn "
                         "with --render FILE.png or without options in the window."));
      return kFailure;
    }
  }
  if (evaluating) return EvalLines(parser.values(eval));
  if (!rendering) {
    PrintError(
        QStringLiteral("nothing to do: give --eval EXPR or --render FILE.png. See "
                       "plotwise --help."));
    return kFailure;
  }

  const QStringList files = parser.values(render);
  if (files.size() > 1) {
    PrintError(QStringLiteral("--render takes one file."));
    return kFailure;
  }
  RenderRequest request;
  request.file = files.first();
  if (request.file != QLatin1String("-")) {
    // A device or a directory is never written, whatever its name.
    if (const QString refused = RefusedTarget(request.file); !refused.isEmpty()) {
      PrintError(QStringLiteral("cannot write %1: %2").arg(request.file, refused));
      return kFailure;
    }
    const std::optional<PictureFormat> format = PictureFormatOfFile(request.file);
    if (!format) {
      PrintError(QStringLiteral("--render writes .png, .svg or .pdf files (or - for standard "
                                "output), not '%1'.")
                     .arg(request.file));
      return kUsageError;
    }
    request.format = *format;
  }
  if (parser.isSet(kind)) {
    request.kind = *ParseKind(parser.value(kind));
  }
  request.autoscale = parser.isSet(autoscale);
  request.gridAndNumbers = {parser.isSet(grid), parser.isSet(numbers)};
  if (parser.isSet(range)) {
    request.range = ParseRange(parser.value(range));
    if (!request.range) return kFailure;
  }
  const QStringList equations = parser.positionalArguments();
  if (equations.size() == 1 && IsSessionFileName(equations.first())) {
    const SessionLoad load = LoadSessionFile(equations.first());
    if (!load.session) {
      PrintError(load.message);
      return kFailure;
    }
    // The session's own kind unless --kind chooses another of its three.
    if (!parser.isSet(kind)) request.kind = load.session->kind;
    request.equations = load.session->equations[static_cast<std::size_t>(request.kind)];
    request.settings = SessionPlotSettings(*load.session);
    request.ans = load.session->ans;
    request.relations = load.session->relations;
  } else {
    request.equations = equations.join(QLatin1Char('\n')).toStdString();
  }
  // Given ones follow a session's own.
  for (const QString& given : parser.values(relation)) {
    if (!request.relations.empty() && request.relations.back() != '\n') request.relations += '\n';
    request.relations += given.toStdString();
  }
  return Render(std::move(request));
}
