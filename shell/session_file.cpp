// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace shell::session {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

constexpr std::string_view kListNames[] = {"rows", "answers", "history", "variables"};

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// A record's fields; no record has more than four, so a fifth only marks a line with too many.
struct Fields {
  std::array<std::string_view, 5> at;
  std::size_t count = 0;
  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t i) const { return at[i]; }
};

Fields SplitFields(std::string_view line) {
  Fields fields;
  std::size_t start = 0;
  while (fields.count < fields.at.size()) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.at[fields.count++] = line.substr(start);
      return fields;
    }
    fields.at[fields.count++] = line.substr(start, tab - start);
    start = tab + 1;
  }
  return fields;
}

std::optional<int> PositiveNumber(std::string_view text) {
  int value = 0;
  if (text.empty() || text.front() == '0') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

std::optional<double> Value(std::string_view text) {
  double value = 0;
  if (text.empty()) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Letters, digits and "_", not beginning with a digit: the names the engine can hold.
bool IsVariableName(std::string_view name) {
  if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// Whole UTF-8 sequences only: binary junk is damage, not text.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF)
      extra = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      extra = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      extra = 3;
    else
      return false;
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// write(2) until all is written; `done` says how much was. A write of nothing counts as a full disk.
bool WriteFully(int fd, std::string_view text, std::size_t& done) {
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    return false;
  }
  return true;
}

// A pipe or a device in the file's place is no session: reading it could block or never end.
// errno says why it is not.
bool IsRegularFile(int fd, struct stat& info) {
  if (::fstat(fd, &info) != 0) return false;
  if (S_ISREG(info.st_mode)) return true;
  errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  return false;
}

FileStamp Stamp(const struct stat& info) {
  return {true,
          static_cast<unsigned long long>(info.st_dev),
          static_cast<unsigned long long>(info.st_ino),
          static_cast<long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
          static_cast<long long>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

template <typename T>
void KeepNewest(std::deque<T>& list, std::size_t limit) {
  while (list.size() > limit) list.pop_front();
}

void AppendRecord(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out += '\t';
    out += field;
    first = false;
  }
  out += '\n';
}

// Undoes Escape into `out`, or only checks the text when there is none.
bool UnescapeInto(std::string_view text, std::string* out) {
  if (out) out->reserve(out->size() + text.size());
  auto hexDigit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain characters are copied a run at a time.
    std::size_t run = i;
    while (run < text.size() && text[run] != '\\' && !IsControl(static_cast<unsigned char>(text[run]))) ++run;
    if (out) out->append(text, i, run - i);
    i = run;
    if (i == text.size()) break;
    if (text[i] != '\\') return false;
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case '\\':
        if (out) *out += '\\';
        break;
      case 't':
        if (out) *out += '\t';
        break;
      case 'n':
        if (out) *out += '\n';
        break;
      case 'r':
        if (out) *out += '\r';
        break;
      case 'x': {
        if (i + 2 >= text.size()) return false;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        const auto c = static_cast<unsigned char>(high * 16 + low);
        // Only what Escape writes so: one text has one spelling.
        if (!IsControl(c) || c == '\t' || c == '\n' || c == '\r') return false;
        if (out) *out += static_cast<char>(c);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

// Printable ASCII and TABs: UTF-8 whose fields hold no escape. No early exit, so the loop is
// done many bytes at a time.
bool IsPlain(std::string_view line) {
  bool plain = true;
  for (char ch : line) {
    const auto c = static_cast<unsigned char>(ch);
    plain &= (c >= 0x20 && c < 0x7F && c != '\\') || c == '\t';
  }
  return plain;
}

// A text already checked.
std::string Unescaped(std::string_view text) {
  if (text.find('\\') == std::string_view::npos) return std::string(text);
  std::string out;
  UnescapeInto(text, &out);
  return out;
}

// Applies records to the lists one at a time. Every text is checked as it comes, but only those
// still kept at the end are unescaped: a journal of weeks drops most of its answers.
class Replay {
 public:
  Replay(Lists& lists, const Limits& limits) : lists_(lists), limits_(limits) {}

  // The problem with a record, or nothing when it was applied.
  std::optional<std::string> Apply(std::string_view line) {
    const bool plain = IsPlain(line);
    if (!plain && !IsUtf8(line)) return "not UTF-8 text";
    const Fields f = SplitFields(line);
    const std::string_view kind = f[0];
    auto valid = [&](std::size_t i) { return plain || UnescapeInto(f[i], nullptr); };
    if (kind == "row" && f.size() == 4) {
      const auto id = PositiveNumber(f[1]);
      if (!id || !valid(2) || !valid(3)) return "a bad row";
      rows_.push_back({*id, f[2], f[3]});
      KeepNewest(rows_, limits_.rows);
      lists_.expressionCounter = *id;
      return std::nullopt;
    }
    if (kind == "answer" && f.size() == 3) {
      const auto number = PositiveNumber(f[1]);
      if (!number || !valid(2)) return "a bad answer";
      answers_.push_back({*number, f[2]});
      KeepNewest(answers_, limits_.answers);
      lists_.resultCount = *number;
      return std::nullopt;
    }
    if (kind == "history" && f.size() == 2) {
      if (!valid(1)) return "a bad history line";
      history_.push_back(f[1]);
      KeepNewest(history_, limits_.history);
      return std::nullopt;
    }
    if (kind == "var" && f.size() == 3) {
      const auto value = Value(f[2]);
      if (!IsVariableName(f[1]) || !value) return "a bad variable";
      const std::string name(f[1]);
      const auto [at, added] = variableIndex_.try_emplace(name, lists_.variables.size());
      if (added)
        lists_.variables.push_back({name, *value});
      else
        lists_.variables[at->second].value = *value;
      return std::nullopt;
    }
    if (kind == "clear" && f.size() == 2) {
      if (f[1] == kListNames[0]) {
        rows_.clear();
        lists_.expressionCounter = 0;
      } else if (f[1] == kListNames[1]) {
        answers_.clear();
        lists_.resultCount = 0;
      } else if (f[1] == kListNames[2]) {
        history_.clear();
      } else if (f[1] == kListNames[3]) {
        lists_.variables.clear();
        variableIndex_.clear();
      } else {
        return "an unknown list to clear";
      }
      return std::nullopt;
    }
    return "an unknown record";
  }

  // The kept texts, unescaped into the lists; the views point into the text read.
  void Finish() {
    for (const PendingRow& row : rows_)
      lists_.rows.push_back({row.id, Unescaped(row.expression), Unescaped(row.result)});
    for (const PendingAnswer& answer : answers_)
      lists_.answers.push_back({answer.number, Unescaped(answer.text)});
    for (std::string_view line : history_) lists_.history.push_back(Unescaped(line));
  }

 private:
  struct PendingRow {
    int id;
    std::string_view expression;
    std::string_view result;
  };
  struct PendingAnswer {
    int number;
    std::string_view text;
  };

  Lists& lists_;
  const Limits& limits_;
  std::deque<PendingRow> rows_;
  std::deque<PendingAnswer> answers_;
  std::deque<std::string_view> history_;
  std::unordered_map<std::string, std::size_t> variableIndex_;
};

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (IsControl(c)) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += ch;
        }
    }
  }
  return out;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  if (!UnescapeInto(text, &out)) return std::nullopt;
  return out;
}

std::string ValueText(double value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return "0";
  return std::string(text, end);
}

std::string EvaluationRecords(const Evaluation& e) {
  std::string out;
  AppendRecord(out, {"history", Escape(e.historyLine)});
  AppendRecord(out, {"answer", std::to_string(e.answer.number), Escape(e.answer.text)});
  AppendRecord(out, {"row", std::to_string(e.row.id), Escape(e.row.expression), Escape(e.row.result)});
  for (const Variable& v : e.changedVariables) AppendRecord(out, {"var", v.name, ValueText(v.value)});
  return out;
}

std::string ClearRecord(ListKind kind) {
  std::string out;
  AppendRecord(out, {"clear", kListNames[static_cast<std::size_t>(kind)]});
  return out;
}

std::string CompactText(const Lists& lists, const Limits& limits) {
  std::string out = kVersionLine;
  out += '\n';
  auto newest = [](const auto& list, std::size_t limit) {
    return list.begin() + static_cast<std::ptrdiff_t>(list.size() - std::min(list.size(), limit));
  };
  for (auto it = newest(lists.history, limits.history); it != lists.history.end(); ++it)
    AppendRecord(out, {"history", Escape(*it)});
  for (auto it = newest(lists.answers, limits.answers); it != lists.answers.end(); ++it)
    AppendRecord(out, {"answer", std::to_string(it->number), Escape(it->text)});
  for (auto it = newest(lists.rows, limits.rows); it != lists.rows.end(); ++it)
    AppendRecord(out, {"row", std::to_string(it->id), Escape(it->expression), Escape(it->result)});
  for (const Variable& v : lists.variables) AppendRecord(out, {"var", v.name, ValueText(v.value)});
  return out;
}

namespace {

// Up to the first bad line, which `read` then names.
void ReplayLines(std::string_view text, Replay& replay, ReadResult& read) {
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    ++lineNumber;
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      read.damagedLine = lineNumber;
      read.problem = "a cut last line";
      return;
    }
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (lineNumber == 1) {
      if (line != kVersionLine) {
        read.damagedLine = 1;
        read.problem = "an unknown version line";
        return;
      }
      continue;
    }
    if (auto problem = replay.Apply(line)) {
      read.damagedLine = lineNumber;
      read.problem = std::move(*problem);
      return;
    }
    ++read.records;
  }
}

}  // namespace

ReadResult ReadSession(std::string_view text, const Limits& limits) {
  ReadResult read;
  if (text.empty()) return read;
  Replay replay(read.lists, limits);
  ReplayLines(text, replay, read);
  replay.Finish();
  return read;
}

std::string SessionPath(const char* xdgStateHome, const char* home) {
  std::string base;
  if (xdgStateHome && xdgStateHome[0] == '/') {
    base = xdgStateHome;
  } else if (home && home[0] == '/') {
    base = std::string(home) + "/.local/state";
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  if (base == "/") base.clear();
  return base + "/Tallymarker/session";
}

std::string SessionPathFromEnvironment() {
  return SessionPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

SessionFile::SessionFile(std::string path) : path_(std::move(path)) {}

SessionFile::~SessionFile() {
  Close();
}

void SessionFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool SessionFile::Fail(const std::string& path) {
  lastError_ = errno;
  lastFailedPath_ = path;
  return false;
}

FileStamp StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return Stamp(info);
}

FileRead SessionFile::Read(const std::string& path, const Limits& limits) {
  FileRead read;
  // Without O_NONBLOCK a pipe in the file's place would hold the start until someone writes to it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) read.error = errno;
    return read;
  }
  struct stat info {};
  if (!IsRegularFile(fd, info)) {
    read.error = errno;
    ::close(fd);
    return read;
  }
  read.stamp = Stamp(info);
  std::string text;
  // One allocation for the text: a session of 10,000 rows is most of a megabyte.
  if (info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read.error = errno;
    break;
  }
  ::close(fd);
  read.result = ReadSession(text, limits);
  return read;
}

void SessionFile::Settle(const FileRead& read) {
  if (read.error != 0) {
    errno = read.error;
    Fail(path_);
  }
  const ReadResult& result = read.result;
  if (!result.damagedLine) return;
  const std::string damaged = DamagedPath();
  const bool moved = ::rename(path_.c_str(), damaged.c_str()) == 0;
  std::fprintf(stderr,
               "Tallymarker: the session file %s is damaged at line %zu (%s); %zu records before it "
               "were restored%s%s\n",
               path_.c_str(), *result.damagedLine, result.problem.c_str(), result.records,
               moved ? " and the file was moved to " : ", but the file could not be moved aside: ",
               moved ? damaged.c_str() : std::strerror(errno));
}

ReadResult SessionFile::Load(const Limits& limits) {
  FileRead read = Read(path_, limits);
  Settle(read);
  return std::move(read.result);
}

bool SessionFile::MakeFolder() {
  const std::size_t slash = path_.rfind('/');
  if (slash == std::string::npos || slash == 0) return true;
  const std::string folder = path_.substr(0, slash);
  // Each missing level is made for this user alone, as the XDG rules ask of the state folder.
  for (std::size_t at = 1; at != std::string::npos;) {
    at = folder.find('/', at + 1);
    const std::string level = folder.substr(0, at);
    if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return Fail(level);
  }
  return true;
}

bool SessionFile::OpenForAppend() {
  if (fd_ >= 0) return true;
  if (!MakeFolder()) return false;
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return Fail(path_);
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    Fail(path_);
    Close();
    return false;
  }
  if (info.st_size == 0) {
    const std::string version = std::string(kVersionLine) + '\n';
    if (!Append(version)) {
      Close();
      return false;
    }
  }
  return true;
}

bool SessionFile::Append(std::string_view lines) {
  if (fd_ < 0 && !OpenForAppend()) return false;
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  std::size_t done = 0;
  if (!WriteFully(fd_, lines, done)) {
    Fail(path_);
    // A full disk took part of the lines: the file goes back to whole lines.
    if (done > 0 && before >= 0) {
      [[maybe_unused]] const int cut = ::ftruncate(fd_, before);
    }
    return false;
  }
  syncPending_ = true;
  return true;
}

bool SessionFile::Sync() {
  if (fd_ < 0 || !syncPending_) return true;
  if (::fdatasync(fd_) != 0) return Fail(path_);
  syncPending_ = false;
  return true;
}

bool SessionFile::WriteCompact(std::string_view text) {
  if (!MakeFolder()) return false;
  const std::string temporary = path_ + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(temporary);
  std::size_t done = 0;
  bool ok = WriteFully(fd, text, done) && ::fsync(fd) == 0;
  if (!ok) Fail(temporary);
  ::close(fd);
  if (ok && ::rename(temporary.c_str(), path_.c_str()) != 0) ok = Fail(path_);
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const std::size_t slash = path_.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : path_.substr(0, std::max<std::size_t>(slash, 1));
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  // The old descriptor points at the replaced file.
  Close();
  syncPending_ = false;
  return true;
}

bool SessionFile::Remove() {
  Close();
  syncPending_ = false;
  // A compact copy left half written by a crash holds the same lists.
  ::unlink((path_ + ".new").c_str());
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return Fail(path_);
  return true;
}

}  // namespace shell::session
