// SPDX-License-Identifier: GPL-3.0-or-later
// tallymarker-eval at a terminal: a prompt, line editing, a kept history and completion.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct TerminalSession {
  // Answers one typed line on standard output; false once the output cannot be written.
  std::function<bool(std::string_view line)> answer;
  // The names Tab completes, each as it is inserted: a function with its "(".
  std::function<std::vector<std::string>()> names;
};

// The names of `names` that `word` begins, ignoring case as the engine does, sorted and without
// repeats; none where no name can be: among the digits of a "$h" literal, or in the note
// after "'".
std::vector<std::string> Completions(std::string_view before, std::string_view word,
                                     const std::vector<std::string>& names);

enum class TerminalEnd {
  Left,          // Ctrl+D, or the end of the terminal's input
  OutputFailed,  // an answer could not be written
  NoReadline,    // GNU Readline cannot be loaded; nothing was read
};

// Reads lines until Ctrl+D or an output that cannot be written.
TerminalEnd RunTerminal(const TerminalSession& session);

}  // namespace cli
