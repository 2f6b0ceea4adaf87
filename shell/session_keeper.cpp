// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session_keeper.h"

#include <QFile>
#include <QStringDecoder>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "engine/calculator.h"
#include "ui/main/expression_list.h"
#include "ui/main/main_window.h"

namespace shell {

namespace {

// Turns the evaluations and clear commands signalled by the windows into records appended to a
// journal, and refills the windows and the engine from that journal at the start. Restore has to
// come first, because it sets the record count and the remembered variable values that later
// appends build on. Record and RecordClear go through Write, which starts the sync timer or, once
// enough records have piled up, lets Compact replace the file with the current lists. A failed
// write blocks further appends until a Compact succeeds.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

session::Row ToRecord(const ui::KeptRow& row) {
  return {row.id, row.expression.toStdString(), row.result.toStdString()};
}

session::Answer ToRecord(const ui::KeptAnswer& answer) {
  return {answer.number, answer.text.toStdString()};
}

}  // namespace

QString DefaultSessionPath() {
  return QFile::decodeName(
      QByteArray::fromStdString(session::SessionPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))));
}

SessionKeeper::SessionKeeper(const QString& path, bool enabled, engine::Calculator& engine,
                             ui::MainWindow& window, QObject* parent)
    : QObject(parent),
      file_(QFile::encodeName(path).toStdString()),
      enabled_(enabled && !path.isEmpty()),
      engine_(engine),
      window_(window) {
  // The "Ans" menu keeps only its newest entries; the file keeps no more than it shows.
  limits_.answers = ui::ResultListMenu::MaxEntries;
  syncTimer_.setSingleShot(true);
  syncTimer_.setInterval(SyncDelayMs);
  connect(&syncTimer_, &QTimer::timeout, this, &SessionKeeper::SyncNow);
  connect(&window_, &ui::MainWindow::Evaluated, this, &SessionKeeper::Record);
  connect(&window_, &ui::MainWindow::ListCleared, this, [this](ui::ClearedList list) {
    switch (list) {
      case ui::ClearedList::Rows:
        RecordClear(session::ListKind::Rows);
        break;
      case ui::ClearedList::Answers:
        RecordClear(session::ListKind::Answers);
        break;
      case ui::ClearedList::History:
        RecordClear(session::ListKind::History);
        break;
    }
  });
}

void SessionKeeper::VariablesCleared() {
  recorded_.clear();
  RecordClear(session::ListKind::Variables);
}

SessionKeeper::~SessionKeeper() {
  if (enabled_ && !failed_) file_.Sync();
}

void SessionKeeper::Restore() {
  if (!enabled_) {
    // Off leaves no stored session, also when a second instance turned it off while this file
    // was still written.
    if (!file_.Path().empty()) file_.Remove();
    return;
  }
  session::ReadResult read = file_.Load(limits_);
  if (file_.LastError() != 0) {
    // A file that is there but cannot be read is not written over, not even at Exit.
    unread_ = true;
    Failed();
    return;
  }
  // The rows' and the history's texts go to the window as views into one buffer, which it copies
  // into its own storage: no string of their own on the way.
  std::size_t bytes = 0;
  for (const session::Row& row : read.lists.rows) bytes += row.expression.size() + row.result.size();
  for (const std::string& line : read.lists.history) bytes += line.size();
  // UTF-16 never takes more units than UTF-8 takes bytes, a replaced bad sequence included.
  QString texts(static_cast<qsizetype>(bytes), Qt::Uninitialized);
  QChar* end = texts.data();
  // As QString::fromStdString reads each text: on its own, a leading byte order mark dropped.
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  auto view = [&](const std::string& text) {
    QChar* const start = end;
    end = decode.appendToBuffer(start, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return QStringView(start, end);
  };
  ui::RestoredLists lists;
  lists.rowIds.reserve(read.lists.rows.size());
  lists.rowTexts.reserve(read.lists.rows.size() * 2);
  for (const session::Row& row : read.lists.rows) {
    lists.rowIds.push_back(row.id);
    lists.rowTexts.push_back(view(row.expression));
    lists.rowTexts.push_back(view(row.result));
  }
  lists.expressionCounter = read.lists.expressionCounter;
  lists.answers.reserve(read.lists.answers.size());
  for (const session::Answer& answer : read.lists.answers)
    lists.answers.push_back({answer.number, QString::fromStdString(answer.text)});
  lists.resultCount = read.lists.resultCount;
  lists.history.reserve(read.lists.history.size());
  for (const std::string& line : read.lists.history) lists.history.push_back(view(line));
  window_.Restore(lists);

  // Names beyond what the engine holds are left out.
  for (const session::Variable& v : read.lists.variables) {
    if (!engine_.SetVariable(v.name, v.value)) break;
  }
  RememberVariables();

  recordsSinceCompact_ = read.records;
  // A damaged file has been moved aside; what it held before the damage starts the new one.
  if (read.damagedLine || recordsSinceCompact_ >= compactAfter_) Compact();
}

void SessionKeeper::SetEnabled(bool enabled) {
  if (enabled == enabled_ || file_.Path().empty()) return;
  enabled_ = enabled;
  // Turning the switch lifts the protection of an unreadable file: from here on it may be removed
  // or written over.
  unread_ = false;
  syncTimer_.stop();
  if (!enabled) {
    if (!file_.Remove()) Failed();
    return;
  }
  failed_ = false;
  Compact();
}

// Switched off counts as success, as there is nothing to write. An earlier failure does not stop
// the attempt, and a success lets appends resume.
bool SessionKeeper::Compact() {
  if (!enabled_) return true;
  if (unread_) return false;
  syncTimer_.stop();
  const ui::KeptLists kept = window_.Kept(limits_.rows, limits_.history);
  session::Lists lists;
  for (const ui::KeptRow& row : kept.rows) lists.rows.push_back(ToRecord(row));
  lists.expressionCounter = kept.expressionCounter;
  for (const ui::KeptAnswer& answer : kept.answers) lists.answers.push_back(ToRecord(answer));
  lists.resultCount = kept.resultCount;
  for (const QString& line : kept.history) lists.history.push_back(line.toStdString());
  lists.variables = Variables();
  if (!file_.WriteCompact(session::CompactText(lists, limits_))) {
    Failed();
    return false;
  }
  failed_ = false;
  recordsSinceCompact_ = 0;
  RememberVariables();
  return true;
}

void SessionKeeper::Record(const ui::EvaluationRecord& record) {
  if (!enabled_ || failed_) return;
  session::Evaluation evaluation;
  evaluation.historyLine = record.historyLine.toStdString();
  evaluation.answer = ToRecord(record.answer);
  evaluation.row = ToRecord(record.row);
  for (session::Variable& v : Variables()) {
    const auto [at, added] = recorded_.try_emplace(v.name, Bits(v.value));
    // Compared as bits because == would miss a change from 0.0 to -0.0 and would find a NaN
    // changed at every evaluation. A name not seen before is written whatever its value.
    if (!added && at->second == Bits(v.value)) continue;
    // Updated before the append is known to have worked. If it fails, appends stop, and the
    // Compact that lets them resume rebuilds the map.
    at->second = Bits(v.value);
    evaluation.changedVariables.push_back(std::move(v));
  }
  // The 3 covers the history line, the answer and the row; with two changed variables the count is
  // 5.
  Write(session::EvaluationRecords(evaluation), 3 + evaluation.changedVariables.size());
}

void SessionKeeper::RecordClear(session::ListKind kind) {
  if (!enabled_ || failed_) return;
  Write(session::ClearRecord(kind), 1);
}

void SessionKeeper::Write(const std::string& records, std::size_t count) {
  if (!file_.Append(records)) {
    Failed();
    return;
  }
  recordsSinceCompact_ += count;
  if (recordsSinceCompact_ >= compactAfter_) {
    Compact();
    return;
  }
  if (!syncTimer_.isActive()) syncTimer_.start();
}

void SessionKeeper::SyncNow() {
  if (enabled_ && !failed_ && !file_.Sync()) Failed();
}

void SessionKeeper::RememberVariables() {
  // Emptied first so that names the engine no longer has do not linger and hide a later return of
  // the same value.
  recorded_.clear();
  for (const session::Variable& v : Variables()) recorded_[v.name] = Bits(v.value);
}

std::vector<session::Variable> SessionKeeper::Variables() const {
  std::vector<session::Variable> variables;
  for (engine::VariableRecord& record : engine_.VariableValues())
    variables.push_back({std::move(record.Name), record.Value});
  return variables;
}

// Call it right after the file operation that failed, since the path and error for the message are
// read from file_ here. told_ is not reset, so later failures stop the appends silently.
void SessionKeeper::Failed() {
  failed_ = true;
  syncTimer_.stop();
  if (told_) return;
  told_ = true;
  const QString where = QFile::decodeName(QByteArray::fromStdString(file_.LastFailedPath()));
  emit CannotKeep(QStringLiteral("The session cannot be kept in %1: %2. The calculator goes on working; the "
                                 "lists will not be there at the next start.")
                      .arg(where, QString::fromLocal8Bit(std::strerror(file_.LastError()))));
}

}  // namespace shell
