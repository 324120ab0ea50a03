// SPDX-License-Identifier: GPL-3.0-or-later
// The table of named variables and the rules for a parameter's name.
#include "parse/named_variables.h"

#include <algorithm>
#include <utility>

#include "parse/function_names.h"

// A linear scan suffices for a table this small; the match is exact, so "A" does not find "a".
int NamedVariables::Find(std::string_view name) const {
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k] == name) return static_cast<int>(k);
  }
  return -1;
}

// With "a" and "ab" declared, "abx" gives 2, whatever the order of declaration. A name longer than
// `text` cannot match, since substr then yields a shorter view.
std::size_t NamedVariables::LongestAt(std::string_view text) const {
  std::size_t longest = 0;
  for (const std::string& name : names) {
    if (name.size() > longest && text.substr(0, name.size()) == name) longest = name.size();
  }
  return longest;
}

// The bound is the size of `values`, one more than MaxParameters, so a ninth name still fits here
// though ParameterNameError refuses it.
int NamedVariables::Add(std::string name, std::optional<double> value) {
  if (names.size() >= values.size()) return -1;
  const int slot = Count();
  names.push_back(std::move(name));
  values[static_cast<std::size_t>(slot)] = value;
  return slot;
}

void NamedVariables::Remove(int slot) {
  if (slot < 0 || slot >= Count()) return;
  names.erase(names.begin() + slot);
  // Values must shift along with the names: removing slot 1 of three moves slot 2's value to slot
  // 1. Slot numbers obtained earlier for later names no longer hold.
  for (std::size_t k = static_cast<std::size_t>(slot); k + 1 < values.size(); ++k) {
    values[k] = values[k + 1];
  }
  values.back().reset();
}

std::string ParameterName(std::string_view typed) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  std::string name(typed);
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

std::optional<std::string> ParameterNameError(std::string_view typed,
                                              const NamedVariables& declared) {
  const std::string name = ParameterName(typed);
  if (name.empty()) return "A parameter needs a name";
  // The name is in lower case by now, so "A" passes, while digits, inner blanks, tabs and
  // non-ASCII bytes fail.
  if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
    return "A parameter's name is letters only: '" + name + "'";
  }
  for (const char* variable : {"x", "t", "n", "e", "pi", "ans"}) {
    if (name == variable) return "'" + name + "' is a name of the language already";
  }
  if (IsFunctionName(name)) return "'" + name + "' is a function";
  if (declared.Find(name) >= 0) return "'" + name + "' is declared already";
  // Tested last, so a full table still reports what is wrong with the name itself.
  if (declared.Count() >= MaxParameters) {
    return "At most " + std::to_string(MaxParameters) + " parameters";
  }
  return std::nullopt;
}
