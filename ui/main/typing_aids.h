// SPDX-License-Identifier: GPL-3.0-or-later
// The input area's help while typing: colours, matched brackets, completion and the answer
// before Enter, each with its own switch, and the colours it draws with.
#pragma once

#include <QColor>
#include <QInputMethodEvent>
#include <QList>
#include <QPalette>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/tokens.h"

namespace ui {

enum class TypingAid { Colours, Brackets, Completion, Preview };
inline constexpr std::size_t TypingAidCount = 4;

struct TypingAidSwitches {
  std::array<bool, TypingAidCount> on{true, true, true, true};
  // The pause after the second letter before the completion list opens, in milliseconds.
  int completionDelay = 400;

  bool operator[](TypingAid aid) const { return on[static_cast<std::size_t>(aid)]; }
  bool Any() const { return on[0] || on[1] || on[2] || on[3]; }
};

// The colours of one palette: every token class's text colour at least 4.5:1 against the input
// area's background, and the marks of a matched and of an unmatched bracket.
struct TokenColours {
  std::array<QColor, static_cast<std::size_t>(engine::TokenClass::Other) + 1> text;  // by engine::TokenClass
  QColor matched;    // background of a bracket and its partner
  QColor unmatched;  // text and underline of a bracket with no partner
  QColor preview;    // the answer before Enter, muted but still legible
};
TokenColours ColoursFor(const QPalette& palette);

// `wanted` moved towards black or white, whichever stands further from `background`, just far
// enough to reach `ratio`.
QColor Legible(const QColor& wanted, const QColor& background, double ratio = 4.5);

// The input-method formats that colour `tokens` and mark `brackets`; starts are relative to the
// caret at `cursor`, as a QInputMethodEvent takes them.
QList<QInputMethodEvent::Attribute> LineFormats(const std::vector<engine::LineToken>& tokens,
                                                const engine::BracketMarks& brackets,
                                                const TokenColours& colours, bool coloured, int cursor);

}  // namespace ui
