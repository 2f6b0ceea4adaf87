// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session/session_file.h"

#include <dirent.h>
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
#include <ctime>
#include <limits>
#include <optional>
#include <unordered_map>

namespace shell::session {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

constexpr std::string_view kListNames[] = {"rows", "answers", "history", "variables"};

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// A record's fields; no record but a plot has more than four, so a fifth only marks a line with
// too many.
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

// Digits without a leading zero, within a 64-bit number.
std::optional<std::int64_t> PositiveNumber(std::string_view text) {
  if (text.empty() || text.size() > 19 || text.front() == '0') return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// The UTF-16 units an escaped field stands for: an escape is one, a UTF-8 sequence one or two.
std::size_t Utf16Units(std::string_view field) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto c = static_cast<unsigned char>(field[i]);
    if (c == '\\') {
      i += i + 1 < field.size() && field[i + 1] == 'x' ? 3 : 1;
      ++units;
    } else if ((c & 0xC0) != 0x80) {
      units += c >= 0xF0 ? 2 : 1;
    }
  }
  return units;
}

// The longest record line texts of `limits` can make: a row's two texts or a plot's ranges and
// curves, each unit escaped in at most four bytes, with the numbers and TABs between them.
std::size_t MaxLineBytes(const Limits& limits) {
  return 4 * limits.textLength * std::max<std::size_t>(2, limits.curves + 1) + limits.curves + 64;
}

constexpr std::string_view kPlotKind = "plot";

// Applies records one at a time. Every text is checked as it comes, but the kept ones stay views
// into the text read: a journal of weeks drops most of its answers, and a reader that keeps the
// texts elsewhere decodes them straight into place.
class Replay {
 public:
  // No record line is shorter than eight bytes.
  Replay(RecordViews& views, const Limits& limits, std::size_t textSize)
      : views_(views),
        textLength_(limits.textLength),
        curves_(limits.curves),
        rows_(limits.rows, textSize / 8),
        answers_(limits.answers, textSize / 8),
        history_(limits.history, textSize / 8) {}

  // The problem with a record, or nothing when it was applied. A plain line (see PlainScan)
  // needs no check of its bytes.
  std::optional<std::string> Apply(std::string_view line, bool plain) {
    if (!plain && !IsUtf8(line)) return "not UTF-8 text";
    const Fields f = SplitFields(line);
    const std::string_view kind = f[0];
    auto valid = [&](std::size_t i) { return ValidText(f[i], plain); };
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
    if (kind == kPlotKind && f.size() >= 2) {
      if (!ApplyPlot(line.substr(kPlotKind.size() + 1), plain)) return "a bad plot";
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
  // No UTF-16 text is longer than the UTF-8 it is read from, nor than its escaped form.
  bool ValidText(std::string_view field, bool plain) const {
    return (field.size() <= textLength_ || Utf16Units(field) <= textLength_) &&
           (plain || UnescapeInto(field, nullptr));
  }

  // The fields after the kind: the ranges, then a curve each. It replaces the plot before it.
  bool ApplyPlot(std::string_view fields, bool plain) {
    RecordViews::Plot plot;
    for (bool ranges = true;; ranges = false) {
      const std::size_t tab = fields.find('\t');
      const std::string_view field = fields.substr(0, tab);
      if (!ValidText(field, plain)) return false;
      if (ranges) {
        plot.ranges = field;
      } else {
        if (plot.curves.size() == curves_) return false;
        plot.curves.push_back(field);
      }
      if (tab == std::string_view::npos) break;
      fields.remove_prefix(tab + 1);
    }
    views_.plot = std::move(plot);
    return true;
  }

  RecordViews& views_;
  std::size_t textLength_;
  std::size_t curves_;
  Newest<RecordViews::Row> rows_;
  Newest<RecordViews::Answer> answers_;
  Newest<std::string_view> history_;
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

std::string PlotRecord(const PlotState& plot, const Limits& limits) {
  std::string out(kPlotKind);
  out += '\t';
  out += Escape(plot.ranges);
  std::size_t kept = 0;
  for (const std::string& curve : plot.curves) {
    if (kept == limits.curves) break;
    std::string field = Escape(curve);
    // What the reader would take for damage, losing the whole plot.
    if (field.size() > limits.textLength && Utf16Units(field) > limits.textLength) continue;
    out += '\t';
    out += field;
    ++kept;
  }
  out += '\n';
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
  if (lists.plot) out += PlotRecord(*lists.plot, limits);
  return out;
}

namespace {

// Takes a session's lines in order: the version line, then records. A bad record is passed over
// and counted; a bad version line ends the read, as nothing after it can be known to be a record.
class LineReader {
 public:
  LineReader(Replay& replay, RecordViews& read) : replay_(replay), read_(read) {}

  // Whether the line was applied as a record.
  bool Line(std::string_view line, bool plain) {
    if (++number_ == 1) {
      if (line != kVersionLine) Bad("an unknown version line");
      return false;
    }
    if (auto problem = replay_.Apply(line, plain)) {
      Bad(std::move(*problem));
      return false;
    }
    ++read_.records;
    return true;
  }
  // A line whose bytes are not there to be looked at: too long, or cut at the end of the file.
  void Skip(std::string problem) {
    ++number_;
    Bad(std::move(problem));
  }
  // Whether the read is over: nothing more is taken.
  bool Ended() const { return ended_; }

 private:
  void Bad(std::string problem) {
    if (!read_.damagedLine) {
      read_.damagedLine = number_;
      read_.problem = std::move(problem);
    }
    ++read_.badLines;
    if (number_ == 1) ended_ = true;
  }

  Replay& replay_;
  RecordViews& read_;
  std::size_t number_ = 0;
  bool ended_ = false;
};

void ReplayLines(std::string_view text, Replay& replay, RecordViews& read) {
  LineReader reader(replay, read);
  PlainScan scan(text);
  std::size_t start = 0;
  while (start < text.size() && !reader.Ended()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      reader.Skip("a cut last line");
      return;
    }
    reader.Line(text.substr(start, end - start), scan.Plain(start, end));
    start = end + 1;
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

PlotState UnescapedPlot(const RecordViews::Plot& plot) {
  std::string buffer;
  PlotState state{std::string(UnescapedField(plot.ranges, buffer)), {}};
  for (std::string_view curve : plot.curves) state.curves.emplace_back(UnescapedField(curve, buffer));
  return state;
}

ReadResult ReadSession(std::string_view text, const Limits& limits) {
  return ReadSession(ReadRecordViews(text, limits));
}

ReadResult ReadSession(RecordViews&& views) {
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
  if (views.plot) read.lists.plot = UnescapedPlot(*views.plot);
  read.records = views.records;
  read.damagedLine = views.damagedLine;
  read.problem = std::move(views.problem);
  read.badLines = views.badLines;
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

namespace {

// Up to this size a file is read whole, the records kept as views into it; a session of 10,000
// rows is most of a megabyte.
constexpr std::size_t kWholeReadBytes = std::size_t{16} << 20;
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, std::max<std::size_t>(slash, 1));
}

// Whether the folder may hold this user's session: another user who owns it or may write to it
// could put a link or a file of theirs in the session's place. errno (or kSharedFolder) says why
// not; a missing folder is fine (nothing is there to read).
bool FolderIsPrivate(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return errno == ENOENT;
  if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    errno = kSharedFolder;
    return false;
  }
  return true;
}

// read(2) until `size` bytes or the end; the bytes read, or -1 with errno. With `at`, pread(2)
// from there instead, leaving the file's offset alone.
ssize_t ReadFully(int fd, char* into, std::size_t size, std::optional<off_t> at = std::nullopt) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = at ? ::pread(fd, into + done, size - done, *at + static_cast<off_t>(done))
                         : ::read(fd, into + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    break;
  }
  return static_cast<ssize_t>(done);
}

// The whole file into `read.text`: one allocation of the size the file had when opened and a
// byte, where the read that finds the end goes; a file that grew meanwhile is read on in steps.
void ReadWhole(int fd, std::size_t fileSize, FileText& read) {
  std::string& text = read.text;
  std::size_t size = 0;
  text.resize(fileSize > 0 ? fileSize + 1 : 65536);
  for (;;) {
    if (size == text.size()) text.resize(text.size() * 2);
    const ssize_t n = ReadFully(fd, text.data() + size, text.size() - size);
    if (n < 0) read.error = errno;
    if (n <= 0) break;
    size += static_cast<std::size_t>(n);
    if (size < text.size()) break;
  }
  text.resize(size);
}

// A kept line of a file read a block at a time: where it starts, and its length without the LF.
struct LineAt {
  std::uint64_t at = 0;
  std::size_t size = 0;
};

// A large file: the records are replayed a block at a time, keeping where the kept lines are
// rather than their bytes; then those lines alone are read again, after a version line, and
// replayed as a file of their own. The counters, the variables and the damage are the first
// pass's.
FileViews ReadByLines(int fd, std::uint64_t fileSize, const Limits& limits) {
  FileViews read;
  RecordViews& first = read.views;
  Limits none = limits;
  none.rows = none.answers = none.history = 0;
  Replay replay(first, none, 0);
  LineReader reader(replay, first);
  Newest<LineAt> rows(limits.rows, 0), answers(limits.answers, 0), history(limits.history, 0), plot(1, 0);
  auto keep = [&](std::string_view line, std::uint64_t at) {
    if (!reader.Line(line, false)) return;
    const LineAt where{at, line.size()};
    if (line.starts_with("row\t"))
      rows.Push(where);
    else if (line.starts_with("answer\t"))
      answers.Push(where);
    else if (line.starts_with("history\t"))
      history.Push(where);
    else if (line.starts_with("plot\t"))
      plot.Push(where);
    else if (line == "clear\trows")
      rows.Clear();
    else if (line == "clear\tanswers")
      answers.Clear();
    else if (line == "clear\thistory")
      history.Clear();
  };

  const std::size_t maxLine = MaxLineBytes(limits);
  std::string block(kBlockBytes, '\0');
  // The start of a line the block ended in; nothing is held of a line past the longest.
  std::string carry;
  bool tooLong = false;
  std::uint64_t blockAt = 0;
  std::uint64_t lineAt = 0;
  while (!reader.Ended()) {
    // A hole in the file holds zeros and no line end: the line it falls in is bad, and its bytes
    // need not be read.
    const off_t nextData = ::lseek(fd, static_cast<off_t>(blockAt), SEEK_DATA);
    if (nextData > static_cast<off_t>(blockAt) || (nextData < 0 && errno == ENXIO && blockAt < fileSize)) {
      tooLong = true;
      std::string().swap(carry);
      // A hole to the end: the last line is cut.
      if (nextData < 0) break;
      blockAt = static_cast<std::uint64_t>(nextData);
    }
    const ssize_t n = ReadFully(fd, block.data(), block.size());
    if (n < 0) read.file.error = errno;
    if (n <= 0) break;
    const std::string_view data(block.data(), static_cast<std::size_t>(n));
    std::size_t start = 0;
    while (start < data.size() && !reader.Ended()) {
      const std::size_t end = std::min(data.find('\n', start), data.size());
      const std::string_view piece = data.substr(start, end - start);
      tooLong = tooLong || carry.size() + piece.size() > maxLine;
      if (tooLong)
        std::string().swap(carry);
      else if (end == data.size() || !carry.empty())
        carry.append(piece);
      if (end == data.size()) break;
      if (tooLong)
        reader.Skip("a line too long");
      else
        keep(carry.empty() ? piece : std::string_view(carry), lineAt);
      carry.clear();
      tooLong = false;
      start = end + 1;
      lineAt = blockAt + start;
    }
    blockAt += static_cast<std::uint64_t>(n);
  }
  if (!reader.Ended() && (tooLong || !carry.empty())) reader.Skip("a cut last line");
  std::string().swap(block);
  std::string().swap(carry);

  std::vector<LineAt> kept = rows.Take();
  for (Newest<LineAt>* list : {&answers, &history, &plot}) {
    const std::vector<LineAt> more = list->Take();
    kept.insert(kept.end(), more.begin(), more.end());
  }
  std::sort(kept.begin(), kept.end(), [](const LineAt& a, const LineAt& b) { return a.at < b.at; });
  std::size_t bytes = sizeof kVersionLine;
  for (const LineAt& line : kept) bytes += line.size + 1;
  std::string& text = read.file.text;
  text.reserve(bytes);
  text = kVersionLine;
  text += '\n';
  for (const LineAt& line : kept) {
    const std::size_t at = text.size();
    text.resize(at + line.size);
    const ssize_t n = ReadFully(fd, text.data() + at, line.size, static_cast<off_t>(line.at));
    if (n != static_cast<ssize_t>(line.size)) {
      // Shorter than the first pass found it: the file was cut meanwhile.
      read.file.error = n < 0 ? errno : EIO;
      text.resize(at);
      break;
    }
    text += '\n';
  }
  replay.Finish();
  RecordViews second = ReadRecordViews(text, limits);
  first.rows = std::move(second.rows);
  first.answers = std::move(second.answers);
  first.history = std::move(second.history);
  // The first pass's views pointed into a block read since.
  first.plot = std::move(second.plot);
  return read;
}

// Compact copies a crash left half written beside `path`, under the names WriteCompact gives
// them, once they are a minute old (a younger one may be another instance's, being written).
void RemoveLeftCopies(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = path.substr(path.rfind('/') + 1) + ".new.";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const auto now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_mtime < now - 60)
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

FileViews SessionFile::ReadViews(const std::string& path, const Limits& limits) {
  FileViews read;
  if (!FolderIsPrivate(FolderOf(path))) {
    read.file.error = errno;
    return read;
  }
  // Without O_NONBLOCK a pipe in the file's place would hold the start until someone writes to it;
  // without O_NOFOLLOW a link there would read, and later replace, a file elsewhere.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) read.file.error = errno;
    return read;
  }
  struct stat info {};
  if (!IsRegularFile(fd, info)) {
    read.file.error = errno;
    ::close(fd);
    return read;
  }
  read.file.stamp = Stamp(info);
  const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
  try {
    if (size <= kWholeReadBytes) {
      ReadWhole(fd, size, read.file);
      read.views = ReadRecordViews(read.file.text, limits);
    } else {
      FileStamp stamp = read.file.stamp;
      read = ReadByLines(fd, size, limits);
      read.file.stamp = stamp;
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return read;
}

FileRead SessionFile::Read(const std::string& path, const Limits& limits) {
  FileViews file = ReadViews(path, limits);
  FileRead read;
  read.error = file.file.error;
  read.stamp = file.file.stamp;
  read.result = ReadSession(std::move(file.views));
  return read;
}

std::string SessionFile::DamagedPath(int age) const {
  return age == 0 ? path_ + ".damaged" : path_ + ".damaged." + std::to_string(age);
}

void SessionFile::Settle(const ReadReport& result) {
  if (result.error != 0) {
    errno = result.error;
    Fail(path_);
  }
  if (!result.damagedLine) return;
  // Every older copy moves one place on; the oldest is dropped.
  ::unlink(DamagedPath(DamagedCopies - 1).c_str());
  for (int age = DamagedCopies - 2; age >= 0; --age)
    ::rename(DamagedPath(age).c_str(), DamagedPath(age + 1).c_str());
  const std::string damaged = DamagedPath();
  const bool moved = ::rename(path_.c_str(), damaged.c_str()) == 0;
  std::fprintf(stderr,
               "Tallymarker: the session file %s is damaged at line %zu (%s); %zu bad lines were left out, "
               "%zu records restored%s%s\n",
               path_.c_str(), *result.damagedLine, result.problem.c_str(), result.badLines, result.records,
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
  if (!FolderIsPrivate(folder)) return Fail(folder);
  return true;
}

bool SessionFile::OpenForAppend() {
  if (fd_ >= 0) return true;
  if (!MakeFolder()) return false;
  // O_NONBLOCK: a FIFO put in the file's place must not hold the window in open(2).
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd_ < 0) return Fail(path_);
  struct stat info {};
  const bool stated = ::fstat(fd_, &info) == 0;
  if (stated && !S_ISREG(info.st_mode)) errno = EINVAL;
  if (!stated || !S_ISREG(info.st_mode)) {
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
  // A link in the file's place is neither followed nor replaced: it is not this program's.
  struct stat info {};
  if (::lstat(path_.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    errno = ELOOP;
    return Fail(path_);
  }
  // A name of its own, made with O_EXCL, so nothing planted under the name is written through.
  std::string temporary = path_ + ".new.XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(path_ + ".new");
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
  const int dir = ::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  RemoveLeftCopies(path_);
  // The old descriptor points at the replaced file.
  Close();
  syncPending_ = false;
  return true;
}

bool SessionFile::Remove() {
  Close();
  syncPending_ = false;
  // A compact copy an older version left half written under its fixed name holds the same lists.
  ::unlink((path_ + ".new").c_str());
  RemoveLeftCopies(path_);
  // A link in the file's place was never this program's to keep, nor to delete.
  struct stat info {};
  if (::lstat(path_.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return true;
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return Fail(path_);
  return true;
}

}  // namespace shell::session
