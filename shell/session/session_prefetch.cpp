// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session/session_prefetch.h"

#include <system_error>

namespace shell {

PreparedSession PrepareSession(const std::string& path, const session::Limits& limits) {
  PreparedSession prepared;
  session::FileViews read = session::SessionFile::ReadViews(path, limits);
  const session::FileText& file = read.file;
  session::RecordViews& views = read.views;
  ui::StoredLists& to = prepared.lists;
  // Room for the fields as the file holds them: an escape is longer than what it stands for, and
  // UTF-16 never takes more units than UTF-8 takes bytes.
  std::size_t expressionBytes = 0;
  std::size_t resultBytes = 0;
  std::size_t historyBytes = 0;
  for (const session::RecordViews::Row& row : views.rows) {
    expressionBytes += row.expression.size();
    resultBytes += row.result.size();
  }
  for (std::string_view line : views.history) historyBytes += line.size();
  std::string buffer;
  auto text = [&buffer](std::string_view field) {
    const std::string_view unescaped = session::UnescapedField(field, buffer);
    return QByteArrayView(unescaped.data(), static_cast<qsizetype>(unescaped.size()));
  };
  to.rowIds.reserve(views.rows.size());
  to.expressions.Reserve(views.rows.size(), expressionBytes);
  to.results.Reserve(views.rows.size(), resultBytes);
  for (const session::RecordViews::Row& row : views.rows) {
    to.rowIds.push_back(row.id);
    to.expressions.AppendUtf8(text(row.expression));
    to.results.AppendUtf8(text(row.result));
  }
  to.expressionCounter = views.expressionCounter;
  to.answers.reserve(views.answers.size());
  for (const session::RecordViews::Answer& answer : views.answers)
    to.answers.push_back({answer.number, QString::fromUtf8(text(answer.text))});
  to.resultCount = views.resultCount;
  to.history.Reserve(views.history.size(), historyBytes);
  for (std::string_view line : views.history) to.history.AppendUtf8(text(line));

  prepared.variables = std::move(views.variables);
  if (views.plot) prepared.plot = session::UnescapedPlot(*views.plot);
  prepared.report = {file.error, views.records, views.damagedLine, std::move(views.problem), views.badLines};
  prepared.stamp = file.stamp;
  return prepared;
}

SessionPrefetch::SessionPrefetch(std::string path, session::Limits limits)
    : path_(std::move(path)), limits_(limits) {
  try {
    thread_ = std::thread([this] {
      // Anything that goes wrong here (no memory) happens again, and is reported, on the main
      // thread's own read.
      try {
        result_ = PrepareSession(path_, limits_);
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
  if (taken && (path != path_ || !(limits == limits_) || session::StampOf(path) != taken->stamp))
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
