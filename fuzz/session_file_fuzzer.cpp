// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the session file's reader.
//
// Any bytes either give a session or one error with a message and a line inside the file; a
// session read is written again and read back to the very same session, and the written text
// is itself a fixed point (writing what was read gives the same bytes).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "plot/session_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SessionReadResult result = ReadSession(bytes);
  if (!result.session) {
    FUZZ_CHECK(!result.error.message.empty());
    FUZZ_CHECK(result.error.line >= 0);
    return 0;
  }
  const Session& session = *result.session;
  FUZZ_CHECK(session.kind >= 0 && session.kind < 3);
  const std::string written = WriteSession(session);
  const SessionReadResult again = ReadSession(written);
  FUZZ_CHECK(again.session.has_value());
  if (!std::isnan(session.ans)) FUZZ_CHECK(*again.session == session);
  FUZZ_CHECK(WriteSession(*again.session) == written);
  return 0;
}
