// SPDX-License-Identifier: GPL-3.0-or-later
// What a press on a panel's surface does besides bringing the panel to the front: each panel
// makes its own buttons the window's cancel (and, for the calculator, default) button and may
// give the focus to its field, so that Esc and Enter act on the panel the user last touched.
//
//   EqFrame       EqText takes the focus; EqCancel is the cancel button
//   OptionsFrame  OptionsCancel is the cancel button (the menu clears its own selection)
//   CalcFrame     CalcText takes the focus with its whole text selected, so typing replaces
//                 it; CalcGoButton is the default button, CalcClose the cancel button
//   ColrIndFrame, EqTypeFrame, PlotSetFrame, ZoomFrame   their Close or Cancel is the cancel
//                 button
//
// The press of any button does this; only the left one also starts a drag (ui/panel.h).
#pragma once

class ButtonRoles;
class Panel;
class QPushButton;
class QWidget;

struct PanelPressEntry {
  QWidget* focus = nullptr;              // takes the focus, when given
  bool selectAll = false;                // and then has its whole text selected (a one-line field)
  QPushButton* defaultButton = nullptr;  // becomes the default button, when given
  QPushButton* cancelButton = nullptr;   // becomes the cancel button
};

// Runs `entry` at every press on `panel`, after the panel came to the front.
void AnswerPanelPresses(Panel* panel, ButtonRoles& roles, PanelPressEntry entry);
