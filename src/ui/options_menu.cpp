// The options menu: opening and cancelling it, the highlight, its keys, and the item table
// that a click, a letter and Enter all go through; see options_menu.h.
//
// The mouse highlight and the keyboard selection (MenuIndex) are separate: moving over a label
// highlights it without moving MenuIndex, and the next arrow key moves on from MenuIndex.
// Every item starts with the same first step (its label to the normal colours, the menu
// hidden); RunOptionItem is the one place that maps an item number to its action.
#include "ui/options_menu.h"

#include "ui/main_window.h"

namespace {

// Letter keys in menu order: AutoScale, Zoom, Settings, Type, Undo, Calculator, Colour index.
constexpr int kItemLetters[OptionItemCount] = {Qt::Key_A, Qt::Key_Z, Qt::Key_S, Qt::Key_T,
                                               Qt::Key_U, Qt::Key_L, Qt::Key_O};

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void SetOptionColours(TextLabel* label, bool highlighted) {
  label->SetTextColour(highlighted ? OptionHighlightText : OptionNormalText);
  label->SetBackground(highlighted ? OptionHighlightBackground : OptionNormalBackground);
}

bool IsHighlightedOption(const TextLabel* label) {
  return label->TextColour() == OptionHighlightText;
}

int OptionItemForLetter(int key) {
  for (int i = 0; i < OptionItemCount; ++i) {
    if (kItemLetters[i] == key) return i + 1;
  }
  return 0;
}

void GraphWindow::HighlightOption(TextLabel* label) {
  // Repeated moves over the highlighted label would otherwise repaint the whole menu each time.
  if (IsHighlightedOption(label)) return;
  for (TextLabel* option : OptionLabels) SetOptionColours(option, false);
  SetOptionColours(label, true);
}

void GraphWindow::OptionsButtonClick() {
  OptionsFrame->setHidden(IsShown(OptionsFrame));
  if (!IsShown(OptionsFrame)) return;
  // Opening keeps whatever highlight the menu was closed with; only the selection restarts.
  OptionsFrame->raise();
  Roles.SetCancelButton(OptionsCancel);
  MenuIndex = 0;
}

void GraphWindow::OptionsCancelClick() {
  for (TextLabel* option : OptionLabels) SetOptionColours(option, false);
  OptionsFrame->hide();
}

void GraphWindow::OptionItemFirstStep(TextLabel* label) {
  SetOptionColours(label, false);
  OptionsFrame->hide();
}

void GraphWindow::RunOptionItem(int item) {
  Q_ASSERT(item >= 1 && item <= OptionItemCount);
  switch (item) {
    case 1:
      AutoScaleCommand();  // takes its own first step
      return;
    case 2:
      ZoomOptionClick();
      return;
    case 3:
      PlotSetOptionClick();
      return;
    case 4:
      EqTypeOptionClick();  // equation_kinds.cpp
      return;
    case 5:
      UndoOptionClick();
      return;
    case 6:
      CalcOptionClick();
      return;
    case 7:
      ColrIndOptionClick();
      return;
    default:
      return;
  }
}

// Items whose panels come later: the first step is theirs already, the rest follows with them.
void GraphWindow::ZoomOptionClick() {
  OptionItemFirstStep(ZoomOption);
}

void GraphWindow::PlotSetOptionClick() {
  OptionItemFirstStep(PlotSetOption);
}

void GraphWindow::UndoOptionClick() {
  OptionItemFirstStep(UndoOption);
}

void GraphWindow::CalcOptionClick() {
  OptionItemFirstStep(CalcOption);
}

void GraphWindow::ColrIndOptionClick() {
  OptionItemFirstStep(ColrIndOption);
}

bool GraphWindow::OptionsMenuUsesKey(int key) const {
  return IsShown(OptionsFrame) && IsEnter(key) && MenuIndex >= 1 && MenuIndex <= OptionItemCount;
}

bool GraphWindow::OptionsMenuClaimsShortcut(int key) const {
  return IsShown(OptionsFrame) && OptionItemForLetter(key) != 0;
}

void GraphWindow::OptionsMenuKey(int key) {
  if (!IsShown(OptionsFrame)) return;
  if (key == Qt::Key_Up) {
    MenuIndex = MenuIndex <= 1 ? OptionItemCount : MenuIndex - 1;
    HighlightOption(OptionLabels[static_cast<std::size_t>(MenuIndex - 1)]);
    return;
  }
  if (key == Qt::Key_Down) {
    MenuIndex = MenuIndex >= OptionItemCount ? 1 : MenuIndex + 1;
    HighlightOption(OptionLabels[static_cast<std::size_t>(MenuIndex - 1)]);
    return;
  }
  if (IsEnter(key)) {
    if (OptionsMenuUsesKey(key)) RunOptionItem(MenuIndex);
    return;
  }
  if (const int item = OptionItemForLetter(key); item != 0) RunOptionItem(item);
}

void GraphWindow::ConnectOptionsMenu() {
  connect(OptionsButton, &QPushButton::clicked, this, &GraphWindow::OptionsButtonClick);
  connect(OptionsCancel, &QPushButton::clicked, this, &GraphWindow::OptionsCancelClick);
  // OptionLabels is filled by the start-up, after the wiring, so the labels are named here in
  // the same menu order.
  TextLabel* const labels[OptionItemCount] = {AutoScaleOption, ZoomOption, PlotSetOption,
                                              EqTypeOption,    UndoOption, CalcOption,
                                              ColrIndOption};
  for (int i = 0; i < OptionItemCount; ++i) {
    TextLabel* label = labels[i];
    connect(label, &TextLabel::MouseMoved, this, [this, label] { HighlightOption(label); });
    connect(label, &TextLabel::Clicked, this, [this, i] { RunOptionItem(i + 1); });
  }
}
