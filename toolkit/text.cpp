// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text.h"

#include <QChar>
#include <QTextDocument>

namespace toolkit {

// Prepares user text for captions and tooltips by doubling "&", and by escaping inside <qt> tags
// whatever Qt might take for markup.
QString EscapeMnemonic(const QString& text) {
  return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString PlainToolTip(const QString& text) {
  QString shown = text;
  // 199 characters and the ellipsis make 200.
  if (shown.size() > MaxToolTipLength) shown = shown.left(MaxToolTipLength - 1) + QChar(0x2026);
  if (!Qt::mightBeRichText(shown)) return shown;
  return QLatin1String("<qt>") + shown.toHtmlEscaped() + QLatin1String("</qt>");
}

QString WholeToolTip(const QString& text, qsizetype lineLength) {
  QString shown;
  // Room for the added line breaks; lineLength must not be 0, as it divides here.
  shown.reserve(text.size() + text.size() / lineLength);
  qsizetype run = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\n')) {
      run = 0;
    } else if (run == lineLength) {
      // At 64, a run of 130 digits becomes lines of 64, 64 and 2.
      shown += QLatin1Char('\n');
      run = 0;
    }
    if (c != QLatin1Char(' ') && c != QLatin1Char('\n')) ++run;
    shown += c;
  }
  if (!Qt::mightBeRichText(shown)) return shown;
  return QLatin1String("<qt>") + shown.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")) +
         QLatin1String("</qt>");
}

}  // namespace toolkit
