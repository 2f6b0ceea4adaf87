// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts the normalized expression into tokens, one per call.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

inline constexpr std::string_view SystemConstantList = "{true},{false},{e},{pi},{inf},{eps}";
inline constexpr std::string_view OperatorWordList = "{and},{xor},{eqv},{mod},{div},{or},{imp}";
inline constexpr std::string_view OperatorTokens =
    "{=},{,},{+},{-},{*},{/},{%\\},{%},{%%},{%>},{^},{==},{>},{<},{>=},{<=},{<>},{(},{)},{&},{|},{%!},{%~}";
inline constexpr std::string_view DelimiterChars =
    "{=},{,},{+},{-},{*},{/},{\\},{%},{^},{==},{>},{<},{>=},{<=},{<>},{(},{)},{&},{|},{!},{~}";
inline constexpr std::string_view BasePrefixList = "{$h},{$o},{$b}";

void NextToken();
// Moves past the next token without publishing it; false when there is none.
bool SkipToken();
// Walks to the end of the text, or to the first character that starts no token.
void SkipAllTokens();
// Whether every character can start a token or sits inside one: letters, digits, ".", spaces
// and operator characters.
bool IsPlainText(std::string_view text);

bool InWordList(std::string_view entry, std::string_view list);
bool IsFunctionName(std::string_view word);

// The lists a word belongs to, as flags.
enum WordKind : unsigned {
  KindBuiltin = 1,
  KindAlias = 2,
  KindConstant = 4,
  KindOperatorWord = 8,
  KindCustom = 16,
};
unsigned WordKinds(std::string_view word);
bool IsBuiltinOrAlias(std::string_view word);
bool IsSystemConstant(std::string_view word);
bool IsOperatorWord(std::string_view word);

namespace char_class {
enum : unsigned char {
  Letter = 1,
  Number = 2,
  OperatorStart = 4,
  Delimiter = 8,
  Space = 16,
  Brace = 32,
  Dollar = 64,
  Other = 128,  // none of the above
};
// What each byte is, so that the walks over every character look each one up once.
inline constexpr auto Table = [] {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    unsigned bits = 0;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') bits |= Letter;
    if ((c >= '0' && c <= '9') || c == '.') bits |= Number;
    if (std::string_view("=,+-*/%^><()&|").find(c) != std::string_view::npos)
      bits |= OperatorStart | Delimiter;
    if (c == '\\' || c == '!' || c == '~' || c == '\0' || c == '\t' || c == '\n' || c == '\r')
      bits |= Delimiter;
    if (c == ' ') bits |= Space;
    if (c == '{' || c == '}') bits |= Brace;
    if (c == '$') bits |= Dollar;
    if (bits == 0) bits = Other;
    table[static_cast<std::size_t>(i)] = static_cast<unsigned char>(bits);
  }
  return table;
}();
constexpr unsigned char Of(char c) {
  return Table[static_cast<unsigned char>(c)];
}

// Eight bytes at once, for the walks over numbers: the high bit of each byte of `digits` is
// set where the byte is a digit, of `points` where it is a point. The first byte is the lowest,
// so this is for little-endian machines only.
struct EightBytes {
  static constexpr std::uint64_t High = 0x8080808080808080;
  std::uint64_t bytes = 0, digits = 0, points = 0;

  explicit EightBytes(const char* text) {
    constexpr std::uint64_t kLow = ~High;
    std::memcpy(&bytes, text, 8);
    // With the high bits cleared no byte carries into the next one. A digit differs from "0"
    // by less than 10, a point from "." by nothing; a byte with its high bit set is neither.
    const std::uint64_t low = bytes & kLow;
    digits = ~(((low ^ 0x3030303030303030) + 0x7676767676767676) | bytes) & High;
    points = ~(((low ^ 0x2E2E2E2E2E2E2E2E) + kLow) | bytes) & High;
  }
  // How many bytes from the first are digits or points, 8 when all are.
  std::size_t Run() const {
    return static_cast<std::size_t>(std::countr_zero(~(digits | points) & High)) / 8;
  }
  // The high bits of the bytes before the first `n`.
  static std::uint64_t Before(std::size_t n) {
    return n >= 8 ? High : High & ((std::uint64_t{1} << (8 * n)) - 1);
  }
};
}  // namespace char_class

constexpr bool IsLetterChar(char c) {
  return (char_class::Of(c) & char_class::Letter) != 0;
}
constexpr bool IsNumberChar(char c) {
  return (char_class::Of(c) & char_class::Number) != 0;
}
// = , + - * / % ^ > < ( ) & |
constexpr bool IsOperatorStart(char c) {
  return (char_class::Of(c) & char_class::OperatorStart) != 0;
}
// A character that can start a token or sit inside one, or a space.
constexpr bool IsPlainChar(char c) {
  return (char_class::Of(c) &
          (char_class::Space | char_class::Letter | char_class::Number | char_class::OperatorStart)) != 0;
}
// Every operator character ends a name or number, and so do \ ! ~ and the control characters
// NUL, tab, line feed and carriage return.
constexpr bool IsDelimiter(char c) {
  return (char_class::Of(c) & char_class::Delimiter) != 0;
}

}  // namespace engine
