// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/names/function_documents.h"

namespace shell {

namespace {

// Decides between the installed layout and one where everything lies beside the program, and joins
// paths. The names helpers work on byte strings, so a QString goes through Qt's file-name encoding
// on its way to them and back.
QString FromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

ProgramPaths DetectProgramPaths(const QString& programFolder) {
  const QDir folder(programFolder);
  // With the program in /usr/bin the candidate is /usr/share/tallymarker; a folder named bin
  // without that neighbour counts as not installed.
  if (folder.dirName() == u"bin") {
    const QString shared = QDir::cleanPath(programFolder + QStringLiteral("/../share/tallymarker"));
    if (QFileInfo(shared).isDir()) {
      // The shared folder is not the user's to write; the functions go to the user's data folder.
      const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
      return {shared, JoinPath(data, QString::fromUtf8(names::FunctionFolderName))};
    }
  }
  return {programFolder, FromPath(names::FunctionFolder(ToPath(programFolder)))};
}

QString JoinPath(const QString& folder, const QString& name) {
  return FromPath(names::CollapseBackslashes(ToPath(folder + u'/' + name)));
}

}  // namespace shell
