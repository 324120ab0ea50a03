// SPDX-License-Identifier: GPL-3.0-or-later
// The program run as a separate process, as a script over ssh starts it: no display and no
// platform chosen for it. For the tests of the command line and of the window's start.
#pragma once

#include <sys/resource.h>

#include <QProcess>
#include <QString>
#include <QStringList>

struct Run {
  int exitCode = -1;  // -1 when it crashed or did not finish
  QString out, err;
  QByteArray output;  // standard output as bytes, for a picture written to it
};

struct RunOptions {
  long fileSizeLimit = -1;  // bytes, for the child alone
  QString standardOutput;   // a file for standard output
};

inline Run RunProgram(const QStringList& arguments, const RunOptions& options = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(environment);
  if (!options.standardOutput.isEmpty()) process.setStandardOutputFile(options.standardOutput);
  if (options.fileSizeLimit >= 0) {
    const rlim_t limit = static_cast<rlim_t>(options.fileSizeLimit);
    process.setChildProcessModifier([limit] {
      rlimit r{limit, limit};
      setrlimit(RLIMIT_FSIZE, &r);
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
