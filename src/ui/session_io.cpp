// SPDX-License-Identifier: GPL-3.0-or-later
// Session files on the disk; see session_io.h.
#include "ui/session_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/safe_file.h"

namespace {

QString CannotOpen(const QString& path, int line, const QString& why) {
  const QString name = QDir::toNativeSeparators(path);
  if (line > 0) return QStringLiteral("Cannot open %1, line %2: %3.").arg(name).arg(line).arg(why);
  return QStringLiteral("Cannot open %1: %2.").arg(name, why);
}

}  // namespace

bool IsSessionFileName(const QString& path) {
  return path.endsWith(QLatin1String(".plotwise"), Qt::CaseInsensitive);
}

SessionLoad LoadSessionFile(const QString& path) {
  SessionLoad load;
  QFile file(path);
  const QFileInfo info(path);
  if (info.isDir()) {
    load.message = CannotOpen(path, 0, QStringLiteral("it is a directory"));
    return load;
  }
  // A FIFO or a device could keep the window waiting for ever.
  if (info.exists() && !info.isFile()) {
    load.message = CannotOpen(path, 0, QStringLiteral("it is not a regular file"));
    return load;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    load.message = CannotOpen(path, 0, file.errorString());
    return load;
  }
  // One byte past the limit is enough to know a file is too large, whatever it is (a FIFO or a
  // device has no size to ask for).
  const QByteArray bytes = file.read(kMaxSessionFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    load.message = CannotOpen(path, 0, file.errorString());
    return load;
  }
  const SessionReadResult read = ReadSession(std::string_view(bytes.constData(), bytes.size()));
  if (!read.session) {
    load.message = CannotOpen(path, read.error.line, QString::fromStdString(read.error.message));
    return load;
  }
  load.session = read.session;
  return load;
}

QString SaveSessionFile(const QString& path, const Session& session) {
  const std::string text = WriteSession(session);
  // A file the reader would refuse is no save: the old file stays, and the user learns why.
  if (static_cast<long long>(text.size()) > kMaxSessionFileBytes)
    return QStringLiteral(
               "the session would take more than %1, too large to open again; "
               "shorten the equations")
        .arg(QString::fromStdString(SessionSizeLimitText()));
  return WriteFileSafely(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}
