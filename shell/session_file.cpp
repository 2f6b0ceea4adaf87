// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace shell::session {

namespace {

// Turns session records into text and back, and keeps that text in an append-only file that a
// compact copy can replace. Reading runs from Load through ReadSession, which cuts the text into
// lines and hands each record to Replay; the first bad record stops it and what came before is
// kept. Writing goes the other way: the record builders escape texts and join fields, and Append
// or WriteCompact puts the result on disk. The file methods share one descriptor, opened at the
// first append and dropped when the file is replaced or removed. Failures travel through errno,
// which Fail stores.
constexpr char kHex[] = "0123456789ABCDEF";

// Indexed by ListKind in ClearRecord and by position in Replay::Apply, so the order here must
// match the enum and those branches. The names are part of the file format.
constexpr std::string_view kListNames[] = {"rows", "answers", "history", "variables"};

// Takes an unsigned char because a signed one would make UTF-8 bytes from 0x80 up negative, and so
// less than 0x20.
bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// A record's fields; no record has more than four, so a fifth only marks a line with too many.
struct Fields {
  // Views into the split line, valid while its text lives. Slots past `count` stay empty views.
  std::array<std::string_view, 5> at;
  std::size_t count = 0;
  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t i) const { return at[i]; }
};

// An empty line gives one empty field, so f[0] is there for any line, and "history" followed by a
// TAB gives two fields, the second empty. After five fields the rest is dropped; the count of 5
// fits no record, so Apply rejects the line.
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

// from_chars ignores the locale, so the decimal point is "." everywhere, matching what ValueText
// writes. The whole field must be used up: "1.5x" is refused, as is a value outside the range of
// double.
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
    // Capitals fail here, so a "var" record with the name "X" counts as damage.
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
    // The sequence must end inside the text. A lead byte 0xC3 in last place has extra = 1, and i +
    // 1 equals the size, so it is refused before the loop reads past the end.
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

// Writes the fields as they are, so texts must come already escaped: a raw TAB or LF would split
// the record. The views may point at temporaries of the call, which live until it returns.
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

// Printable ASCII, TABs and LFs: whole lines of UTF-8 whose fields hold no escape.
bool IsPlainByte(unsigned char c) {
  return (c >= 0x20 && c < 0x7F && c != '\\') || c == '\t' || c == '\n';
}

// Finds how far the text is plain, so that the lines before the first other byte need no check of
// their own: in a journal without escapes or other scripts that is the whole file. The scan runs
// a block at a time, without an early exit inside a block, which the compiler does many bytes at
// once.
class PlainScan {
 public:
  explicit PlainScan(std::string_view text) : text_(text) {}

  // Whether text[from, to) is plain; calls go forward through the text.
  bool Plain(std::size_t from, std::size_t to) {
    if (!scanned_ || from > notPlain_) {
      notPlain_ = FirstNotPlain(from);
      scanned_ = true;
    }
    return to <= notPlain_;
  }

 private:
  static constexpr std::size_t kBlock = 32;

  // IsPlainByte for a block, spelt so that it is done as one.
  static bool BlockPlain(const char* block) {
    unsigned char other = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
      const auto c = static_cast<unsigned char>(block[i]);
      const bool outside = static_cast<unsigned char>(c - 0x20) > 0x7E - 0x20;
      other |= static_cast<unsigned char>((outside & (c != '\t') & (c != '\n')) | (c == '\\'));
    }
    return other == 0;
  }

  std::size_t FirstNotPlain(std::size_t at) const {
    while (at + kBlock <= text_.size() && BlockPlain(text_.data() + at)) at += kBlock;
    while (at < text_.size() && IsPlainByte(static_cast<unsigned char>(text_[at]))) ++at;
    return at;
  }

  std::string_view text_;
  bool scanned_ = false;
  // The first byte from the last scan on that is not plain, or the text's size.
  std::size_t notPlain_ = 0;
};

// The newest `limit` of what is pushed, in a ring, so memory stays bounded however many come.
template <typename T>
class Newest {
 public:
  // Room for `expected` at once, as many as the text has room for: growing by steps would copy
  // and free the large blocks on the way.
  Newest(std::size_t limit, std::size_t expected) : limit_(limit) {
    items_.reserve(std::min(limit, expected));
  }

  void Push(const T& item) {
    if (limit_ == 0) return;
    if (items_.size() < limit_) {
      items_.push_back(item);
      return;
    }
    items_[next_] = item;
    if (++next_ == limit_) next_ = 0;
  }
  void Clear() {
    items_.clear();
    next_ = 0;
  }
  // Oldest first.
  std::vector<T> Take() {
    std::rotate(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(next_), items_.end());
    next_ = 0;
    return std::move(items_);
  }

 private:
  std::size_t limit_;
  std::vector<T> items_;
  // Where the next item goes once the ring is full: the oldest.
  std::size_t next_ = 0;
};

// Digits without a leading zero, within int.
std::optional<int> PositiveNumber(std::string_view text) {
  if (text.empty() || text.size() > 10 || text.front() == '0') return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Applies records one at a time. Every text is checked as it comes, but the kept ones stay views
// into the text read: a journal of weeks drops most of its answers, and a reader that keeps the
// texts elsewhere decodes them straight into place.
class Replay {
 public:
  // No record line is shorter than eight bytes.
  Replay(RecordViews& views, const Limits& limits, std::size_t textSize)
      : views_(views),
        rows_(limits.rows, textSize / 8),
        answers_(limits.answers, textSize / 8),
        history_(limits.history, textSize / 8) {}

  // The problem with a record, or nothing when it was applied. A plain line (see PlainScan)
  // needs no check of its bytes.
  std::optional<std::string> Apply(std::string_view line, bool plain) {
    if (!plain && !IsUtf8(line)) return "not UTF-8 text";
    const Fields f = SplitFields(line);
    const std::string_view kind = f[0];
    auto valid = [&](std::size_t i) { return plain || UnescapeInto(f[i], nullptr); };
    if (kind == "row" && f.size() == 4) {
      const auto id = PositiveNumber(f[1]);
      if (!id || !valid(2) || !valid(3)) return "a bad row";
      rows_.Push({*id, f[2], f[3]});
      views_.expressionCounter = *id;
      return std::nullopt;
    }
    if (kind == "answer" && f.size() == 3) {
      const auto number = PositiveNumber(f[1]);
      if (!number || !valid(2)) return "a bad answer";
      answers_.Push({*number, f[2]});
      views_.resultCount = *number;
      return std::nullopt;
    }
    if (kind == "history" && f.size() == 2) {
      if (!valid(1)) return "a bad history line";
      history_.Push(f[1]);
      return std::nullopt;
    }
    if (kind == "var" && f.size() == 3) {
      const auto value = Value(f[2]);
      if (!IsVariableName(f[1]) || !value) return "a bad variable";
      const std::string name(f[1]);
      const auto [at, added] = variableIndex_.try_emplace(name, views_.variables.size());
      if (added)
        views_.variables.push_back({name, *value});
      else
        views_.variables[at->second].value = *value;
      return std::nullopt;
    }
    if (kind == "clear" && f.size() == 2) {
      if (f[1] == kListNames[0]) {
        rows_.Clear();
        views_.expressionCounter = 0;
      } else if (f[1] == kListNames[1]) {
        answers_.Clear();
        views_.resultCount = 0;
      } else if (f[1] == kListNames[2]) {
        history_.Clear();
      } else if (f[1] == kListNames[3]) {
        views_.variables.clear();
        variableIndex_.clear();
      } else {
        return "an unknown list to clear";
      }
      return std::nullopt;
    }
    return "an unknown record";
  }

  void Finish() {
    views_.rows = rows_.Take();
    views_.answers = answers_.Take();
    views_.history = history_.Take();
  }

 private:
  RecordViews& views_;
  Newest<RecordViews::Row> rows_;
  Newest<RecordViews::Answer> answers_;
  Newest<std::string_view> history_;
  // Name to position in lists_.variables. Positions stay valid because variables are added at the
  // end and removed only all at once.
  std::unordered_map<std::string, std::size_t> variableIndex_;
};

}  // namespace

// The result holds no raw TAB or LF, so a text can't break its field or line. Bytes from 0x80 up
// pass unchanged.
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
          // High half first: 0x1B gives "1" and "B", written as \x1B.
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

// One string for the whole evaluation, so a single Append that fails can cut all of it back
// together. Variable names are written unescaped and must satisfy IsVariableName, or reading stops
// at them.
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
    // With 12 entries and a limit of 10 this starts at index 2. The min keeps the subtraction from
    // wrapping when the list is shorter than the limit.
    return list.begin() + static_cast<std::ptrdiff_t>(list.size() - std::min(list.size(), limit));
  };
  for (auto it = newest(lists.history, limits.history); it != lists.history.end(); ++it)
    AppendRecord(out, {"history", Escape(*it)});
  for (auto it = newest(lists.answers, limits.answers); it != lists.answers.end(); ++it)
    AppendRecord(out, {"answer", std::to_string(it->number), Escape(it->text)});
  // Oldest first, so a replay ends on the newest row and takes the counter from it.
  for (auto it = newest(lists.rows, limits.rows); it != lists.rows.end(); ++it)
    AppendRecord(out, {"row", std::to_string(it->id), Escape(it->expression), Escape(it->result)});
  for (const Variable& v : lists.variables) AppendRecord(out, {"var", v.name, ValueText(v.value)});
  return out;
}

namespace {

// Up to the first bad line, which `read` then names.
void ReplayLines(std::string_view text, Replay& replay, RecordViews& read) {
  PlainScan scan(text);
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
    const bool plain = scan.Plain(start, end);
    start = end + 1;
    if (lineNumber == 1) {
      if (line != kVersionLine) {
        read.damagedLine = 1;
        read.problem = "an unknown version line";
        return;
      }
      continue;
    }
    if (auto problem = replay.Apply(line, plain)) {
      read.damagedLine = lineNumber;
      read.problem = std::move(*problem);
      return;
    }
    ++read.records;
  }
}

}  // namespace

RecordViews ReadRecordViews(std::string_view text, const Limits& limits) {
  RecordViews views;
  if (text.empty()) return views;
  Replay replay(views, limits, text.size());
  ReplayLines(text, replay, views);
  replay.Finish();
  return views;
}

std::string_view UnescapedField(std::string_view field, std::string& buffer) {
  if (field.find('\\') == std::string_view::npos) return field;
  buffer.clear();
  UnescapeInto(field, &buffer);
  return buffer;
}

ReadResult ReadSession(std::string_view text, const Limits& limits) {
  RecordViews views = ReadRecordViews(text, limits);
  ReadResult read;
  std::string buffer;
  auto copy = [&buffer](std::string_view field) { return std::string(UnescapedField(field, buffer)); };
  for (const RecordViews::Row& row : views.rows)
    read.lists.rows.push_back({row.id, copy(row.expression), copy(row.result)});
  read.lists.expressionCounter = views.expressionCounter;
  for (const RecordViews::Answer& answer : views.answers)
    read.lists.answers.push_back({answer.number, copy(answer.text)});
  read.lists.resultCount = views.resultCount;
  for (std::string_view line : views.history) read.lists.history.push_back(copy(line));
  read.lists.variables = std::move(views.variables);
  read.records = views.records;
  read.damagedLine = views.damagedLine;
  read.problem = std::move(views.problem);
  return read;
}

std::string SessionPath(const char* xdgStateHome, const char* home) {
  std::string base;
  // Relative paths are ignored, as the XDG rules ask.
  if (xdgStateHome && xdgStateHome[0] == '/') {
    base = xdgStateHome;
  } else if (home && home[0] == '/') {
    base = std::string(home) + "/.local/state";
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // For the root the slash comes from the suffix below; "/" would otherwise give a double one.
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

// Call it straight after the failing call, before anything else can change errno. It returns false
// so callers can return it directly. No success resets the stored error.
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

FileText SessionFile::ReadText(const std::string& path) {
  FileText read;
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
  std::string& text = read.text;
  // Read straight into one allocation of the file's size and a byte, where the read that finds the
  // end goes (a session of 10,000 rows is most of a megabyte); a file that grew meanwhile is read
  // on in steps.
  std::size_t size = 0;
  text.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 65536);
  for (;;) {
    if (size == text.size()) text.resize(text.size() * 2);
    const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
    if (n > 0) {
      size += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read.error = errno;
    break;
  }
  ::close(fd);
  text.resize(size);
  return read;
}

FileRead SessionFile::Read(const std::string& path, const Limits& limits) {
  FileText file = ReadText(path);
  FileRead read;
  read.error = file.error;
  read.stamp = file.stamp;
  read.result = ReadSession(file.text, limits);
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
    // For the folder "/a/b" the first pass makes "/a"; the second finds no further slash and
    // substr takes the whole "/a/b", which ends the loop.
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
  // A new or empty file gets its version line first. fd_ is already open here, so Append doesn't
  // call back into this method.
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
  // The end of the file before the write, to which a partial write is cut back.
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  std::size_t done = 0;
  if (!WriteFully(fd_, lines, done)) {
    // Before the ftruncate, which may change errno.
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
  // On failure syncPending_ stays set, so a later Sync tries again.
  if (::fdatasync(fd_) != 0) return Fail(path_);
  syncPending_ = false;
  return true;
}

// The text must hold the full session, since records appended earlier go away with the old file.
bool SessionFile::WriteCompact(std::string_view text) {
  if (!MakeFolder()) return false;
  // In the same folder, because rename can't cross file systems.
  const std::string temporary = path_ + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(temporary);
  std::size_t done = 0;
  // The data must be on disk before the rename; otherwise a crash could leave the session's name
  // on an incomplete file.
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
  // An open descriptor would keep later appends going into the deleted file; closed, the next
  // Append makes a new one.
  Close();
  syncPending_ = false;
  // A compact copy left half written by a crash holds the same lists.
  ::unlink((path_ + ".new").c_str());
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return Fail(path_);
  return true;
}

}  // namespace shell::session
