// SPDX-License-Identifier: GPL-3.0-or-later
// The program's keys; see program_keys.h.
#include "tools/program_keys.h"

bool IsProgramKey(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad's flag says where the key is, not which.
  const Qt::KeyboardModifiers mods =
      modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  for (const ProgramKeyBinding& binding : kProgramKeys)
    if (binding.combination.key() == key && binding.combination.keyboardModifiers() == mods)
      return true;
  return false;
}

QString ProgramKeysText() {
  return QStringLiteral(
      "Keys of Plotwise\n"
      "\n"
      "Ctrl+O\tOpen a session file (.plotwise)\n"
      "Ctrl+S\tSave the session (the first time under a new name)\n"
      "Ctrl+Shift+S\tSave the session under a new name\n"
      "Ctrl+E\tExport the plot as .png, .svg or .pdf\n"
      "Ctrl+Shift+C\tCopy the plot to the clipboard as a picture\n"
      "Ctrl+P\tPrint the plot\n"
      "Ctrl+G\tShow or hide the grid\n"
      "Ctrl+L\tShow or hide the numbers on the axes\n"
      "Ctrl+R\tOpen or close the relations panel (relations in x and y, drawn over the curves)\n"
      "Shift+F10, Menu key\tOpen the plot's menu (Find zero, minimum, maximum, crossing; the "
      "relations panel; the grid and the numbers; copy or export the picture; Undo last plot), at "
      "the trace cross while tracing; a right click on the plot opens it at the pointer\n"
      "Mouse wheel\tOver the plot, zoom in or out about the pointer\n"
      "F1\tThis list\n"
      "\n"
      "Alt+underlined letter\tPress that button (Alt+E Equations, Alt+O Options, Alt+P PLOT, "
      "...); in the equation type panel Alt+E, Alt+P and Alt+O choose Explicit, Parametric and "
      "Polar\n"
      "Options menu open\tits underlined letter runs the item (A, Z, S, T, U, L, O), with Ctrl "
      "too; Up and Down move the highlight, Enter runs it\n"
      "Esc\tCancel or Close of the panel last opened or clicked on\n"
      "Enter\tOK in the plot settings, Go! in the calculator, choose the curve in the trace's "
      "equation number (a new line in the equation box)\n"
      "Tab, Shift+Tab\tMove through the controls");
}
