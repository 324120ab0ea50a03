// SPDX-License-Identifier: GPL-3.0-or-later
// The program run as a separate process, as a script over ssh starts it: no display and no
// platform chosen for it. For the tests of the command line and of the window's start.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <QStringList>

struct Run {
  int exitCode = -1;  // -1 when it crashed or did not finish
  QString out, err;
  QByteArray output;  // standard output as bytes, for a picture written to it
};

struct RunOptions {
  long fileSizeLimit = -1;           // bytes, for the child alone
  QString standardOutput;            // a file for standard output
  bool closeStandardOutput = false;  // started with descriptor 1 closed, as `>&-` does
  QStringList environment;           // NAME=value, set on top of the cleared display variables
};

inline Run RunProgram(const QStringList& arguments, const RunOptions& options = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  for (const QString& setting : options.environment)
    environment.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
  process.setProcessEnvironment(environment);
  if (!options.standardOutput.isEmpty()) process.setStandardOutputFile(options.standardOutput);
  const long sizeLimit = options.fileSizeLimit;
  const bool closeOutput = options.closeStandardOutput;
  if (sizeLimit >= 0 || closeOutput) {
    process.setChildProcessModifier([sizeLimit, closeOutput] {
      if (sizeLimit >= 0) {
        const rlim_t limit = static_cast<rlim_t>(sizeLimit);
        rlimit r{limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
      }
      if (closeOutput) ::close(STDOUT_FILENO);
    });
  }
  process.start(QStringLiteral(PLOTWISE_BINARY), arguments);
  Run run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = process.readAllStandardOutput();
  run.out = QString::fromUtf8(run.output);
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}
