// SPDX-License-Identifier: GPL-3.0-or-later
// The character scan: the one place where the expression language is checked.
//
// ParseExpressions runs it on every line after the line's parentheses have been balanced. It
// walks the line once from left to right and either accepts a character, rewrites the line
// (writes out an implied "*", drops a superfluous "+", reduces "--" to "+" and "-+" to "-"), or
// stops at the first syntax error. An accepted line leaves in the form the tree builder relies
// on: products explicit, no sign standing where it means nothing, every function name followed
// by "(", "," only inside a summation.
//
// The scan knows nothing of boxes: each character of the line carries the span of box text it
// came from (source_map.h), the rewrites keep those spans, and an error names the span that its
// rule selects. The caller turns that into a selection in the box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "parse/source_map.h"

struct NamedVariables;

// The first syntax error of a line: the message the user sees and the box text to select.
struct SyntaxError {
  std::string message;
  SourceSpan selection;
  // A foreign character: `selection` and `message` are its word as the line reads it. The word
  // that the user sees runs on in the box, whose text may differ from the line (blanks, ";"
  // before the first line is taken): the caller finds its end there (ForeignWordInBox).
  bool foreignWord = false;
};

// The foreign character's word as the box shows it: from `start` (the byte of the foreign
// character in `boxText`) up to, not including, the next operator, parenthesis or line break,
// or to the end of the text. A word that ends at "(" was meant as a function ("Invalid
// function"), any other is a "Meaningless quantity". A relation's word also ends at its
// operator: `moreStops` adds such characters.
SyntaxError ForeignWordInBox(std::string_view boxText, int start, std::string_view moreStops = {});

// The kind a side of a relation is scanned as: like an explicit equation, but "t" gets a
// message of its own. Its y comes in as a named variable (RelationVariables).
inline constexpr int RelationScanKind = 3;

// Checks and rewrites `line` (lower case, no blanks, no line breaks) for equation kind
// `curEqKind` (0 explicit: "t" is refused; 1 parametric and 2 polar accept it; RelationScanKind
// refuses it as well). On success the
// line holds its rewritten text and spans; on an error it is left in an unspecified state.
// The summation flag that admits "n" and "," is the scan's own and starts clear on every line.
// The names of `named` (parse/named_variables.h), if any, are read as variables like x; without
// them, or with none declared, a word that is none of the language's is foreign as always.
std::optional<SyntaxError> ScanCharacters(MappedText& line, int curEqKind,
                                          const NamedVariables* named = nullptr);
