// SPDX-License-Identifier: GPL-3.0-or-later
// The table of named variables and the rules for a parameter's name: which names may be
// declared, the message for each that may not, and how slots move when a name goes.
#include "parse/named_variables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParameterName, RefusesWhatIsNoNewName) {
  NamedVariables declared;
  declared.Add("a");
  declared.Add("speed");
  struct Case {
    const char* typed;
    const char* message;  // "" when the name may be declared
  };
  const Case cases[] = {
      {"b", ""},
      {"B", ""},  // names are lower case, as every text is read
      {" w ", ""},
      {"amp", ""},
      {"sinus", ""},
      {"", "A parameter needs a name"},
      {"  ", "A parameter needs a name"},
      {"a1", "A parameter's name is letters only: 'a1'"},
      {"a b", "A parameter's name is letters only: 'a b'"},
      {"\xc3\xa9", "A parameter's name is letters only: '\xc3\xa9'"},
      {"x", "'x' is a name of the language already"},
      {"T", "'t' is a name of the language already"},
      {"n", "'n' is a name of the language already"},
      {"e", "'e' is a name of the language already"},
      {"pi", "'pi' is a name of the language already"},
      {"ans", "'ans' is a name of the language already"},
      {"sin", "'sin' is a function"},
      {"Sqrt", "'sqrt' is a function"},
      {"sum", "'sum' is a function"},
      {"a", "'a' is declared already"},
      {"SPEED", "'speed' is declared already"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> error = ParameterNameError(c.typed, declared);
    EXPECT_EQ(error.value_or(""), c.message) << c.typed;
  }
}

TEST(ParameterName, AllowsAtMostEightParameters) {
  NamedVariables declared;
  for (const char* name : {"a", "b", "c", "d", "f", "g", "h"}) declared.Add(name);
  EXPECT_FALSE(ParameterNameError("k", declared));
  declared.Add("k");
  EXPECT_EQ(ParameterNameError("m", declared).value_or(""), "At most 8 parameters");
  // The slot beyond the parameters is there for a variable a caller adds itself.
  EXPECT_EQ(declared.Add("y", 1), MaxParameters);
  EXPECT_EQ(declared.Add("z"), -1);
}

TEST(NamedVariables, FindsNamesAndMovesSlotsDownOnRemove) {
  NamedVariables named;
  EXPECT_TRUE(named.Empty());
  EXPECT_EQ(named.Add("a", 1), 0);
  EXPECT_EQ(named.Add("ab", 2), 1);
  EXPECT_EQ(named.Add("b"), 2);
  EXPECT_EQ(named.Find("ab"), 1);
  EXPECT_EQ(named.Find("c"), -1);
  EXPECT_EQ(named.LongestAt("abc"), 2u);
  EXPECT_EQ(named.LongestAt("a+b"), 1u);
  EXPECT_EQ(named.LongestAt("ba"), 1u);
  EXPECT_EQ(named.LongestAt("c"), 0u);

  named.Remove(0);
  ASSERT_EQ(named.Count(), 2);
  EXPECT_EQ(named.Find("ab"), 0);
  EXPECT_EQ(named.values[0], 2);
  EXPECT_FALSE(named.values[1]);
  EXPECT_FALSE(named.values[2]);
  named.Remove(7);  // no such slot: nothing changes
  EXPECT_EQ(named.Count(), 2);
}

}  // namespace
