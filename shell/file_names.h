// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the file system has them: bytes, which need not be UTF-8 (a home named in Latin-1),
// and the paths Qt's file classes, which take a QString, reach the same files through.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace shell {

// Whether a QString holds these bytes: decoded and encoded again they come back.
bool IsUtf8Name(std::string_view bytes);

enum class UserFolder {
  // $XDG_CONFIG_HOME, else ~/.config.
  Config,
  // $XDG_DATA_HOME, else ~/.local/share.
  Data,
};
// The folder QStandardPaths names when its name is UTF-8; else the same folder in the
// environment's own bytes.
std::string UserFolderBytes(UserFolder folder);

// The path Qt reaches the file or folder named by `bytes` through: the decoded name when it is
// UTF-8; else /proc/self/fd/N/ and the rest, N a descriptor, held for the rest of the run, of the
// last folder on the way whose own name is no UTF-8 (made for this user alone when missing). The
// decoded name when that folder cannot be opened or /proc cannot be used.
QString PathForQt(const std::string& bytes);
// A name in bytes for a person to read, bytes that are no UTF-8 shown as U+FFFD.
QString ShownName(std::string_view bytes);
// A path for a person to read: one from PathForQt with its folder's name in place of the
// descriptor, as ShownName shows it.
QString ShownPath(const QString& path);

// Each missing level of `folder` made for this user alone; false when one cannot be made.
bool MakePrivateFolders(const std::string& folder);

}  // namespace shell
