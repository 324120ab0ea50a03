// SPDX-License-Identifier: GPL-3.0-or-later
// Named variables: the names a user declares (the parameters a, b, ...) and their values.
//
// Each name has a slot, its index here. The character scan reads a declared name as a word of
// the language, the tree builder leaves it as a leaf of its own text, and compiling a tree
// resolves that leaf to its slot once (eval/compiled_tree.h), so an evaluation reads the value
// from `values[slot]` and a new value replots without a new parse.
//
// The same slots serve any other named variable a caller wants the language to know for one
// parse and its evaluations: it adds the name with `Add` where the name is allowed (the scan
// then reads it), and writes its value before each evaluation, as the plot writes x. A name that
// is not in the table reads as today, an unknown word; a slot without a value evaluates to
// "Invalid expression". With no name declared every text reads and evaluates as it always has.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parameters a user may declare.
inline constexpr int MaxParameters = 8;
// The slots: the parameters and one variable more that a caller may add for its own use.
inline constexpr int MaxNamedVariables = MaxParameters + 1;

struct NamedVariables {
  std::vector<std::string> names;  // slot k holds names[k]; lower case, letters only
  std::array<std::optional<double>, MaxNamedVariables> values{};

  bool Empty() const { return names.empty(); }
  int Count() const { return static_cast<int>(names.size()); }
  // The slot of `name`, or -1.
  int Find(std::string_view name) const;
  // The longest declared name that `text` begins with; 0 when none does.
  std::size_t LongestAt(std::string_view text) const;
  // Adds `name` with `value` in the next slot and returns the slot; -1 when the table is full.
  // No check of the name: callers validate a user's name with ParameterNameError first.
  int Add(std::string name, std::optional<double> value = std::nullopt);
  // Removes the name of slot `slot`; later names move down one slot.
  void Remove(int slot);
};

// Why `name` cannot be declared beside `declared`, or nothing when it can. The name is taken
// as the user typed it; a valid one is used in lower case (ParameterName).
std::optional<std::string> ParameterNameError(std::string_view name,
                                              const NamedVariables& declared);
// The name as it is declared: lower case, without blanks at its ends.
std::string ParameterName(std::string_view typed);
