// The options menu: seven labels in OptionsFrame that act as menu items, highlighted in
// inverted colours under the mouse or the keyboard selection, and run by a click, by their
// letter key or by the arrow keys and Enter.
//
// The handlers themselves are GraphWindow members (options_menu.cpp); this header holds the
// menu's colours and key table, which the key handling, the items and their tests share.
// A label counts as highlighted exactly when its text is white, so the colours are the state.
#pragma once

#include <QColor>

class TextLabel;

inline constexpr int OptionItemCount = 7;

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
