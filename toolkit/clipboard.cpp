#include "toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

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
    if (c == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
      line += QLatin1String("\r\n");
    else
      line += c;
  }
  return line;
}

}  // namespace toolkit
