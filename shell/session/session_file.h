// SPDX-License-Identifier: GPL-3.0-or-later
// The kept session: the expression list rows, the "Ans" entries, the input history, the
// variables and the plot's ranges and curves, as a text file of one record a line after a version
// line. Standard library and POSIX only, so the format and the file handling are tested without a
// window.
//
//   Tallymarker session 1
//   row<TAB>id<TAB>expression<TAB>result
//   answer<TAB>number<TAB>text
//   history<TAB>line
//   var<TAB>name<TAB>value              (the exact double, shortest text that reads back the same)
//   clear<TAB>rows|answers|history|variables
//   plot<TAB>ranges<TAB>curve<TAB>curve...
//
// The plot's fields are texts the plot window writes and reads itself (its ranges, then a curve's
// expression each). The newest plot record holds; one without curves is a plot whose curves were
// all removed, kept as such.
//
// Texts escape "\" as "\\", TAB as "\t", LF as "\n", CR as "\r" and any other control character as
// "\xHH", so a raw control character in a line is damage. Each evaluation appends its records, and
// each change of the plot its record; Exit and the end of the session replace the file with a
// compact copy.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell::session {

inline constexpr char kVersionLine[] = "Tallymarker session 1";

struct Row {
  std::int64_t id = 0;
  std::string expression;
  std::string result;
  bool operator==(const Row&) const = default;
};

struct Answer {
  std::int64_t number = 0;
  std::string text;
  bool operator==(const Answer&) const = default;
};

struct Variable {
  std::string name;
  double value = 0;
};

// The plot window's ranges and curves, in the window's own texts.
struct PlotState {
  std::string ranges;
  std::vector<std::string> curves;
  bool operator==(const PlotState&) const = default;
};

// How much a compact copy keeps, newest first; older records drop out.
struct Limits {
  std::size_t rows = 10000;
  std::size_t answers = 10000;
  std::size_t history = 10000;
  // The longest text a row, an answer, a history line or a plot's field may hold, in UTF-16 units
  // (what the input area holds); a longer one is damage.
  std::size_t textLength = 65536;
  // The most curves a plot record holds: one with more is damage, and a plot with more keeps its
  // first ones.
  std::size_t curves = 16;
  bool operator==(const Limits&) const = default;
};

// Everything a session holds. The counters go on from the last row and the last answer, and are 0
// after a clear.
struct Lists {
  std::deque<Row> rows;
  std::int64_t expressionCounter = 0;
  std::deque<Answer> answers;
  std::int64_t resultCount = 0;
  std::deque<std::string> history;
  // In creation order.
  std::vector<Variable> variables;
  // Nothing when the session holds no plot.
  std::optional<PlotState> plot;
};

enum class ListKind { Rows, Answers, History, Variables };

// The records one evaluation leaves: its history line, answer entry, row and the variables whose
// value is new or changed.
struct Evaluation {
  std::string historyLine;
  Answer answer;
  Row row;
  std::vector<Variable> changedVariables;
};

std::string Escape(std::string_view text);
// Nothing for an unknown escape or a raw control character.
std::optional<std::string> Unescape(std::string_view text);
// The value as the shortest text that reads back as the same double.
std::string ValueText(double value);

// Lines, each ending in LF.
std::string EvaluationRecords(const Evaluation& evaluation);
std::string ClearRecord(ListKind kind);
// The ranges and the first curves within the limits; a curve longer than a text may be is left
// out.
std::string PlotRecord(const PlotState& plot, const Limits& limits = {});
// The version line and the newest rows, answers and history lines within the limits, then every
// variable and the plot.
std::string CompactText(const Lists& lists, const Limits& limits = {});

struct ReadResult {
  Lists lists;
  // Complete records read, the version line not counted.
  std::size_t records = 0;
  // Set when the text is not a whole session: the first bad line (1-based) and what was wrong.
  // A bad line is passed over and the records after it are read on, except after a bad version
  // line, which ends the read.
  std::optional<std::size_t> damagedLine;
  std::string problem;
  // Bad lines passed over, the first one among them.
  std::size_t badLines = 0;
};

// What a session keeps before any text is copied out: views into the text read, each field still
// escaped as the file holds it (UnescapedField gives its text), oldest first.
struct RecordViews {
  struct Row {
    std::int64_t id = 0;
    std::string_view expression;
    std::string_view result;
  };
  struct Answer {
    std::int64_t number = 0;
    std::string_view text;
  };
  std::vector<Row> rows;
  std::int64_t expressionCounter = 0;
  std::vector<Answer> answers;
  std::int64_t resultCount = 0;
  std::vector<std::string_view> history;
  std::vector<Variable> variables;
  struct Plot {
    std::string_view ranges;
    std::vector<std::string_view> curves;
  };
  std::optional<Plot> plot;
  // As in ReadResult.
  std::size_t records = 0;
  std::optional<std::size_t> damagedLine;
  std::string problem;
  std::size_t badLines = 0;
};

// Replays the records in order, keeping within the limits as it goes, so memory stays bounded
// whatever the file's length. An empty text is an empty session. The views point into `text`.
RecordViews ReadRecordViews(std::string_view text, const Limits& limits = {});
// The text of a field ReadRecordViews kept: the field itself when it holds no escape, otherwise
// decoded into `buffer`.
std::string_view UnescapedField(std::string_view field, std::string& buffer);
// The plot ReadRecordViews kept, its texts decoded.
PlotState UnescapedPlot(const RecordViews::Plot& plot);
// ReadRecordViews with the texts copied out and decoded.
ReadResult ReadSession(std::string_view text, const Limits& limits = {});
// The texts of `views` copied out and decoded.
ReadResult ReadSession(RecordViews&& views);

// $XDG_STATE_HOME/Tallymarker/session, or ~/.local/state/Tallymarker/session when the variable is
// unset, empty or not an absolute path. Empty when neither is known.
std::string SessionPath(const char* xdgStateHome, const char* home);
// SessionPath for this process's environment.
std::string SessionPathFromEnvironment();

// Which file a path named when it was read: a later change (an append, a compact copy put in its
// place, a deletion) gives another stamp.
struct FileStamp {
  bool exists = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedNs = 0;
  long long changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The file at `path` now; not there (or not to be looked at) is a stamp that does not exist.
FileStamp StampOf(const std::string& path);

// A session file's bytes, with nothing changed on disk and nothing said.
struct FileText {
  std::string text;
  // errno when the file is there but cannot be read; the text holds what was read before.
  int error = 0;
  FileStamp stamp;
};

// LastError() and FileText::error when the folder holding the file is another user's or others
// may write to it: nothing there is read or written.
inline constexpr int kSharedFolder = -1;

// The kept records of a session file and the bytes their views point into: the whole file when it
// is small, otherwise only the lines kept.
struct FileViews {
  FileText file;
  RecordViews views;
};

// What a read found about the file, apart from the lists it kept: what Settle acts on.
struct ReadReport {
  // errno when the file is there but cannot be read.
  int error = 0;
  // As in ReadResult.
  std::size_t records = 0;
  std::optional<std::size_t> damagedLine;
  std::string problem;
  std::size_t badLines = 0;
};

// What reading a session file found, with nothing changed on disk and nothing said.
struct FileRead {
  ReadResult result;
  // errno when the file is there but cannot be read; the lists are then empty.
  int error = 0;
  FileStamp stamp;
  ReadReport Report() const {
    return {error, result.records, result.damagedLine, result.problem, result.badLines};
  }
};

// The session file on disk. Writes go straight to the file descriptor (no buffer to lose); data
// reaches the disk at Sync() or when a compact copy replaces the file.
class SessionFile {
 public:
  explicit SessionFile(std::string path);
  ~SessionFile();
  SessionFile(const SessionFile&) = delete;
  SessionFile& operator=(const SessionFile&) = delete;

  // How many damaged copies are kept beside the file; the oldest goes first.
  static constexpr int DamagedCopies = 5;

  const std::string& Path() const { return path_; }
  // The newest damaged copy is 0, "session.damaged"; older ones are "session.damaged.1" and on.
  std::string DamagedPath(int age = 0) const;

  // Reads the file. A damaged one is moved to DamagedPath() (the older copies moving one place
  // on) with one line on standard error; its good records are returned. A missing file is empty.
  // A symbolic link in the file's place is not followed (ELOOP).
  ReadResult Load(const Limits& limits = {});
  // Load in two steps. Read touches nothing but the file's bytes, so any thread may call it;
  // Settle, on the file's owner, then does what Load does after reading: an error becomes
  // LastError(), a damaged file is moved aside and said.
  static FileRead Read(const std::string& path, const Limits& limits = {});
  // Read's first step, for a reader that decodes the records itself. A small file is read whole;
  // a larger one a block at a time, then only its kept lines again, so memory stays within what
  // the limits keep whatever the file's size.
  static FileViews ReadViews(const std::string& path, const Limits& limits = {});
  void Settle(const ReadReport& report);
  void Settle(const FileRead& read) { Settle(read.Report()); }

  // Appends whole lines; the folder (0700), the file (0600) and its version line are made on
  // first use. A short write is cut back, so no half line stays. False with LastError() set.
  bool Append(std::string_view lines);
  // Whether appended data has not reached the disk yet.
  bool SyncPending() const { return syncPending_; }
  bool Sync();
  // Replaces the file atomically: a temporary file of a name of its own beside it, written,
  // synced, renamed over it; copies a crash left half written go then. Later appends go to the
  // new file.
  bool WriteCompact(std::string_view text);
  // Deletes the file, and the compact copies a crash left beside it; a missing file counts as
  // deleted, and a link in its place is left alone.
  bool Remove();

  // A failure met outside the file's own calls (no memory to read or to write it), as LastError().
  void Failure(int error) {
    errno = error;
    Fail(path_);
  }

  // errno of the last failure, and where it happened.
  int LastError() const { return lastError_; }
  const std::string& LastFailedPath() const { return lastFailedPath_; }

 private:
  bool OpenForAppend();
  bool MakeFolder();
  void Close();
  bool Fail(const std::string& path);

  std::string path_;
  int fd_ = -1;
  bool syncPending_ = false;
  int lastError_ = 0;
  std::string lastFailedPath_;
};

}  // namespace shell::session
