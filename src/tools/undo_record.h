// SPDX-License-Identifier: GPL-3.0-or-later
// UndoRecord: the one saved set of plot settings that "Undo last plot" puts back: the texts of
// text(0)..text(4) (x range, y range, level of detail) exactly as the fields held them, and the
// Axes check. One set, not a history.
//
// The logarithmic axes go with the range they map: every save takes them as they stand, so
// that an undo never puts a range below 0 on a logarithmic axis.
//
// Save() takes all six from the controls; the start-up saves once, after the default settings
// are in the fields. SaveFields(n) takes only the first n texts, for the savers that leave the
// rest as it was (a press on the graph saves five, a zoom OK four). Restore() writes the saved
// set back into the controls; replotting is the caller's.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "plot/view_state.h"
#include "ui/window_controls.h"

class PlotRoutine;

struct RangeSnapshot {
  std::array<QString, 5> Texts;  // text(0)..text(4)
  bool Axes = true;
  LogAxes Log;  // the logarithmic axes, saved with the range that they map
  friend bool operator==(const RangeSnapshot&, const RangeSnapshot&) = default;
};

class UndoRecord : public QObject {
  Q_OBJECT
 public:
  // With `routine`, the record keeps its logarithmic axes with the range, which UndoLastPlot
  // puts back with it.
  UndoRecord(const NumberFields& fields, const PlotSetControls& plotSet, QObject* parent,
             const PlotRoutine* routine = nullptr);

  void Save();
  void SaveFields(int count);
  void Restore() const;
  // Puts back the set that the last Save or SaveFields replaced: for the plot's menu, opened by
  // a right click whose press saved the record, whose "Undo last plot" goes back to before the
  // change ahead of that press.
  void TakeBackLastSave() { saved_ = previous_; }
  const RangeSnapshot& Saved() const { return saved_; }

 private:
  NumberFields fields_;
  QCheckBox* axes_;
  const PlotRoutine* routine_;
  RangeSnapshot saved_;
  RangeSnapshot previous_;
};
