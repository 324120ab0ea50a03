// SPDX-License-Identifier: GPL-3.0-or-later
// The calculus of the plot's menu for scripts:
//
//   plotwise --derive [--kind K] EQUATION...            the derivative of each, one a line
//   plotwise --area --from A --to B [--kind K] EQUATION  the area under the curve from A to B
//   plotwise --table FROM,TO,STEP [--kind K] EQUATIONS  the table of values, as CSV
//
// Each prints what the window would show (the derivative's text, the area's 15-digit value,
// the table's CSV as "Save..." writes it) on
// standard output; what has no answer goes to standard error with the window's message, and the
// status is then 1.
#pragma once

#include <QString>
#include <QStringList>

struct CalculusRequest {
  int kind = 0;
  QStringList equations;
  QString from, to;  // --area
  QString table;     // --table FROM,TO,STEP
};

int RunDerive(const CalculusRequest& request);
int RunArea(const CalculusRequest& request);
int RunTable(const CalculusRequest& request);
