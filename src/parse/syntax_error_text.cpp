// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax error as text; see syntax_error_text.h.
#include "parse/syntax_error_text.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// One character of the text: where it starts in the UTF-8 bytes and where in UTF-16 units.
struct Place {
  std::size_t byte;
  long unit;
};

// Every character's place, and one more for the end of the text. A byte that cannot start a
// UTF-8 sequence counts as one character, so any text can be marked.
std::vector<Place> Places(const std::string& text) {
  std::vector<Place> places;
  long unit = 0;
  for (std::size_t i = 0; i < text.size();) {
    places.push_back({i, unit});
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size = std::min(size, text.size() - i);
    unit += size == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
    i += size;
  }
  places.push_back({text.size(), unit});
  return places;
}

}  // namespace

std::string MarkSyntaxError(const std::string& text, int start, int length) {
  const std::vector<Place> places = Places(text);
  // The first character at or after `start`: the one the selection begins with.
  std::size_t first = 0;
  while (first + 1 < places.size() && places[first].unit < start) ++first;

  std::size_t lineStart = first;
  while (lineStart > 0 && text[places[lineStart - 1].byte] != '\n') --lineStart;
  std::size_t lineEnd = first;
  while (lineEnd + 1 < places.size() && text[places[lineEnd].byte] != '\n') ++lineEnd;

  std::size_t last = first;  // one past the last offending character on this line
  while (last < lineEnd && places[last].unit < static_cast<long>(start) + std::max(length, 0))
    ++last;

  std::string out =
      text.substr(places[lineStart].byte, places[lineEnd].byte - places[lineStart].byte);
  if (!out.empty() && out.back() == '\r') out.pop_back();
  out += '\n';
  out.append(first - lineStart, ' ');
  out.append(std::max<std::size_t>(1, last - first), '^');
  out += '\n';
  return out;
}
