// SPDX-License-Identifier: GPL-3.0-or-later
// UndoLastPlot: the options menu's "&Undo last plot". It puts the saved set of the undo record
// (the five range and detail texts and the Axes check, tools/undo_record.h) back into the
// controls and replots at once, without parsing the equations again: the curves of the last
// parse are drawn over the restored range. Undoing twice gives the same picture; an undo is
// not itself saved, so it cannot be undone.
#pragma once

#include <QObject>

class PlotRoutine;
class UndoRecord;

class UndoLastPlot : public QObject {
  Q_OBJECT
 public:
  UndoLastPlot(const UndoRecord& record, PlotRoutine& routine, QObject* parent);

  // The menu item's action after its first step.
  void Run();

 private:
  const UndoRecord& record_;
  PlotRoutine& routine_;
};
