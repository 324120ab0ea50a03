// ParseExpressions: the one entry point of the parser.
//
// It reads the text of one box (the equation box EqText, the calculator line CalcText or one of
// the number fields), cleans it up (lower case, no blanks; in the equation box ";" starts a new
// line and empty lines go), cuts it into lines, balances each line's parentheses, has the
// character scan check and rewrite every line, drops repeated equations, writes the rewritten
// text back into the box and, once every line has passed, builds the trees in ExprTree.
//
// The core never sees a widget. The window implements ParseHost for the box being parsed and
// passes it in; everything the parser needs from the box goes through it.
//
// How the window uses it:
//
//   Equation box (PLOT and AutoScale, when EqChanged is set; the equation panel is hidden first):
//     EqTextHost host(...);                       // implements ParseHost on EqText
//     ParseResult r = ParseExpressions(ParseSource::EqText, CurEqKind, tree, host);
//     if (!r.ok) return;                          // the error has been shown; do not plot
//     EqCount = r.eqCount;
//     if (TraceCheck is on && r.eqCount > 0) StartTrace(r.eqCount);   // clears EqChanged
//
//   Calculator line ("Go!") and number fields (on losing the focus):
//     tree.Node(CalcSlot, 1).Token = <the box's text, as typed>;
//     ParseResult r = ParseExpressions(ParseSource::CalcText or NumberField, CurEqKind, tree,
//     host); if (r.ok) evaluate node 1 of CalcSlot;      // else the error has been shown
//
// What a parse leaves:
//   - success: slots 1..eqCount (equation box) or CalcSlot hold the new trees; only the nodes of
//     those trees are written. An equation box that is empty after the clean-up gives eqCount 0
//     and touches nothing; an empty calculator line or number field leaves node 1 of CalcSlot
//     with its Token as the caller wrote it and both links 0 (it evaluates to "Invalid
//     expression").
//   - failure (a syntax error, or a line whose tree cannot be built): ExprTree is not touched
//     at all, so the previous trees still match the previous EqCount and can be drawn and
//     traced as before. The caller keeps EqCount. The box keeps the write-backs made so far.
//
// Texts are UTF-8 with "\n" line breaks; "\r\n" and a lone "\r" are read as line breaks too.
// A character outside ASCII is foreign to the language and reported as such.
#pragma once

#include <string>

#include "parse/expr_tree.h"

enum class ParseSource {
  EqText = 0,       // the equation box: slots 1..20, or 1..40 for parametric pairs
  CalcText = 1,     // the calculator line: CalcSlot, the rewritten text is written back
  NumberField = 2,  // a number field of a settings panel: CalcSlot, nothing is written back
};

// The box being parsed, as the window sees it.
class ParseHost {
 public:
  virtual ~ParseHost() = default;

  // The text of the box as it stands, UTF-8 with "\n" line breaks. Asked once, at the start of
  // a parse of the equation box; the calculator line and the number fields are read from node
  // 1 of CalcSlot instead, which must hold the box's text.
  virtual std::string SourceText() = 0;

  // Replaces the text of the box. The equation box gets the accepted lines in their rewritten
  // form followed by the lines not yet scanned; the calculator line gets its rewritten
  // expression once, after its line has passed. Never called for a number field.
  virtual void WriteBack(const std::string& text) = 0;

  // Tells the user about a syntax error: bring the box's panel to the front, show `message` in
  // the modal message box, then give the box the focus and select `length` characters from
  // `start`. `start` is 0-BASED and both count UTF-16 code units (QString positions) of the
  // box's text as it stands at the call, that is, after every WriteBack made so far. The
  // selection covers exactly the offending characters; it may be empty (a caret where a
  // missing "(" belongs). A selection reaching past the end of the text is cut there. Called at
  // most once per parse, and the parse returns right after it.
  virtual void ShowSyntaxError(const std::string& message, int start, int length) = 0;
};

struct ParseResult {
  bool ok = false;  // false: a syntax error was found and shown through the host
  int eqCount = 0;  // the equation box after success: the new EqCount (even for parametric pairs)
};

// Parses the text of `source` for equation kind `curEqKind` (0 explicit, 1 parametric, 2
// polar) into `tree`. Ends for every input; positions are not limited to 16 bits.
ParseResult ParseExpressions(ParseSource source, int curEqKind, ExprTree& tree, ParseHost& host);
