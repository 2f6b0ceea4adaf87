// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base_view.h"

#include <cmath>

#include "engine/bases.h"
#include "engine/normalize.h"

namespace engine {

std::string BaseViewText(double lastValue, const std::string& lastResultText, BaseView view,
                         bool formatNegative) {
  if (view == BaseView::Decimal) {
    // With no result text yet the decimal view shows "0". Otherwise the text is used as it is, and
    // lastValue plays no part.
    std::string text(TrimSpaces(lastResultText));
    return text.empty() ? "0" : text;
  }
  const int base = view == BaseView::Binary ? 2 : view == BaseView::Octal ? 8 : 16;
  const char* prefix = view == BaseView::Binary ? "$B" : view == BaseView::Octal ? "$O" : "$H";
  constexpr double kTwoTo32 = 4294967296.0;
  // -1 becomes 2^32 - 1 and shows as $HFFFFFFFF. Beyond 2^32 in size there is no such pattern, so
  // the value gets a minus sign before its prefix.
  const bool twosComplement = formatNegative && std::floor(lastValue) < 0 && std::fabs(lastValue) <= kTwoTo32;
  std::string text;
  if (twosComplement) {
    text = prefix + FormatInBase(kTwoTo32 - std::fabs(lastValue), base, 0);
  } else {
    text = (lastValue < 0 ? "-" : "") + std::string(prefix) + FormatInBase(std::fabs(lastValue), base, 0);
  }
  // FormatInBase writes lower-case digits, and the prefix is already in capitals.
  if (base == 16) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return text;
}

std::string AnswerInsertText(double lastValue, const std::string& lastResultText, BaseView view,
                             bool formatNegative) {
  // 2.5 would show as $H3, which does not evaluate back to 2.5.
  if (view != BaseView::Decimal && std::trunc(lastValue) != lastValue) view = BaseView::Decimal;
  // Passing false for a negative value gives -$H1 for -1, since $HFFFFFFFF would read back as
  // 4294967295.
  return BaseViewText(lastValue, lastResultText, view, formatNegative && lastValue >= 0);
}

}  // namespace engine
