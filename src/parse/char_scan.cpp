// SPDX-License-Identifier: GPL-3.0-or-later
#include "parse/char_scan.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "parse/function_names.h"
#include "parse/named_variables.h"

namespace {

// What may follow x, t, n, e, ")", pi and ans without an implied "*".
constexpr std::string_view FollowSetA = "+-*/^),";
// What may follow a digit or "." without an implied "*".
constexpr std::string_view FollowSetB = "+-*/^).0123456789,";
// Characters that may not follow an operator.
constexpr std::string_view NoSecondOperand = "*/^)";
// Characters after which a "+" means nothing and is dropped.
constexpr std::string_view SignAbsorbing = "+-*/^(";
// Characters that end the word selected for a foreign character.
constexpr std::string_view WordStops = "+-*/^()";

bool In(std::string_view set, char c) {
  return set.find(c) != std::string_view::npos;
}

bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

// The line is scanned as two parts: `out`, the characters already passed (rewritten), and the
// rest of `in` from `r` on, whose first character is the one looked at. A rewrite that must be
// looked at again is written into `in` just before the next unread character, so every rewrite
// costs constant time and each pass over the steps either passes a character to `out` or
// consumes one of `in`: the scan ends after at most twice the line's length of passes.
class Scanner {
 public:
  Scanner(MappedText line, int curEqKind, const NamedVariables* named)
      : in_(std::move(line)), curEqKind_(curEqKind), named_(named) {}

  std::optional<SyntaxError> Run() {
    while (r_ < in_.Size()) {
      if (ReadNamedVariable()) continue;
      if (auto error = CheckFunctionNames()) return error;
      if (r_ >= in_.Size()) break;

      const char c = in_.text[r_];
      const char d = At(1);
      if (!IsNumberChar(c)) inNumber_ = false;

      switch (c) {
        case 'x':
        case 'e':
          Follow(FollowSetA);
          break;
        case 't':
          if (curEqKind_ == 0) return Error("Parameter 't' not allowed in explicit equations", 0);
          if (curEqKind_ == RelationScanKind) {
            return Error("Parameter 't' not allowed in relations", 0);
          }
          Follow(FollowSetA);
          break;
        case 'n':
          if (!inSummation_) return Error("Variable 'n' allowed only in summation", 0);
          Follow(FollowSetA);
          break;
        case ')':
          if (--level_ == 0) inSummation_ = false;
          Follow(FollowSetA);
          break;
        case '.':
          if (inNumber_) return Error("Second decimal point in the same number", 0);
          inNumber_ = true;
          Follow(FollowSetB);
          break;
        case 'p':
          if (d != 'i') return Foreign();
          // pi: a "*" goes after the "i" only when something follows that needs one.
          Pass(2);
          if (r_ < in_.Size() && !In(FollowSetA, At(0))) InsertProduct();
          break;
        case 'a':
          if (std::string_view(in_.text).substr(r_, 3) != "ans") return Foreign();
          Pass(3);
          if (r_ < in_.Size() && !In(FollowSetA, At(0))) InsertProduct();
          break;
        case '(':
          if (d == ')') return Error("Empty parentheses found", 0, 2);
          ++level_;
          Pass(1);
          break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
          if (auto error = Operator(c, d)) return error;
          break;
        default:
          if (c >= '0' && c <= '9') {
            Follow(FollowSetB);
          } else if (c == ',' && inSummation_) {
            Pass(1);
          } else {
            return Foreign();
          }
          break;
      }
    }
    line_ = std::move(out_);
    return std::nullopt;
  }

  MappedText TakeLine() { return std::move(line_); }

 private:
  // The character `k` places after the one looked at; a blank past the end of the line (a
  // blank never stands in a cleaned line, so it is in none of the sets).
  char At(std::size_t k) const { return r_ + k < in_.Size() ? in_.text[r_ + k] : ' '; }

  bool IsNameAt(std::size_t length) const {
    return r_ + length <= in_.Size() &&
           IsFunctionName(std::string_view(in_.text).substr(r_, length));
  }

  // A declared name is read where it is longer than every word of the language that begins
  // here (a function name, "pi", "ans", a one-letter variable): the longest word wins, as it
  // does among the function names, so "asin(" stays the function beside a declared "a", and
  // "ab" is the name ab when it is declared and a*b when only a and b are. It is followed by an
  // implied "*" as x is.
  bool ReadNamedVariable() {
    if (named_ == nullptr || named_->Empty()) return false;
    const char first = in_.text[r_];
    if (first < 'a' || first > 'z') return false;
    const std::size_t length = named_->LongestAt(std::string_view(in_.text).substr(r_));
    if (length == 0 || length <= LanguageWordAt()) return false;
    inNumber_ = false;
    Pass(length);
    if (r_ < in_.Size() && !In(FollowSetA, At(0))) InsertProduct();
    return true;
  }

  // The length of the longest word of the language that begins at the character looked at.
  std::size_t LanguageWordAt() const {
    for (const std::size_t length : {5, 4, 3}) {
      if (IsNameAt(length)) return length;
    }
    const std::string_view rest = std::string_view(in_.text).substr(r_);
    if (rest.substr(0, 3) == "ans") return 3;
    if (rest.substr(0, 2) == "pi") return 2;
    const char c = in_.text[r_];
    return c == 'x' || c == 'e' || c == 't' || c == 'n' ? 1 : 0;
  }

  // The three name tests: a 3-letter name, then a 4-letter one, then a 5-letter one. A shorter
  // name that begins a longer one ("sin" in "sinh", "cos" in "cosec") is not an error, and a
  // name followed by "(" is passed so that the "(" is looked at as an ordinary character.
  std::optional<SyntaxError> CheckFunctionNames() {
    const char first = in_.text[r_];
    if (first < 'a' || first > 'z') return std::nullopt;  // every name begins with a letter
    if (IsNameAt(3)) {
      if (std::string_view(in_.text).substr(r_, 3) == "sum") inSummation_ = true;
      if (At(3) == '(') {
        Pass(3);
      } else if (!IsNameAt(4) && !IsNameAt(5)) {
        return MissingParenthesis(3);
      }
    }
    if (IsNameAt(4)) {
      if (At(4) == '(') {
        Pass(4);
      } else if (!IsNameAt(5)) {
        return MissingParenthesis(4);
      }
    }
    if (IsNameAt(5)) {
      if (At(5) != '(') return MissingParenthesis(5);
      Pass(5);
    }
    return std::nullopt;
  }

  // Selects the character after the name; a name at the end of the line has none, and the
  // caret goes just after the name, where the "(" is missing.
  SyntaxError MissingParenthesis(std::size_t length) const {
    const std::string name = in_.text.substr(r_, length);
    const std::size_t after = r_ + length;
    const SourceSpan at = after < in_.Size()
                              ? in_.spans[after]
                              : SourceSpan{in_.spans.back().end, in_.spans.back().end};
    return {"Parenthesis required after '" + name + "'", at};
  }

  // The operator rules, for c one of + - * / ^ and d the character after it.
  std::optional<SyntaxError> Operator(char c, char d) {
    const std::string op(1, c);
    if (In(NoSecondOperand, d) || r_ + 1 == in_.Size()) {
      return Error("Operator '" + op + "' doesn't have second operand", 0);
    }
    if (c == '*' || c == '/' || c == '^') {
      if (out_.text.empty() || out_.text.back() == '(') {
        return Error("Operator '" + op + "' doesn't have first operand", 0);
      }
      Pass(1);
    } else if (c == '+') {
      if (out_.text.empty() || In(SignAbsorbing, out_.text.back())) {
        ++r_;  // dropped; the next character is looked at in its place
      } else {
        Pass(1);
      }
    } else if (d == '-' || d == '+') {
      // "--" is "+" and "-+" is "-"; the one sign stands for both characters and is looked at
      // again, so a "+" made here may be dropped in turn.
      const SourceSpan both{in_.spans[r_].begin, in_.spans[r_ + 1].end};
      ++r_;
      in_.text[r_] = d == '-' ? '+' : '-';
      in_.spans[r_] = both;
    } else {
      Pass(1);  // a negation or a subtraction, left to the tree builder
    }
    return std::nullopt;
  }

  // A character the language does not know. The selection runs from it up to, not including,
  // the next operator or parenthesis, or to the end of the line; a word that ends at "(" was
  // meant as a function.
  SyntaxError Foreign() const {
    std::size_t stop = r_ + 1;
    while (stop < in_.Size() && !In(WordStops, in_.text[stop])) ++stop;
    const bool call = stop < in_.Size() && in_.text[stop] == '(';
    return {call ? "Invalid function" : "Meaningless quantity",
            {in_.spans[r_].begin, in_.spans[stop - 1].end},
            true};
  }

  // Passes the character looked at, with an implied "*" after it when the next one is not in
  // `set` (and there is a next one).
  void Follow(std::string_view set) {
    const bool product = r_ + 1 < in_.Size() && !In(set, At(1));
    Pass(1);
    if (product) InsertProduct();
  }

  void Pass(std::size_t count) {
    for (std::size_t k = 0; k < count; ++k, ++r_) out_.Append(in_.text[r_], in_.spans[r_]);
  }

  // The written-out "*" stands for no character of the box.
  void InsertProduct() {
    const int at = out_.spans.back().end;
    out_.Append('*', {at, at});
  }

  SyntaxError Error(std::string message, std::size_t first, std::size_t count = 1) const {
    return {std::move(message),
            {in_.spans[r_ + first].begin, in_.spans[r_ + first + count - 1].end}};
  }

  MappedText in_;
  std::size_t r_ = 0;
  MappedText out_;
  MappedText line_;
  int curEqKind_;
  const NamedVariables* named_;
  int level_ = 0;
  bool inNumber_ = false;
  bool inSummation_ = false;
};

}  // namespace

SyntaxError ForeignWordInBox(std::string_view boxText, int start, std::string_view moreStops) {
  // The box's line breaks end the word as the line's end does; a blank or a ";" does not.
  auto stop = static_cast<std::size_t>(start) + 1;
  while (stop < boxText.size() && !In(WordStops, boxText[stop]) && !In(moreStops, boxText[stop]) &&
         boxText[stop] != '\n' && boxText[stop] != '\r')
    ++stop;
  const bool call = stop < boxText.size() && boxText[stop] == '(';
  return {call ? "Invalid function" : "Meaningless quantity",
          {start, static_cast<int>(std::min(stop, boxText.size()))},
          true};
}

std::optional<SyntaxError> ScanCharacters(MappedText& line, int curEqKind,
                                          const NamedVariables* named) {
  Scanner scanner(std::move(line), curEqKind, named);
  std::optional<SyntaxError> error = scanner.Run();
  if (!error) line = scanner.TakeLine();
  return error;
}
