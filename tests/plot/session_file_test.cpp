// SPDX-License-Identifier: GPL-3.0-or-later
// The session file: states that must come back identical through writing and reading, and the
// files that must be refused, each with the line that is at fault.
#include "plot/session_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "plot/session_fields.h"
#include "plot/view_state.h"

namespace {

Session WithEquations(std::string explicitText, std::string parametric, std::string polar) {
  Session s = DefaultSession();
  s.equations = {std::move(explicitText), std::move(parametric), std::move(polar)};
  return s;
}

std::string ManyLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text += "x^" + std::to_string(i) + "/" + std::to_string(i) + "\n";
  return text;
}

TEST(SessionFile, StatesComeBackIdentical) {
  struct Case {
    const char* name;
    Session session;
  };
  std::vector<Case> cases;
  cases.push_back({"default", DefaultSession()});
  {
    Session s = WithEquations("sin(x)\ncos(x)/2", "cos(t); sin(t)", "t/4");
    s.kind = 1;
    cases.push_back({"three kinds with text, parametric current", s});
  }
  cases.push_back({"empty boxes and blank lines", WithEquations("\n\n\nx\n\n", "", "  \t  ")});
  cases.push_back({"more than twenty lines", WithEquations(ManyLines(27), "", ManyLines(21))});
  cases.push_back({"quotes, backslashes, carriage returns, text past the last line break",
                   WithEquations("\"a\\b\"\r\nx=\\n", "key = value\n# not a comment\nend",
                                 "\xCF\x80\xF0\x9F\x98\x80")});
  {
    Session s = DefaultSession();
    s.fields[0] = "2*pi";
    s.fields[1] = "1E-05";
    s.fields[2] = "";
    s.fields[3] = " 6 ";
    s.fields[5] = "sum(1,3,n)";
    s.fields[9] = "\"=\\";
    s.kind = 2;
    s.axes = false;
    s.zoomIn = false;
    s.zoomX = false;
    s.zoomY = true;
    s.tracing = false;
    s.gridAndNumbers = {true, true};
    s.relations = "x^2+y^2=4\ny<sin(x) \"\\\t";
    cases.push_back({"odd field texts and every choice changed", s});
  }
  for (const GridAndNumbers shown : {GridAndNumbers{true, false}, GridAndNumbers{false, true}}) {
    Session s = DefaultSession();
    s.gridAndNumbers = shown;
    cases.push_back({"grid or numbers alone", s});
  }
  for (const LogAxes log : {LogAxes{true, false}, LogAxes{false, true}, LogAxes{true, true}}) {
    Session s = DefaultSession();
    s.logAxes = log;
    s.paper = !log.x;
    cases.push_back({"logarithmic axes and the paper look", s});
  }
  for (const double ans : {1.0 / 3, 1E+300, -0.0, 5e-324, -1.7976931348623157e308, 0.1}) {
    Session s = DefaultSession();
    s.ans = ans;
    cases.push_back({"ans", s});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = WriteSession(c.session);
    const SessionReadResult read = ReadSession(text);
    ASSERT_TRUE(read.session.has_value()) << read.error.line << ": " << read.error.message;
    EXPECT_EQ(*read.session, c.session);
    // Bit for bit, the sign of a zero included.
    EXPECT_EQ(std::signbit(read.session->ans), std::signbit(c.session.ans));
    EXPECT_EQ(WriteSession(*read.session), text);
  }
}

TEST(SessionFile, WrittenFileReadsAsDocumented) {
  Session s = DefaultSession();
  s.equations[0] = "sin(x)\ncos(x)";
  s.ans = 1.0 / 3;
  const std::string text = WriteSession(s);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Plotwise session 1.2");
  EXPECT_NE(text.find("\nequations.explicit = \"sin(x)\\ncos(x)\"\n"), std::string::npos);
  EXPECT_NE(text.find("\nans = 0.3333333333333333\n"), std::string::npos);
  EXPECT_NE(text.find("\ntext(9) = \"12.5663706143592\"\n"), std::string::npos);
  EXPECT_NE(
      text.find("\ngrid = false\nnumbers = false\nparameters = 0\nlog.x = false\nlog.y = false\n"
                "paper = false\nrelations = \"\"\nend\n"),
      std::string::npos);
  EXPECT_TRUE(text.ends_with("\nend\n"));
}

// A file as an editor may leave it: a byte order mark, a later minor version, unknown keys,
// comments, blank lines, blanks around '=', Windows line ends, keys in another order.
TEST(SessionFile, ReaderToleratesEditsAndLaterMinorVersions) {
  const std::string text =
      "\xEF\xBB\xBFPlotwise session 1.7\r\n"
      "# written by hand\r\n"
      "grid = true\r\n"
      "numbers=false\r\n"
      "log.y = true\r\nlog.x = false\r\npaper=true\r\n"
      "\r\n"
      "tracing = false\r\n"
      "kind=polar\r\n"
      "equations.polar   =   \"t/4\"\r\n"
      "equations.explicit = \"\"\r\n"
      "equations.parametric = \"\"\r\n"
      "text(0) = \"-1\"\r\ntext(1) = \"1\"\r\ntext(2) = \"-1\"\r\ntext(3) = \"1\"\r\n"
      "text(4) = \"1\"\r\ntext(5) = \"4\"\r\ntext(6) = \"-12\"\r\ntext(7) = \"12\"\r\n"
      "text(8) = \"0\"\r\ntext(9) = \"6\"\r\n"
      "axes = true\r\nzoom.direction = out\r\nzoom.x = true\r\nzoom.y = false\r\n"
      "ans = 1E+300\r\n"
      "parameters = 0\r\n"
      "relations = \"y<x\"\r\n"
      "end\r\n\r\n";
  const SessionReadResult read = ReadSession(text);
  ASSERT_TRUE(read.session.has_value()) << read.error.line << ": " << read.error.message;
  EXPECT_EQ(read.session->kind, 2);
  EXPECT_EQ(read.session->equations[2], "t/4");
  EXPECT_EQ(read.session->fields[9], "6");
  EXPECT_FALSE(read.session->tracing);
  EXPECT_FALSE(read.session->zoomIn);
  EXPECT_FALSE(read.session->zoomY);
  EXPECT_EQ(read.session->ans, 1e300);
  EXPECT_EQ(read.session->gridAndNumbers, (GridAndNumbers{true, false}));
  EXPECT_EQ(read.session->logAxes, (LogAxes{false, true}));
  EXPECT_TRUE(read.session->paper);
  EXPECT_EQ(read.session->relations, "y<x");
}

// Which keys a file must hold follows the version on its first line: grid and numbers came
// with 1.1, so a 1.0 file without them shows both off, and a 1.1 file without them is damaged;
// the relations came with 1.2.
TEST(SessionFile, KeysOfLaterMinorVersionsFollowTheFilesVersion) {
  Session on = DefaultSession();
  on.gridAndNumbers = {true, true};
  const std::string current = WriteSession(on);
  const auto versioned = [](std::string text, const std::string& version) {
    return text.replace(0, text.find('\n'), "Plotwise session " + version);
  };
  const auto without = [](std::string text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + " = ") + 1;
    return text.erase(at, text.find('\n', at) + 1 - at);
  };
  const std::string both = without(without(current, "grid"), "numbers");
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<GridAndNumbers> shown;  // nothing: refused
  };
  const Case cases[] = {
      {"1.2 as written", current, GridAndNumbers{true, true}},
      {"1.1 without relations", versioned(without(current, "relations"), "1.1"),
       GridAndNumbers{true, true}},
      {"1.2 without relations", without(current, "relations"), std::nullopt},
      {"1.0 without them", versioned(both, "1.0"), GridAndNumbers{}},
      {"1.0 naming them anyway", versioned(current, "1.0"), GridAndNumbers{true, true}},
      {"1.1 without grid", versioned(without(current, "grid"), "1.1"), std::nullopt},
      {"1.1 without either", versioned(both, "1.1"), std::nullopt},
      {"1.2 without numbers", versioned(without(current, "numbers"), "1.2"), std::nullopt},
      {"1.3 with a key of its own",
       versioned(current.substr(0, current.size() - 4) + "theme = \"dark\"\nend\n", "1.3"),
       GridAndNumbers{true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SessionReadResult read = ReadSession(c.bytes);
    ASSERT_EQ(read.session.has_value(), c.shown.has_value()) << read.error.message;
    if (c.shown) {
      EXPECT_EQ(read.session->gridAndNumbers, *c.shown);
      Session expected = on;
      expected.gridAndNumbers = *c.shown;
      EXPECT_EQ(*read.session, expected);
    } else {
      EXPECT_NE(read.error.message.find("is missing"), std::string::npos) << read.error.message;
    }
  }
}

// The logarithmic axes and the paper look came with 1.2: an older file has neither, a 1.2 file
// must name all three.
TEST(SessionFile, LogAxesAndPaperCameWithOnePointTwo) {
  Session on = DefaultSession();
  on.logAxes = {true, true};
  on.paper = true;
  const std::string current = WriteSession(on);
  const auto versioned = [](std::string text, const std::string& version) {
    return text.replace(0, text.find('\n'), "Plotwise session " + version);
  };
  const auto without = [](std::string text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + " = ") + 1;
    return text.erase(at, text.find('\n', at) + 1 - at);
  };
  const std::string none = without(without(without(current, "log.x"), "log.y"), "paper");
  const struct {
    const char* name;
    std::string bytes;
    bool read;
    LogAxes log;
    bool paper;
  } cases[] = {
      {"1.2 as written", current, true, {true, true}, true},
      {"1.1 without them", versioned(none, "1.1"), true, {}, false},
      {"1.1 naming them anyway", versioned(current, "1.1"), true, {true, true}, true},
      {"1.2 without log.y", without(current, "log.y"), false, {}, false},
      {"1.2 without paper", without(current, "paper"), false, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SessionReadResult read = ReadSession(c.bytes);
    ASSERT_EQ(read.session.has_value(), c.read) << read.error.message;
    if (!c.read) continue;
    EXPECT_EQ(read.session->logAxes, c.log);
    EXPECT_EQ(read.session->paper, c.paper);
    EXPECT_EQ(SessionPlotSettings(*read.session).logAxes, c.log);
  }
}

// Replaces the first line that starts with `key` by `line` ("" removes it).
std::string Edited(std::string text, const std::string& key, const std::string& line) {
  const std::size_t at = text.find("\n" + key) + 1;
  const std::size_t end = text.find('\n', at) + 1;
  return text.replace(at, end - at, line.empty() ? "" : line + "\n");
}

// The parameters of 1.2: they come back as written, a file before 1.2 has none, and a file
// whose parameters the panel could not hold is refused with the line at fault.
TEST(SessionFile, KeepsTheParameters) {
  Session s = DefaultSession();
  s.parameters = {{"a", 0.1 + 0.2, "0", "2*pi", "pi/10"},
                  {"ab", -1e300, "-1", "a", "0.5"},
                  {"speed", 7, "", " x ", "\"q\\"}};
  const std::string text = WriteSession(s);
  EXPECT_NE(text.find("\nparameters = 3\nparameter(0).name = \"a\"\n"
                      "parameter(0).value = 0.30000000000000004\nparameter(0).from = \"0\"\n"
                      "parameter(0).to = \"2*pi\"\nparameter(0).step = \"pi/10\"\n"),
            std::string::npos)
      << text;
  const SessionReadResult read = ReadSession(text);
  ASSERT_TRUE(read.session) << read.error.line << ": " << read.error.message;
  EXPECT_EQ(*read.session, s);
  EXPECT_EQ(WriteSession(*read.session), text);
  const NamedVariables named = SessionNamedVariables(*read.session);
  EXPECT_EQ(named.Find("ab"), 1);
  EXPECT_EQ(named.values[1], -1e300);

  // Fields are loaded with the parameters: a level of detail of a-1 is refused (below 0), where
  // without them it is a syntax error, whose text is kept.
  EXPECT_EQ(LoadedFieldText(4, "a-1", 0, 0, &named), "");
  EXPECT_EQ(LoadedFieldText(4, "a-1", 0, 0), "a-1");
  EXPECT_EQ(LoadedFieldText(4, "10a", 0, 0, &named), "3");  // worked out, as leaving the field

  // A 1.1 file has no parameters key: none.
  Session old = DefaultSession();
  std::string older = WriteSession(old);
  older.replace(0, older.find('\n'), "Plotwise session 1.1");
  older.erase(older.find("parameters = 0\n"), 15);
  const SessionReadResult none = ReadSession(older);
  ASSERT_TRUE(none.session) << none.error.message;
  EXPECT_TRUE(none.session->parameters.empty());
  older.replace(0, older.find('\n'), "Plotwise session 1.2");
  EXPECT_FALSE(ReadSession(older).session);

  // Keys in another order read the same.
  Session one = DefaultSession();
  one.parameters = {{"k", 2, "0", "4", "1"}};
  std::string shuffled = WriteSession(one);
  const std::size_t name = shuffled.find("parameter(0).name");
  const std::string nameLine = shuffled.substr(name, shuffled.find('\n', name) + 1 - name);
  shuffled.erase(name, nameLine.size());
  shuffled.insert(shuffled.find("kind = "), nameLine);
  const SessionReadResult again = ReadSession(shuffled);
  ASSERT_TRUE(again.session) << again.error.message;
  EXPECT_EQ(*again.session, one);

  const std::string good = WriteSession(one);
  const int countLine = 24, nameLine1 = 25, valueLine = 26, endLine = 34;
  struct Case {
    const char* name;
    std::string bytes;
    int line;
    const char* words;
  };
  const Case cases[] = {
      {"more than eight", Edited(good, "parameters", "parameters = 9"), countLine,
       "the value of parameters"},
      {"a count that is no number", Edited(good, "parameters", "parameters = two"), countLine,
       "the value of parameters"},
      {"a key missing", Edited(good, "parameter(0).step", ""), endLine - 1,
       "parameter(0).step is missing"},
      {"fewer declared than written", Edited(good, "parameters", "parameters = 0"), nameLine1,
       "beyond its parameters"},
      {"more declared than written", Edited(good, "parameters", "parameters = 2"), endLine,
       "parameter(1).name is missing"},
      {"a key twice",
       Edited(good, "parameter(0).to", "parameter(0).to = \"4\"\nparameter(0).to = \"5\""), 29,
       "appears twice"},
      {"a name that is a variable", Edited(good, "parameter(0).name", "parameter(0).name = \"x\""),
       nameLine1, "'x' is a name of the language already"},
      {"a name that is a function",
       Edited(good, "parameter(0).name", "parameter(0).name = \"sin\""), nameLine1,
       "'sin' is a function"},
      {"a name in capitals", Edited(good, "parameter(0).name", "parameter(0).name = \"K\""),
       nameLine1, "lower case"},
      {"a name unquoted", Edited(good, "parameter(0).name", "parameter(0).name = k"), nameLine1,
       "parameter(0).name"},
      {"a value that is no number",
       Edited(good, "parameter(0).value", "parameter(0).value = \"2\""), valueLine,
       "parameter(0).value"},
      {"a value that is infinite", Edited(good, "parameter(0).value", "parameter(0).value = inf"),
       valueLine, "parameter(0).value"},
      {"a field of two lines", Edited(good, "parameter(0).from", "parameter(0).from = \"0\\n1\""),
       27, "parameter(0).from"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SessionReadResult bad = ReadSession(c.bytes);
    ASSERT_FALSE(bad.session.has_value());
    EXPECT_EQ(bad.error.line, c.line);
    EXPECT_NE(bad.error.message.find(c.words), std::string::npos) << bad.error.message;
  }
  // Two parameters of one name.
  Session twice = DefaultSession();
  twice.parameters = {{"a", 1, "0", "1", "1"}, {"a", 2, "0", "1", "1"}};
  const SessionReadResult dup = ReadSession(WriteSession(twice));
  ASSERT_FALSE(dup.session);
  EXPECT_NE(dup.error.message.find("'a' is declared already"), std::string::npos);
}

TEST(SessionFile, BadFilesAreRefusedWithTheirLine) {
  const std::string good = WriteSession(DefaultSession());
  const int kindLine = 2, axesLine = 16, ansLine = 20, relationsLine = 28, lastLine = 29;
  struct Case {
    const char* name;
    std::string bytes;
    int line;
    const char* words;  // part of the message
  };
  const Case cases[] = {
      {"empty file", "", 1, "not a Plotwise session"},
      {"another format", "<svg></svg>\n", 1, "not a Plotwise session"},
      {"no version", "Plotwise session \nend\n", 1, "not a Plotwise session"},
      {"newer major version", "Plotwise session 2.0\n" + good.substr(good.find('\n') + 1), 1,
       "newer Plotwise"},
      {"cut short inside the file", good.substr(0, good.find("axes")), axesLine - 1, "is missing"},
      {"cut short before the end line", good.substr(0, good.size() - 4), lastLine - 1,
       "no end line"},
      {"cut short inside a text", good.substr(0, good.find("-9") + 1), kindLine + 4,
       "damaged (the value of text(0))"},
      {"not UTF-8", Edited(good, "ans", "ans = 0\n# caf\xE9"), ansLine + 1, "not UTF-8"},
      {"a surrogate in UTF-8",
       Edited(good, "equations.polar", "equations.polar = \"\xED\xA0\x80\""), 5, "not UTF-8"},
      {"unknown kind", Edited(good, "kind", "kind = spherical"), kindLine, "'spherical'"},
      {"unknown escape", Edited(good, "equations.polar", "equations.polar = \"\\q\""), 5,
       "equations.polar"},
      {"unquoted text", Edited(good, "text(3)", "text(3) = 6"), 9, "text(3)"},
      {"line break in a field", Edited(good, "text(3)", "text(3) = \"6\\n7\""), 9, "text(3)"},
      {"field too long for its box",
       Edited(good, "text(3)", "text(3) = \"" + std::string(32768, '1') + "\""), 9,
       "too long for its box"},
      {"no equals sign", Edited(good, "axes", "axes true"), axesLine, "without '='"},
      {"bad boolean", Edited(good, "axes", "axes = yes"), axesLine, "axes"},
      {"bad number", Edited(good, "ans", "ans = 1/3"), ansLine, "ans"},
      {"ans no number", Edited(good, "ans", "ans = nan"), ansLine, "damaged (the value of ans)"},
      {"ans infinite", Edited(good, "ans", "ans = inf"), ansLine, "damaged (the value of ans)"},
      {"ans infinite below", Edited(good, "ans", "ans = -infinity"), ansLine, "the value of ans"},
      {"unquoted relations", Edited(good, "relations", "relations = x<y"), relationsLine,
       "relations"},
      {"key twice", Edited(good, "axes", "axes = true\naxes = false"), axesLine + 1, "twice"},
      {"text after the end", good + "kind = polar\n", lastLine + 1, "after its end"},
      {"larger than 4 MB", good + std::string(4 << 20, '\n'), 0, "larger than 4 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SessionReadResult read = ReadSession(c.bytes);
    ASSERT_FALSE(read.session.has_value());
    EXPECT_EQ(read.error.line, c.line);
    EXPECT_NE(read.error.message.find(c.words), std::string::npos) << read.error.message;
  }
  // A field of exactly the longest length, counted in UTF-16 units, is taken.
  std::string pairs;
  for (int i = 0; i < 32766 / 2; ++i) pairs += "\xF0\x9F\x98\x80";  // 2 units each
  EXPECT_TRUE(ReadSession(Edited(good, "text(3)", "text(3) = \"" + pairs + "x\"")).session);
  EXPECT_FALSE(ReadSession(Edited(good, "text(3)", "text(3) = \"" + pairs + "xy\"")).session);
}

}  // namespace

namespace {

// The longest texts the window's ten fields hold, each character three bytes, with an equation
// text of characters that are escaped into two bytes: read back whole, within the size limit.
TEST(SessionFile, LongestFieldsAndEscapedEquationsReadBack) {
  Session session = DefaultSession();
  std::string euros;
  for (int i = 0; i < kMaxFieldTextLength; ++i) euros += "\xE2\x82\xAC";
  for (std::string& field : session.fields) field = euros;
  // Half of what is left, less a little for the keys, in characters that double when written.
  const std::size_t left = (kMaxSessionFileBytes - 10 * euros.size()) / 2 - 4096;
  session.equations[1] = std::string(left / 2, '"') + std::string(left / 2, '\n');
  const std::string written = WriteSession(session);
  EXPECT_LE(static_cast<long long>(written.size()), kMaxSessionFileBytes);
  EXPECT_GT(static_cast<long long>(written.size()), kMaxSessionFileBytes - 16384);
  const SessionReadResult read = ReadSession(written);
  ASSERT_TRUE(read.session.has_value()) << read.error.message;
  EXPECT_EQ(*read.session, session);
}

// Field texts come in as leaving the field would leave them: an expression worked out, a text
// the field would refuse empty, one with a syntax error as it stands.
TEST(SessionFields, TextsComeInAsTheFieldLeavesThem) {
  struct Case {
    int field;
    const char* text;
    double ans;
    const char* loaded;
  };
  const Case cases[] = {
      {0, "2*pi", 0, "6.28318530717958"},  // an expression is worked out
      {1, "1E-05", 0, "1E-05"},            // a number as the program writes it
      {0, "-1", 0, "-1"},                  // a range end may be negative
      {4, "-1", 0, ""},                    // the level of detail may not
      {4, "0", 0, ""},                     //
      {5, "1E-05", 0, "1E-05"},            // a small zoom factor is above 0
      {5, "ans-3", 2, ""},                 // ans is the session's
      {5, "ans-3", 5, "2"},                //
      {2, "log(0)", 0, ""},                // an error result
      {3, "sqrt(-1)", 0, ""},              //
      {6, "", 0, ""},                      //
      {7, "2*", 0, "2*"},                  // a syntax error keeps the text
      {8, "sin(x)", 0, ""},                // x has no value in a field yet
      {9, "sum(1,3,n)", 0, "6"},
      {1, "0.10", 0, "0.1"},  // written again as the program writes numbers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text(") + std::to_string(c.field) + ") = " + c.text);
    EXPECT_EQ(LoadedFieldText(c.field, c.text, c.ans, 0), c.loaded);
  }
  // The plot settings read the fields as shown.
  Session s = DefaultSession();
  s.fields[0] = "-2*pi";
  s.fields[4] = "0";
  const PlotSettings settings = SessionPlotSettings(s);
  EXPECT_EQ(settings.xMin, -6.28318530717958);  // the value the field shows
  EXPECT_EQ(settings.detail, 0);
  EXPECT_EQ(settings.xMax, 9);
}

}  // namespace
