// SPDX-License-Identifier: GPL-3.0-or-later
// The split of the arguments; see command_arguments.h.
#include "app/command_arguments.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

// The program's options, as they are written on the command line.
constexpr std::array kValueOptions = {"--eval", "--render", "--kind",    "--range",
                                      "--find", "--near",   "--relation"};
constexpr std::array kFlagOptions = {"--autoscale", "--grid", "--numbers", "--help", "--help-all",
                                     "--version",   "-h",     "-?",        "-v"};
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
    if (options[i] == QLatin1String("--kind")) {
      ++i;
    } else if (!options[i].startsWith(QLatin1String("--kind="))) {
      return true;
    }
  }
  return RequestedKind(options) < 0;
}

QString SessionFileToOpen(const CommandArguments& arguments) {
  if (!arguments.options.isEmpty() || arguments.equations.size() != 1) return {};
  const QString& name = arguments.equations.first();
  return name.endsWith(QLatin1String(".plotwise"), Qt::CaseInsensitive) ? name : QString();
}
