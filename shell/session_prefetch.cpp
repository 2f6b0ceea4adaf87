// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session_prefetch.h"

#include <QStringDecoder>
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
  std::size_t bytes = 0;
  for (const session::Row& row : from.rows) bytes += row.expression.size() + row.result.size();
  for (const std::string& line : from.history) bytes += line.size();
  // UTF-16 never takes more units than UTF-8 takes bytes, a replaced bad sequence included.
  prepared.texts = QString(static_cast<qsizetype>(bytes), Qt::Uninitialized);
  QChar* end = prepared.texts.data();
  // As QString::fromStdString reads each text: on its own, a leading byte order mark dropped.
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  auto view = [&](const std::string& text) {
    QChar* const start = end;
    end = decode.appendToBuffer(start, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return QStringView(start, end);
  };
  to.rowIds.reserve(from.rows.size());
  to.rowTexts.reserve(from.rows.size() * 2);
  for (; !from.rows.empty(); from.rows.pop_front()) {
    const session::Row& row = from.rows.front();
    to.rowIds.push_back(row.id);
    to.rowTexts.push_back(view(row.expression));
    to.rowTexts.push_back(view(row.result));
  }
  Free(from.rows);
  to.expressionCounter = from.expressionCounter;
  to.answers.reserve(from.answers.size());
  for (const session::Answer& answer : from.answers)
    to.answers.push_back({answer.number, QString::fromStdString(answer.text)});
  Free(from.answers);
  to.resultCount = from.resultCount;
  to.history.reserve(from.history.size());
  for (; !from.history.empty(); from.history.pop_front()) to.history.push_back(view(from.history.front()));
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
