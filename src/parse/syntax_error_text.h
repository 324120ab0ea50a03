// SPDX-License-Identifier: GPL-3.0-or-later
// A syntax error as plain text, for a terminal: the line of the source that holds the offending
// characters and a line of carets below them.
//
//   2*+1
//    ^
//
// The window selects the characters in their box instead; this is the same report where there
// is no box (`plotwise --eval`, `plotwise --render`).
#pragma once

#include <string>

// `text` is the source as it stood when the error was found (UTF-8, "\n" between lines);
// `start` and `length` are the offending characters, 0-based, in UTF-16 units as the parser
// gives them. Returns the line holding `start` and, below it, blanks up to the first offending
// character and one "^" for each offending character (one "^" where the selection is empty),
// each line ending in "\n". A range reaching past the end of the line is cut there; a start
// past the end of the text marks the place just after it.
std::string MarkSyntaxError(const std::string& text, int start, int length);
