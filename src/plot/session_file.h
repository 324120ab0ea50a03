// SPDX-License-Identifier: GPL-3.0-or-later
// The session file: what the window holds, kept as plain UTF-8 text so that it can be read,
// mailed and put under version control. A session is the equation text of each of the three
// kinds, the current kind, the texts of the ten number fields, Axes, the zoom panel's choices,
// Ans, whether tracing is on, whether the plot shows its grid and its axis numbers, the
// relations drawn over the curves, which axes are logarithmic and whether pictures take the paper
// look.
//
// The format, one `key = value` per line after a first line that names it:
//
//   Plotwise session 1.2
//   kind = explicit
//   equations.explicit = "sin(x)\ncos(x)/2"
//   ...
//   end
//
// Texts are written between double quotes, with \\ for a backslash, \" for a quote, \n for a
// line break, \r for a carriage return and \t for a tab, so an equation text of many lines is
// one line of the file and blanks at its ends survive editors. Booleans are `true`/`false`,
// the kind and the zoom direction are words, Ans is the shortest number text that reads back
// to the same double. The last line is `end`, so a file cut short at a line break is seen.
//
// The parameters (1.2) are `parameters = N` (0..8) and, for k from 0 to N-1, the five keys
// `parameter(k).name`, `.value`, `.from`, `.to` and `.step`: the name and the three field texts
// quoted, the value a number as Ans is. Each name must be one the panel would declare beside
// the names before it.
//
// The version is MAJOR.MINOR. A reader refuses a newer major version; within its own major
// version it skips keys it does not know, so a later minor version can add keys. Every key of
// the file's own version must be there: `grid` and `numbers` came with 1.1, and a 1.0 file,
// which has neither, shows both off; `relations` (the relations box), `parameters`, `log.x`,
// `log.y` and `paper` came with 1.2, and an older file has no relations, no parameters, linear
// axes and pictures on black. Blank lines and lines starting with '#' are skipped, and so is a
// byte order mark at the start.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/parameters.h"
#include "plot/view_state.h"

struct Session {
  std::array<std::string, 3> equations;  // the equation text of kinds 0..2, as the box holds it
  int kind = 0;                          // 0 explicit, 1 parametric, 2 polar
  std::array<std::string, 10> fields;    // text(0)..text(9); text(5) is the zoom factor
  bool axes = true;
  bool zoomIn = true;  // the zoom panel's ZoomIn (else ZoomOut)
  bool zoomX = true, zoomY = true;
  double ans = 0;
  bool tracing = true;
  GridAndNumbers gridAndNumbers;             // since 1.1
  std::vector<ParameterSetting> parameters;  // since 1.2: names, values, From, To, steps
  LogAxes logAxes;                           // since 1.2
  bool paper = false;                        // since 1.2: pictures on white (plot/paper_look.h)
  std::string relations;                     // the relations box's text, since 1.2

  friend bool operator==(const Session&, const Session&) = default;
};

// The session as the window starts: no equations, the default field texts.
Session DefaultSession();

inline constexpr int kSessionMajorVersion = 1;
inline constexpr int kSessionMinorVersion = 2;
// Larger files are refused before they are read. The ten fields at their longest (32,767
// characters of up to three bytes each) take about 1 MB, and an equation text escaped into
// two bytes a character takes twice its length: 4 MB holds both with room to spare, and the
// window refuses to save a session larger than this (ui/session_io.h), so that every session
// it writes opens again.
inline constexpr long long kMaxSessionFileBytes = 4 << 20;
// The limit in the messages: "4 MB".
std::string SessionSizeLimitText();
// The most characters (UTF-16 units, as the window counts them) a number field takes.
inline constexpr long long kMaxFieldTextLength = 32767;

std::string WriteSession(const Session& session);

struct SessionReadError {
  int line = 0;  // 1-based; 0 when the fault is the file as a whole
  std::string message;
};

struct SessionReadResult {
  std::optional<Session> session;  // set on success
  SessionReadError error;          // set otherwise
};

// The parameters of a session as the evaluator reads them: their names and values.
NamedVariables SessionNamedVariables(const Session& session);

// Reads a whole file's bytes. Never throws, whatever the bytes.
SessionReadResult ReadSession(std::string_view bytes);

// The kind's word in a session file and on the command line: explicit, parametric, polar.
std::string_view KindName(int kind);

struct PlotSettings;
// The plot settings that the session's field texts and Axes stand for, read as the plot reads
// the fields once the session is open (plot/session_fields.h).
PlotSettings SessionPlotSettings(const Session& session);
