// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the kept session's reader: any bytes read as a session file, and what was
// read must come back unchanged through a compact copy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "shell/session/session_file.h"

namespace {

using namespace shell::session;

bool SameLists(const Lists& a, const Lists& b) {
  if (a.rows != b.rows || a.answers != b.answers || a.history != b.history) return false;
  if (a.expressionCounter != b.expressionCounter || a.resultCount != b.resultCount) return false;
  if (a.variables.size() != b.variables.size()) return false;
  for (std::size_t i = 0; i < a.variables.size(); ++i) {
    if (a.variables[i].name != b.variables[i].name) return false;
    if (std::memcmp(&a.variables[i].value, &b.variables[i].value, sizeof(double)) != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Limits limits{50, 50, 50};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ReadResult first = ReadSession(text, limits);
  // Counters follow the last row and answer read, which a compact copy keeps; a row dropped by
  // the limits still counts. A compact copy of what was read is whole and reads back the same.
  const ReadResult again = ReadSession(CompactText(first.lists, limits), limits);
  if (again.damagedLine) std::abort();
  Lists expected = first.lists;
  if (expected.rows.empty()) expected.expressionCounter = 0;
  if (expected.answers.empty()) expected.resultCount = 0;
  if (!SameLists(again.lists, expected)) std::abort();
  return 0;
}
