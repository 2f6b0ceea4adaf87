// SPDX-License-Identifier: GPL-3.0-or-later
#include "pseudo_locale.h"

#include <QRegularExpression>
#include <cmath>

namespace gui_testing {

namespace {

// Letters with an accent the captions' fonts all have (Latin-1 and Latin Extended-A), so a
// caption is measured in its own font, not in a fallback's.
QChar Accented(QChar c) {
  static const QString plain = QStringLiteral("acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ");
  static const QString accented = QStringLiteral(u"áçďéğĥíĵķĺñóŕšţúŵýžÁÇĎÉĞĤÍĴĶĹÑÓŔŠŢÚŴÝŽ");
  const qsizetype at = plain.indexOf(c);
  return at < 0 ? c : accented[at];
}

// Words, so that a label may still wrap between them.
QString Padding(qsizetype length) {
  static const QString words = QStringLiteral(u" lóŕém ípšúm dólóŕ šít ámét");
  QString padding;
  while (padding.size() < length) padding += words;
  padding.truncate(length);
  return padding;
}

// The length of what a part of the text shows and is copied as it stands: a tag, an entity, a
// placeholder ("%1", "%L2", "%n"), an accelerator with its letter ("&&" or "&F"); 0 elsewhere.
qsizetype KeptLength(const QString& text, qsizetype at) {
  static const QRegularExpression kept(
      QStringLiteral("<[/!a-zA-Z][^<>]*>|&#?[a-zA-Z0-9]+;|%L?[0-9]+|%n|%%|&."),
      QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match =
      kept.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
  return match.hasMatch() ? match.capturedLength() : 0;
}

QString PseudoLine(const QString& line) {
  // A closing "...", ":" or "." stays last, after the padding.
  qsizetype end = line.size();
  while (end > 0 && QStringView(u".:…").contains(line[end - 1])) --end;
  QString pseudo;
  qsizetype shown = 0;
  for (qsizetype i = 0; i < end;) {
    if (const qsizetype kept = KeptLength(line, i); kept > 0) {
      pseudo += line.mid(i, kept);
      if (line[i] != QLatin1Char('<')) ++shown;
      i += kept;
      continue;
    }
    pseudo += Accented(line[i]);
    ++shown;
    ++i;
  }
  // One-character captions ("C", "0") stand for themselves in any language.
  if (shown > 1) pseudo += Padding(static_cast<qsizetype>(std::ceil(static_cast<double>(shown) * 0.4)));
  return pseudo + line.mid(end);
}

}  // namespace

QString PseudoText(const QString& source) {
  QStringList lines = source.split(QLatin1Char('\n'));
  for (QString& line : lines) line = PseudoLine(line);
  return lines.join(QLatin1Char('\n'));
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
  return PseudoText(QString::fromUtf8(sourceText));
}

}  // namespace gui_testing
