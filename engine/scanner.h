// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts the normalized expression into tokens, one per call.
#pragma once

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

constexpr bool IsLetterChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
constexpr bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}
constexpr bool IsOperatorStart(char c) {
  switch (c) {
    case '=':
    case ',':
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '^':
    case '>':
    case '<':
    case '(':
    case ')':
    case '&':
    case '|':
      return true;
    default:
      return false;
  }
}
// A character that can start a token or sit inside one, or a space.
constexpr bool IsPlainChar(char c) {
  return c == ' ' || IsLetterChar(c) || IsNumberChar(c) || IsOperatorStart(c);
}
// Every operator character ends a name or number, and so do these few others.
constexpr bool IsDelimiter(char c) {
  return IsOperatorStart(c) || c == '\\' || c == '!' || c == '~' || c == '\0' || c == '\t' || c == '\n' ||
         c == '\r';
}

}  // namespace engine
