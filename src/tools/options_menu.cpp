// SPDX-License-Identifier: GPL-3.0-or-later
// The options menu; see options_menu.h.
#include "tools/options_menu.h"

#include <cassert>

#include "ui/button_roles.h"
#include "ui/option_item_accessible.h"

namespace {

// The signal of each item, in menu order.
using ItemSignal = void (OptionsMenu::*)();
// RunItem indexes this table with item - 1, so its order has to match the items of OptionItems and
// the labels in c_.items. A signal moved here alone would make a label run another item's action.
constexpr std::array<ItemSignal, OptionItemCount> kItemSignals = {
    &OptionsMenu::AutoScaleChosen, &OptionsMenu::ZoomChosen, &OptionsMenu::PlotSetChosen,
    &OptionsMenu::EqTypeChosen,    &OptionsMenu::UndoChosen, &OptionsMenu::CalcChosen,
    &OptionsMenu::ColrIndChosen,
};

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void SetOptionColours(TextLabel* label, bool highlighted) {
  label->SetTextColour(highlighted ? OptionHighlightText : OptionNormalText);
  label->SetBackground(highlighted ? OptionHighlightBackground : OptionNormalBackground);
}

// The text colour is the only record of the highlight, so code that recolours a label by other
// means also changes the answer here.
bool IsHighlightedOption(const TextLabel* label) {
  return label->TextColour() == OptionHighlightText;
}

// Results count from 1 so that 0 can mean "no item": a match at index 0 returns 1, and a key that
// matches no letter falls through to 0.
int OptionItemForLetter(int key) {
  for (int i = 0; i < OptionItemCount; ++i) {
    if (OptionItems[static_cast<std::size_t>(i)].letter == key) return i + 1;
  }
  return 0;
}

OptionsMenu::OptionsMenu(const OptionsControls& controls, QPushButton* optionsButton,
                         ButtonRoles& roles, QObject* parent)
    : QObject(parent), c_(controls), roles_(roles) {
  setObjectName(QStringLiteral("OptionsMenu"));
  connect(optionsButton, &QPushButton::clicked, this, &OptionsMenu::ButtonClick);
  connect(c_.OptionsCancel, &QPushButton::clicked, this, &OptionsMenu::CancelClick);
  // A press on the menu's surface restarts the keyboard selection and keeps the highlight.
  connect(c_.OptionsFrame, &Panel::Pressed, this, [this] { menuIndex_ = 0; });
  for (int item = 1; item <= OptionItemCount; ++item) {
    TextLabel* label = Label(item);
    connect(label, &TextLabel::MouseMoved, this, [this, label] { HighlightOption(label); });
    connect(label, &TextLabel::Clicked, this, [this, item] { RunItem(item); });
  }
}

TextLabel* OptionsMenu::Label(int item) const {
  assert(item >= 1 && item <= OptionItemCount);
  return c_.items[static_cast<std::size_t>(item - 1)];
}

void OptionsMenu::HighlightOption(TextLabel* label) {
  // Repeated moves over the highlighted label would otherwise repaint the whole menu each time.
  if (IsHighlightedOption(label)) return;
  for (TextLabel* option : c_.items) SetOptionColours(option, false);
  SetOptionColours(label, true);
}

void OptionsMenu::ButtonClick() {
  // Hiding exactly when the frame is shown makes one button both open and close the menu. Closing
  // ends at the next line, so the cancel button and the selection change only on opening.
  c_.OptionsFrame->setHidden(IsShown(c_.OptionsFrame));
  if (!IsShown(c_.OptionsFrame)) return;
  // Opening keeps whatever highlight the menu was closed with; only the selection restarts.
  c_.OptionsFrame->raise();
  roles_.SetCancelButton(c_.OptionsCancel);
  menuIndex_ = 0;
  FocusMenuItem(nullptr);
}

void OptionsMenu::CancelClick() {
  for (TextLabel* option : c_.items) SetOptionColours(option, false);
  c_.OptionsFrame->hide();
  FocusMenuItem(nullptr);
}

// The menu is put away before the signal goes out, so whatever the connected tool shows or focuses
// comes after the menu has gone. menuIndex_ keeps its value until the menu is next opened or its
// surface is pressed.
void OptionsMenu::RunItem(int item) {
  SetOptionColours(Label(item), false);
  c_.OptionsFrame->hide();
  FocusMenuItem(nullptr);
  emit(this->*kItemSignals[static_cast<std::size_t>(item - 1)])();
}

// The answers must agree with what KeyPressed acts on. With no selection (menuIndex_ 0) Enter is
// not claimed, and KeyPressed would do nothing with it either.
bool OptionsMenu::UsesKey(int key) const {
  if (!IsShown(c_.OptionsFrame)) return false;
  if (key == Qt::Key_Up || key == Qt::Key_Down) return true;
  if (IsEnter(key)) return menuIndex_ >= 1 && menuIndex_ <= OptionItemCount;
  return OptionItemForLetter(key) != 0;
}

bool OptionsMenu::ClaimsShortcut(int key) const {
  return IsShown(c_.OptionsFrame) && OptionItemForLetter(key) != 0;
}

void OptionsMenu::KeyPressed(int key) {
  if (!IsShown(c_.OptionsFrame)) return;
  if (key == Qt::Key_Up) {
    // Up wraps: from 0 (no selection) or 1 it goes to the last item, from 5 to 4.
    menuIndex_ = menuIndex_ <= 1 ? OptionItemCount : menuIndex_ - 1;
    HighlightOption(Label(menuIndex_));
    FocusMenuItem(Label(menuIndex_));
    return;
  }
  if (key == Qt::Key_Down) {
    // Down wraps the other way: from the last item to 1, and from no selection 0 + 1 also gives 1.
    menuIndex_ = menuIndex_ >= OptionItemCount ? 1 : menuIndex_ + 1;
    HighlightOption(Label(menuIndex_));
    FocusMenuItem(Label(menuIndex_));
    return;
  }
  if (IsEnter(key)) {
    if (menuIndex_ >= 1 && menuIndex_ <= OptionItemCount) RunItem(menuIndex_);
    return;
  }
  if (const int item = OptionItemForLetter(key); item != 0) RunItem(item);
}
