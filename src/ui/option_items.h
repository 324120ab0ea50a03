// SPDX-License-Identifier: GPL-3.0-or-later
// The seven items of the options menu, in menu order: the one table that the menu's layout, its
// letter keys and its actions all go by.
#pragma once

#include <Qt>
#include <array>

inline constexpr int OptionItemCount = 7;

struct OptionItemText {
  const char* name;     // the label's objectName
  const char* caption;  // with "&" before the letter that is drawn underlined
  int letter;           // the Qt key code of that letter, which runs the item
};

// clang-format off
inline constexpr std::array<OptionItemText, OptionItemCount> OptionItems = {{
    {"AutoScaleOption", "&AutoScale", Qt::Key_A},
    {"ZoomOption", "&Zoom", Qt::Key_Z},
    {"PlotSetOption", "Change Plot &Settings", Qt::Key_S},
    {"EqTypeOption", "Change Equation &Type", Qt::Key_T},
    {"UndoOption", "&Undo last plot", Qt::Key_U},
    {"CalcOption", "Ca&lculator", Qt::Key_L},
    {"ColrIndOption", "C&olour Index", Qt::Key_O},
}};
// clang-format on
