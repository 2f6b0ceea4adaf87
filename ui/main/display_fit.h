// SPDX-License-Identifier: GPL-3.0-or-later
// How an answer or a message fits the display's box: a smaller font first, and only at the
// smallest readable size a cut, which keeps what matters of the text.
#pragma once

#include <QFont>
#include <QString>

namespace ui {

enum class TextKind {
  // A number keeps its sign and base prefix and its low digits; its high digits give way.
  Number,
  // A message keeps its start.
  Message,
};

struct DisplayFit {
  QFont font;
  QString shown;
};

// `font` shrunk a pixel at a time until the text fits `width`, but no smaller than
// `minimumPixels`; still too wide, the text is cut with an ellipsis as `kind` says.
DisplayFit FitDisplayText(const QString& text, const QFont& font, int minimumPixels, int width,
                          TextKind kind);

}  // namespace ui
