// SPDX-License-Identifier: GPL-3.0-or-later
// The tree builder: expands the checked text in node 1 of a slot into the tree the evaluator
// reads.
//
// Nodes are expanded breadth-first: node k is expanded when its turn comes and its children are
// appended at the next free node, so every child has a higher number than its parent. Expanding
// a node looks at its text alone, in this order: outer parentheses are dropped; a text of the
// form name(...) becomes a function call ("sum" cuts its argument at the first two commas); else
// the rightmost operator of the weakest level that stands outside parentheses splits it, which
// makes every level group from the left; else a leading "-" becomes 0 - operand; else the text is
// a leaf. The character scan has already made products explicit and reduced signs, so nothing
// here is a syntax error of its own: the builder only fails when a slot runs out of nodes or a
// summation lacks its three arguments.
#include "parse/tree_builder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "parse/function_names.h"

namespace {

bool IsOperatorChar(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// For every ")" of `text`, the 0-based position of the "(" that matches it, or -1 when none
// does (a summation cut can leave such a text); other positions hold -1 too. Found once per
// node, so that peeling many layers of parentheses stays linear in the text's length.
std::vector<int> MatchingOpens(std::string_view text) {
  std::vector<int> match(text.size(), -1);
  std::vector<int> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      open.push_back(static_cast<int>(i));
    } else if (text[i] == ')' && !open.empty()) {
      match[i] = open.back();
      open.pop_back();
    }
  }
  return match;
}

// The rightmost operator of `level` (1: + -, 2: * /, 3: ^) outside parentheses, or npos. A "+"
// or "-" splits only after an operand: a sign at the start or after another operator is a
// negation, taken once no binary split is left.
std::size_t SplitPoint(std::string_view text, int level) {
  int depth = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (c == ')') {
      ++depth;
    } else if (c == '(') {
      --depth;
    } else if (depth == 0) {
      switch (level) {
        case 1:
          if ((c == '+' || c == '-') && i > 0 && !IsOperatorChar(text[i - 1])) return i;
          break;
        case 2:
          if (c == '*' || c == '/') return i;
          break;
        default:
          if (c == '^') return i;
          break;
      }
    }
  }
  return std::string_view::npos;
}

class Builder {
 public:
  Builder(ExprTree& tree, int slot) : tree_(tree), slot_(slot) {}

  BuildStatus Build() {
    // The root's old links belong to an earlier tree; it is a fresh node like every other.
    ExprNode& root = tree_.Node(slot_, 1);
    root.Left = 0;
    root.Right = 0;
    for (int k = 1; k < next_; ++k) {
      const BuildStatus status = Expand(k);
      if (status != BuildStatus::Ok) return status;
    }
    return BuildStatus::Ok;
  }

 private:
  // Reserves `count` nodes at the next free one; 0 when the slot has no room for them.
  int Allocate(int count) {
    if (next_ + count - 1 > NodesPerSlot) return 0;
    const int first = next_;
    next_ += count;
    return first;
  }

  void Write(int node, std::string_view token, int left = 0, int right = 0) {
    ExprNode& target = tree_.Node(slot_, node);
    // One character goes in by the fill form: GCC 12 at -O3 misreads the pointer form with a
    // constant length of 1 as an overlapping copy (-Wrestrict).
    if (token.size() == 1) {
      target.Token.assign(1, token.front());
    } else {
      target.Token.assign(token.data(), token.size());
    }
    target.Left = static_cast<std::int16_t>(left);
    target.Right = static_cast<std::int16_t>(right);
  }

  BuildStatus Expand(int k) {
    ExprNode& node = tree_.Node(slot_, k);
    // A view of the node's own text: the children are written from it before the node's Token
    // is replaced, and writing other nodes leaves this string where it is.
    std::string_view e = node.Token;
    if (e.empty()) return BuildStatus::Ok;  // an empty argument, or a bounds node

    // Outer parentheses and function calls. Every pass either shortens e or ends the loop.
    // e is a window on the node's text from `start` on; a peeled pair leaves a balanced
    // inside, so the table's matches stay those of the window.
    const std::vector<int> match = e.back() == ')' ? MatchingOpens(e) : std::vector<int>{};
    std::size_t start = 0;
    while (!e.empty() && e.back() == ')') {
      const int matched = match[start + e.size() - 1];
      const std::size_t open = matched < static_cast<int>(start)
                                   ? std::string_view::npos
                                   : static_cast<std::size_t>(matched) - start;
      if (open == std::string_view::npos) {
        // A cut argument such as "2)": no operator stands outside parentheses, so it can only
        // be a leaf, and the evaluator calls it an invalid expression.
        return MakeLeaf(node, e);
      }
      if (open == 0) {
        e = e.substr(1, e.size() - 2);
        ++start;
        continue;
      }
      if (open >= 3 && open <= 5 && IsFunctionName(e.substr(0, open))) {
        return ExpandCall(k, e.substr(0, open), e.substr(open + 1, e.size() - open - 2));
      }
      break;
    }

    for (int level = 1; level <= 3; ++level) {
      const std::size_t p = SplitPoint(e, level);
      if (p == std::string_view::npos) continue;
      const int first = Allocate(2);
      if (first == 0) return BuildStatus::TooManyNodes;
      Write(first, e.substr(0, p));
      Write(first + 1, e.substr(p + 1));
      const char op = e[p];
      Write(k, std::string_view(&op, 1), first, first + 1);
      return BuildStatus::Ok;
    }

    if (e.front() == '-') {
      const int first = Allocate(2);
      if (first == 0) return BuildStatus::TooManyNodes;
      Write(first, "0");
      Write(first + 1, e.substr(1));
      Write(k, "-", first, first + 1);
      return BuildStatus::Ok;
    }
    return MakeLeaf(node, e);
  }

  static BuildStatus MakeLeaf(ExprNode& node, std::string_view e) {
    // e lies inside node.Token: keep that part of the string in place.
    const std::size_t start = static_cast<std::size_t>(e.data() - node.Token.data());
    node.Token.erase(start + e.size());
    node.Token.erase(0, start);
    node.Left = 0;
    node.Right = 0;
    return BuildStatus::Ok;
  }

  BuildStatus ExpandCall(int k, std::string_view name, std::string_view argument) {
    if (name != "sum") {
      const int first = Allocate(1);
      if (first == 0) return BuildStatus::TooManyNodes;
      Write(first, argument);
      Write(k, std::string(name), 0, first);  // a copy: name lies inside the Token it replaces
      return BuildStatus::Ok;
    }
    // The cuts are made at the first two commas, whatever parentheses surround them.
    const std::size_t comma1 = argument.find(',');
    const std::size_t comma2 =
        comma1 == std::string_view::npos ? comma1 : argument.find(',', comma1 + 1);
    if (comma2 == std::string_view::npos) return BuildStatus::SumNeedsThreeArguments;
    const int first = Allocate(4);
    if (first == 0) return BuildStatus::TooManyNodes;
    Write(first, "", first + 2, first + 3);  // the bounds node
    Write(first + 1, argument.substr(comma2 + 1));
    Write(first + 2, argument.substr(0, comma1));
    Write(first + 3, argument.substr(comma1 + 1, comma2 - comma1 - 1));
    Write(k, "sum", first, first + 1);
    return BuildStatus::Ok;
  }

  ExprTree& tree_;
  int slot_;
  int next_ = 2;
};

}  // namespace

BuildStatus BuildTree(ExprTree& tree, int slot) {
  return Builder(tree, slot).Build();
}
