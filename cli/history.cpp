// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "cli/texts.h"

namespace cli {

namespace {

// Keeps the evaluator's input lines in a file between sessions. Load reads the newest lines and,
// when the file has outgrown its limits, has Rewrite replace it with just those. Add appends one
// line per call, making the folders first. Errors travel in errno up to Fail, which reports them
// and sets broken_, after which Add does nothing, so a failing disk brings one complaint and not
// one per line.
constexpr std::string_view kCannotWrite =
    QT_TRANSLATE_NOOP("Eval", "cannot write the history %1: %2; it is not kept");

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A write may take only part of the bytes, so the loop goes on with the rest. On false, errno
// holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, and the caller's message needs one.
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

// A relative XDG_STATE_HOME counts as unset. With it unset and HOME=/home/u the result is
// /home/u/.local/state/Tallymarker/eval_history; without HOME it is empty, which Load reports.
std::string HistoryPath() {
  std::string state = Environment("XDG_STATE_HOME");
  if (state.empty() || state[0] != '/') {
    const std::string home = Environment("HOME");
    if (home.empty()) return {};
    state = home + "/.local/state";
  }
  return state + "/Tallymarker/eval_history";
}

History::History(std::string path) : path_(std::move(path)) {}

std::vector<std::string> History::Load() {
  std::vector<std::string> lines;
  if (path_.empty()) {
    broken_ = true;
    Complain(
        Tr("Eval", QT_TRANSLATE_NOOP("Eval", "there is no home folder for the history; it is not kept")));
    return lines;
  }
  bool over = false;
  // Read fills the list only after its last possible failure, so a failed load returns no lines.
  if (!Read(lines, over)) {
    Fail(QT_TRANSLATE_NOOP("Eval", "cannot read the history %1: %2; it is not kept"), errno);
  } else if (over) {
    Rewrite(lines);
  }
  return lines;
}

bool History::Read(std::vector<std::string>& lines, bool& over) {
  // Never through a link, and never held up by a FIFO someone left in the file's place.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  // A file that does not exist yet is an empty history, not an error.
  if (fd < 0) return errno == ENOENT;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = S_ISREG(info.st_mode) ? errno : EINVAL;
    ::close(fd);
    errno = error;
    return false;
  }
  // Only the end of a file that grew past what is kept is read.
  const off_t start = info.st_size > kHistoryReadBytes ? info.st_size - kHistoryReadBytes : 0;
  std::string text;
  char buffer[1 << 16];
  ssize_t n;
  // The offset follows from what is already in text, so a read repeated after EINTR resumes at the
  // same place.
  while ((n = ::pread(fd, buffer, sizeof buffer, start + static_cast<off_t>(text.size()))) != 0 &&
         text.size() < static_cast<std::size_t>(kHistoryReadBytes)) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved because close may change errno, which Load reports.
      const int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // A read that starts inside a line drops what it has of that line.
  std::size_t first = start == 0 ? 0 : std::min(text.find('\n'), text.size() - 1) + 1;
  // Empty lines are skipped and a last line without a newline counts: "1+2\n\n3" gives "1+2" and
  // "3".
  for (std::size_t begin = first, end; begin < text.size(); begin = end + 1) {
    end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) lines.emplace_back(text, begin, end - begin);
  }
  over = start != 0 || lines.size() > kHistoryLines;
  if (lines.size() > kHistoryLines)
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kHistoryLines));
  return true;
}

bool History::MakeFolders() {
  // Starts past the leading slash and stops before the file name: /a/b/f makes /a, then /a/b.
  for (std::size_t slash = path_.find('/', 1); slash != std::string::npos;
       slash = path_.find('/', slash + 1)) {
    const std::string folder = path_.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

void History::Add(std::string_view line) {
  if (broken_) return;
  if (!MakeFolders())
    return Fail(QT_TRANSLATE_NOOP("Eval", "cannot make the folder for the history %1: %2; it is not kept"),
                errno);
  // Appended, so two sessions at once keep the lines of both and a line costs one write; the
  // file is cut back to what is kept when a session starts.
  const int fd =
      ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return Fail(kCannotWrite, errno);
  std::string text(line);
  text += '\n';
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  if (ok && !S_ISREG(info.st_mode)) {
    ok = false;
    errno = EINVAL;
  }
  ok = ok && WriteAll(fd, text);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) Fail(kCannotWrite, error);
}

void History::Rewrite(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\n");
  // In the same folder, since rename cannot cross file systems.
  std::string temporary = path_ + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // made 0600
  if (fd < 0) return Fail(kCannotWrite, errno);
  // Synced before the rename, so a crash does not leave the name on contents that never reached
  // the disk.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), path_.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    Fail(kCannotWrite, error);
  }
}

void History::Fail(std::string_view message, int error) {
  broken_ = true;
  Complain(Arg(Tr("Eval", message), {path_, std::strerror(error)}));
}

}  // namespace cli
