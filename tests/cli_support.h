// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the command-line evaluator as a child process with the given arguments and input.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "temp_folder.h"

namespace testing_support {

struct RunResult {
  std::string out{};
  std::string err;
  int status = -1;
};

inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

// How the shell starts the program, for the runs that need a hostile environment.
struct RunSetup {
  std::string before{};  // shell commands run first, e.g. "ulimit -s 256"
  std::string out{};     // a redirection of standard output in place of the capture, e.g. ">&-"
  std::string in{};      // a redirection of standard input in place of the input, e.g. "<&-"
  std::string source{};  // a shell command whose output is standard input in place of the input
};

// Whether the program can run under `ulimit -v`.
#ifdef TALLYMARKER_NO_ADDRESS_LIMIT
inline constexpr bool AddressLimitWorks = false;
#else
inline constexpr bool AddressLimitWorks = true;
#endif

// Runs tallymarker-eval with `args`, feeding `input` on standard input.
inline RunResult RunEval(const std::vector<std::string>& args, const std::string& input = "",
                         const RunSetup& setup = {}) {
  const TempFolder tmp("tallymarker-cli");
  const std::string in = tmp / "in", out = tmp / "out", err = tmp / "err";
  std::ofstream(in, std::ios::binary) << input;
  // English unless a test asks for another language in `before`.
  std::string command = "unset LANGUAGE LC_ALL LC_MESSAGES; export LANG=C.UTF-8; ";
  command += setup.before.empty() ? "exec " : setup.before + " && exec ";
  command += ShellQuote(TALLYMARKER_EVAL);
  for (const std::string& a : args) command += " " + ShellQuote(a);
  const std::string from = !setup.in.empty() ? setup.in : setup.source.empty() ? "<" + ShellQuote(in) : "";
  command +=
      " " + from + " " + (setup.out.empty() ? ">" + ShellQuote(out) : setup.out) + " 2>" + ShellQuote(err);
  // The limits in `before` hold for the program alone, not for the command that feeds it.
  if (!setup.source.empty()) command = "{ " + setup.source + "; } | { " + command + "; }";
  const int raw = std::system(command.c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadBytes(out);
  result.err = ReadBytes(err);
  return result;
}

}  // namespace testing_support
