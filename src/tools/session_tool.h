// SPDX-License-Identifier: GPL-3.0-or-later
// SessionTool: the session file of the window. Ctrl+O opens one, Ctrl+S saves to the open file
// (or asks for a name the first time), Ctrl+Shift+S saves under a new name; `plotwise FILE`
// opens one at the start. The window's title names the file, with a "*" after the name while
// the window's session differs from it.
//
// Opening puts every value back as a user would: each kind's equations typed into the box with
// that kind chosen, the field texts typed into their fields (a text the field would refuse
// shown empty, as after a refusal: plot/session_fields.h), the choices clicked, Ans set, the
// trace switched on or off with its button, the grid and the numbers as the plot's menu switches
// them, and then PLOT for the current kind. A file that cannot be read changes nothing in the
// window and gets one message.
//
// Unsaved changes: closing the window (or the desktop's session ending) or opening another file
// asks Save / Discard / Cancel while the window differs from its file, or, when it never came
// from or went to a file, from the window's start: work that was never saved would otherwise
// go without a trace. A window as it started closes without a question, and so does work
// discarded on an earlier close that was then held back (the desktop's logout cancelled).
//
// Dialogs and questions go through ui/dialogs.h; messages through ShowMessage.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "plot/session_file.h"
#include "ui/window_controls.h"

class EquationKindChooser;
class PlotRoutine;

// The controls a session holds.
struct SessionControls {
  EqControls eq;
  EqTypeControls eqType;
  NumberFields fields;
  PlotSetControls plotSet;
  ZoomControls zoom;
  TraceControls trace;
  CalcControls calc;
  RelControls rel;
};

class SessionTool : public QObject {
  Q_OBJECT
 public:
  // `window` is the window whose title the tool writes and over which its dialogs stand.
  SessionTool(QWidget* window, const SessionControls& controls, const EquationKindChooser& kinds,
              PlotRoutine& routine, QObject* parent);

  // Ctrl+O.
  void Open();
  // Opens `path` without asking first (the start-up's file). False when it could not be read.
  bool OpenFile(const QString& path);
  // Ctrl+S; false when nothing was saved (cancelled or failed).
  bool Save();
  // Ctrl+Shift+S.
  bool SaveAs();
  // Before the window closes: true when it may (saved, discarded, or nothing to lose).
  bool MayClose();

  // The session as the window holds it now.
  Session CurrentSession() const;
  // The open file, empty when there is none.
  const QString& FileName() const { return file_; }
  bool Modified() const;
  // Writes the title anew: the window calls it when Ans changed outside the calculator (a point
  // found on a curve), which no control of the session shows.
  void UpdateTitle();
  // Where the session's parameters come from: the window hands in the parameters panel's
  // settings, and puts a file's back through ParametersLoaded.
  void SetParameterSource(std::function<std::vector<ParameterSetting>()> source);

 signals:
  // Opening a file, before its fields are typed in (they may read the parameters).
  void ParametersLoaded(const std::vector<ParameterSetting>& parameters);

 private:
  void Apply(const Session& session);
  bool SaveTo(const QString& path);
  // Asks about unsaved changes before they would be lost; true when the work may go on.
  // `discarded`, when given, is set when the answer was Discard.
  bool MayReplace(bool* discarded = nullptr);

  QWidget* window_;
  SessionControls c_;
  const EquationKindChooser& kinds_;
  PlotRoutine& routine_;
  std::function<std::vector<ParameterSetting>()> parameters_;
  QString file_;
  // The session of the open file, or the window's start while there is none.
  Session saved_;
  // The work last discarded on closing, which closing again does not ask about.
  std::optional<Session> discarded_;
};
