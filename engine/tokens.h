// SPDX-License-Identifier: GPL-3.0-or-later
// What each part of a typed line is, read by the engine's own scanner, so that a window can
// colour a line as the engine will read it. Positions count 16-bit units of the typed text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

enum class TokenClass : unsigned char {
  Number,        // decimal numbers and base literals ($h, $o, $b)
  Operator,      // + - * / ^ % = , and the comparisons
  OperatorWord,  // and or xor eqv imp mod div
  Builtin,       // built-in functions and their aliases
  Custom,        // custom functions
  Variable,      // variables the engine holds
  Constant,      // pi e true false inf eps
  Bracket,
  Note,   // from the first ' to the end
  Name,   // a name the engine does not know yet (a line would create it as a variable)
  Other,  // a character that starts no token
};

struct LineToken {
  std::size_t Start = 0;
  std::size_t Length = 0;
  TokenClass Class = TokenClass::Other;
};

// The tokens of `line` in order, spaces left out. Reads the running engine's variables and
// custom functions and changes nothing in it.
std::vector<LineToken> ScanLine(std::u16string_view line);

inline constexpr std::size_t NoBracket = static_cast<std::size_t>(-1);

// The bracket beside `caret` (the one before it first) and its partner. `Partner` is NoBracket
// for an unmatched bracket; `At` is NoBracket when no bracket is beside the caret.
struct BracketMarks {
  std::size_t At = NoBracket;
  std::size_t Partner = NoBracket;
};
BracketMarks MatchBracket(const std::vector<LineToken>& tokens, std::u16string_view line, std::size_t caret);

}  // namespace engine
