// SPDX-License-Identifier: GPL-3.0-or-later
// The lines typed at the terminal, kept from one session to the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The most lines the history keeps; older ones are dropped.
inline constexpr std::size_t kHistoryLines = 1000;
// How much of the file's end is read; a file that grew past it is cut back when a session starts.
inline constexpr long kHistoryReadBytes = 4L << 20;

// $XDG_STATE_HOME/Tallymarker/eval_history, or under ~/.local/state when the state folder is
// unset, empty or not absolute; empty when there is no home either.
std::string HistoryPath();

// The history file. Any failure is told once on standard error and ends the keeping for the
// session; the session itself goes on.
class History {
 public:
  explicit History(std::string path);

  // The kept lines, oldest first; none when there is no file yet. A file holding more than is
  // kept is written again with only those, through a temporary file, so it is never left half
  // written. Anything but a regular file in its place is not read.
  std::vector<std::string> Load();

  // Appends a line to the file, so two sessions at once keep the lines of both; the file is 0600
  // and the folders made for it 0700.
  void Add(std::string_view line);

 private:
  bool Read(std::vector<std::string>& lines, bool& over);
  void Rewrite(const std::vector<std::string>& lines);
  bool MakeFolders();
  // Says `message` (a text of the catalogues, with %1 for the path and %2 for the error) and
  // keeps no history from then on.
  void Fail(std::string_view message, int error);

  std::string path_;
  bool broken_ = false;
};

}  // namespace cli
