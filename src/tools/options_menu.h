// SPDX-License-Identifier: GPL-3.0-or-later
// OptionsMenu: the options menu, seven labels in OptionsFrame that act as menu items,
// highlighted in inverted colours under the mouse or the keyboard selection, and run by a click,
// by their letter key or by the arrow keys and Enter.
//
// Every item starts with the same first step (its label back to the normal colours, the menu
// hidden), taken here in RunItem, the one place that maps an item to its action; then the menu
// emits the item's signal. The menu runs no command and opens no panel itself: the window
// connects each signal to the tool that answers it. A signal that nothing is connected to yet
// leaves only the first step.
//
// The mouse highlight and the keyboard selection (MenuIndex) are separate: moving over a label
// highlights it without moving MenuIndex, and the next arrow key moves on from MenuIndex. A
// label counts as highlighted exactly when its text is white, so the colours are the state.
// Each arrow key's move focuses its item for assistive tools (ui/option_item_accessible.h).
#pragma once

#include <QColor>
#include <QObject>

#include "ui/option_items.h"
#include "ui/window_controls.h"

class ButtonRoles;

// Normal: blue on the panel's own pink. Highlighted: white on blue.
inline const QColor OptionNormalText(0, 0, 255);
inline const QColor OptionNormalBackground(255, 192, 255);
inline const QColor OptionHighlightText(255, 255, 255);
inline const QColor OptionHighlightBackground(0, 0, 255);

// Gives a menu label the normal or the highlighted colours.
void SetOptionColours(TextLabel* label, bool highlighted);
bool IsHighlightedOption(const TextLabel* label);

// The item 1..7 whose letter is `key` (a Qt key code, as for A Z S T U L O), or 0. The
// modifiers play no part: Shift+T, Ctrl+T and Alt+T all have the key code of T.
int OptionItemForLetter(int key);

class OptionsMenu : public QObject {
  Q_OBJECT
 public:
  // `optionsButton` opens and closes the menu.
  OptionsMenu(const OptionsControls& controls, QPushButton* optionsButton, ButtonRoles& roles,
              QObject* parent);

  // The label of item 1..7.
  TextLabel* Label(int item) const;
  // The keyboard selection: 0 for none, else the item the arrow keys last moved to.
  int MenuIndex() const { return menuIndex_; }

  // Highlights one menu label (every label to the normal colours, then this one inverted); a
  // label that is highlighted already is left as it is. MenuIndex is not touched. It is the
  // mouse-move handler of each menu label and is run by the arrow keys.
  void HighlightOption(TextLabel* label);
  // Runs item 1..7 exactly as a click on its label does: the first step, then its signal.
  void RunItem(int item);

  // The menu's share of the window's key preview: arrows move the selection, Enter runs it, the
  // seven letters run their items; nothing while the menu is hidden.
  void KeyPressed(int key);
  // True for a key the menu acts on while it is shown: the arrows, an Enter that runs the
  // selected item, and the seven letters. Such a press is spent on the menu, so neither the
  // default button nor the focused control sees it too (a letter would otherwise also be typed
  // into the equations). Every other key goes on to the focused control.
  bool UsesKey(int key) const;
  // True for the seven letters while the menu is shown: they outrank the buttons' access keys
  // (Alt+A is also EqCancel's), so Alt+letter runs the item as the plain letter does.
  bool ClaimsShortcut(int key) const;

 signals:
  void AutoScaleChosen();
  void ZoomChosen();
  void PlotSetChosen();
  void EqTypeChosen();
  void UndoChosen();
  void CalcChosen();
  void ColrIndChosen();

 private:
  // Click of OptionsButton: opens or closes the menu. Click of OptionsCancel: clears every
  // highlight and closes it.
  void ButtonClick();
  void CancelClick();

  OptionsControls c_;
  ButtonRoles& roles_;
  int menuIndex_ = 0;
};
