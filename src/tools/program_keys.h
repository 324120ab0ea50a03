// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the program beyond those of the controls: files, the picture and the list of keys.
// The window binds them, the plot's menu shows them beside its items, and F1 lists them with
// every other key the window answers, in a table of two columns (key, what it does).
//
// A new key is one line: a key the window binds goes into kProgramKeys (with its ProgramKey and
// the window's case for it), a key some tool binds itself (the plot's menu, a panel) into
// kOtherKeys in program_keys.cpp. The table is built from both, in their order.
#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

#include "ui/dialogs.h"

enum class ProgramKey { Open, Save, SaveAs, Export, Copy, Print, Keys };

struct ProgramKeyBinding {
  ProgramKey key;
  QKeyCombination combination;
  const char* does;  // its row in the table of keys
};

inline constexpr ProgramKeyBinding kProgramKeys[] = {
    {ProgramKey::Open, QKeyCombination(Qt::ControlModifier, Qt::Key_O),
     "Open a session file (.plotwise)"},
    {ProgramKey::Save, QKeyCombination(Qt::ControlModifier, Qt::Key_S),
     "Save the session (the first time under a new name)"},
    {ProgramKey::SaveAs, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S),
     "Save the session under a new name"},
    {ProgramKey::Export, QKeyCombination(Qt::ControlModifier, Qt::Key_E),
     "Export the plot as .png, .svg or .pdf"},
    {ProgramKey::Copy, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C),
     "Copy the plot to the clipboard as a picture"},
    {ProgramKey::Print, QKeyCombination(Qt::ControlModifier, Qt::Key_P), "Print the plot"},
    {ProgramKey::Keys, QKeyCombination(Qt::NoModifier, Qt::Key_F1), "This list of keys"},
};

// The key sequence bound to `key`, as the plot's menu shows it beside its item.
QKeySequence ProgramKeySequence(ProgramKey key);

// True for a key press that is one of the keys above: these go to the window whichever
// control has the focus (a field would take Ctrl+E as the end of its line), except while the
// options menu is open: its letters run its items with any modifier, Ctrl+O and Ctrl+S too.
bool IsProgramKey(int key, Qt::KeyboardModifiers modifiers);

// The title and the rows of the table F1 shows: these keys, then the others the window answers.
QString ProgramKeysTitle();
std::vector<KeyTableRow> ProgramKeyRows();
