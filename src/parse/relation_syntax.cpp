// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a relation at its operator; see relation_syntax.h.
#include "parse/relation_syntax.h"

#include <cassert>
#include <string>

namespace {

bool IsRelationChar(char c) {
  return c == '=' || c == '<' || c == '>';
}

// The operator that starts at `at`, and how many characters it takes: "<=" and ">=" are one
// operator, every other run of "=", "<" and ">" is several ("=<" is "=" then "<").
std::size_t OperatorAt(std::string_view text, std::size_t at, RelationOp& op) {
  // The caller must pass an `at` inside the text that sits on a relation character; the default
  // case takes anything but "<" and ">" for "=".
  const char c = text[at];
  // The length test comes first, so an operator that ends the text, as in "x<", is not read past.
  const bool withEqual = at + 1 < text.size() && text[at + 1] == '=';
  switch (c) {
    case '<':
      op = withEqual ? RelationOp::LessEqual : RelationOp::Less;
      return withEqual ? 2 : 1;
    case '>':
      op = withEqual ? RelationOp::GreaterEqual : RelationOp::Greater;
      return withEqual ? 2 : 1;
    default:
      // "==" takes one character here, so its second "=" is left for SplitRelation to meet as a
      // second operator.
      op = RelationOp::Equal;
      return 1;
  }
}

// The copied spans keep their offsets into the box, not into the part, so an error found later in
// one side still selects the right characters.
MappedText Part(const MappedText& line, std::size_t begin, std::size_t end) {
  MappedText part;
  part.text = line.text.substr(begin, end - begin);
  part.spans.assign(line.spans.begin() + static_cast<std::ptrdiff_t>(begin),
                    line.spans.begin() + static_cast<std::ptrdiff_t>(end));
  return part;
}

// Needs begin < end: the last character is read at end - 1, so an empty range has no span here.
SourceSpan SpanOf(const MappedText& line, std::size_t begin, std::size_t end) {
  return {line.spans[begin].begin, line.spans[end - 1].end};
}

}  // namespace

NamedVariables RelationVariables(const NamedVariables* declared) {
  NamedVariables variables = declared != nullptr ? *declared : NamedVariables{};
  // In a relation y is the plane's y, whatever was declared under that name.
  if (const int declaredY = variables.Find("y"); declaredY >= 0) variables.Remove(declaredY);
  // Added after the removal, so the name is held once and y follows the declared variables.
  variables.Add("y");
  return variables;
}

int RelationYSlot(const NamedVariables& relationVariables) {
  return relationVariables.Find("y");
}

std::string_view RelationOpText(RelationOp op) {
  switch (op) {
    case RelationOp::Equal:
      return "=";
    case RelationOp::Less:
      return "<";
    case RelationOp::LessEqual:
      return "<=";
    case RelationOp::Greater:
      return ">";
    case RelationOp::GreaterEqual:
      return ">=";
  }
  return "=";
}

bool IsStrict(RelationOp op) {
  return op == RelationOp::Less || op == RelationOp::Greater;
}

// A NaN difference satisfies no relation, since each of these comparisons is false for it.
bool RelationHolds(RelationOp op, double difference) {
  switch (op) {
    case RelationOp::Equal:
      return difference == 0;
    case RelationOp::Less:
      return difference < 0;
    case RelationOp::LessEqual:
      return difference <= 0;
    case RelationOp::Greater:
      return difference > 0;
    case RelationOp::GreaterEqual:
      return difference >= 0;
  }
  return false;
}

std::optional<SyntaxError> SplitRelation(const MappedText& line, RelationSides& sides) {
  const std::string_view text = line.text;
  std::size_t first = std::string_view::npos, firstLength = 0;
  for (std::size_t k = 0; k < text.size();) {
    if (!IsRelationChar(text[k])) {
      ++k;
      continue;
    }
    RelationOp op{};
    const std::size_t length = OperatorAt(text, k, op);
    if (first != std::string_view::npos) {
      // In "1<x<2" the first operator is at 1 and the one at 3 is reported. By now sides.op may be
      // set, while the texts in `sides` are untouched on every error.
      return SyntaxError{"Second relation operator in the same relation",
                         SpanOf(line, k, k + length)};
    }
    first = k;
    firstLength = length;
    sides.op = op;
    k += length;
  }
  if (first == std::string_view::npos) {
    // SpanOf below needs at least one character.
    assert(!text.empty());
    return SyntaxError{"Relation operator required: =, <, <=, > or >=",
                       SpanOf(line, 0, text.size())};
  }
  const std::string op(text.substr(first, firstLength));
  const SourceSpan opSpan = SpanOf(line, first, first + firstLength);
  // A lone operator lacks both sides and is reported for the left one.
  if (first == 0) return SyntaxError{"Relation '" + op + "' doesn't have left side", opSpan};
  if (first + firstLength == text.size()) {
    return SyntaxError{"Relation '" + op + "' doesn't have right side", opSpan};
  }
  // For "x^2+y^2<=9", first is 7 and firstLength 2: left takes 0 to 7, right 9 to 10.
  sides.left = Part(line, 0, first);
  sides.right = Part(line, first + firstLength, text.size());
  sides.opText = Part(line, first, first + firstLength);
  return std::nullopt;
}
