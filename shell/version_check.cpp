// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/version_check.h"

#include <QStringDecoder>

#include "shell/settings.h"
#include "tallymarker/version.h"
#include "toolkit/spaces.h"

namespace shell {

namespace {

// Line separators count as line breaks; every C0 and C1 control is out, NUL and tab included.
// Format characters (the right-to-left override, zero-width joiners) would change how the text
// and the message around it read; private-use and unassigned ones show as anything.
bool IsPrintableLine(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    switch (QChar::category(code)) {
      case QChar::Other_Control:
      case QChar::Other_Format:
      case QChar::Other_PrivateUse:
      case QChar::Other_NotAssigned:
      case QChar::Other_Surrogate:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        return false;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

QByteArray UserAgent() {
  return QByteArrayLiteral("Tallymarker/") +
         QByteArray(tallymarker::Version.data(), tallymarker::Version.size()) +
         QByteArrayLiteral(" (Build ") + QByteArray::number(tallymarker::BuildNumber) +
         QByteArrayLiteral(")");
}

bool ProxyWithoutPort(const ProxyOptions& options) {
  return toolkit::TrimSpaces(options.state) != u"0" && !ProxyPort(options.remotePort);
}

QString VersionTextFromDocument(const QByteArray& body) {
  if (body.size() > MaxDocumentBytes) return {};
  // Stateless, so a sequence cut off at the end counts as invalid too.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(body);
  if (decoder.hasError()) return {};
  // The line may end in a line break (CR LF, or LF from other editors) and spaces.
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\r' || text[end - 1] == u'\n')) --end;
  text = toolkit::TrimSpaces(text.left(end));
  if (!IsPrintableLine(text)) return {};
  text.remove(u'{');
  text.remove(u'}');
  text = toolkit::TrimSpaces(text);
  if (text.size() > MaxVersionTextLength) return {};
  return text;
}

VersionOutcome ClassifyVersion(const QString& text) {
  if (text == QLatin1String(tallymarker::VersionText.data(), tallymarker::VersionText.size())) {
    return VersionOutcome::Latest;
  }
  if (text.isEmpty()) return VersionOutcome::Unknown;
  return VersionOutcome::Newer;
}

}  // namespace shell
