// The clipboard as plain text.
#pragma once

#include <QString>

namespace toolkit {

// Replaces the clipboard's content.
void SetClipboardText(const QString& text);
QString ClipboardText();

// A pasted line as the input area takes it: a lone line feed counts like the CR LF pair that the
// engine reads as a space, so a line copied from a terminal evaluates the same.
QString PastedLine(QString text);

}  // namespace toolkit
