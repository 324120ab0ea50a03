// SPDX-License-Identifier: GPL-3.0-or-later
// NumberFieldTool: the ten expression-valued number fields text(0)..text(9). Each accepts a
// whole expression; when it loses the focus, CommitNumberField parses it (as a number field,
// into CalcSlot), evaluates it and writes the value's number text, leaves the text after a
// reported syntax error, or empties the field and gives it the focus back, silently, when the
// result is an error text or a level of detail or zoom factor not above 0. A click selects the
// whole text, a double click puts back the field's default.
//
// The plot settings panel and the zoom panel commit their fields through the same function.
//
// A field that holds a number exactly as the program writes numbers ("1E-05" after a deep
// zoom) keeps that number: the expression language has no exponent, and parsing the text would
// read it as 1*e-05.
//
// A field that cannot be seen at that moment (text(5) while the zoom panel is closed, a t field
// of another equation kind, a field whose panel is being closed) is committed quietly: an
// accepted value is written as usual, but a syntax error or a rejected value leaves its text as
// it stands, with no message and no focus. The user could neither see a selection in it nor
// type into it, and a message would open its panel over the one in use.
//
// Commits never nest: the focus moves that a commit makes (giving a rejected field the focus
// back, or a message box taking it for a moment) start no commit of the field they leave, which
// would otherwise bounce the focus between two rejected fields for ever. A panel that moves the
// focus after its own commits does so with FocusField, for the same reason.
#pragma once

#include <QObject>

#include "ui/window_controls.h"

class PlotRoutine;

enum class FieldCommit {
  Accepted,     // the field holds the value's number text
  SyntaxError,  // the text is as it was; a shown field has had the message and the selection
  Emptied,      // the value was refused: the field is empty and has the focus
  Refused,      // the value of a hidden field was refused: its text is as it was
};

class NumberFieldTool : public QObject {
  Q_OBJECT
 public:
  // The panels are those of the fields: text(5) stands in ZoomFrame, the others in
  // PlotSetFrame; a syntax error is reported there, with the panel's Cancel as cancel button.
  NumberFieldTool(const NumberFields& fields, const PlotSetControls& plotSet,
                  const ZoomControls& zoom, PlotRoutine& routine, QObject* parent);

  // Commits field 0..9 as its loss of the focus does.
  FieldCommit CommitNumberField(int field);
  // Gives field 0..9 the focus without committing the field that loses it.
  void FocusField(int field);

 private:
  void FocusLost(int field, Qt::FocusReason reason);
  void Click(int field);
  void DoubleClick(int field);
  bool IsSeen(int field) const;
  // True for OK, Cancel and Default of the panel that holds `field`.
  bool IsOwnPanelButton(int field, const QWidget* widget) const;

  NumberFields fields_;
  PlotSetControls plotSet_;
  ZoomControls zoom_;
  PlotRoutine& routine_;
  bool busy_ = false;  // a commit or FocusField is under way
};
