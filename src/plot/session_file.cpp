// SPDX-License-Identifier: GPL-3.0-or-later
// The session file's writer and reader; see session_file.h.
#include "plot/session_file.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <map>
#include <system_error>

#include "common/number_text.h"
#include "plot/plot_defaults.h"
#include "plot/session_fields.h"
#include "plot/view_state.h"

namespace {

// The trailing space belongs to the prefix: the reader takes whatever follows it on the first line
// as the version.
constexpr std::string_view kMagic = "Plotwise session ";
// The index is the kind number, and the same words form the "equations." keys, so a changed word
// or order changes what existing files mean.
constexpr std::array<std::string_view, 3> kKindNames = {"explicit", "parametric", "polar"};

// The keys added after 1.0, with the minor version that brought each. A file of an older minor
// version has no such key and keeps the Session's default (grid and numbers off, no relations).
struct KeySince {
  const char* key;
  // Compared with the minor version on the file's first line: a file of version 1.1 may lack
  // "relations" (2 > 1) but must hold "grid" (1 is not above 1).
  int minor;
};
// The reader expects these keys as well as the first ones; a key listed here without a branch of
// its own in ReadSession is read as true or false.
constexpr KeySince kLaterKeys[] = {{"grid", 1},       {"numbers", 1}, {"relations", 2},
                                   {"parameters", 2}, {"log.x", 2},   {"log.y", 2},
                                   {"paper", 2}};
// The position in this list is the second index of the reader's parameter tables and of its list
// of target texts, so the orders must stay the same.
constexpr std::array<std::string_view, 5> kParameterFields = {"name", "value", "from", "to",
                                                              "step"};

std::string ParameterKey(std::size_t k, std::string_view field) {
  return "parameter(" + std::to_string(k) + ")." + std::string(field);
}

// The slot and field of a key "parameter(k).field" with k one digit below MaxParameters;
// nothing for any other key.
std::optional<std::pair<std::size_t, std::size_t>> ParameterKeyParts(std::string_view key) {
  constexpr std::string_view head = "parameter(";
  // Three more characters are the least that can follow the head: the digit and ").". This keeps
  // the reads below within the key.
  if (!key.starts_with(head) || key.size() < head.size() + 3) return std::nullopt;
  const char digit = key[head.size()];
  if (digit < '0' || digit >= '0' + MaxParameters || key.substr(head.size() + 1, 2) != ").")
    return std::nullopt;
  // For "parameter(3).from" the digit is at offset 10 and the field starts at 13, giving slot 3
  // and field 2. An empty field name matches nothing.
  const std::string_view field = key.substr(head.size() + 3);
  for (std::size_t f = 0; f < kParameterFields.size(); ++f)
    if (field == kParameterFields[f]) return std::pair{static_cast<std::size_t>(digit - '0'), f};
  return std::nullopt;
}

// True when `key` came after the version `fileMinor` of the file, so the file need not hold it.
bool NewerThan(const std::string& key, int fileMinor) {
  for (const KeySince& later : kLaterKeys)
    if (key == later.key) return later.minor > fileMinor;
  // A key outside the table dates from the first version, so no file may leave it out.
  return false;
}

// The reader takes the index back from the single character after "text(", so this form holds for
// indices 0 to 9 only.
std::string FieldKey(std::size_t i) {
  return "text(" + std::to_string(i) + ")";
}

std::string EquationsKey(std::size_t kind) {
  return "equations." + std::string(kKindNames[kind]);
}

// Escapes line breaks so that each value stays on one line, which the reader relies on when it
// splits the file at '\n'. Backslash and quote are escaped so that Unquote can tell them from its
// own marks; other bytes pass unchanged.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

std::string_view Bool(bool b) {
  return b ? "true" : "false";
}

// The shortest text that reads back to the same double.
std::string RoundTripNumber(double v) {
  char buffer[64];
  // The shortest form of a double takes far fewer than 64 characters, and to_chars ignores the
  // locale, so the decimal mark is a point everywhere.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Length of the first UTF-8 sequence of `s` when it is a valid one (no overlong form, no
// surrogate, nothing past U+10FFFF), else 0.
std::size_t Utf8SequenceLength(std::string_view s) {
  // The cast matters where char is signed: a byte above 0x7F would otherwise turn negative and
  // spoil the masks and comparisons. The caller passes at least one byte, since b(0) is read
  // unchecked.
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned lowest, code;
  // The lead byte gives the length, its share of the code bits and the lowest code that needs that
  // length. C3 A9 gives n = 2 and code 3, then 3 * 64 + 41 = 233, which is é.
  if ((c & 0xE0) == 0xC0)
    n = 2, lowest = 0x80, code = c & 0x1F;
  else if ((c & 0xF0) == 0xE0)
    n = 3, lowest = 0x800, code = c & 0x0F;
  else if ((c & 0xF8) == 0xF0)
    n = 4, lowest = 0x10000, code = c & 0x07;
  else
    return 0;
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b(i) & 0x3F);
  }
  // Overlong forms fall to `lowest`: C0 80 decodes to 0, below 0x80.
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

// The offset of the first byte that is not valid UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8SequenceLength(s.substr(i));
    if (n == 0) return i;
    i += n;
  }
  return std::string_view::npos;
}

// Characters of valid UTF-8 text as the window counts them: UTF-16 units.
long long Utf16Length(std::string_view s) {
  long long units = 0;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    // Continuation bytes add nothing. A lead byte of a four-byte sequence adds 2, for its
    // surrogate pair, and any other character adds 1, so "é" counts 1 although it takes two bytes.
    if ((u & 0xC0) != 0x80) units += (u & 0xF8) == 0xF0 ? 2 : 1;
  }
  return units;
}

// The inverse of Quoted, and strict: missing outer quotes, a bare quote inside or an unknown
// escape gives nothing. The size test comes first because a lone quote would pass as both the
// opening and the closing one.
std::optional<std::string> Unquote(std::string_view v) {
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < v.size(); ++i) {
    char c = v[i];
    if (c == '"') return std::nullopt;
    if (c == '\\') {
      if (i + 2 >= v.size()) return std::nullopt;  // the closing quote was escaped
      switch (v[++i]) {
        case '\\':
          c = '\\';
          break;
        case '"':
          c = '"';
          break;
        case 'n':
          c = '\n';
          break;
        case 'r':
          c = '\r';
          break;
        case 't':
          c = '\t';
          break;
        default:
          return std::nullopt;
      }
    }
    out += c;
  }
  return out;
}

std::optional<bool> ReadBool(std::string_view v) {
  if (v == "true") return true;
  if (v == "false") return false;
  return std::nullopt;
}

// The whole text must be the number: "12x", an empty text, a leading '+' and a value beyond int
// all give nothing. A minus sign is accepted, so callers check the range themselves.
std::optional<int> ReadNumber(std::string_view v) {
  int n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return n;
}

// Returns a view into the same bytes, valid as long as they are. A '\r' is not trimmed here; the
// reader removes it from the line end itself.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

SessionReadResult Fail(int line, std::string message) {
  return {std::nullopt, {line, std::move(message)}};
}

}  // namespace

// Also the reader's starting point, so whatever a file of an older minor version lacks keeps the
// value set here or by Session itself.
Session DefaultSession() {
  Session s;
  for (std::size_t i = 0; i < s.fields.size(); ++i) s.fields[i] = DefaultFieldTexts[i];
  s.axes = DefaultAxes;
  return s;
}

std::string_view KindName(int kind) {
  return kind >= 0 && kind < 3 ? kKindNames[static_cast<std::size_t>(kind)] : "";
}

// Writes every key that ReadSession expects, then the bare "end" line, whose absence tells the
// reader that the file was cut short. A new key needs a line here, a branch in ReadSession and an
// entry in kLaterKeys.
std::string WriteSession(const Session& s) {
  std::string out = std::string(kMagic) + std::to_string(kSessionMajorVersion) + "." +
                    std::to_string(kSessionMinorVersion) + "\n";
  const auto put = [&out](const std::string& key, std::string_view value) {
    out += key;
    out += " = ";
    out += value;
    out += '\n';
  };
  put("kind", KindName(s.kind));
  for (std::size_t k = 0; k < s.equations.size(); ++k) put(EquationsKey(k), Quoted(s.equations[k]));
  for (std::size_t i = 0; i < s.fields.size(); ++i) put(FieldKey(i), Quoted(s.fields[i]));
  put("axes", Bool(s.axes));
  put("zoom.direction", s.zoomIn ? "in" : "out");
  put("zoom.x", Bool(s.zoomX));
  put("zoom.y", Bool(s.zoomY));
  put("ans", RoundTripNumber(s.ans));
  put("tracing", Bool(s.tracing));
  put("grid", Bool(s.gridAndNumbers.grid));
  put("numbers", Bool(s.gridAndNumbers.numbers));
  // The count lets the reader tell a missing parameter key from one that was never written.
  put("parameters", std::to_string(s.parameters.size()));
  for (std::size_t k = 0; k < s.parameters.size(); ++k) {
    const ParameterSetting& p = s.parameters[k];
    put(ParameterKey(k, "name"), Quoted(p.name));
    put(ParameterKey(k, "value"), RoundTripNumber(p.value));
    put(ParameterKey(k, "from"), Quoted(p.from));
    put(ParameterKey(k, "to"), Quoted(p.to));
    put(ParameterKey(k, "step"), Quoted(p.step));
  }
  put("log.x", Bool(s.logAxes.x));
  put("log.y", Bool(s.logAxes.y));
  put("paper", Bool(s.paper));
  put("relations", Quoted(s.relations));
  out += "end\n";
  return out;
}

// The shift by 20 divides by 1,048,576 and rounds down, so the text is exact only for a limit in
// whole megabytes.
std::string SessionSizeLimitText() {
  return std::to_string(kMaxSessionFileBytes >> 20) + " MB";
}

// Reads in three stages: checks on the bytes as a whole, one pass over the lines that fills `s`
// and records the keys met, then the checks that need the whole file, namely missing keys, the end
// line and the parameters. The first error found ends the reading.
SessionReadResult ReadSession(std::string_view bytes) {
  if (static_cast<long long>(bytes.size()) > kMaxSessionFileBytes)
    return Fail(0, "it is larger than " + SessionSizeLimitText() + ", too large for a session");
  // Some editors start UTF-8 text with a byte order mark.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // Tested before the encoding, so a file of another kind is reported as no session rather than as
  // bad text.
  if (bytes.substr(0, kMagic.size()) != kMagic) return Fail(1, "it is not a Plotwise session");
  if (const std::size_t bad = FirstInvalidUtf8(bytes); bad != std::string_view::npos) {
    int line = 1;
    for (std::size_t i = 0; i < bad; ++i) line += bytes[i] == '\n';
    return Fail(line, "it is not UTF-8 text");
  }

  Session s = DefaultSession();
  // Every key of this version, each to be met once, with its reader.
  std::map<std::string, bool> seen;
  // False means not met yet; reading the key turns it true, which catches both a second appearance
  // and a missing key.
  const auto expect = [&seen](const std::string& key) { seen.emplace(key, false); };
  expect("kind");
  for (std::size_t k = 0; k < 3; ++k) expect(EquationsKey(k));
  for (std::size_t i = 0; i < 10; ++i) expect(FieldKey(i));
  for (const char* key : {"axes", "zoom.direction", "zoom.x", "zoom.y", "ans", "tracing"})
    expect(key);

  for (const KeySince& later : kLaterKeys) expect(later.key);
  int fileMinor = 0;
  // The parameter keys, met in any order: their values and lines, checked once all are read.
  int parameterCount = 0, parametersLine = 0;
  // The optional separates a key that was never met from one with an empty value. The texts are
  // kept raw, quotes included, until the count is known.
  std::array<std::array<std::optional<std::string>, kParameterFields.size()>, MaxParameters>
      parameterValues{};
  std::array<std::array<int, kParameterFields.size()>, MaxParameters> parameterLines{};

  bool ended = false;
  int lineNumber = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    ++lineNumber;
    std::size_t end = bytes.find('\n', at);
    // The last line may lack its line break; it then ends with the bytes.
    const bool lastLine = end == std::string_view::npos;
    if (lastLine) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    // Moved on before the line is looked at, since the branches below leave by `continue` and
    // would otherwise read the same line forever.
    at = lastLine ? bytes.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // written on Windows

    if (ended) {
      // Blank lines may follow the end line, but not even a '#' comment may.
      if (!Trim(line).empty()) return Fail(lineNumber, "it has text after its end line");
      continue;
    }
    if (lineNumber == 1) {
      // The prefix was checked above and holds no line break, so the first line is at least as
      // long as it.
      const std::string_view version = line.substr(kMagic.size());
      const std::size_t dot = version.find('.');
      const std::optional<int> major = ReadNumber(version.substr(0, dot));
      const std::optional<int> minor =
          dot == std::string_view::npos ? std::nullopt : ReadNumber(version.substr(dot + 1));
      if (!major || !minor || *major < 1 || *minor < 0)
        return Fail(1, "it is not a Plotwise session");
      // Only a higher major version is refused. A higher minor one is read, and its unknown keys
      // are skipped further down.
      if (*major > kSessionMajorVersion)
        return Fail(1, "it was written by a newer Plotwise (session version " +
                           std::string(version) + "); this one reads version " +
                           std::to_string(kSessionMajorVersion) + ".x");
      fileMinor = *minor;
      continue;
    }
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    if (trimmed == "end") {
      ended = true;
      continue;
    }
    // The first '=' splits the line, so a value may hold more of them: in equations.explicit =
    // "y=x" the value keeps its own.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      return Fail(lineNumber, "it is damaged or cut short (a line without '=')");
    const std::string key(Trim(line.substr(0, equals)));
    const std::string_view value = Trim(line.substr(equals + 1));
    // Parameter keys are set aside before the lookup, because they are not among the expected keys
    // and would be skipped as unknown.
    if (const auto parts = ParameterKeyParts(key)) {
      std::optional<std::string>& slot = parameterValues[parts->first][parts->second];
      if (slot) return Fail(lineNumber, "it is damaged (" + key + " appears twice)");
      slot = std::string(value);
      parameterLines[parts->first][parts->second] = lineNumber;
      continue;
    }
    const auto known = seen.find(key);
    if (known == seen.end()) continue;  // a key of a later minor version
    if (known->second) return Fail(lineNumber, "it is damaged (" + key + " appears twice)");
    known->second = true;

    const auto damaged = [&] {
      return Fail(lineNumber, "it is damaged (the value of " + key + ")");
    };
    if (key == "kind") {
      // -1 marks that no name has matched yet; it never leaves this function, as the test after
      // the loop refuses it.
      s.kind = -1;
      for (std::size_t k = 0; k < kKindNames.size(); ++k)
        if (value == kKindNames[k]) s.kind = static_cast<int>(k);
      if (s.kind < 0)
        return Fail(lineNumber,
                    "it names an equation kind that does not exist: '" + std::string(value) + "'");
    } else if (key.starts_with("equations.")) {
      const std::optional<std::string> text = Unquote(value);
      if (!text) return damaged();
      for (std::size_t k = 0; k < 3; ++k)
        if (key == EquationsKey(k)) s.equations[k] = *text;
    } else if (key == "relations") {
      const std::optional<std::string> text = Unquote(value);
      if (!text) return damaged();
      s.relations = *text;
    } else if (key.starts_with("text(")) {
      const std::optional<std::string> text = Unquote(value);
      if (!text) return damaged();
      // A number field holds one line.
      if (text->find_first_of("\r\n") != std::string::npos) return damaged();
      // Counted after unquoting, so an escape such as \" takes one character of the limit and not
      // two.
      if (Utf16Length(*text) > kMaxFieldTextLength)
        return Fail(lineNumber, "the text of " + key + " is too long for its box (more than " +
                                    std::to_string(kMaxFieldTextLength) + " characters)");
      // Only the expected keys text(0) to text(9) get here, so the character at offset 5 is a
      // digit and the index is within the ten fields.
      s.fields[static_cast<std::size_t>(key[5] - '0')] = *text;
    } else if (key == "zoom.direction") {
      if (value != "in" && value != "out") return damaged();
      s.zoomIn = value == "in";
    } else if (key == "parameters") {
      const std::optional<int> n = ReadNumber(value);
      if (!n || *n < 0 || *n > MaxParameters) return damaged();
      parameterCount = *n;
      // Also records that the key was met: line numbers start at 1, so 0 means that the file has
      // no count.
      parametersLine = lineNumber;
    } else if (key == "ans") {
      double v = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
      // The window never holds an Ans that is no number (nan) or infinite.
      if (ec != std::errc() || end != value.data() + value.size() || value.empty() ||
          !std::isfinite(v))
        return damaged();
      s.ans = v;
    } else {
      // Every key without a branch above lands here and must be true or false, so a new key with
      // another kind of value needs its branch before this one.
      const std::optional<bool> b = ReadBool(value);
      if (!b) return damaged();
      if (key == "axes") s.axes = *b;
      if (key == "zoom.x") s.zoomX = *b;
      if (key == "zoom.y") s.zoomY = *b;
      if (key == "tracing") s.tracing = *b;
      if (key == "grid") s.gridAndNumbers.grid = *b;
      if (key == "numbers") s.gridAndNumbers.numbers = *b;
      if (key == "log.x") s.logAxes.x = *b;
      if (key == "log.y") s.logAxes.y = *b;
      if (key == "paper") s.paper = *b;
    }
  }
  if (lineNumber == 0) return Fail(1, "it is not a Plotwise session");
  // The map is sorted, so of several missing keys the first in alphabetical order is named, not
  // the first in file order.
  for (const auto& [key, found] : seen)
    if (!found && !NewerThan(key, fileMinor))
      return Fail(lineNumber, "it is cut short or damaged (" + key + " is missing)");
  if (!ended) return Fail(lineNumber, "it is cut short (no end line)");

  // The parameters: every key of the N declared, none beyond them.
  NamedVariables declared;
  // Goes over every possible slot, not just the declared ones, so that keys beyond the count are
  // found. With a count of 2, slots 0 and 1 must be complete and the others empty.
  for (std::size_t k = 0; k < static_cast<std::size_t>(MaxParameters); ++k) {
    const bool wanted = k < static_cast<std::size_t>(parameterCount);
    for (std::size_t f = 0; f < kParameterFields.size(); ++f) {
      const std::optional<std::string>& raw = parameterValues[k][f];
      // Without a "parameters" line, as an older minor version may have it, stray parameter keys
      // are ignored like other unknown keys.
      if (!wanted && raw && parametersLine > 0)
        return Fail(parameterLines[k][f], "it is damaged (" + ParameterKey(k, kParameterFields[f]) +
                                              " is beyond its parameters)");
      if (wanted && !raw)
        return Fail(lineNumber, "it is cut short or damaged (" +
                                    ParameterKey(k, kParameterFields[f]) + " is missing)");
    }
    if (!wanted) continue;
    // Names the line where the value stood, not the last line read, which is where `lineNumber` is
    // by now.
    const auto fail = [&](std::size_t f, const std::string& why) {
      return Fail(parameterLines[k][f], "it is damaged (the value of " +
                                            ParameterKey(k, kParameterFields[f]) + why + ")");
    };
    ParameterSetting p;
    // In the order of kParameterFields; the null entry marks "value", the one field read as a
    // number and not as a quoted text.
    std::string* texts[] = {&p.name, nullptr, &p.from, &p.to, &p.step};
    for (std::size_t f = 0; f < kParameterFields.size(); ++f) {
      // Holds a value: a wanted slot with a missing field has already returned above.
      const std::string_view raw = *parameterValues[k][f];
      if (texts[f] == nullptr) {
        const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), p.value);
        if (ec != std::errc() || end != raw.data() + raw.size() || raw.empty() ||
            !std::isfinite(p.value))
          return fail(f, "");
        continue;
      }
      const std::optional<std::string> text = Unquote(raw);
      if (!text || text->find_first_of("\r\n") != std::string::npos ||
          Utf16Length(*text) > kMaxFieldTextLength)
        return fail(f, "");
      *texts[f] = *text;
    }
    // The name is checked against the parameters of the lower slots alone, so `declared` must grow
    // in slot order and only after the check. The name must also equal its ParameterName form, and
    // is refused rather than changed.
    if (const std::optional<std::string> why = ParameterNameError(p.name, declared);
        why || ParameterName(p.name) != p.name)
      return fail(0, ": " + why.value_or("not as it is declared, in lower case"));
    declared.Add(p.name, p.value);
    s.parameters.push_back(std::move(p));
  }
  return {s, {}};
}

// Adds the parameters in the session's order, with their stored values and not their ranges.
NamedVariables SessionNamedVariables(const Session& s) {
  NamedVariables named;
  for (const ParameterSetting& p : s.parameters) named.Add(p.name, p.value);
  return named;
}

PlotSettings SessionPlotSettings(const Session& s) {
  // As the window shows the fields after opening the session, and as its plot reads them.
  const NamedVariables named = SessionNamedVariables(s);
  // Each number goes through the field's own text first, so an expression in a field is worked out
  // before its leading number is read.
  const auto value = [&s, &named](std::size_t i) {
    return LeadingNumber(LoadedFieldText(static_cast<int>(i), s.fields[i], s.ans, s.kind, &named));
  };
  PlotSettings settings;
  settings.xMin = value(0);
  settings.xMax = value(1);
  settings.yMin = value(2);
  settings.yMax = value(3);
  // The indices are the places in the field list, and the one after this, 5, is not part of the
  // plot settings.
  settings.detail = value(4);
  settings.parTMin = value(6);
  settings.parTMax = value(7);
  settings.polTMin = value(8);
  settings.polTMax = value(9);
  settings.axes = s.axes;
  settings.gridAndNumbers = s.gridAndNumbers;
  settings.logAxes = s.logAxes;
  settings.paper = s.paper;
  return settings;
}
