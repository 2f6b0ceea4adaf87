// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>
#include <vector>

#include "documents/function_documents.h"
#include "shell/file_names.h"

namespace shell {

namespace {

std::string ToPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Every missing level of `folder`, as QDir::mkpath makes them.
bool MakeFolders(const std::string& folder) {
  // The outcome is judged by stat alone: a folder that was there already counts as made, and so
  // does a link to one, while a plain file of that name does not.
  names::MakePath(folder);
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// `name` with " (moved)" or " (moved N)" before its extension.
std::string MovedName(const std::string& name, int attempt) {
  // The last dot starts the extension, so "a.b.txt" gives "a.b (moved).txt", and "a.b (moved
  // 2).txt" on attempt 2. A name without a dot, or with its only dot in front, such as ".rc", gets
  // the mark at its end.
  const std::size_t dot = name.rfind('.');
  const std::size_t stem = dot == std::string::npos || dot == 0 ? name.size() : dot;
  const std::string mark = attempt == 1 ? " (moved)" : " (moved " + std::to_string(attempt) + ")";
  return name.substr(0, stem) + mark + name.substr(stem);
}

// Never over a file that is there: the rename fails instead.
bool MoveWithoutReplacing(const std::string& from, const std::string& to, int* error) {
  // The kernel tests for the target and renames in one step, so a file that appears in between is
  // not overwritten either; a taken name comes back as EEXIST.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  *error = errno;
  return false;
}

}  // namespace

ProgramPaths DetectProgramPaths(const QString& programFolder) {
  const QDir folder(programFolder);
  if (folder.dirName() == u"bin") {
    const QString shared = QDir::cleanPath(programFolder + QStringLiteral("/../share/tallymarker"));
    if (QFileInfo(shared).isDir()) {
      // The shared folder is not the user's to write; the functions go to the user's data folder.
      const std::string data =
          UserFolderBytes(UserFolder::Data) + '/' + ToPath(QCoreApplication::organizationName());
      const std::string name(names::FunctionFolderName);
      return {
          shared, names::CollapseBackslashes(data + '/' + name),
          names::CollapseBackslashes(data + '/' + ToPath(QCoreApplication::applicationName()) + '/' + name)};
    }
  }
  // oldFunctionFolder stays empty here, which tells the caller that there is nothing to move.
  return {programFolder, names::FunctionFolder(ToPath(programFolder))};
}

FunctionFolderMove MoveFunctionDocuments(const std::string& from, const std::string& to) {
  FunctionFolderMove result;
  const std::string fromPrefix = from + '/';
  const std::string toPrefix = to + '/';
  DIR* folder = ::opendir(from.c_str());
  if (!folder) {
    // A folder that does not exist is the normal case and is not reported; one that exists but
    // cannot be opened is.
    if (errno != ENOENT && errno != ENOTDIR) result.left << ShownName(from);
    return result;
  }
  // The names are collected before the first rename, since readdir need not give a consistent
  // listing of a folder that changes meanwhile.
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(folder);
  if (!names.empty() && !MakeFolders(to)) {
    result.left << ShownName(from);
    return result;
  }
  for (const std::string& name : names) {
    const std::string source = fromPrefix + name;
    struct stat info {};
    // lstat does not follow links, so symbolic links stay behind along with subfolders and are
    // listed in left.
    if (::lstat(source.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      result.left << ShownName(name);
      continue;
    }
    int error = 0;
    bool moved = MoveWithoutReplacing(source, toPrefix + name, &error);
    // Only a taken name is worth another try, up to " (moved 99)"; a different error, such as
    // EXDEV for a target on another file system, ends the loop at once.
    for (int attempt = 1; !moved && error == EEXIST && attempt < 100; ++attempt) {
      const std::string other = MovedName(name, attempt);
      moved = MoveWithoutReplacing(source, toPrefix + other, &error);
      if (moved) result.renamed.append({ShownName(name), ShownName(other)});
    }
    if (moved) {
      ++result.moved;
    } else {
      result.left << ShownName(name);
    }
  }
  // Only empty folders go; anything left keeps them.
  if (::rmdir(from.c_str()) == 0) ::rmdir(from.substr(0, from.rfind('/')).c_str());
  return result;
}

QString JoinPath(const QString& folder, const QString& name) {
  return ShownName(names::CollapseBackslashes(ToPath(folder + u'/' + name)));
}

}  // namespace shell
