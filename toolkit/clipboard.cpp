// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace toolkit {

void SetClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

QString ClipboardText() {
  return QGuiApplication::clipboard()->text();
}

QString PastedLine(QString text) {
  QString line;
  line.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // The first test keeps text[i - 1] in range; a line feed already behind a carriage return is
    // copied as it is, so no pair gains a second one.
    if (c == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
      line += QLatin1String("\r\n");
    else
      line += c;
  }
  return line;
}

QStringList PastedLines(const QString& text) {
  QStringList lines = PastedLine(text).split(QLatin1String("\r\n"));
  // Only one empty entry goes: "a\n\n" still gives "a" and an empty line, and empty text gives one
  // empty line.
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

FittedPaste FitPaste(const QString& text, qsizetype room) {
  room = std::max<qsizetype>(room, 0);
  // Line feeds only lengthen the text, so what lies beyond `room` can never fit.
  FittedPaste paste{PastedLine(text.left(room)), text.size() > room};
  if (paste.line.size() > room) {
    paste.line.truncate(room);
    paste.cut = true;
  }
  // Either cut above can split a pair: with room 2, "a\n" grows to "a\r\n", is truncated to "a\r"
  // and ends as "a".
  if (paste.cut && !paste.line.isEmpty() &&
      (paste.line.back() == QLatin1Char('\r') || paste.line.back().isHighSurrogate()))
    paste.line.chop(1);
  return paste;
}

}  // namespace toolkit
