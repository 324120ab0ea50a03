// SPDX-License-Identifier: GPL-3.0-or-later
// The split of the arguments; see command_arguments.h.
#include "app/command_arguments.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <string>

#include "parse/expr_tree.h"
#include "parse/parser.h"

namespace {

// The program's options, as they are written on the command line.
constexpr std::array kValueOptions = {"--eval",  "--render", "--kind",    "--range", "--find",
                                      "--near",  "--param",  "--sweep",   "--from",  "--to",
                                      "--table", "--log",    "--relation"};
constexpr std::array kFlagOptions = {"--autoscale", "--grid",     "--numbers", "--paper",
                                     "--help",      "--help-all", "--version", "-h",
                                     "-?",          "-v",         "--derive",  "--area"};
// Qt's own options that QGuiApplication and QApplication take from the command line.
constexpr std::array kQtValueOptions = {
    "-platform",     "-platformpluginpath", "-platformtheme", "-plugin",      "-qwindowgeometry",
    "-geometry",     "-qwindowtitle",       "-title",         "-qwindowicon", "-icon",
    "-style",        "-stylesheet",         "-display",       "-session",     "-name",
    "-qmljsdebugger"};
constexpr std::array kQtFlagOptions = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

template <std::size_t N>
bool IsOneOf(const QString& text, const std::array<const char*, N>& names) {
  return std::any_of(names.begin(), names.end(),
                     [&text](const char* name) { return text == QLatin1String(name); });
}

// "--name" or "--name=value" where the name is two letters or more and hyphens: a misspelt
// option rather than an equation (an equation "--x" is x, and one with parentheses or operators
// such as "--sin(x)" is no option's shape).
bool LooksLikeLongOption(const QString& text) {
  static const QRegularExpression shape(QStringLiteral("^--[A-Za-z][A-Za-z][A-Za-z-]*(=.*)?$"));
  return shape.match(text).hasMatch();
}

// "-word": a minus and letters, as a short option is written ("-V", "-verbose").
bool LooksLikeShortOption(const QString& text) {
  static const QRegularExpression shape(QStringLiteral("^-[A-Za-z][A-Za-z0-9-]*$"));
  return shape.match(text).hasMatch();
}

// True when `text` is an equation of some kind ("-x", "-pi", "-t" for parametric and polar).
bool ParsesAsEquation(const QString& text) {
  const std::string line = text.toStdString();
  for (int kind = 0; kind <= 2; ++kind) {
    ExprTree tree;
    if (ParseExpressions(ParseSource::EqText, kind, tree, line).ok) return true;
  }
  return false;
}

}  // namespace

CommandArguments SplitCommandArguments(const QStringList& arguments) {
  CommandArguments split;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) {
      split.equations << arguments.mid(i + 1);
      break;
    }
    const QString name = argument.section(QLatin1Char('='), 0, 0);
    const bool hasValue = argument.contains(QLatin1Char('='));
    if (IsOneOf(name, kValueOptions)) {
      split.options << argument;
      // The value is the next argument whatever it begins with: --range -2,2,-1,1.
      if (!hasValue && i + 1 < arguments.size()) split.options << arguments[++i];
    } else if (IsOneOf(argument, kFlagOptions) || LooksLikeLongOption(argument)) {
      split.options << argument;
    } else if (IsOneOf(argument, kQtValueOptions)) {
      split.qtOptions << argument;
      if (i + 1 < arguments.size()) split.qtOptions << arguments[++i];
    } else if (IsOneOf(argument, kQtFlagOptions)) {
      split.qtOptions << argument;
    } else if (LooksLikeShortOption(argument) && !ParsesAsEquation(argument)) {
      // For the parser to report as an unknown option, before the window looks for a display.
      split.options << argument;
    } else {
      split.equations << argument;
    }
  }
  return split;
}

QString OptionWithoutValue(const QStringList& options) {
  for (qsizetype i = 0; i < options.size(); ++i) {
    if (!IsOneOf(options[i], kValueOptions)) continue;
    if (i + 1 == options.size()) return options[i];
    ++i;
  }
  return {};
}

int KindOfName(const QString& name) {
  const QStringList kinds = {QStringLiteral("explicit"), QStringLiteral("parametric"),
                             QStringLiteral("polar")};
  return static_cast<int>(kinds.indexOf(name));
}

std::optional<LogAxes> LogAxesOfName(const QString& name) {
  if (name == QLatin1String("x")) return LogAxes{true, false};
  if (name == QLatin1String("y")) return LogAxes{false, true};
  if (name == QLatin1String("xy") || name == QLatin1String("yx")) return LogAxes{true, true};
  return std::nullopt;
}

std::optional<LogAxes> RequestedLogAxes(const QStringList& options) {
  LogAxes log;
  for (qsizetype i = 0; i < options.size(); ++i) {
    const QString& option = options[i];
    QString name;
    if (option == QLatin1String("--log")) {
      name = i + 1 < options.size() ? options[++i] : QString();
    } else if (option.startsWith(QLatin1String("--log="))) {
      name = option.mid(6);
    } else {
      if (IsOneOf(option.section(QLatin1Char('='), 0, 0), kValueOptions) &&
          !option.contains(QLatin1Char('=')))
        ++i;  // another option's value, which may read "--log"
      continue;
    }
    const std::optional<LogAxes> named = LogAxesOfName(name);
    if (!named) return std::nullopt;
    log = {log.x || named->x, log.y || named->y};
  }
  return log;
}

int RequestedKind(const QStringList& options) {
  int kind = 0;
  for (qsizetype i = 0; i < options.size(); ++i) {
    const QString& option = options[i];
    if (option == QLatin1String("--kind"))
      kind = i + 1 < options.size() ? KindOfName(options[++i]) : -1;
    else if (option.startsWith(QLatin1String("--kind=")))
      kind = KindOfName(option.mid(7));
    else if (IsOneOf(option.section(QLatin1Char('='), 0, 0), kValueOptions) &&
             !option.contains(QLatin1Char('=')))
      ++i;  // another option's value, which may read "--kind"
  }
  return kind;
}

bool WantsCommandLine(const CommandArguments& arguments) {
  const QStringList& options = arguments.options;
  for (qsizetype i = 0; i < options.size(); ++i) {
    if (options[i] == QLatin1String("--kind") || options[i] == QLatin1String("--log")) {
      ++i;
    } else if (!options[i].startsWith(QLatin1String("--kind=")) &&
               !options[i].startsWith(QLatin1String("--log="))) {
      return true;
    }
  }
  return RequestedKind(options) < 0 || !RequestedLogAxes(options);
}

QString SessionFileToOpen(const CommandArguments& arguments) {
  if (!arguments.options.isEmpty() || arguments.equations.size() != 1) return {};
  const QString& name = arguments.equations.first();
  return name.endsWith(QLatin1String(".plotwise"), Qt::CaseInsensitive) ? name : QString();
}
