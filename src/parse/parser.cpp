// SPDX-License-Identifier: GPL-3.0-or-later
// The driver: clean-up, splitting, duplicates, limits, write-back and the final tree builds.
//
// Every character of the text being worked on keeps the span of box text it came from, so an
// error can select exactly what the user sees. The box holds the text as typed until the first
// line has been taken; from then on it holds the rebuilt text followed by the cleaned remainder,
// so the line being scanned starts where the rebuilt text ends.
#include "parse/parser.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "parse/char_scan.h"
#include "parse/source_map.h"
#include "parse/tree_builder.h"

namespace {

constexpr char LineBreak = '\n';

// Lower case (ASCII letters only: nothing else belongs to the language), no blanks, every line
// break a single "\n". The equation box also takes ";" as a line break and folds runs of line
// breaks into one. Then one leading and one trailing line break go.
MappedText CleanUp(std::string_view typed, bool equationBox) {
  MappedText cleaned;
  cleaned.text.reserve(typed.size());
  cleaned.spans.reserve(typed.size());
  const auto appendBreak = [&](int begin, int end) {
    if (equationBox && !cleaned.text.empty() && cleaned.text.back() == LineBreak) return;
    cleaned.Append(LineBreak, {begin, end});
  };
  for (std::size_t k = 0; k < typed.size(); ++k) {
    const char c = typed[k];
    const int at = static_cast<int>(k);
    if (c == ' ') continue;
    if (c == '\r') {
      const bool pair = k + 1 < typed.size() && typed[k + 1] == '\n';
      appendBreak(at, at + (pair ? 2 : 1));
      if (pair) ++k;
    } else if (c == '\n' || (equationBox && c == ';')) {
      appendBreak(at, at + 1);
    } else {
      cleaned.Append(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c, {at, at + 1});
    }
  }
  if (!cleaned.text.empty() && cleaned.text.front() == LineBreak) {
    cleaned.text.erase(0, 1);
    cleaned.spans.erase(cleaned.spans.begin());
  }
  if (!cleaned.text.empty() && cleaned.text.back() == LineBreak) {
    cleaned.text.pop_back();
    cleaned.spans.pop_back();
  }
  return cleaned;
}

// Makes the numbers of "(" and ")" equal: missing ")" go at the end, missing "(" in front. Only
// the counts are compared, so ")x(" stays as it is. The added parentheses stand for no box
// character: they sit at the edge of the line.
void BalanceParentheses(MappedText& line) {
  const auto opening = std::count(line.text.begin(), line.text.end(), '(');
  const auto closing = std::count(line.text.begin(), line.text.end(), ')');
  if (closing < opening) {
    const int at = line.spans.back().end;
    for (auto k = closing; k < opening; ++k) line.Append(')', {at, at});
  } else if (opening < closing) {
    const int at = line.spans.front().begin;
    const auto missing = static_cast<std::size_t>(closing - opening);
    line.text.insert(0, missing, '(');
    line.spans.insert(line.spans.begin(), missing, SourceSpan{at, at});
  }
}

// Copies the tree of `slot` from `from` into `to`, node by node, only the nodes the tree uses:
// the other nodes of the slot keep what they held.
void CopyTree(ExprTree& from, ExprTree& to, int slot) {
  std::array<bool, NodesPerSlot + 1> used{};
  used[1] = true;
  for (int k = 1; k <= NodesPerSlot; ++k) {
    if (!used[k]) continue;
    ExprNode& node = from.Node(slot, k);
    for (const int child : {static_cast<int>(node.Left), static_cast<int>(node.Right)}) {
      if (child == 0) continue;
      assert(child > k && child <= NodesPerSlot);  // children always follow their parent
      if (child > k && child <= NodesPerSlot) used[static_cast<std::size_t>(child)] = true;
    }
    to.Node(slot, k) = std::move(node);
  }
}

const char* BuildMessage(BuildStatus status) {
  switch (status) {
    case BuildStatus::TooManyNodes:
      return "Expression too long";
    case BuildStatus::SumNeedsThreeArguments:
      return "Function 'sum' needs three arguments";
    case BuildStatus::Ok:
      break;
  }
  assert(false && "no message for a tree that was built");
  return "";
}

class Driver {
 public:
  Driver(ParseSource source, int curEqKind, ExprTree& tree, const std::string& boxText,
         const NamedVariables* named)
      : source_(source), curEqKind_(curEqKind), tree_(tree), named_(named), boxText_(boxText) {}

  ParseResult Run() {
    // The relations box is a box of many lines like the equation box; only its lines differ.
    const bool equations = source_ == ParseSource::EqText || source_ == ParseSource::RelText;
    if (!equations) tree_.Node(CalcSlot, 1).Token = boxText_;
    cleaned_ = CleanUp(boxText_, equations);

    if (cleaned_.text.empty()) {
      if (!equations) {
        ExprNode& root = tree_.Node(CalcSlot, 1);
        root.Left = 0;
        root.Right = 0;
      }
      result_.ok = true;
      return std::move(result_);
    }
    cleaned_.Append(LineBreak, {});  // every line, the last one too, ends with a line break

    // Twenty equations, twenty pairs, or the one expression of the calculator or a field.
    const std::size_t limit = !equations ? 1 : curEqKind_ == 1 && !relations_ ? 40 : 20;
    while (lines_.size() < limit && next_ < cleaned_.Size()) {
      const std::size_t end = cleaned_.text.find(LineBreak, next_);
      MappedText line = TakeLine(next_, end);
      std::string treeText;
      std::optional<SyntaxError> error;
      RelationOp op{};
      if (relations_) {
        error = ScanRelation(line, treeText, op);
      } else {
        BalanceParentheses(line);
        error = ScanCharacters(line, curEqKind_, named_);
      }
      if (error) {
        SettleBoxText();
        // The word of a foreign character is the one the box shows: before the first line is
        // taken that is the typed text, with its blanks and its ";".
        if (error->foreignWord) {
          *error = ForeignWordInBox(boxText_, error->selection.begin, relations_ ? "=<>" : "");
        }
        Report(error->message, error->selection);
        return std::move(result_);
      }
      if (equations && IsDuplicate(line.text)) {
        DropDuplicate();
      } else {
        Accept(std::move(line), std::move(treeText));
        if (relations_) result_.relationOps.push_back(op);
      }
      next_ = end + 1;
      // From the first line on, the box is to show the accepted lines rewritten, then the lines
      // not yet scanned. That text is put together only when it is needed, at the end or for
      // an error, so a flood of lines costs no copy of the text per line.
      if (equations) boxRewritten_ = true;
    }

    if (equations) {
      SettleBoxText();
    } else if (source_ == ParseSource::CalcText) {
      boxText_ = rebuilt_;
      result_.rewritten = true;
    }
    // An x(t) without its y(t) gets no slot; its text stays in the box, followed by ";".
    std::size_t count = lines_.size();
    if (equations && !relations_ && curEqKind_ == 1 && count % 2 == 1) --count;
    BuildTrees(count);
    result_.boxText = boxText_;
    return std::move(result_);
  }

 private:
  struct AcceptedLine {
    std::string text;
    std::string treeText;   // a relation's left side minus its right side; else `text`
    int rebuiltOffset = 0;  // where the line starts in the rebuilt text
    SourceSpan typedSpan;   // the line's characters in the box as typed
  };

  // The line from `begin` to `end` of the cleaned text, with the spans of its characters in
  // the box as the box holds it now.
  MappedText TakeLine(std::size_t begin, std::size_t end) const {
    const std::string_view text = std::string_view(cleaned_.text).substr(begin, end - begin);
    if (boxRewritten_) return MapIdentically(text, static_cast<int>(rebuilt_.size()));
    MappedText line;
    line.text.assign(text);
    line.spans.assign(cleaned_.spans.begin() + static_cast<std::ptrdiff_t>(begin),
                      cleaned_.spans.begin() + static_cast<std::ptrdiff_t>(end));
    return line;
  }

  // Explicit and polar: the same text as an equation already taken. Parametric: the y(t) of a
  // pair whose x(t) and y(t) both equal an earlier pair.
  bool IsDuplicate(const std::string& line) const {
    const std::size_t count = lines_.size();
    if (curEqKind_ != 1 || relations_) {
      return std::any_of(lines_.begin(), lines_.end(),
                         [&](const AcceptedLine& taken) { return taken.text == line; });
    }
    if (count % 2 == 0) return false;
    const std::string& x = lines_[count - 1].text;
    for (std::size_t j = 0; j + 2 < count; j += 2) {
      if (lines_[j].text == x && lines_[j + 1].text == line) return true;
    }
    return false;
  }

  // Cuts a relation at its operator and scans each side as an expression of its own, with its
  // own parentheses balanced. On success `line` is the tidied relation and `treeText` the
  // expression its tree is built from: the left side minus the right one.
  std::optional<SyntaxError> ScanRelation(MappedText& line, std::string& treeText,
                                          RelationOp& op) const {
    RelationSides sides;
    if (auto error = SplitRelation(line, sides)) return error;
    for (MappedText* side : {&sides.left, &sides.right}) {
      BalanceParentheses(*side);
      if (auto error = ScanCharacters(*side, RelationScanKind, &relationVariables_)) return error;
    }
    op = sides.op;
    treeText = sides.left.text + "-(" + sides.right.text + ")";
    line = std::move(sides.left);
    for (const MappedText* part : {&sides.opText, &sides.right}) {
      for (std::size_t k = 0; k < part->Size(); ++k) line.Append(part->text[k], part->spans[k]);
    }
    return std::nullopt;
  }

  void Accept(MappedText line, std::string treeText = {}) {
    AcceptedLine taken;
    taken.treeText = treeText.empty() ? line.text : std::move(treeText);
    taken.rebuiltOffset = static_cast<int>(rebuilt_.size());
    if (!line.spans.empty()) taken.typedSpan = {line.spans.front().begin, line.spans.back().end};
    rebuilt_ += line.text;
    taken.text = std::move(line.text);
    lines_.push_back(std::move(taken));
    if (source_ == ParseSource::EqText || relations_) {
      rebuilt_ += curEqKind_ == 1 && !relations_ && lines_.size() % 2 == 1 ? ';' : LineBreak;
    }
  }

  // A repeated equation is not taken. A repeated parametric pair takes its x(t) with it: the
  // rebuilt text goes back to just after its last line break, before that x(t) and its ";".
  void DropDuplicate() {
    if (curEqKind_ != 1 || relations_) return;
    lines_.pop_back();
    const std::size_t lastBreak = rebuilt_.rfind(LineBreak);
    rebuilt_.erase(lastBreak == std::string::npos ? 0 : lastBreak + 1);
  }

  // The box's text as of the lines taken so far: the accepted lines rewritten, then the rest of
  // the cleaned text. Positions of later lines map into it identically.
  void SettleBoxText() {
    if (!boxRewritten_) return;
    boxText_ = rebuilt_ + cleaned_.text.substr(next_);
    result_.rewritten = true;
  }

  // Every tree is built aside first; the table is written only when all of them could be built.
  void BuildTrees(std::size_t count) {
    const bool equations = source_ == ParseSource::EqText || relations_;
    ExprTree built;
    for (std::size_t k = 0; k < count; ++k) {
      const int slot = equations ? static_cast<int>(k) + 1 : CalcSlot;
      built.Node(slot, 1).Token = lines_[k].treeText;
      const BuildStatus status = BuildTree(built, slot);
      if (status != BuildStatus::Ok) {
        const AcceptedLine& line = lines_[k];
        // The number field still shows the text as typed; the other boxes show the line
        // rewritten, within the rebuilt text.
        const SourceSpan span =
            source_ == ParseSource::NumberField
                ? line.typedSpan
                : SourceSpan{line.rebuiltOffset,
                             line.rebuiltOffset + static_cast<int>(line.text.size())};
        Report(BuildMessage(status), span);
        return;
      }
    }
    for (std::size_t k = 0; k < count; ++k) {
      CopyTree(built, tree_, equations ? static_cast<int>(k) + 1 : CalcSlot);
    }
    result_.ok = true;
    result_.eqCount = equations ? static_cast<int>(count) : 0;
  }

  void Report(const std::string& message, SourceSpan span) {
    const BoxSelection selection = SelectionInBox(boxText_, span);
    result_.ok = false;
    result_.boxText = boxText_;
    result_.error = SyntaxReport{message, selection.start, selection.length};
  }

  ParseSource source_;
  bool relations_ = source_ == ParseSource::RelText;
  int curEqKind_;
  ExprTree& tree_;
  const NamedVariables* named_;
  NamedVariables relationVariables_ = RelationVariables(named_);

  std::string boxText_;        // what the box holds, as typed or as settled last
  bool boxRewritten_ = false;  // the box is to hold rebuilt + cleaned remainder
  ParseResult result_;
  MappedText cleaned_;    // the cleaned text, spans into the box as typed
  std::size_t next_ = 0;  // start of the remaining text in cleaned_
  std::string rebuilt_;   // the accepted lines, rewritten, with their separators
  std::vector<AcceptedLine> lines_;
};

}  // namespace

ParseResult ParseExpressions(ParseSource source, int curEqKind, ExprTree& tree,
                             const std::string& boxText, const NamedVariables* named) {
  return Driver(source, curEqKind, tree, boxText, named).Run();
}
