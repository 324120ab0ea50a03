// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file so that a failure never costs the user an existing one: the picture exports,
// the session saves and `--render` all write through here.
//
// The bytes go to a temporary file beside the target that is renamed over it only once all of
// them are on the disk (QSaveFile). A target that exists and is not a regular file (a device
// such as /dev/full, a FIFO, a socket, a directory) is refused: renaming over it would replace
// the node itself; so is a symbolic link that cannot be followed. A write cut short (a full disk, a
// file-size limit) is reported, and the old file stays as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path`. Returns the reason it failed, or an empty text on success.
QString WriteFileSafely(const QString& path, const QByteArray& bytes);

// Why `path` must not be written: it exists and is not a regular file, or it is a symbolic link
// that leads to no file (a loop, or a missing target). Empty when it may be.
QString RefusedTarget(const QString& path);

// Writes `bytes` to standard output, for `-` as a file name. Returns the reason it failed, or an
// empty text.
QString WriteStandardOutput(const QByteArray& bytes);
