// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its documents and keeps the custom function documents.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <string>

namespace shell {

struct ProgramPaths {
  // help.chm, ReadMe.txt and ChangesLog.txt.
  QString documents;
  // The "Custom Function" folder, in the file system's bytes (a name need not be UTF-8).
  std::string functionFolder;
  // Where earlier versions kept it, whose documents move to functionFolder; empty when none.
  std::string oldFunctionFolder = {};
};

// Installed (the program folder is PREFIX/bin and PREFIX/share/tallymarker exists): the documents
// from PREFIX/share/tallymarker and the functions in $XDG_DATA_HOME/Tallymarker (earlier in
// $XDG_DATA_HOME/Tallymarker/Tallymarker, the organisation's and the application's names both). Anywhere
// else, as in the build tree: both beside the program.
ProgramPaths DetectProgramPaths(const QString& programFolder);

// What moving the old function folder's files did.
struct FunctionFolderMove {
  int moved = 0;
  // "old name" -> "name it was moved to", for each file whose name the new folder already had.
  QList<QPair<QString, QString>> renamed;
  // The files that stayed behind (the folder could not be read, or a file not moved), by name.
  QStringList left;
};
// Moves every file of `oldFolder` into `newFolder` (made when missing) without ever replacing one:
// a name already taken there gets " (moved)" before its extension, or " (moved 2)" and so on. The
// old folder, and its parent, go when they are left empty. Nothing when `oldFolder` is not there.
// Both in the file system's bytes.
FunctionFolderMove MoveFunctionDocuments(const std::string& oldFolder, const std::string& newFolder);

// folder + "/" + name with doubled separators collapsed, so that the root folder gives "/name".
QString JoinPath(const QString& folder, const QString& name);

}  // namespace shell
