// SPDX-License-Identifier: GPL-3.0-or-later
// The program's keys; see program_keys.h.
#include "tools/program_keys.h"

namespace {

// One row of the key table for keys bound elsewhere. Both members are plain text for display:
// nothing here parses `keys`, so a changed binding needs its row changed by hand, unlike the rows
// from kProgramKeys, whose text is made from the binding itself.
struct OtherKey {
  const char* keys;
  const char* does;
};

// The keys that the controls and the tools bind themselves, one line each, in the table's order.
constexpr OtherKey kOtherKeys[] = {
    {"Ctrl+G", "Show or hide the grid"},
    {"Ctrl+L", "Show or hide the numbers on the axes"},
    {"Ctrl+R", "Open or close the relations panel (relations in x and y, drawn over the curves)"},
    {"Shift+F10, Menu key",
     "Open the plot's menu (finding points, calculus, the parameters and relations panels, the "
     "grid, the numbers, logarithmic axes and the paper look, the files and the picture, Undo "
     "last plot), at the trace cross while tracing; a right click on the plot opens it at the "
     "pointer"},
    {"Mouse wheel", "Over the plot, zoom in or out about the pointer"},
    {"Alt+underlined letter",
     "Press that button (Alt+E Equations, Alt+O Options, Alt+P PLOT, ...); in the equation type "
     "panel Alt+E, Alt+P and Alt+O choose Explicit, Parametric and Polar"},
    {"A, Z, S, T, U, L, O",
     "With the options menu open, run the item of that underlined letter (with Ctrl too)"},
    {"Up, Down, Enter", "With the options menu open, move the highlight and run its item"},
    {"Esc", "Cancel or Close of the panel last opened or clicked on"},
    {"Enter",
     "OK in the plot settings, Go! in the calculator, choose the curve in the trace's equation "
     "number (a new line in the equation box)"},
    {"Tab, Shift+Tab", "Move through the controls"},
};

}  // namespace

// Returns the first match in kProgramKeys, or an empty sequence for a key without an entry there.
QKeySequence ProgramKeySequence(ProgramKey key) {
  for (const ProgramKeyBinding& binding : kProgramKeys)
    if (binding.key == key) return QKeySequence(binding.combination);
  return {};
}

bool IsProgramKey(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad's flag says where the key is, not which.
  const Qt::KeyboardModifiers mods =
      modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  // The modifiers must match exactly, not just include the binding's: Ctrl+Shift+S matches SaveAs
  // but not Save, and Shift+F1 matches nothing. The mask above drops the keypad flag, which would
  // otherwise make this comparison fail.
  for (const ProgramKeyBinding& binding : kProgramKeys)
    if (binding.combination.key() == key && binding.combination.keyboardModifiers() == mods)
      return true;
  return false;
}

QString ProgramKeysTitle() {
  return QStringLiteral("Keys of Plotwise");
}

std::vector<KeyTableRow> ProgramKeyRows() {
  std::vector<KeyTableRow> rows;
  // PortableText gives names such as "Ctrl+Shift+S" whatever the platform or language, in the same
  // style as the handwritten names in kOtherKeys that follow.
  for (const ProgramKeyBinding& binding : kProgramKeys)
    rows.push_back({QKeySequence(binding.combination).toString(QKeySequence::PortableText),
                    QString::fromUtf8(binding.does)});
  for (const OtherKey& other : kOtherKeys)
    rows.push_back({QString::fromUtf8(other.keys), QString::fromUtf8(other.does)});
  return rows;
}
