// SPDX-License-Identifier: GPL-3.0-or-later
// Rewrites a typed expression into the normalized text the scanner reads.
#pragma once

#include <string>
#include <string_view>

namespace engine {

void FoldFullWidth(std::string& text);
std::string NormalizeExpression(std::string text);
// The same into `out`, whose room is reused; empty after an error. `text` is worked on in place
// and holds nothing of use afterwards, but keeps its room for the caller.
void NormalizeExpression(std::string& text, std::string& out);
void ExpandExponents(std::string& text);
// Occurrences of one character; a text longer than 32,767 characters reports code 6 and gives 0.
int CountChar(std::string_view text, char character);

// Text length in 16-bit units, the unit of the engine's length limits.
std::size_t TextUnits(std::string_view text);

// Spaces only, at both ends.
inline std::string_view TrimSpaces(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return text.substr(b, e - b);
}
void LowerAscii(std::string& text);
// Braces are no delimiters, so a word can hold them; the word lists are searched with them.
inline bool HasBrace(std::string_view word) {
  return word.find_first_of("{}") != std::string_view::npos;
}

// A name as the variable and function tables keep it: trimmed of spaces and lower-cased.
inline std::string LowerTrimmed(std::string_view name) {
  std::string n(TrimSpaces(name));
  LowerAscii(n);
  return n;
}

}  // namespace engine
