// SPDX-License-Identifier: GPL-3.0-or-later
// The relations of the Relations panel: a line such as "x^2+y^2<=9" is two expressions in x
// and y with one relation operator between them.
//
// The parser cuts every line of the relations box at its operator here, before each side goes
// through the character scan as an expression of its own; the rules that only a relation has
// (one operator, no more, and something on each side of it) are checked here and reported with
// the characters to select, as the scan reports its own. What a relation means on the plot
// (where it holds) is told by RelationHolds, for the difference of its two sides.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "parse/char_scan.h"
#include "parse/named_variables.h"
#include "parse/source_map.h"

enum class RelationOp : std::uint8_t { Equal, Less, LessEqual, Greater, GreaterEqual };

// The operator as it is written: "=", "<", "<=", ">", ">=".
std::string_view RelationOpText(RelationOp op);
// An inequality whose boundary is not part of it: "<" and ">".
bool IsStrict(RelationOp op);
// Whether `op` holds between two sides whose difference, left minus right, is `difference`.
// "=" holds only at an exact 0: the plot draws an equation as the zero set instead.
bool RelationHolds(RelationOp op, double difference);

// The named variables of a relation: the declared ones (none when null) and y after them, in
// the slot a parse and an evaluation of relations share. y is a variable of relations only.
NamedVariables RelationVariables(const NamedVariables* declared);
// The slot of y in RelationVariables.
int RelationYSlot(const NamedVariables& relationVariables);

// A line cut at its relation operator: the two sides, with the spans of their characters,
// and the operator with the box text it came from.
struct RelationSides {
  MappedText left, right;
  RelationOp op = RelationOp::Equal;
  MappedText opText;  // the operator's one or two characters
};

// Cuts `line` (cleaned: lower case, no blanks, one line) at its relation operator. The errors,
// in this order: no operator at all (the whole line selected), a second operator (that one
// selected), a side with nothing in it (the operator selected).
std::optional<SyntaxError> SplitRelation(const MappedText& line, RelationSides& sides);
