#include "toolkit/text.h"

#include <QChar>
#include <QTextDocument>

namespace toolkit {

QString EscapeMnemonic(const QString& text) {
  return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString PlainToolTip(const QString& text) {
  QString shown = text;
  if (shown.size() > MaxToolTipLength) shown = shown.left(MaxToolTipLength - 1) + QChar(0x2026);
  if (!Qt::mightBeRichText(shown)) return shown;
  return QLatin1String("<qt>") + shown.toHtmlEscaped() + QLatin1String("</qt>");
}

}  // namespace toolkit
