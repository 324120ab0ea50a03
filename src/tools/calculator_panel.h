// SPDX-License-Identifier: GPL-3.0-or-later
// CalculatorPanel: the calculator CalcFrame. Go! (its button, or Enter while the panel holds the
// default role) evaluates the line in CalcText and shows " " + the result in CalcResText; the
// result's value becomes Ans, which every later expression reads as "ans" (an error text gives
// 0). A syntax error is reported with the offending characters selected, and leaves the result
// and Ans as they were. Close (and Esc) hides the panel; the texts and Ans stay.
//
// The line's road from text to result is EvaluateCalculatorLine (eval/calculator_line.h),
// shared with the command line's evaluation.
#pragma once

#include <QObject>

#include "ui/window_controls.h"

class ButtonRoles;
class PlotRoutine;

class CalculatorPanel : public QObject {
  Q_OBJECT
 public:
  CalculatorPanel(const CalcControls& controls, PlotRoutine& routine, ButtonRoles& roles,
                  QObject* parent);

  // The menu item's action after its first step: the panel in front, the whole expression
  // selected for typing over, Go! as default and Close as cancel button.
  void Open();
  // Click action of CalcGoButton.
  void Go();
  // A value found elsewhere (a point found on a curve) becomes Ans, as its 15-digit text reads.
  void TakeAns(double value);

 private:
  CalcControls c_;
  PlotRoutine& routine_;
  ButtonRoles& roles_;
};
