// SPDX-License-Identifier: GPL-3.0-or-later
// `plotwise --render`: what PLOT draws on the plot, drawn without a window into a PNG, SVG or
// PDF file, or as PNG to standard output.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_notes.h"
#include "plot/view_state.h"
#include "ui/plot_picture.h"

struct PlotRange {
  double xMin = -9, xMax = 9, yMin = -6, yMax = 6;
};

struct RenderRequest {
  QString file;  // "-" for standard output
  PictureFormat format = PictureFormat::Png;
  int kind = 0;  // 0 explicit, 1 parametric, 2 polar
  bool autoscale = false;
  std::optional<PlotRange> range;  // the default range when empty
  std::string equations;           // the equation text, one equation per line
  GridAndNumbers gridAndNumbers;   // the numbers need a QGuiApplication for their font
  LogAxes logAxes;                 // added to a session file's
  bool paper = false;              // the paper look (plot/paper_look.h)
  // The settings of a session file, when one stands in for the equations; `range` is laid
  // over them.
  std::optional<PlotSettings> settings;
  double ans = 0;
  // The declared parameters and their values (--param, a session's, a sweep's frame).
  NamedVariables named;
  std::string relations;  // the relations drawn over the curves, one a line
};

// A syntax error in the equations: the message, the equation text as it stood when the error
// was found, and the offending characters in it (0-based, UTF-16 units).
struct RenderSyntaxError {
  std::string message;
  std::string text;
  int start = 0, length = 0;
};

struct RenderOutcome {
  bool ok = false;
  std::optional<RenderSyntaxError> syntaxError;  // set when the equations did not parse
  QString writeError;                            // set when the file could not be written
  // What is worth saying about the picture (plot/plot_notes.h): the work ran out, no samples,
  // the equations (as the box holds them after the parse) of the curves that drew no line.
  PlotNotes notes;
  // The notes of the relations that drew nothing (plot/relation_plot.h).
  std::vector<std::string> relationNotes;
};

// The settings the picture starts from: a session file's or the defaults, with the options laid
// over them. A logarithmic axis without a range of the options or a session file runs from
// kDefaultLogFrom to kDefaultLogTo, as the default range is not above 0.
PlotSettings RenderSettings(const RenderRequest& request);

// Parses the equations as PLOT does, fits the range first when asked (as AutoScale does), draws
// the plot area exactly as the window's canvas holds it, and writes it to the file through
// WriteFileSafely (ui/safe_file.h): an existing file is replaced only by a complete one, and a
// target that is not a regular file is never replaced.
RenderOutcome RenderPicture(const RenderRequest& request);
