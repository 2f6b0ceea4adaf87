// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace shell {

namespace {

// A folder PathForQt holds open: its name, and the path through its descriptor.
struct HeldFolder {
  std::string bytes;
  QString path;
};

std::mutex& HeldLock() {
  static std::mutex lock;
  return lock;
}

// Never closed: Qt may use a path through one at any time until the program ends.
std::vector<HeldFolder>& Held() {
  static std::vector<HeldFolder> held;
  return held;
}

// The descriptor's folder through /proc, or an empty text when /proc does not lead to it.
QString ThroughProc(int fd) {
  QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
  struct stat through {};
  struct stat direct {};
  if (::stat(QFile::encodeName(path).constData(), &through) != 0 || ::fstat(fd, &direct) != 0 ||
      through.st_dev != direct.st_dev || through.st_ino != direct.st_ino)
    return {};
  return path;
}

}  // namespace

bool IsUtf8Name(std::string_view bytes) {
  const QByteArray raw = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

std::string UserFolderBytes(UserFolder folder) {
  const bool config = folder == UserFolder::Config;
  const char* variable = std::getenv(config ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME");
  std::string bytes;
  if (variable && *variable) {
    bytes = variable;
  } else {
    const char* home = std::getenv("HOME");
    bytes = std::string(home ? home : "") + (config ? "/.config" : "/.local/share");
  }
  if (!IsUtf8Name(bytes)) return bytes;
  return QFile::encodeName(QStandardPaths::writableLocation(config ? QStandardPaths::GenericConfigLocation
                                                                   : QStandardPaths::GenericDataLocation))
      .toStdString();
}

QString PathForQt(const std::string& bytes) {
  if (IsUtf8Name(bytes)) return ShownName(bytes);
  // A '/' never falls inside a UTF-8 sequence, so the levels after the last one that is no UTF-8
  // are UTF-8 and go into the path as they are.
  std::size_t end = bytes.size();
  for (;;) {
    const std::size_t slash = end == 0 ? std::string::npos : bytes.rfind('/', end - 1);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    if (!IsUtf8Name(std::string_view(bytes).substr(begin, end - begin)) || slash == std::string::npos) break;
    end = slash;
  }
  const std::string folder = bytes.substr(0, end);
  const QString rest = ShownName(std::string_view(bytes).substr(end));
  const std::lock_guard lock(HeldLock());
  for (const HeldFolder& held : Held()) {
    if (held.bytes == folder) return held.path + rest;
  }
  int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && MakePrivateFolders(folder))
    fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ShownName(bytes);
  const QString path = ThroughProc(fd);
  if (path.isEmpty()) {
    ::close(fd);
    return ShownName(bytes);
  }
  Held().push_back({folder, path});
  return path + rest;
}

QString ShownName(std::string_view bytes) {
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString ShownPath(const QString& path) {
  if (!path.startsWith(u"/proc/self/fd/")) return path;
  const std::lock_guard lock(HeldLock());
  for (const HeldFolder& held : Held()) {
    if (path.startsWith(held.path) && (path.size() == held.path.size() || path[held.path.size()] == u'/'))
      return ShownName(held.bytes) + path.mid(held.path.size());
  }
  return path;
}

bool MakePrivateFolders(const std::string& folder) {
  std::size_t end = 0;
  do {
    end = folder.find('/', end + 1);
    if (::mkdir(folder.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) return false;
  } while (end != std::string::npos);
  return true;
}

}  // namespace shell
