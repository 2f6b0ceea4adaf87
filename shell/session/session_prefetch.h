// SPDX-License-Identifier: GPL-3.0-or-later
// The kept session read and decoded on a thread of its own while Qt starts, for the keeper to take
// on the main thread. The thread only reads: moving a damaged file aside, deleting or writing the
// file stays with the keeper.
#pragma once

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell/session/session_file.h"
#include "ui/main/kept_lists.h"

namespace shell {

// A session file read for the window and the engine: what the read found, for
// SessionFile::Settle, the window's lists as they keep them, the variables and the plot.
struct PreparedSession {
  session::ReadReport report;
  session::FileStamp stamp;
  ui::StoredLists lists;
  // In creation order.
  std::vector<session::Variable> variables;
  std::optional<session::PlotState> plot;
};

// Reads the session file at `path` and builds the window's storage from it, the kept texts
// decoded from the file's bytes straight into place. Needs no QCoreApplication; any thread may
// call it.
PreparedSession PrepareSession(const std::string& path, const session::Limits& limits);

class SessionPrefetch {
 public:
  enum class Outcome { Pending, Taken, Refused, Discarded };

  // Starts reading and preparing `path` on a thread. Without a thread (a process limit) there is
  // nothing to take and the keeper reads the file itself.
  SessionPrefetch(std::string path, session::Limits limits);
  // Waits for the thread.
  ~SessionPrefetch();
  SessionPrefetch(const SessionPrefetch&) = delete;
  SessionPrefetch& operator=(const SessionPrefetch&) = delete;

  // Waits for the thread. The prepared session when it was read from `path` with `limits` and the
  // file there is still the one read; otherwise nothing. Either way it is given once.
  std::optional<PreparedSession> Take(const std::string& path, const session::Limits& limits);
  // Waits for the thread and frees what it read, unused.
  void Discard();
  // Waits for the thread; what it read stays to be taken.
  void Wait();
  // Pending until Take or Discard; Refused when Take gave nothing.
  Outcome Result() const { return outcome_; }

 private:
  const std::string path_;
  const session::Limits limits_;
  // Written by the thread only; read after the join.
  std::optional<PreparedSession> result_;
  std::thread thread_;
  Outcome outcome_ = Outcome::Pending;
};

}  // namespace shell
