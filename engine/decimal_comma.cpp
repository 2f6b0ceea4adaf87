// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/decimal_comma.h"

#include <algorithm>

#include "engine/normalize.h"

namespace engine {

namespace {

// The UTF-8 forms that FoldFullWidth turns into ".", "," and the note mark.
constexpr std::string_view kFullWidthPoint = "\xEF\xBC\x8E";      // U+FF0E
constexpr std::string_view kIdeographicPoint = "\xE3\x80\x82";    // U+3002
constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";      // U+FF0C
constexpr std::string_view kFullWidthSemicolon = "\xEF\xBC\x9B";  // U+FF1B
constexpr std::string_view kNoteMarks[] = {"'", "\xEF\xBC\x87", "\xE2\x80\x98", "\xE2\x80\x99"};

// Where the note begins: the first note mark, or the end.
std::size_t NoteStart(std::string_view text) {
  std::size_t start = text.size();
  for (const std::string_view mark : kNoteMarks) start = std::min(start, text.find(mark));
  return start;
}

struct Swap {
  std::string_view from;
  char to;
};

// Each `from` before the note becomes its `to`; the rest is copied.
template <std::size_t N>
std::string Mapped(std::string_view text, const Swap (&swaps)[N]) {
  const std::size_t note = NoteStart(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < note) {
    bool swapped = false;
    for (const Swap& swap : swaps) {
      if (text.substr(i, swap.from.size()) == swap.from) {
        out += swap.to;
        i += swap.from.size();
        swapped = true;
        break;
      }
    }
    if (!swapped) out += text[i++];
  }
  out.append(text.substr(note));
  return out;
}

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string CommaForm(std::string_view text) {
  static constexpr Swap kSwaps[] = {
      {".", ','}, {",", ';'}, {kFullWidthPoint, ','}, {kIdeographicPoint, ','}, {kFullWidthComma, ';'}};
  return Mapped(text, kSwaps);
}

std::string PointForm(std::string_view text) {
  static constexpr Swap kSwaps[] = {
      {",", '.'}, {";", ','}, {kFullWidthComma, '.'}, {kFullWidthSemicolon, ','}};
  return Mapped(text, kSwaps);
}

bool IsPlainNumberList(std::string_view line) {
  std::string text(line.substr(0, NoteStart(line)));
  FoldFullWidth(text);
  int depth = 0;
  bool comma = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char before = i > 0 ? text[i - 1] : '\0';
    const char after = i + 1 < text.size() ? text[i + 1] : '\0';
    if (IsDigit(c) || c == '.' || c == ' ') continue;
    if (c == 'e' || c == 'E') {
      // An exponent: "1.5e3", "2E-4".
      const char next = (after == '+' || after == '-') && i + 2 < text.size() ? text[i + 2] : after;
      if ((IsDigit(before) || before == '.') && IsDigit(next)) continue;
      return false;
    }
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == ',') {
      // Only a comma between two digits at the top level looks like a decimal or thousands comma.
      if (depth != 0 || !IsDigit(before) || !IsDigit(after)) return false;
      comma = true;
    } else if (std::string_view("+-*/^%\\").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return comma;
}

}  // namespace engine
