// SPDX-License-Identifier: GPL-3.0-or-later
// TablePanel: "Table of values..." of the plot's menu. A panel of its own beside the window
// with From, To and Step (expression fields, filled from the visible x range, or the t range
// for parametric and polar curves) and a table: x, then one column per plotted curve, each cell
// the 15-digit text of its value or the result text where it has none (plot/value_table.h).
//
// Fill (Enter in a field) makes the table anew; Ctrl+C copies the selected cells as
// tab-separated text; "Save..." writes the whole table as CSV through the safe file writing.
// A range of more than 100,000 rows, or fields without a value, get a message and the table
// stays as it was. A new parse of the equations fills it again while it is open.
#pragma once

#include <QObject>

#include "plot/sampling.h"

class PlotRoutine;
class QDialog;
class QLineEdit;
class QTableView;
class ValueTableModel;

class TablePanel : public QObject {
  Q_OBJECT
 public:
  TablePanel(QWidget* window, PlotRoutine& routine, QObject* parent);

  // Shows the panel with its fields filled from the plotted range, and fills the table.
  void Open();
  // Makes the table from the fields as they stand; false (after a message) when it cannot.
  bool Fill(RunBudget* budget = nullptr);
  // The selected cells to the clipboard, tab-separated.
  void CopySelection();
  // Asks for a file and writes the table there as CSV.
  void Save();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  PlotRoutine& routine_;
  QDialog* panel_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLineEdit* step_;
  QTableView* view_;
  ValueTableModel* model_;
  bool refillPending_ = false;  // parsed since the last fill: fill after the plot
};
