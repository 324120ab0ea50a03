// SPDX-License-Identifier: GPL-3.0-or-later
// ParseExpressions: the one entry point of the parser.
//
// It reads the text of one box (the equation box EqText, the calculator line CalcText or one of
// the number fields), cleans it up (lower case, no blanks; in the equation box ";" starts a new
// line and empty lines go), cuts it into lines, balances each line's parentheses, has the
// character scan check and rewrite every line, drops repeated equations and, once every line has
// passed, builds the trees in ExprTree.
//
// The core never sees a widget, and the parse never calls back into the window: it hands back
// what it decided, the text the box is to hold and the first syntax error, and the caller writes
// the box once and then shows the report. A parse of 40 KB of repeated pairs thus costs one box
// update, not one per line.
//
// How the window uses it:
//
//   Equation box (PLOT and AutoScale, when EqChanged is set; the equation panel is hidden first):
//     ParseResult r = ParseExpressions(ParseSource::EqText, CurEqKind, tree, <EqText's text>);
//     if (r.rewritten) <write r.boxText into EqText>;
//     if (r.error) { <report it>; return; }        // do not plot
//     EqCount = r.eqCount;
//
//   Calculator line ("Go!") and number fields (on losing the focus):
//     ParseResult r = ParseExpressions(ParseSource::CalcText or NumberField, CurEqKind, tree,
//                                      <the box's text, as typed>);
//     the same write and report; if (r.ok) evaluate node 1 of CalcSlot.
//
// What a parse leaves:
//   - success: slots 1..eqCount (equation box) or CalcSlot hold the new trees; only the nodes of
//     those trees are written. For the calculator line and the number fields the typed text is
//     first put into node 1 of CalcSlot. An equation box that is empty after the clean-up gives
//     eqCount 0 and touches nothing; an empty calculator line or number field leaves node 1 of
//     CalcSlot with the typed text as its Token and both links 0 (it evaluates to "Invalid
//     expression").
//   - failure (a syntax error, or a line whose tree cannot be built): ExprTree is not touched
//     beyond that node 1, so the previous trees still match the previous EqCount and can be
//     drawn and traced as before. The caller keeps EqCount. boxText then holds the lines
//     accepted before the error, rewritten, followed by the rest of the cleaned text.
//
// Texts are UTF-8 with "\n" line breaks; "\r\n" and a lone "\r" are read as line breaks too.
// A character outside ASCII is foreign to the language and reported as such.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parse/expr_tree.h"
#include "parse/named_variables.h"
#include "parse/relation_syntax.h"

enum class ParseSource {
  EqText = 0,       // the equation box: slots 1..20, or 1..40 for parametric pairs
  CalcText = 1,     // the calculator line: CalcSlot, the rewritten text is written back
  NumberField = 2,  // a number field of a settings panel: CalcSlot, nothing is written back
  // The relations box: one relation a line, slots 1..20, each holding its left side minus its
  // right side (parse/relation_syntax.h); the box is tidied and reported as the equation box.
  RelText = 3,
};

// The first syntax error of a parse: the message for the message box and the characters to
// select. `start` is 0-BASED and both count UTF-16 code units (QString positions) of the box's
// text as it stands once the parse's boxText has been written (the text as typed when nothing
// is written back). The selection covers exactly the offending characters; it may be empty (a
// caret where a missing "(" belongs) and may reach past the end of the text, where the box cuts
// it.
struct SyntaxReport {
  std::string message;
  int start = 0;
  int length = 0;
};

struct ParseResult {
  bool ok = false;  // false: `error` holds the first syntax error
  int eqCount = 0;  // the equation box after success: the new EqCount (even for parametric pairs)
  // True when the box is to hold `boxText` from now on: the equation box after any line was
  // taken, the calculator line after success. A number field is never written back.
  bool rewritten = false;
  std::string boxText;
  std::optional<SyntaxReport> error;
  // The relations box after success: the operator of each relation, slot 1 first (eqCount of
  // them).
  std::vector<RelationOp> relationOps;
};

// Parses `boxText`, the text of `source` as it stands, for equation kind `curEqKind` (0
// explicit, 1 parametric, 2 polar; the relations box reads its own kind) into `tree`. Ends for
// every input; positions are not limited to 16 bits. The names of `named`, when given, are
// variables of every line (their values are read only when a tree is evaluated); a leaf of such a
// name holds the name as typed.
ParseResult ParseExpressions(ParseSource source, int curEqKind, ExprTree& tree,
                             const std::string& boxText, const NamedVariables* named = nullptr);
