// SPDX-License-Identifier: GPL-3.0-or-later
// The gaps drawn between an answer's digit groups. Widget-free, so the settings read it too.
#pragma once

#include <QLocale>
#include <QString>

#include "engine/base_view.h"

namespace ui {

// Gaps between digit groups, drawn in the display only: the text kept, copied and inserted has
// none. Decimal answers in threes; binary in nibbles or bytes, hexadecimal in bytes.
enum class DecimalGrouping { Off = 0, Space = 1, ThinSpace = 2, Locale = 3 };
enum class BaseGrouping { Off = 0, Nibbles = 1, Bytes = 2 };

struct AnswerGrouping {
  DecimalGrouping decimal = DecimalGrouping::Off;
  BaseGrouping bases = BaseGrouping::Off;
};

// How a view's digits are grouped: `size` digits a group (0: not grouped), `gap` between groups.
struct GroupGap {
  int size = 0;
  QString gap;
};

// The locale's separator is taken unless it is empty or the mark the decimal point is shown with
// ("."; "," with `decimalComma` on), which would read as nothing or as the decimal point; a thin
// space stands in for it then.
GroupGap GroupingFor(engine::BaseView view, const AnswerGrouping& grouping, const QLocale& locale = {},
                     bool decimalComma = false);

// The text as drawn, with the gaps put in.
QString WithGaps(const QString& text, const GroupGap& groups);

}  // namespace ui
