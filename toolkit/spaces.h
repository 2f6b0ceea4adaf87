// SPDX-License-Identifier: GPL-3.0-or-later
// Space trimming as the stored texts and the input area use it. Qt Core only, and written here in
// full, so that the settings, the web client and the windows share it without linking widgets.
#pragma once

#include <QString>
#include <QStringView>

namespace toolkit {

// Spaces at both ends removed; tabs and line breaks stay.
inline QString TrimSpaces(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin).toString();
}

}  // namespace toolkit
