// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal.h"

#include <dlfcn.h>
#include <unistd.h>

// Readline's headers need FILE declared first.
#include <cstdio>
#include <cstdlib>

#include <readline/history.h>
#include <readline/readline.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "cli/history.h"
#include "cli/texts.h"

namespace cli {

namespace {

constexpr const char* kPrompt = "> ";

// Readline is opened only for a session at a terminal, so that a run from a pipe loads neither it
// nor the terminal library it needs. The library is the one of the headers' major version.
#define TALLYMARKER_STRING(x) #x
#define TALLYMARKER_SONAME(major) "libreadline.so." TALLYMARKER_STRING(major)
constexpr const char* kReadlineLibrary = TALLYMARKER_SONAME(RL_VERSION_MAJOR);

// Every function and variable of readline's that the session uses, as pointers into the library.
// clang-format off
#define TALLYMARKER_READLINE(X)                                                         \
  X(readline) X(add_history) X(stifle_history) X(history_get) X(history_base)          \
  X(history_length) X(rl_completion_matches) X(rl_readline_name) X(rl_instream)        \
  X(rl_outstream) X(rl_attempted_completion_function)                                  \
  X(rl_completer_word_break_characters) X(rl_attempted_completion_over)                \
  X(rl_completion_append_character) X(rl_line_buffer)
// clang-format on

struct Readline {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, declared as it stands
#define TALLYMARKER_DECLARE(name) decltype(&::name) name = nullptr;
  TALLYMARKER_READLINE(TALLYMARKER_DECLARE)
#undef TALLYMARKER_DECLARE
};

Readline rl;

// False, with one line on standard error, when the library or one of its names is missing.
bool OpenReadline() {
  void* library = ::dlopen(kReadlineLibrary, RTLD_NOW | RTLD_LOCAL);
  bool found = library != nullptr;
#define TALLYMARKER_FIND(name) \
  if (found) found = (rl.name = reinterpret_cast<decltype(&::name)>(::dlsym(library, #name))) != nullptr;
  TALLYMARKER_READLINE(TALLYMARKER_FIND)
#undef TALLYMARKER_FIND
  if (!found) {
    const char* why = ::dlerror();
    Complain(Arg(Tr("Eval", QT_TRANSLATE_NOOP("Eval", "cannot use GNU Readline: %1")), {why ? why : ""}));
  }
  return found;
}

// Every printable character that cannot sit inside a name ends the word being completed.
constexpr const char* kWordBreaks = " \t\n!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~";

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BeginsWith(std::string_view name, std::string_view word) {
  return name.size() >= word.size() && std::equal(word.begin(), word.end(), name.begin(),
                                                  [](char a, char b) { return Lower(a) == Lower(b); });
}

// Readline's completion hooks are plain functions, so the session they serve is kept here.
const TerminalSession* current = nullptr;
std::vector<std::string> matches;

char* NextMatch(const char*, int state) {
  static std::size_t next = 0;
  if (state == 0) next = 0;
  if (next >= matches.size()) return nullptr;
  return ::strdup(matches[next++].c_str());
}

char** Complete(const char* text, int start, int) {
  // Nothing else is completed: no file names. A function's "(" ends its name, so no space
  // follows; readline sets both back before every completion.
  *rl.rl_attempted_completion_over = 1;
  *rl.rl_completion_append_character = '\0';
  matches = Completions(std::string_view(*rl.rl_line_buffer, static_cast<std::size_t>(start)), text,
                        current->names());
  return matches.empty() ? nullptr : rl.rl_completion_matches(text, NextMatch);
}

// Where the prompt and the typed line are shown: standard output, or standard error when the
// answers go to a file.
FILE* TerminalOutput() {
  return ::isatty(STDOUT_FILENO) ? stdout : stderr;
}

}  // namespace

std::vector<std::string> Completions(std::string_view before, std::string_view word,
                                     const std::vector<std::string>& names) {
  if (!before.empty() && before.back() == '$') return {};
  if (before.find('\'') != std::string_view::npos) return {};
  std::vector<std::string> found;
  for (const std::string& name : names) {
    if (BeginsWith(name, word)) found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

TerminalEnd RunTerminal(const TerminalSession& session) {
  if (!rl.readline && !OpenReadline()) return TerminalEnd::NoReadline;
  current = &session;
  *rl.rl_readline_name = "tallymarker-eval";
  *rl.rl_instream = stdin;
  *rl.rl_outstream = TerminalOutput();
  *rl.rl_attempted_completion_function = Complete;
  *rl.rl_completer_word_break_characters = kWordBreaks;

  History kept(HistoryPath());
  for (const std::string& line : kept.Load()) rl.add_history(line.c_str());
  rl.stifle_history(static_cast<int>(kHistoryLines));

  bool ok = true;
  while (ok) {
    const std::unique_ptr<char, decltype(&std::free)> typed(rl.readline(kPrompt), &std::free);
    if (!typed) break;
    // A paste can bring several lines at once; each is a line of its own, as from a pipe.
    std::string_view text = typed.get();
    while (ok) {
      const std::size_t cut = std::min(text.find('\n'), text.size());
      const std::string_view line = text.substr(0, cut);
      if (line.find_first_not_of(" \r") != std::string_view::npos) {
        const int count = *rl.history_length;
        const HIST_ENTRY* last = count > 0 ? rl.history_get(*rl.history_base + count - 1) : nullptr;
        if (!last || line != last->line) {
          rl.add_history(std::string(line).c_str());
          kept.Add(line);
        }
      }
      ok = session.answer(line);
      if (cut == text.size()) break;
      text.remove_prefix(cut + 1);
    }
  }
  current = nullptr;
  return ok ? TerminalEnd::Left : TerminalEnd::OutputFailed;
}

}  // namespace cli
