// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax error report: how the window tells the user about the first syntax error the
// parser found in one of its boxes.
//
// The panel holding the box comes to the front (shown if it was closed) and its closing button
// takes the cancel role, the message appears in the program's message box without an icon, and
// once the user has closed that box the focus goes into the source box with the offending
// characters selected, ready to be typed over. It runs after the parse has returned and the box
// has been written (plot_routine.cpp); the report itself never changes the box's text.
#pragma once

#include "parse/parser.h"

class ButtonRoles;
class Panel;
class QPushButton;
class QWidget;

// The panel that holds a box, and the button that closes it.
struct ReportPlace {
  Panel* panel;
  QPushButton* cancel;
};

// `box` is EqText, CalcText or one of the number fields text(0)..text(9), standing in
// `place.panel`; `window` is the parent of the message box. The selection is in QString units
// of the box's text as it stands; a selection reaching past the end of the text is cut there,
// and a start past the end leaves the caret at the end, nothing selected.
void ReportSyntaxError(QWidget* window, const ReportPlace& place, ButtonRoles& roles, QWidget* box,
                       const SyntaxReport& report);
