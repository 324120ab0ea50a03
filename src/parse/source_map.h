// SPDX-License-Identifier: GPL-3.0-or-later
// Where the characters of a working line came from in the box the user typed them into.
//
// The parser rewrites the text it scans: blanks go, letters are lowered, ";" becomes a line
// break, parentheses are added to balance a line, "*" is written out between juxtaposed
// factors, "+" signs are dropped and "--" and "-+" reduced. A syntax error must still select the
// very characters the user sees in the box, so every character of a working line carries the
// span of box text it stands for. Real characters span themselves; a sign reduced from two
// characters spans both; characters the parser added span nothing (begin == end) and sit
// between their neighbours. Spans are byte offsets into the box text as UTF-8; BoxSelection
// turns them into the UTF-16 positions the window's text boxes count in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Byte offsets [begin, end) in the box text; begin == end for an added character.
struct SourceSpan {
  int begin = 0;
  int end = 0;
};

// A text together with the span of box text behind each of its characters.
struct MappedText {
  std::string text;
  std::vector<SourceSpan> spans;  // spans[k] belongs to text[k]

  std::size_t Size() const { return text.size(); }
  void Append(char c, SourceSpan span) {
    text.push_back(c);
    spans.push_back(span);
  }
};

// `text` with each character standing for itself, the first one at byte `offset` of the box.
MappedText MapIdentically(std::string_view text, int offset = 0);

// A selection in a text box: 0-based start and length, counted in UTF-16 code units.
struct BoxSelection {
  int start = 0;
  int length = 0;
};

// The selection in `boxText` (UTF-8) that covers bytes [span.begin, span.end). Offsets past the
// end of the text are clamped to it.
BoxSelection SelectionInBox(std::string_view boxText, SourceSpan span);
