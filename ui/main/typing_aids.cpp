// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/typing_aids.h"

#include <QTextCharFormat>
#include <cmath>

#include "toolkit/contrast.h"

namespace ui {

namespace {

// Each channel moves linearly from `a` at share 0 to `b` at share 1 and is rounded to the nearest
// step: from 0 to 255 at share 0.35 gives 89.25, so 89. Alpha is not carried over.
QColor Mix(const QColor& a, const QColor& b, double share) {
  const auto channel = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

}  // namespace

QColor Legible(const QColor& wanted, const QColor& background, double ratio) {
  if (toolkit::Contrast(wanted, background) >= ratio) return wanted;
  // Near luminance 0.18 black and white stand about equally far off by the WCAG formula: 0.23 /
  // 0.05 = 4.6 for black, 1.05 / 0.23 = 4.57 for white. The end chosen here can therefore reach
  // the default ratio of 4.5.
  const QColor end = toolkit::Luminance(background.rgb()) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
  // The contrast grows with the share of the end colour; halve the interval to the least share.
  double low = 0, high = 1;
  // Sixteen halvings leave an interval of 1/65536, far finer than one step of a colour channel.
  for (int i = 0; i < 16; ++i) {
    const double mid = (low + high) / 2;
    (toolkit::Contrast(Mix(wanted, end, mid), background) >= ratio ? high : low) = mid;
  }
  // `high` is either a share tested to reach the ratio or still 1, so it is returned and not
  // `low`. A ratio that no mix reaches gives plain black or white.
  return Mix(wanted, end, high);
}

TokenColours ColoursFor(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Active, QPalette::Base);
  const QColor text = palette.color(QPalette::Active, QPalette::Text);
  // Hues of their own for the classes; the palette's link colours for the two kinds of
  // function, its text colour for what needs no colour.
  const auto hue = [&](int h, int s) {
    // A darker value on a light background and a brighter one on a dark background start on the
    // readable side, so Legible has less to change.
    return QColor::fromHsv(h, s, toolkit::Luminance(base.rgb()) > 0.18 ? 150 : 230);
  };
  TokenColours c;
  const auto set = [&](engine::TokenClass k, const QColor& colour) {
    // Every class colour passes through Legible here, the muted bracket and note mixes included.
    c.text[static_cast<std::size_t>(k)] = Legible(colour, base);
  };
  set(engine::TokenClass::Number, hue(210, 255));
  set(engine::TokenClass::Operator, hue(0, 200));
  set(engine::TokenClass::OperatorWord, hue(330, 200));
  set(engine::TokenClass::Builtin, palette.color(QPalette::Active, QPalette::Link));
  set(engine::TokenClass::Custom, palette.color(QPalette::Active, QPalette::LinkVisited));
  set(engine::TokenClass::Variable, hue(130, 255));
  set(engine::TokenClass::Constant, hue(30, 255));
  set(engine::TokenClass::Bracket, Mix(text, base, 0.35));
  set(engine::TokenClass::Note, Mix(text, base, 0.45));
  set(engine::TokenClass::Name, text);
  set(engine::TokenClass::Other, text);
  // The link colours of some palettes are each other's or the text's: they must still differ.
  const auto& builtin = c.text[static_cast<std::size_t>(engine::TokenClass::Builtin)];
  auto& custom = c.text[static_cast<std::size_t>(engine::TokenClass::Custom)];
  // Custom is settled before Builtin. If both equal the text colour, Custom takes hue 280 and
  // Builtin then takes hue 240, so all three differ.
  if (custom == builtin || custom == text) custom = Legible(hue(280, 200), base);
  if (builtin == text)
    c.text[static_cast<std::size_t>(engine::TokenClass::Builtin)] = Legible(hue(240, 200), base);
  c.matched = Mix(base, palette.color(QPalette::Active, QPalette::Highlight), 0.3);
  c.unmatched = Legible(QColor(220, 0, 0), base);
  c.preview = Legible(Mix(text, base, 0.5), base);
  return c;
}

QList<QInputMethodEvent::Attribute> LineFormats(const std::vector<engine::LineToken>& tokens,
                                                const engine::BracketMarks& brackets,
                                                const TokenColours& colours, bool coloured, int cursor) {
  QList<QInputMethodEvent::Attribute> formats;
  const auto add = [&](std::size_t start, std::size_t length, const QTextCharFormat& format) {
    // A token at 2 with the caret at 5 gets the start -3; what stands before the caret is
    // negative.
    formats.append(QInputMethodEvent::Attribute(
        QInputMethodEvent::TextFormat, static_cast<int>(start) - cursor, static_cast<int>(length), format));
  };
  if (coloured) {
    for (const engine::LineToken& token : tokens) {
      // These two classes get no format and keep the input area's own text colour.
      if (token.Class == engine::TokenClass::Name || token.Class == engine::TokenClass::Other) continue;
      QTextCharFormat format;
      format.setForeground(colours.text[static_cast<std::size_t>(token.Class)]);
      add(token.Start, token.Length, format);
    }
  }
  if (brackets.At != engine::NoBracket) {
    QTextCharFormat mark;
    if (brackets.Partner == engine::NoBracket) {
      mark.setForeground(colours.unmatched);
      mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
      mark.setUnderlineColor(colours.unmatched);
      add(brackets.At, 1, mark);
    } else {
      mark.setBackground(colours.matched);
      // The character may already have a token format; repeating the bracket colour keeps both
      // ranges agreed on the foreground.
      if (coloured) mark.setForeground(colours.text[static_cast<std::size_t>(engine::TokenClass::Bracket)]);
      add(brackets.At, 1, mark);
      add(brackets.Partner, 1, mark);
    }
  }
  return formats;
}

}  // namespace ui
