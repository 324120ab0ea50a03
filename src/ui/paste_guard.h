// SPDX-License-Identifier: GPL-3.0-or-later
// The guard in front of every paste into a text control.
//
// On a fresh display nothing has been copied yet: the clipboard and the primary selection are
// empty, and Qt 6.4 hands the multi-line text box a source without a single format, which its
// own insertion then reads through a null pointer (SIGSEGV in
// QWidgetTextControl::insertFromMimeData on Ctrl+V, Shift+Insert, the context menu's Paste or a
// middle click). A paste with nothing to paste does nothing, so the text controls ask here first
// and leave out Qt's insertion when the source is missing or empty.
#pragma once

#include <QClipboard>

class QMimeData;

// True when `source` exists and holds at least one format.
bool IsPasteSource(const QMimeData* source);
// The same for the clipboard or the primary selection as it stands.
bool HasPasteSource(QClipboard::Mode mode);
