// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace cli {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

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
    std::fputs("tallymarker-eval: there is no home folder for the history; it is not kept\n", stderr);
  } else if (!Read(lines)) {
    Fail("read", errno);
  }
  return lines;
}

bool History::Read(std::vector<std::string>& lines) {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  std::string text;
  char buffer[1 << 16];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines.emplace_back(text, start, end - start);
  }
  if (lines.size() > kHistoryLines)
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kHistoryLines));
  return true;
}

bool History::MakeFolders() {
  for (std::size_t slash = path_.find('/', 1); slash != std::string::npos;
       slash = path_.find('/', slash + 1)) {
    const std::string folder = path_.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

void History::Add(std::string_view line) {
  if (broken_) return;
  std::vector<std::string> lines;
  if (!Read(lines)) return Fail("read", errno);
  lines.emplace_back(line);
  const std::size_t skip = lines.size() > kHistoryLines ? lines.size() - kHistoryLines : 0;
  std::string text;
  for (std::size_t i = skip; i < lines.size(); ++i) text.append(lines[i]).append("\n");

  if (!MakeFolders()) return Fail("make the folder for", errno);
  std::string temporary = path_ + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // made 0600
  if (fd < 0) return Fail("write", errno);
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
    Fail("write", error);
  }
}

void History::Fail(std::string_view what, int error) {
  broken_ = true;
  std::fprintf(stderr, "tallymarker-eval: cannot %.*s the history %s: %s; it is not kept\n",
               static_cast<int>(what.size()), what.data(), path_.c_str(), std::strerror(error));
}

}  // namespace cli
