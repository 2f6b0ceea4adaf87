// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the path a start takes with the kept session: any bytes as the session file,
// read by PrepareSession into the window's packed storage, must give what the copying reader
// ReadSession gives for the same bytes, text for text.
#include <stdlib.h>
#include <unistd.h>

#include <QString>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "shell/session/session_file.h"
#include "shell/session/session_prefetch.h"

namespace {

namespace session = shell::session;

// The first difference ends the run, so a check further down can rely on those above it: once the
// sizes match, the loops may index both sides with the same i.
void Check(bool same, const char* what) {
  if (same) return;
  std::fprintf(stderr, "PrepareSession and ReadSession differ in %s\n", what);
  std::abort();
}

// One file for every input, in a folder of its own that goes when the fuzzer ends.
const std::string& SessionPath() {
  // Made on the first call only; every later input gets the same path back and overwrites the one
  // file.
  static const std::string path = [] {
    // mkdtemp writes the folder's real name over the six X's in place, so the pattern has to be a
    // writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tallymarker-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    // The atexit handler is a plain function pointer and cannot capture, so the folder's name
    // needs static storage. It is built before the handler is registered, and therefore still
    // exists when the handler runs.
    static const std::string folder = pattern;
    std::atexit([] {
      // With an error code remove_all reports a failure instead of throwing, which would end in
      // std::terminate during exit.
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return folder + "/session";
  }();
  return path;
}

// ReadSession keeps bytes, so they are decoded before the comparison. The size is passed along
// because a text may hold a zero byte, where a C string would stop.
bool SameTexts(const toolkit::PackedTexts& packed, int index, const std::string& bytes) {
  return packed.At(index) == QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const session::Limits limits{50, 50, 50};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  {
    // The inner scope closes the file before PrepareSession opens it, and trunc keeps the tail of
    // a longer earlier input out of a shorter one.
    std::ofstream file(SessionPath(), std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A write that failed, as on a full disk, would have the two readers compared on different
    // bytes.
    if (!file.flush()) std::abort();
  }
  const shell::PreparedSession prepared = shell::PrepareSession(SessionPath(), limits);
  const session::ReadResult read = session::ReadSession(text, limits);
  // The file was written just now, so whatever its bytes are, reading it must not count as a file
  // error.
  Check(prepared.report.error == 0, "the file's error");

  const session::Lists& lists = read.lists;
  const ui::StoredLists& to = prepared.lists;
  Check(to.rowIds.size() == lists.rows.size() &&
            to.expressions.Size() == static_cast<int>(lists.rows.size()) &&
            to.results.Size() == static_cast<int>(lists.rows.size()),
        "the number of rows");
  for (std::size_t i = 0; i < lists.rows.size(); ++i) {
    const int at = static_cast<int>(i);
    Check(to.rowIds[i] == lists.rows[i].id, "a row's id");
    Check(SameTexts(to.expressions, at, lists.rows[i].expression), "a row's expression");
    Check(SameTexts(to.results, at, lists.rows[i].result), "a row's result");
  }
  Check(to.answers.size() == lists.answers.size(), "the number of answers");
  for (std::size_t i = 0; i < lists.answers.size(); ++i) {
    Check(to.answers[i].number == lists.answers[i].number, "an answer's number");
    Check(to.answers[i].text == QString::fromUtf8(lists.answers[i].text.data(),
                                                  static_cast<qsizetype>(lists.answers[i].text.size())),
          "an answer's text");
  }
  Check(to.history.Size() == static_cast<int>(lists.history.size()), "the number of history lines");
  for (std::size_t i = 0; i < lists.history.size(); ++i)
    Check(SameTexts(to.history, static_cast<int>(i), lists.history[i]), "a history line");
  Check(to.expressionCounter == lists.expressionCounter && to.resultCount == lists.resultCount,
        "the counters");

  Check(prepared.variables.size() == lists.variables.size(), "the number of variables");
  for (std::size_t i = 0; i < lists.variables.size(); ++i) {
    Check(prepared.variables[i].name == lists.variables[i].name, "a variable's name");
    // Compared bit for bit: with == a NaN would differ from itself, and -0.0 would pass for 0.0.
    Check(std::bit_cast<std::uint64_t>(prepared.variables[i].value) ==
              std::bit_cast<std::uint64_t>(lists.variables[i].value),
          "a variable's value");
  }
  // What the keeper settles the file with.
  const session::ReadReport& kept = prepared.report;
  Check(kept.records == read.records, "the number of records");
  // Equal lists do not prove equal findings about the damage, so these are compared on their own.
  Check(
      kept.damagedLine == read.damagedLine && kept.problem == read.problem && kept.badLines == read.badLines,
      "the damage found");
  return 0;
}
