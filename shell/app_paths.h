// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its documents and keeps the custom function documents.
#pragma once

#include <QString>

namespace shell {

struct ProgramPaths {
  // help.chm, ReadMe.txt and ChangesLog.txt.
  QString documents;
  // The "Custom Function" folder.
  QString functionFolder;
};

// Installed (the program folder is PREFIX/bin and PREFIX/share/tallymarker exists): the documents
// from PREFIX/share/tallymarker and the functions in the user's data folder, which needs the
// application names set on QCoreApplication. Anywhere else, as in the build tree: both beside the
// program.
ProgramPaths DetectProgramPaths(const QString& programFolder);

// folder + "/" + name with doubled separators collapsed, so that the root folder gives "/name".
QString JoinPath(const QString& folder, const QString& name);

}  // namespace shell
