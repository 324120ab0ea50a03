// SPDX-License-Identifier: GPL-3.0-or-later
// The calculus of the plot's menu for scripts:
//
//   plotwise --derive [--kind K] EQUATION...            the derivative of each, one a line
//   plotwise --area --from A --to B [--kind K] EQUATION  the area under the curve from A to B
//
// Each prints what the window would show (the derivative's text, the area's 15-digit value) on
// standard output; what has no answer goes to standard error with the window's message, and the
// status is then 1.
#pragma once

#include <QString>
#include <QStringList>

struct CalculusRequest {
  int kind = 0;
  QStringList equations;
  QString from, to;  // --area
};

int RunDerive(const CalculusRequest& request);
int RunArea(const CalculusRequest& request);
