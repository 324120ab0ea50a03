// SPDX-License-Identifier: GPL-3.0-or-later
// The command line; see command_line.h.
//
// It runs on a QCoreApplication: no platform plugin is loaded, so it works over ssh and in
// scripts with DISPLAY unset. Results go to standard output, one line each; everything that went
// wrong goes to standard error, and then the exit status is 1.
#include "app/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/calculus_command.h"
#include "app/command_arguments.h"
#include "app/find_command.h"
#include "app/render_picture.h"
#include "common/number_text.h"
#include "eval/calculator_line.h"
#include "parse/syntax_error_text.h"
#include "plot/log_axis.h"
#include "plot/parameters.h"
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
// each line to the next. A result that is an error text ("Infinite result") is printed like any
// other and the next lines still run, but the status says so: a script can tell.
int EvalLines(const QStringList& lines, const NamedVariables& named) {
  ExprTree tree;
  EvalContext context;
  context.named = &named;
  bool anyErrorText = false;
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
    anyErrorText |= !IsNumberText(outcome.resultText);
    context.ans = outcome.ans;
  }
  return anyErrorText ? kFailure : 0;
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
std::optional<double> RangeValue(const QString& value, const NamedVariables& named) {
  ExprTree tree;
  EvalContext context;
  context.named = &named;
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
std::optional<PlotRange> ParseRange(const QString& text, const NamedVariables& named) {
  const QStringList values = SplitRange(text);
  if (values.size() != 4) {
    PrintError(QStringLiteral("--range needs four values: XMIN,XMAX,YMIN,YMAX"));
    return std::nullopt;
  }
  double v[4];
  for (int i = 0; i < 4; ++i) {
    const std::optional<double> value = RangeValue(values[i], named);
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

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The parameters of --param NAME=VALUE, in order: each name one that may be declared beside the
// ones before it, each value an expression (which may read those names). Nothing when one is
// wrong; the reason, naming the argument, has been printed.
std::optional<NamedVariables> ParseParams(const QStringList& arguments) {
  NamedVariables named;
  for (const QString& argument : arguments) {
    const std::optional<ParamArgument> a = SplitParamArgument(argument.toStdString());
    if (!a) {
      PrintError(QStringLiteral("--param takes NAME=VALUE, not '%1'.").arg(argument));
      return std::nullopt;
    }
    if (const std::optional<std::string> error = ParameterNameError(a->name, named)) {
      PrintError(QStringLiteral("--param %1: %2").arg(argument, Q(*error)));
      return std::nullopt;
    }
    const FieldValue value = EvaluateFieldText(a->value, named);
    if (!value.value) {
      PrintError(QStringLiteral("--param %1: '%2' has no value (%3)")
                     .arg(argument, Q(a->value), Q(value.error)));
      return std::nullopt;
    }
    named.Add(ParameterName(a->name), *value.value);
  }
  return named;
}

// --sweep NAME=FROM:TO:STEP: the name declared beside those of --param (or one of the session's
// `ownNames`, whose value it then sets), and its values.
struct Sweep {
  int slot = 0;
  std::vector<double> values;
};
std::optional<Sweep> ParseSweep(const QString& argument, NamedVariables& named,
                                const NamedVariables& ownNames) {
  const std::optional<SweepArgument> a = SplitSweepArgument(argument.toStdString());
  if (!a) {
    PrintError(QStringLiteral("--sweep takes NAME=FROM:TO:STEP, not '%1'.").arg(argument));
    return std::nullopt;
  }
  const int own = ownNames.Find(ParameterName(a->name));
  if (const std::optional<std::string> error = ParameterNameError(a->name, named);
      error && own < 0) {
    PrintError(QStringLiteral("--sweep %1: %2").arg(argument, Q(*error)));
    return std::nullopt;
  }
  ParameterSetting setting{ParameterName(a->name), 0, a->from, a->to, a->step};
  const RangeOrError range = EvaluateRange(setting, named);
  if (!range.range) {
    PrintError(QStringLiteral("--sweep %1: %2").arg(argument, Q(range.error)));
    return std::nullopt;
  }
  Sweep sweep;
  sweep.values = SweepValues(*range.range);
  sweep.slot = own >= 0 ? named.Find(setting.name) : named.Add(setting.name, sweep.values.front());
  return sweep;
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
  // The picture is there, but nobody looks at it before the script goes on; one that is not
  // the whole plot is no success.
  for (const std::string& note : outcome.notes.lines)
    PrintError(QStringLiteral("note: ") + QString::fromStdString(note));
  for (const std::string& note : outcome.relationNotes)
    PrintError(QStringLiteral("note: %1").arg(QString::fromStdString(note)));
  return outcome.notes.cutShort ? kFailure : 0;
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

// True when descriptor 1 is closed (a script's `>&-`). It is then taken by /dev/null at once:
// Qt opens descriptors of its own as it starts, and one of them would become standard output,
// so that a picture for `-` went into Qt's event descriptor.
bool TakeClosedStandardOutput() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0 && null != STDOUT_FILENO) {
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  return true;
}

}  // namespace

int RunCommandLine(int argc, char* argv[], const CommandArguments& arguments) {
  const bool outputClosed = TakeClosedStandardOutput();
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
                     "result. May be given more than once. The exit status is 1 when any result "
                     "is an error text such as 'Infinite result'."),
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
  const QCommandLineOption param(
      QStringLiteral("param"),
      QStringLiteral("For --render, --eval and --find: declare the parameter NAME (letters) with "
                     "the value of the expression VALUE; the equations and expressions may use "
                     "it. May be given more than once."),
      QStringLiteral("NAME=VALUE"));
  const QCommandLineOption sweep(
      QStringLiteral("sweep"),
      QStringLiteral("For --render: draw one picture for each value of the parameter NAME from "
                     "FROM to TO in steps of STEP (expressions), into FILE-001.png, "
                     "FILE-002.png, ... (or .svg, .pdf); at most 10,000 pictures."),
      QStringLiteral("NAME=FROM:TO:STEP"));
  const QCommandLineOption derive(
      QStringLiteral("derive"),
      QStringLiteral("Print the derivative of each of the EQUATIONS as an equation, one a line."));
  const QCommandLineOption area(
      QStringLiteral("area"),
      QStringLiteral("Print the area under EQUATION from --from A to --to B (t for parametric "
                     "and polar equations)."));
  const QCommandLineOption from(QStringLiteral("from"),
                                QStringLiteral("For --area: where the area starts."),
                                QStringLiteral("A"));
  const QCommandLineOption to(QStringLiteral("to"),
                              QStringLiteral("For --area: where the area ends."),
                              QStringLiteral("B"));
  const QCommandLineOption table(
      QStringLiteral("table"),
      QStringLiteral("Print the table of values of the EQUATIONS from FROM to TO by STEP as "
                     "CSV."),
      QStringLiteral("FROM,TO,STEP"));
  const QCommandLineOption log(
      QStringLiteral("log"),
      QStringLiteral("Logarithmic axes: x, y or xy. An axis without a range above 0 runs from "
                     "0.01 to 100."),
      QStringLiteral("x|y|xy"));
  const QCommandLineOption paper(
      QStringLiteral("paper"),
      QStringLiteral("For --render: the paper look, white with black axes and darker curves."));
  parser.addOptions({eval, render, kind, autoscale, range, grid, numbers, log, paper, find, near,
                     param, sweep, derive, area, from, to, table, relation});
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
  // Whatever writes its result to standard output has nowhere to write it.
  const bool toStandardOutput =
      parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
      parser.isSet(QStringLiteral("version")) || parser.isSet(eval) || parser.isSet(find) ||
      parser.values(render).contains(QStringLiteral("-"));
  if (outputClosed && toStandardOutput) {
    PrintError(QStringLiteral("cannot write to standard output: it is closed."));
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
  // The calculus of the plot's menu: one at a time, with the kind and the equations only.
  if (parser.isSet(derive) || parser.isSet(area) || parser.isSet(table)) {
    if (parser.isSet(derive) + parser.isSet(area) + parser.isSet(table) > 1) {
      PrintError(QStringLiteral("--derive, --area and --table go one at a time."));
      return kFailure;
    }
    const QString name = parser.isSet(derive) ? QStringLiteral("derive")
                         : parser.isSet(area) ? QStringLiteral("area")
                                              : QStringLiteral("table");
    for (const QCommandLineOption& option :
         {eval, render, find, near, autoscale, range, grid, numbers})
      if (parser.isSet(option)) {
        PrintError(QStringLiteral("--%1 does not go with --%2.").arg(option.names().first(), name));
        return kFailure;
      }
    CalculusRequest request;
    if (parser.isSet(kind)) request.kind = *ParseKind(parser.value(kind));
    request.equations = parser.positionalArguments();
    if (!parser.isSet(area)) {
      if (parser.isSet(from) || parser.isSet(to)) {
        PrintError(QStringLiteral("--from and --to go with --area."));
        return kFailure;
      }
      if (parser.isSet(table)) {
        request.table = parser.value(table);
        return RunTable(request);
      }
      return RunDerive(request);
    }
    if (parser.isSet(from)) request.from = parser.value(from);
    if (parser.isSet(to)) request.to = parser.value(to);
    return RunArea(request);
  }
  if (parser.isSet(from) || parser.isSet(to)) {
    PrintError(QStringLiteral("--from and --to go with --area."));
    return kFailure;
  }
  LogAxes logAxes;
  for (const QString& name : parser.values(log)) {
    const std::optional<LogAxes> named = LogAxesOfName(name);
    if (!named) {
      PrintError(QStringLiteral("--log is x, y or xy, not '%1'.").arg(name));
      return kFailure;
    }
    logAxes = {logAxes.x || named->x, logAxes.y || named->y};
  }
  if (finding && (evaluating || rendering)) {
    PrintError(QStringLiteral("--find goes with neither --eval nor --render."));
    return kFailure;
  }
  if (!finding && parser.isSet(near)) {
    PrintError(QStringLiteral("--near goes with --find."));
    return kFailure;
  }
  if (parser.isSet(param) && !evaluating && !rendering && !finding) {
    PrintError(QStringLiteral("--param goes with --render, --eval or --find."));
    return kFailure;
  }
  if (parser.isSet(sweep) && !rendering) {
    PrintError(QStringLiteral("--sweep goes with --render."));
    return kFailure;
  }
  std::optional<NamedVariables> named = ParseParams(parser.values(param));
  if (!named) return kFailure;
  if (finding) {
    for (const QCommandLineOption& option : {autoscale, grid, numbers, log, paper, relation})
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
      request.range = ParseRange(parser.value(range), *named);
      if (!request.range) return kFailure;
    }
    request.equations = parser.positionalArguments();
    request.named = *named;
    return RunFind(request);
  }
  if (!rendering) {
    for (const QCommandLineOption& option :
         {kind, autoscale, range, grid, numbers, log, paper, relation})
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
  if (evaluating) return EvalLines(parser.values(eval), *named);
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
  if (parser.values(sweep).size() > 1) {
    PrintError(QStringLiteral("--sweep takes one parameter."));
    return kFailure;
  }
  if (parser.isSet(sweep) && files.first() == QLatin1String("-")) {
    PrintError(QStringLiteral("--sweep writes one file per value, not standard output."));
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
    request.range = ParseRange(parser.value(range), *named);
    if (!request.range) return kFailure;
  }
  const QStringList equations = parser.positionalArguments();
  NamedVariables sessionNames;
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
    // The session's parameters, their values as --param gives them.
    request.named = SessionNamedVariables(*load.session);
    sessionNames = request.named;
    for (int k = 0; k < named->Count(); ++k) {
      const std::string& name = named->names[static_cast<std::size_t>(k)];
      const int slot = request.named.Find(name);
      if (slot >= 0) {
        request.named.values[static_cast<std::size_t>(slot)] =
            named->values[static_cast<std::size_t>(k)];
      } else if (request.named.Count() < MaxParameters) {
        request.named.Add(name, named->values[static_cast<std::size_t>(k)]);
      }
    }
    request.relations = load.session->relations;
  } else {
    request.equations = equations.join(QLatin1Char('\n')).toStdString();
    request.named = *named;
  }
  // Given ones follow a session's own.
  for (const QString& given : parser.values(relation)) {
    if (!request.relations.empty() && request.relations.back() != '\n') request.relations += '\n';
    request.relations += given.toStdString();
  }
  request.logAxes = logAxes;
  request.paper = parser.isSet(paper);
  // A logarithmic axis needs a range above 0 (after the fit, which may give one).
  const PlotSettings settings = RenderSettings(request);
  const bool fitsX = request.autoscale && request.kind > 0, fitsY = request.autoscale;
  const auto refused = [](const char* axis, double from, double to) {
    PrintError(QStringLiteral("A logarithmic %1 axis needs a range above 0, not %2 to %3.")
                   .arg(QLatin1String(axis), QString::fromStdString(NumberText(from)),
                        QString::fromStdString(NumberText(to))));
    return kFailure;
  };
  if (settings.logAxes.x && !fitsX && !IsLogRange(settings.xMin, settings.xMax))
    return refused("x", settings.xMin, settings.xMax);
  if (settings.logAxes.y && !fitsY && !IsLogRange(settings.yMin, settings.yMax))
    return refused("y", settings.yMin, settings.yMax);
  if (!parser.isSet(sweep)) return Render(std::move(request));

  const std::optional<Sweep> frames = ParseSweep(parser.value(sweep), request.named, sessionNames);
  if (!frames) return kFailure;
  const int count = static_cast<int>(frames->values.size());
  for (int k = 0; k < count; ++k) {
    RenderRequest frame = request;
    frame.named.values[static_cast<std::size_t>(frames->slot)] =
        frames->values[static_cast<std::size_t>(k)];
    frame.file = Q(FrameFileName(request.file.toStdString(), k + 1, count));
    if (const int status = Render(std::move(frame)); status != 0) return status;
  }
  return 0;
}
