// SPDX-License-Identifier: GPL-3.0-or-later
#include "parse/source_map.h"

#include <algorithm>

namespace {

// UTF-16 code units of the UTF-8 bytes in `text`: one per character, two for a character
// beyond the basic plane (four UTF-8 bytes). Continuation bytes add nothing. The box texts come
// from the window's own strings and are always well formed; a stray byte still counts once at
// most, so nothing here can run past the text.
int Utf16Units(std::string_view text) {
  int units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80 || (byte >= 0xC0 && byte < 0xF0) || byte >= 0xF8) {
      units += 1;
    } else if (byte >= 0xF0) {
      units += 2;
    }
  }
  return units;
}

}  // namespace

MappedText MapIdentically(std::string_view text, int offset) {
  MappedText mapped;
  mapped.text.assign(text);
  mapped.spans.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int at = offset + static_cast<int>(k);
    mapped.spans.push_back({at, at + 1});
  }
  return mapped;
}

BoxSelection SelectionInBox(std::string_view boxText, SourceSpan span) {
  const auto size = static_cast<int>(boxText.size());
  const int begin = std::clamp(span.begin, 0, size);
  const int end = std::clamp(span.end, begin, size);
  const auto b = static_cast<std::size_t>(begin);
  const auto e = static_cast<std::size_t>(end);
  return {Utf16Units(boxText.substr(0, b)), Utf16Units(boxText.substr(b, e - b))};
}
