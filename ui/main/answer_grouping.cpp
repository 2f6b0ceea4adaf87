// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/answer_grouping.h"

#include <vector>

#include "engine/number_format.h"

namespace ui {

// Works out how a view's digits are to be grouped and splices the gaps into a text at the offsets
// the engine supplies. GroupingFor's result is what WithGaps takes: a default GroupGap has size 0,
// and WithGaps returns the text unchanged for a size below 1, so views without grouping need no
// special handling by the caller.
GroupGap GroupingFor(engine::BaseView view, const AnswerGrouping& grouping, const QLocale& locale,
                     bool decimalComma) {
  constexpr QChar kThinSpace(0x2009);
  switch (view) {
    case engine::BaseView::Decimal:
      switch (grouping.decimal) {
        case DecimalGrouping::Off:
          return {};
        case DecimalGrouping::Space:
          return {3, QStringLiteral(" ")};
        case DecimalGrouping::ThinSpace:
          return {3, QString(kThinSpace)};
        case DecimalGrouping::Locale: {
          const QString separator = locale.groupSeparator();
          if (separator.isEmpty() || separator == QLatin1String(decimalComma ? "," : "."))
            return {3, QString(kThinSpace)};
          return {3, separator};
        }
      }
      return {};
    case engine::BaseView::Binary:
      if (grouping.bases == BaseGrouping::Off) return {};
      return {grouping.bases == BaseGrouping::Nibbles ? 4 : 8, QStringLiteral(" ")};
    case engine::BaseView::Hexadecimal:
      if (grouping.bases == BaseGrouping::Off) return {};
      return {2, QStringLiteral(" ")};
    case engine::BaseView::Octal:
      return {};
  }
  return {};
}

QString WithGaps(const QString& text, const GroupGap& groups) {
  if (groups.size < 1) return text;
  // The engine's offsets count bytes, which are characters in an ASCII text.
  for (const QChar c : text) {
    if (c.unicode() > 0x7F) return text;
  }
  const std::vector<std::size_t> breaks = engine::DigitGroupBreaks(text.toStdString(), groups.size);
  if (breaks.empty()) return text;
  QString drawn;
  drawn.reserve(text.size() + static_cast<qsizetype>(breaks.size()) * groups.gap.size());
  qsizetype from = 0;
  // Each break ends one piece and starts the next, so the breaks have to ascend. Breaks at 1 and 4
  // in "1234567" would copy "1", a gap, "234" and a gap, which leaves "567" for the append after
  // the loop.
  for (const std::size_t at : breaks) {
    const auto to = static_cast<qsizetype>(at);
    drawn += QStringView(text).mid(from, to - from);
    drawn += groups.gap;
    from = to;
  }
  drawn += QStringView(text).mid(from);
  return drawn;
}

}  // namespace ui
