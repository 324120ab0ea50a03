// SPDX-License-Identifier: GPL-3.0-or-later
// What an assistive tool sees of an options menu item: a menu item (not a label) with a press
// action that runs it as a click on the label does, focused for assistive tools while the
// keyboard selection is on it.
//
// The items are TextLabels, which Qt presents as static text without actions. MarkAsMenuItem
// flags a label; the factory installed with it gives flagged labels this interface.
#pragma once

class TextLabel;

// Makes `label` appear to assistive tools as a menu item that can be pressed.
void MarkAsMenuItem(TextLabel* label);
// The keyboard selection moved to `label` (nullptr: the menu has none): its item reports itself
// focused and selected from now on, and a focus event tells assistive tools, as a real menu's
// highlight does.
void FocusMenuItem(TextLabel* label);
