// SPDX-License-Identifier: GPL-3.0-or-later
// ParameterPanel: the parameters panel ParamFrame, which declares the names the equations may
// use besides x and t, sets their values, and plays one of them.
//
//   Open       (Ctrl+K, the plot menu's item) shows the panel where it covers the least of the
//              plot, with Close as cancel button (Esc closes it, as every panel).
//   Add        declares the name typed in ParamNewName (plot/parameters.h says which names may
//              be): value 1, From 0, To 2, step 0.1. The equations read it from their next
//              parse on.
//   Remove     takes a name back, unless an equation of any kind reads it: then it says which
//              one and the name stays.
//   value      a committed value field, a slider move (by mouse or by the arrow keys) replot
//              the curves at once with the trees as they are: the trees read the name's slot.
//              The undo record is not touched.
//   From/To/step  fields of expressions like the number fields, read together whenever one of
//              them is committed; a range without whole steps is refused with a message naming
//              the field, the range in force stays, and the texts stay to be mended (a new
//              range often needs two of them changed).
//   Play       sweeps the chosen parameter (ParamPlayed) over its steps, From to To and back or,
//              with Loop, From to To and again, at ParamSpeed steps per second. Each frame is
//              one replot, moved by the time since the last one, so a slow replot skips values
//              instead of queuing frames. A key or click anywhere else pauses first.
//
// Any failure shows a message through the program's one message box and changes nothing. The
// panel's settings (ParameterSetting) are what the session file keeps: Settings and Restore.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>
#include <vector>

#include "plot/parameters.h"
#include "ui/window_controls.h"

class ButtonRoles;
class EquationKindChooser;
class PlotRoutine;

class ParameterPanel : public QObject {
  Q_OBJECT
 public:
  // `kinds` holds the equations of the kinds not shown, which may read the names too.
  ParameterPanel(const ParamControls& controls, PlotRoutine& routine,
                 const EquationKindChooser& kinds, ButtonRoles& roles, QObject* parent);

  void Open();
  void Close();
  // Declares the name in ParamNewName; false (after a message) when it cannot be declared.
  bool Add();
  // Removes the parameter of row `row`; false (after a message) when an equation reads it.
  bool Remove(int row);

  // What the session keeps, and putting it back (the values without a replot).
  const std::vector<ParameterSetting>& Settings() const { return settings_; }
  // Commits what is typed in the fields and not yet committed (as leaving them would), so
  // that a session saved now holds what the panel shows.
  void CommitTyped();
  void Restore(const std::vector<ParameterSetting>& settings);

  // Play. A frame `seconds` after the last: the timer calls it with the time measured; tests
  // call it with times of their own.
  void StartPlay();
  void Pause();
  bool Playing() const { return playing_; }
  void PlayFrame(double seconds);

 signals:
  // A value changed, before the replot that shows it (the markers find their points again).
  void ValueChanged();
  // The declared names changed: the equations must be parsed again before the next plot.
  void NamesChanged();
  // Anything the session keeps changed: a name, a value, a range.
  void SettingsChanged();

 protected:
  // While playing: a key press or mouse press elsewhere than on Play pauses.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRows();
  void WriteRow(int row);
  void NameRow(int row);
  void CommitValue(int row);
  void CommitRange(int row);
  void SliderMoved(int row, int position);
  // Sets the value of `row` (slot and field) and replots.
  void SetValue(int row, double value, bool moveSlider);
  void Replot();
  void Message(const QString& text);
  int PlayedRow() const;

  ParamControls c_;
  PlotRoutine& routine_;
  const EquationKindChooser& kinds_;
  ButtonRoles& roles_;
  std::vector<ParameterSetting> settings_;
  std::vector<ParameterRange> ranges_;            // evaluated from each setting's texts
  std::optional<ParameterSetting> refusedRange_;  // the range texts last refused

  bool playing_ = false;
  PlayPosition play_;
  double speed_ = 0;    // steps per second, read when Play starts
  QTimer* frameTimer_;  // "ParamFrameTimer": tests stop it and run the frames by hand
  QElapsedTimer sinceFrame_;
};
