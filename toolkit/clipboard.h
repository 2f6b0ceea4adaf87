// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard as plain text.
#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// Replaces the clipboard's content.
void SetClipboardText(const QString& text);
QString ClipboardText();

// A pasted line as the input area takes it: a lone line feed counts like the CR LF pair that the
// engine reads as a space, so a line copied from a terminal evaluates the same.
QString PastedLine(QString text);

// A pasted text's lines, split at CR LF and at a lone line feed. A break at the very end ends the
// last line and starts no other, so a line copied with its break is one line.
QStringList PastedLines(const QString& text);

// A paste for a place that takes at most `room` more characters: the pasted line, cut when it is
// longer, never inside a CR LF pair or a surrogate pair. Only the part that can fit is converted.
struct FittedPaste {
  QString line;
  bool cut = false;
};
FittedPaste FitPaste(const QString& text, qsizetype room);

}  // namespace toolkit
