// SPDX-License-Identifier: GPL-3.0-or-later
// The split of the program's arguments into its own options, Qt's options and equations.
//
// An equation may begin with a minus ("-x^2", "-1"), so what begins with "-" is not taken for an
// option blindly: only the program's own option names (with their values), Qt's single-dash
// options (-platform, -style, ...), texts shaped like a long option ("--word") and single-dash
// words that parse as no equation of any kind ("-V", but not "-x" or "-pi") count as options.
// Everything else, and everything after "--", is an equation. The split runs before Qt
// sees the arguments; the options then go to QCommandLineParser with the equations after a
// "--", where no parser takes them for options.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "plot/view_state.h"

struct CommandArguments {
  // The program's options, each followed by its value where it takes one, in the given order.
  // A "--word" or "-word" that is no option of the program is kept here, for the parser to
  // report.
  QStringList options;
  // Qt's own options with their values; they matter to the window only.
  QStringList qtOptions;
  QStringList equations;
};

// `arguments` without the program's name.
CommandArguments SplitCommandArguments(const QStringList& arguments);

// True when the options ask for more than the window: anything besides --kind and --log (which
// go with equations for the window too), or a --kind or --log that names no kind or axes,
// which the command line reports.
bool WantsCommandLine(const CommandArguments& arguments);

// The session file the window opens at its start: `plotwise FILE.plotwise`, as a file manager
// starts it, one argument with that suffix and no option. Empty otherwise.
QString SessionFileToOpen(const CommandArguments& arguments);

// The last option when it takes a value and none follows it ("--render" at the end), else empty.
// The parser would take the "--" before the equations for its value.
QString OptionWithoutValue(const QStringList& options);

// The axes named by --log's value ("x", "y", "xy"), or nothing for another name.
std::optional<LogAxes> LogAxesOfName(const QString& name);
// The logarithmic axes the options ask for: every --log's axes together, none without one,
// nothing for an unknown name.
std::optional<LogAxes> RequestedLogAxes(const QStringList& options);

// The kind 0..2 named by --kind's value ("explicit", "parametric", "polar"), or -1.
int KindOfName(const QString& name);

// The kind the options ask for: --kind's last value, 0 without one, -1 for an unknown name.
int RequestedKind(const QStringList& options);
