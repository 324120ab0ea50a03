// SPDX-License-Identifier: GPL-3.0-or-later
// Safe writing of files; see safe_file.h.
#include "ui/safe_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// Past a file-size limit the system sends SIGXFSZ, which by default ends the program before
// it can say anything; ignored, the write fails with EFBIG and is reported like any other.
void IgnoreFileSizeSignal() {
  static const bool done = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  static_cast<void>(done);
}

QString SystemError(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

QString RefusedTarget(const QString& path) {
  struct stat info {};
  const QByteArray native = QFile::encodeName(path);
  // stat follows a symbolic link: a link to a regular file is written through, as QSaveFile does.
  if (::stat(native.constData(), &info) != 0) {
    const int error = errno;
    struct stat link {};
    // A link that leads nowhere (a loop of links, or one to a missing file) would be replaced by
    // a regular file, and the links lost: it is left alone.
    if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
      return QStringLiteral(
                 "it is a symbolic link that cannot be followed (%1), so it is left "
                 "alone")
          .arg(SystemError(error));
    return {};
  }
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return QStringLiteral("it is a directory");
  return QStringLiteral(
      "it is not a regular file (a device, a FIFO or a socket), so it is left "
      "alone");
}

QString WriteFileSafely(const QString& path, const QByteArray& bytes) {
  IgnoreFileSizeSignal();
  if (path.isEmpty()) return QStringLiteral("no file name");
  if (const QString refused = RefusedTarget(path); !refused.isEmpty()) return refused;
  QSaveFile file(path);
  // Unbuffered, so that a write the system cuts short shows in the count written here: a
  // buffered one fails only when it is flushed, and the commit would not see it.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  errno = 0;
  const qint64 written = file.write(bytes);
  if (written != bytes.size()) {
    const int error = errno;
    QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                     : error != 0                         ? SystemError(error)
                                                          : QString();
    if (written >= 0 || reason.isEmpty())
      reason = QStringLiteral("only %1 of %2 bytes could be written (%3)")
                   .arg(std::max<qint64>(written, 0))
                   .arg(bytes.size())
                   .arg(reason.isEmpty() ? QStringLiteral("the disk is full or a file size limit "
                                                          "was reached")
                                         : reason);
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

QString WriteStandardOutput(const QByteArray& bytes) {
  IgnoreFileSizeSignal();
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return SystemError(errno);
    }
    data += written;
    left -= written;
  }
  // A full disk may only show when the data reach it.
  if (::fsync(STDOUT_FILENO) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
    return SystemError(errno);
  return {};
}
