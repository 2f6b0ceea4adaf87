// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session/session_keeper.h"

#include <QFile>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <new>

#include "engine/calculator.h"
#include "shell/session/session_prefetch.h"
#include "ui/main/input_line.h"
#include "ui/main/kept_lists.h"
#include "ui/main/main_window.h"

namespace shell {

namespace {

// Compares values by bit pattern instead of with ==, so a NaN equals an identical NaN and is not
// recorded again after each evaluation, while 0.0 and -0.0 count as different values.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

session::Row RowRecord(const ui::KeptLists& lists, int row) {
  return {lists.RowText(row, ui::KeptLists::Id).toLongLong(),
          lists.RowText(row, ui::KeptLists::Expression).toStdString(),
          lists.RowText(row, ui::KeptLists::Result).toStdString()};
}

session::Answer AnswerRecord(const ui::KeptAnswer& answer) {
  return {answer.number, answer.text.toStdString()};
}

}  // namespace

std::string DefaultSessionPath() {
  return session::SessionPathFromEnvironment();
}

// Null when the environment gives no path. The limits are the ones the keeper itself uses, so what
// is prepared ahead fits what Restore asks for.
std::unique_ptr<SessionPrefetch> PrefetchDefaultSession() {
  std::string path = session::SessionPathFromEnvironment();
  if (path.empty()) return nullptr;
  return std::make_unique<SessionPrefetch>(std::move(path), SessionKeeper::KeptLimits());
}

// Rows, history and curves stay at the defaults of session::Limits; the two values set here follow
// the window's own bounds.
session::Limits SessionKeeper::KeptLimits() {
  session::Limits limits;
  // The "Ans" menu keeps only its newest entries; the file keeps no more than it shows.
  limits.answers = ui::KeptLists::MaxAnswers;
  // A longer text would be one the input area could not have taken.
  limits.textLength = ui::InputLine::MaxLength;
  return limits;
}

SessionKeeper::SessionKeeper(const QString& path, bool enabled, engine::Calculator& engine,
                             ui::MainWindow& window, QObject* parent)
    : SessionKeeper(QFile::encodeName(path).toStdString(), enabled, engine, window, parent) {}

// An empty path turns keeping off whatever the caller asked for, and SetEnabled cannot turn it on
// later.
SessionKeeper::SessionKeeper(const std::string& path, bool enabled, engine::Calculator& engine,
                             ui::MainWindow& window, QObject* parent)
    : QObject(parent),
      file_(path),
      enabled_(enabled && !path.empty()),
      engine_(engine),
      window_(window),
      limits_(KeptLimits()) {
  syncTimer_.setSingleShot(true);
  syncTimer_.setInterval(SyncDelayMs);
  connect(&syncTimer_, &QTimer::timeout, this, &SessionKeeper::SyncNow);
  plotTimer_.setSingleShot(true);
  plotTimer_.setInterval(PlotWriteDelayMs);
  connect(&plotTimer_, &QTimer::timeout, this, &SessionKeeper::RecordPlot);
  const ui::KeptLists& lists = window_.Lists();
  connect(&lists, &ui::KeptLists::Evaluated, this, &SessionKeeper::Record);
  // Variables are not among these lists; their clear comes in through VariablesCleared.
  connect(&lists, &ui::KeptLists::Cleared, this, [this](ui::ClearedList list) {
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
  // The remembered values must go with the clear: if x was 5 and is set to 5 again, Record has to
  // see it as new, or the file would end with x cleared.
  recorded_.clear();
  RecordClear(session::ListKind::Variables);
}

SessionKeeper::~SessionKeeper() {
  if (!enabled_ || failed_) return;
  // A range change still waiting for its delay is written now, before the sync, so that the sync
  // covers it.
  if (plotTimer_.isActive()) RecordPlot();
  file_.Sync();
}

void SessionKeeper::Restore(SessionPrefetch* prefetch) {
  if (!enabled_) {
    if (prefetch) prefetch->Discard();
    // Off leaves no stored session, also when a second instance turned it off while this file
    // was still written.
    if (!file_.Path().empty()) file_.Remove();
    return;
  }
  std::optional<PreparedSession> taken;
  // Take may yield nothing, in which case the file is read here instead.
  if (prefetch) taken = prefetch->Take(file_.Path(), limits_);
  PreparedSession prepared;
  try {
    if (taken)
      prepared = std::move(*taken);
    else
      prepared = PrepareSession(file_.Path(), limits_);
  } catch (const std::bad_alloc&) {
    // As any file that cannot be read: the window starts without it and it stays as it is.
    prepared = {};
    file_.Failure(ENOMEM);
  }
  taken.reset();
  file_.Settle(prepared.report);
  if (file_.LastError() != 0) {
    // A file that is there but cannot be read is not written over, not even at Exit.
    unread_ = true;
    Failed();
    return;
  }
  // The window takes the storage as it is; the plot waits for the plot window.
  window_.Restore(std::move(prepared.lists));
  plot_ = std::move(prepared.plot);
  // The plot just read counts as recorded, so the same plot reported again adds no record.
  recordedPlot_ = plot_;
  const session::ReadReport& read = prepared.report;

  // Names beyond what the engine holds are left out.
  for (const session::Variable& v : prepared.variables) {
    if (!engine_.SetVariable(v.name, v.value)) break;
  }
  // Reads the values back from the engine, so a name it did not take is not remembered as
  // recorded.
  RememberVariables();

  // The counters start from what the file already holds, so growth adds up over several runs: 40
  // records read and 5 appended count as 45 towards the next compaction.
  recordsSinceCompact_ = read.records;
  bytesSinceCompact_ = static_cast<std::size_t>(prepared.stamp.size);
  // A damaged file has been moved aside; its good records start the new one.
  if (read.damagedLine) TellDamage(read);
  // After damage the good records exist in memory alone until this compaction writes them.
  // TellDamage comes first because a failing Compact sets told_, which would silence it.
  if (read.damagedLine || recordsSinceCompact_ >= compactAfter_ || bytesSinceCompact_ >= compactAfterBytes_)
    Compact();
}

void SessionKeeper::SetEnabled(bool enabled) {
  if (enabled == enabled_ || file_.Path().empty()) return;
  enabled_ = enabled;
  // Switching is the user's explicit choice, so it lifts the block on a file that could not be
  // read: turning on again may replace that file.
  unread_ = false;
  syncTimer_.stop();
  plotTimer_.stop();
  if (!enabled) {
    if (!file_.Remove()) Failed();
    return;
  }
  failed_ = false;
  Compact();
}

// With keeping off there is nothing to write, which counts as success. failed_ is not checked, so
// a compaction can be tried after an earlier failure; if it succeeds, recording resumes.
bool SessionKeeper::Compact() {
  if (!enabled_) return true;
  if (unread_) return false;
  // The compact copy is synced and includes the current plot, so neither delayed task has anything
  // left to do.
  syncTimer_.stop();
  plotTimer_.stop();
  bool written = false;
  try {
    written = file_.WriteCompact(CompactTextOfWindow());
  } catch (const std::bad_alloc&) {
    // The file stays as it was: whole lines, all of them there at the next start.
    file_.Failure(ENOMEM);
  }
  if (!written) {
    Failed();
    return false;
  }
  failed_ = false;
  recordsSinceCompact_ = 0;
  bytesSinceCompact_ = 0;
  // The file now holds the current variables and plot, so later changes are measured against
  // these.
  RememberVariables();
  recordedPlot_ = plot_;
  return true;
}

void SessionKeeper::Record() {
  if (!enabled_ || failed_) return;
  // The evaluation's line, answer and row are the newest of their lists.
  const ui::KeptLists& lists = window_.Lists();
  session::Evaluation evaluation;
  evaluation.historyLine = lists.History().At(lists.History().Size() - 1).toStdString();
  evaluation.answer = AnswerRecord(lists.Answers().back());
  evaluation.row = RowRecord(lists, lists.RowCount() - 1);
  for (session::Variable& v : Variables()) {
    // With x first set to 2, the entry is added and x is written; at 2 again it is skipped; at 3
    // the entry is updated and x is written again.
    const auto [at, added] = recorded_.try_emplace(v.name, Bits(v.value));
    if (!added && at->second == Bits(v.value)) continue;
    at->second = Bits(v.value);
    evaluation.changedVariables.push_back(std::move(v));
  }
  // The 3 stands for the history line, the answer and the row; with two changed variables the
  // count is 5.
  Write(session::EvaluationRecords(evaluation), 3 + evaluation.changedVariables.size());
}

void SessionKeeper::RecordClear(session::ListKind kind) {
  if (!enabled_ || failed_) return;
  Write(session::ClearRecord(kind), 1);
}

void SessionKeeper::PlotChanged(session::PlotState plot) {
  // The window reports its place's changes too.
  if (plot_ == plot) return;
  const bool curvesChanged = !recordedPlot_ || recordedPlot_->curves != plot.curves;
  // Kept even while recording is off or has failed, since a later compaction writes plot_.
  plot_ = std::move(plot);
  if (!enabled_ || failed_) return;
  // Changed curves are written at once. A change of ranges alone restarts the timer, so a drag
  // with many steps leaves one record once it pauses.
  if (curvesChanged)
    RecordPlot();
  else
    plotTimer_.start();
}

void SessionKeeper::RecordPlot() {
  plotTimer_.stop();
  // A range dragged away and back again needs no record.
  if (!enabled_ || failed_ || !plot_ || plot_ == recordedPlot_) return;
  recordedPlot_ = plot_;
  Write(session::PlotRecord(*plot_, limits_), 1);
}

void SessionKeeper::Write(const std::string& records, std::size_t count) {
  if (!file_.Append(records)) {
    Failed();
    return;
  }
  recordsSinceCompact_ += count;
  bytesSinceCompact_ += records.size();
  // A compaction replaces and syncs the whole file, so the sync timer is not needed on this path.
  if (recordsSinceCompact_ >= compactAfter_ || bytesSinceCompact_ >= compactAfterBytes_) {
    Compact();
    return;
  }
  // A running timer is left alone; restarting it at each append would let steady work put off the
  // sync indefinitely.
  if (!syncTimer_.isActive()) syncTimer_.start();
}

void SessionKeeper::SyncNow() {
  if (enabled_ && !failed_ && !file_.Sync()) Failed();
}

std::string SessionKeeper::CompactTextOfWindow() const {
  // Only what the file keeps is copied out of the lists.
  const ui::KeptLists& kept = window_.Lists();
  // Index of the first entry to keep: 12000 entries with a limit of 10000 start at 2000, and 5
  // entries start at 0.
  const auto first = [](int count, std::size_t limit) {
    return count - static_cast<int>(std::min<std::size_t>(limit, static_cast<std::size_t>(count)));
  };
  session::Lists lists;
  for (int row = first(kept.RowCount(), limits_.rows); row < kept.RowCount(); ++row)
    lists.rows.push_back(RowRecord(kept, row));
  // Copied separately because the counter goes on from the last row even when older rows drop out.
  lists.expressionCounter = kept.ExpressionCounter();
  for (const ui::KeptAnswer& answer : kept.Answers()) lists.answers.push_back(AnswerRecord(answer));
  lists.resultCount = kept.ResultCount();
  const toolkit::PackedTexts& history = kept.History();
  for (int line = first(history.Size(), limits_.history); line < history.Size(); ++line)
    lists.history.push_back(history.At(line).toStdString());
  lists.variables = Variables();
  lists.plot = plot_;
  return session::CompactText(lists, limits_);
}

void SessionKeeper::RememberVariables() {
  recorded_.clear();
  for (const session::Variable& v : Variables()) recorded_[v.name] = Bits(v.value);
}

std::vector<session::Variable> SessionKeeper::Variables() const {
  std::vector<session::Variable> variables;
  for (engine::VariableRecord& record : engine_.VariableValues())
    variables.push_back({std::move(record.Name), record.Value});
  return variables;
}

void SessionKeeper::Failed() {
  // Stops further appends until a compaction succeeds or keeping is turned on again. The message
  // below is given once per keeper, however often writing fails.
  failed_ = true;
  syncTimer_.stop();
  plotTimer_.stop();
  if (told_) return;
  told_ = true;
  const QString where = QFile::decodeName(QByteArray::fromStdString(file_.LastFailedPath()));
  QString why;
  // kSharedFolder is -1 and not an errno value, so it must be handled before strerror is reached.
  if (file_.LastError() == session::kSharedFolder)
    why = tr("the folder belongs to another user or others may write to it");
  else if (file_.LastError() == ELOOP)
    why = tr("a symbolic link is in the file's place, and it is not followed");
  else
    why = QString::fromLocal8Bit(std::strerror(file_.LastError()));
  emit CannotKeep(
      tr("The session cannot be kept in %1: %2. The calculator goes on working; the lists will not "
         "be there at the next start.")
          .arg(where, why));
}

// Leaves told_ unset, so a later write failure is still reported.
void SessionKeeper::TellDamage(const session::ReadReport& read) {
  if (told_) return;
  QString text = tr("The kept session was damaged; what could be read of it was restored.");
  const std::string copy = file_.DamagedPath();
  // The copy is named only if a file is really there, as moving the damaged one aside can fail.
  if (QFile::exists(QFile::decodeName(QByteArray::fromStdString(copy))))
    text += QLatin1Char(' ') +
            tr("The damaged file was kept as %1.").arg(QFile::decodeName(QByteArray::fromStdString(copy)));
  text +=
      QLatin1Char(' ') +
      (read.badLines == 1
           ? tr("One line could not be read and was left out.")
           : tr("%1 lines could not be read and were left out.").arg(static_cast<qulonglong>(read.badLines)));
  emit CannotKeep(text);
}

}  // namespace shell
