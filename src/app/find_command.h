// SPDX-License-Identifier: GPL-3.0-or-later
// `plotwise --find zero|min|max|crossing --near X [--range ...] [--kind ...] EQUATION
// [EQUATION2]`: the point that the plot's menu finds, for scripts.
//
// The search runs on the first equation (a crossing: with the second) from X outward, over the
// range of the plot (--range, or the default -9..9 by -6..6) for explicit equations, over the
// t range of the kind for parametric and polar ones, where X is a t. Printed as "x y", each as
// its 15-digit text; with no such point in view the message goes to standard error and the
// status is 1.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "app/render_picture.h"

struct FindRequest {
  QString feature;  // zero, min, max or crossing
  QString near;     // an expression with a number as its value
  int kind = 0;
  std::optional<PlotRange> range;
  QStringList equations;
  NamedVariables named;  // --param
};

// Why a value given on the command line has no number: the calculator's text for it ("Infinite
// result"), or for x and t, where the calculator shows nothing, that they have none here.
std::string NoValueReason(const std::string& resultText);

// Runs the search and prints its outcome; the exit status.
int RunFind(const FindRequest& request);
