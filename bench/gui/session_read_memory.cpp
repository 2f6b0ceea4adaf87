// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a kept session file as the start does (read ahead and prepared for the window) and prints
// the rows kept and the process's peak resident memory, for bench/session-memory.
#include <sys/resource.h>

#include <cstdio>

#include "shell/session/session_keeper.h"
#include "shell/session/session_prefetch.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SESSION-FILE\n", argv[0]);
    return 2;
  }
  const shell::PreparedSession prepared = shell::PrepareSession(argv[1], shell::SessionKeeper::KeptLimits());
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("%zu rows, %ld KiB peak\n", prepared.lists.rowIds.size(), usage.ru_maxrss);
  return prepared.report.error == 0 ? 0 : 1;
}
