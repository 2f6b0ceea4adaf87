// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session_prefetch.h"

#include <system_error>

namespace shell {

namespace {

// Empties a list and gives its memory back at once.
template <typename List>
void Free(List& list) {
  List().swap(list);
}

}  // namespace

PreparedSession PrepareSession(session::FileRead read) {
  PreparedSession prepared;
  session::Lists& from = read.result.lists;
  ui::RestoredLists& to = prepared.lists;
  // Room for the UTF-8 bytes: UTF-16 never takes more units.
  std::size_t expressionBytes = 0;
  std::size_t resultBytes = 0;
  std::size_t historyBytes = 0;
  for (const session::Row& row : from.rows) {
    expressionBytes += row.expression.size();
    resultBytes += row.result.size();
  }
  for (const std::string& line : from.history) historyBytes += line.size();
  to.rowIds.reserve(from.rows.size());
  to.expressions.Reserve(from.rows.size(), expressionBytes);
  to.results.Reserve(from.rows.size(), resultBytes);
  for (; !from.rows.empty(); from.rows.pop_front()) {
    const session::Row& row = from.rows.front();
    to.rowIds.push_back(row.id);
    to.expressions.AppendUtf8(row.expression);
    to.results.AppendUtf8(row.result);
  }
  Free(from.rows);
  to.expressionCounter = from.expressionCounter;
  to.answers.reserve(from.answers.size());
  for (const session::Answer& answer : from.answers)
    to.answers.push_back({answer.number, QString::fromStdString(answer.text)});
  Free(from.answers);
  to.resultCount = from.resultCount;
  to.history.Reserve(from.history.size(), historyBytes);
  for (; !from.history.empty(); from.history.pop_front()) to.history.AppendUtf8(from.history.front());
  Free(from.history);
  prepared.file = std::move(read);
  return prepared;
}

SessionPrefetch::SessionPrefetch(std::string path, session::Limits limits)
    : path_(std::move(path)), limits_(limits) {
  try {
    thread_ = std::thread([this] {
      // Anything that goes wrong here (no memory) happens again, and is reported, on the main
      // thread's own read.
      try {
        result_ = PrepareSession(session::SessionFile::Read(path_, limits_));
      } catch (...) {
        result_.reset();
      }
    });
  } catch (const std::system_error&) {
  }
}

SessionPrefetch::~SessionPrefetch() {
  Wait();
}

void SessionPrefetch::Wait() {
  if (thread_.joinable()) thread_.join();
}

std::optional<PreparedSession> SessionPrefetch::Take(const std::string& path, const session::Limits& limits) {
  Wait();
  std::optional<PreparedSession> taken = std::exchange(result_, std::nullopt);
  // The file may have changed since (another instance's last write before it let go of the lock).
  if (taken && (path != path_ || !(limits == limits_) || session::StampOf(path) != taken->file.stamp))
    taken.reset();
  outcome_ = taken ? Outcome::Taken : Outcome::Refused;
  return taken;
}

void SessionPrefetch::Discard() {
  Wait();
  result_.reset();
  outcome_ = Outcome::Discarded;
}

}  // namespace shell
