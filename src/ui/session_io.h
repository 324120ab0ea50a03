// SPDX-License-Identifier: GPL-3.0-or-later
// Session files on the disk: reading one whole, with the one message that says what is wrong
// with it, and writing one safely (ui/safe_file.h). The format is the core's
// (plot/session_file.h); the window's session tool and `--render` both come through here.
#pragma once

#include <QString>
#include <optional>

#include "plot/session_file.h"

struct SessionLoad {
  std::optional<Session> session;
  QString message;  // when there is no session: names the file and, where there is one, the line
};

SessionLoad LoadSessionFile(const QString& path);
// Returns the reason the save failed, or an empty text. A session larger than the reader takes
// (kMaxSessionFileBytes) is not written.
QString SaveSessionFile(const QString& path, const Session& session);

// True for a name ending in .plotwise (in any case).
bool IsSessionFileName(const QString& path);
