// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the program beyond those of the controls: files, the picture and this list.
// The window binds them; F1 shows them, and every other key the window answers, in the
// message box.
#pragma once

#include <QKeySequence>
#include <QString>
#include <array>

enum class ProgramKey { Open, Save, SaveAs, Export, Copy, Print, Parameters, Keys };

struct ProgramKeyBinding {
  ProgramKey key;
  QKeyCombination combination;
};

inline constexpr std::array<ProgramKeyBinding, 8> kProgramKeys = {{
    {ProgramKey::Open, QKeyCombination(Qt::ControlModifier, Qt::Key_O)},
    {ProgramKey::Save, QKeyCombination(Qt::ControlModifier, Qt::Key_S)},
    {ProgramKey::SaveAs, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S)},
    {ProgramKey::Export, QKeyCombination(Qt::ControlModifier, Qt::Key_E)},
    {ProgramKey::Copy, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)},
    {ProgramKey::Print, QKeyCombination(Qt::ControlModifier, Qt::Key_P)},
    {ProgramKey::Parameters, QKeyCombination(Qt::ControlModifier, Qt::Key_K)},
    {ProgramKey::Keys, QKeyCombination(Qt::NoModifier, Qt::Key_F1)},
}};

// True for a key press that is one of the keys above: these go to the window whichever
// control has the focus (a field would take Ctrl+E as the end of its line), except while the
// options menu is open: its letters run its items with any modifier, Ctrl+O and Ctrl+S too.
bool IsProgramKey(int key, Qt::KeyboardModifiers modifiers);

// The text F1 shows: these keys, the plot's (its menu binds them) and the controls'.
QString ProgramKeysText();
