// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scanner.h"

#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/builtins.h"
#include "engine/custom_functions.h"
#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/number_text.h"
#include "engine/variables.h"

namespace engine {

namespace {

// Which of the fixed word lists hold the word. The lists hold lower-case letters only, so any
// other word is in none of them, unless braces or commas let its search match across entries.
unsigned FixedListKinds(std::string_view word) {
  static const auto table = [] {
    std::unordered_map<std::string_view, unsigned> kinds;
    const std::pair<std::string_view, unsigned> lists[] = {{BuiltinFunctionList, KindBuiltin},
                                                           {AliasList, KindAlias},
                                                           {SystemConstantList, KindConstant},
                                                           {OperatorWordList, KindOperatorWord}};
    for (const auto& [list, kind] : lists) {
      for (std::size_t i = 0; i < list.size();) {
        const std::size_t close = list.find('}', i);
        kinds[list.substr(i + 1, close - i - 1)] |= kind;
        i = close + 2;
      }
    }
    return kinds;
  }();
  // Every entry starts with a letter, so nothing else can match even across entries.
  if (word.empty() || word[0] < 'a' || word[0] > 'z') return 0;
  bool plain = true;
  for (std::size_t i = 1; i < word.size() && plain; ++i) plain = word[i] >= 'a' && word[i] <= 'z';
  if (plain) {
    const auto it = table.find(word);
    return it == table.end() ? 0 : it->second;
  }
  if (!HasBrace(word) && word.find(',') == std::string_view::npos) return 0;
  const std::string entry = "{" + std::string(word) + "}";
  unsigned kinds = 0;
  if (InWordList(entry, BuiltinFunctionList)) kinds |= KindBuiltin;
  if (InWordList(entry, AliasList)) kinds |= KindAlias;
  if (InWordList(entry, SystemConstantList)) kinds |= KindConstant;
  if (InWordList(entry, OperatorWordList)) kinds |= KindOperatorWord;
  return kinds;
}

bool IsTwoCharOperator(char a, char b) {
  switch (a) {
    case '%':
      return b == '\\' || b == '%' || b == '>' || b == '!' || b == '~';
    case '=':
    case '>':
      return b == '=';
    case '<':
      return b == '=' || b == '>';
    default:
      return false;
  }
}

bool IsBasePrefix(char dollar, char letter) {
  if (dollar != '$') return false;
  letter = static_cast<char>(letter | 0x20);
  return letter == 'h' || letter == 'o' || letter == 'b';
}

// Where a number token that starts at `start` ends: after its digits and points, and whether it
// is a short decimal, whose value it then reads.
struct NumberRun {
  std::size_t end = 0;      // the delimiter or the end of the text after it, spaces included
  std::size_t textEnd = 0;  // after its last character that is no space
  bool read = false;
  double value = 0;
};

// The whole number of the digit values in the low `count` bytes of `values`, the first byte the
// most significant.
std::uint64_t DigitsValue(std::uint64_t values, std::size_t count) {
  // Zeros before them make eight digits, combined in pairs, fours and then all eight.
  values <<= 8 * (8 - count);
  values = (values * 10 + (values >> 8)) & 0x00FF00FF00FF00FF;
  values = (values * 100 + (values >> 16)) & 0x0000FFFF0000FFFF;
  return (values * 10000 + (values >> 32)) & 0xFFFFFFFF;
}

[[gnu::always_inline]] inline NumberRun ReadNumber(const char* text, std::size_t size, std::size_t start,
                                                   std::size_t end) {
  std::uint64_t digits = 0;
  int count = 0, point = -1;  // digits before the point
  std::size_t pos = start;
  bool read = false;
  if constexpr (std::endian::native == std::endian::little) {
    // A run of fewer than eight digits and points, with at most one point, read at once.
    if (start + 8 <= size) {
      const char_class::EightBytes eight(text + start);
      const std::size_t run = eight.Run();
      const std::uint64_t points = eight.points & eight.Before(run);
      if (run < 8 && start + run <= end && (points & (points - 1)) == 0) {
        std::uint64_t values = eight.bytes & 0x0F0F0F0F0F0F0F0F;  // a digit's low half is its value
        if (points != 0) {
          // The point's byte taken out, the bytes after it moved down.
          const int at = std::countr_zero(points) / 8;
          const std::uint64_t below = (std::uint64_t{1} << (8 * at)) - 1;
          values = (values & below) | ((values >> 8) & ~below);
          point = at;
        }
        count = static_cast<int>(run) - (points != 0);
        if (count > 0) digits = DigitsValue(values, static_cast<std::size_t>(count));
        pos = start + run;
        read = true;
      }
    }
  }
  for (; !read && pos < end; ++pos) {
    const unsigned digit = static_cast<unsigned char>(text[pos]) - unsigned{'0'};
    if (digit < 10) {
      digits = digits * 10 + digit;
      ++count;
    } else if (text[pos] == '.' && point < 0) {
      point = count;
    } else {
      break;
    }
  }
  NumberRun run;
  const std::size_t stop = pos;
  while (pos < end && !IsDelimiter(text[pos])) ++pos;
  run.end = pos;
  while (pos > stop && text[pos - 1] == ' ') --pos;
  run.textEnd = pos;
  // Anything but spaces after the digits and points makes it no short decimal.
  run.read = pos == stop && count > 0 && count <= kShortDecimalDigits;
  if (run.read) run.value = ShortDecimalValue(digits, point < 0 ? -1 : count - point);
  return run;
}

// The tokens that cannot fail: operators and numbers that start with a digit or point and fit
// the token's own room, so that copying them allocates nothing. False, with nothing published
// but the spaces passed, for any other token.
bool ScanPlain() {
  EngineState& s = State();
  ScanText& t = s.CurrentExpression;
  const char* text = t.Text.data();
  std::size_t pos = t.Pos;
  const std::size_t end = t.End;
  while (pos < end && text[pos] == ' ') ++pos;
  t.Pos = pos;
  if (pos >= end) return false;
  const char c = text[pos];
  const unsigned bits = char_class::Of(c);
  if ((bits & char_class::OperatorStart) != 0) {
    const std::size_t length = end - pos >= 3 && IsTwoCharOperator(c, text[pos + 1]) ? 2 : 1;
    s.CurrentToken.assign(text + pos, length);
    s.TokenKind = TokenOperator;
    s.TokenValueRead = false;
    t.Pos = pos + length;
    return true;
  }
  if ((bits & (char_class::Number | char_class::Letter)) != char_class::Number) return false;
  const NumberRun run = ReadNumber(text, t.Text.size(), pos, end);
  if (run.textEnd - pos > s.CurrentToken.capacity()) return false;
  s.CurrentToken.assign(text + pos, run.textEnd - pos);
  s.TokenKind = TokenNumber;
  s.TokenValueRead = run.read;
  s.TokenValue = run.value;
  t.Pos = run.end;
  return true;
}

// Reads the next token. With `publish` false only the position moves (and code 3 is still
// reported), for walks that look at nothing but where the tokens end.
bool Scan(bool publish) {
  EngineState& s = State();
  ScanText& t = s.CurrentExpression;
  if (publish) {
    s.TokenKind = TokenNone;
    s.CurrentToken.clear();
    s.TokenValueRead = false;
  }
  while (t.Pos < t.End && t.Text[t.Pos] == ' ') ++t.Pos;
  if (t.Pos >= t.End) return false;
  const std::string& text = t.Text;
  const char c = text[t.Pos];
  const std::size_t rest = t.End - t.Pos;
  const std::size_t start = t.Pos;
  int kind;
  if (IsOperatorStart(c)) {
    t.Pos += rest >= 3 && IsTwoCharOperator(c, text[t.Pos + 1]) ? 2 : 1;
    kind = TokenOperator;
  } else if (!IsLetterChar(c) && IsNumberChar(c)) {
    if (!publish) {  // a walk that only passes the number need not read it
      while (t.Pos < t.End && !IsDelimiter(text[t.Pos])) ++t.Pos;
      return true;
    }
    const NumberRun run = ReadNumber(text.data(), text.size(), t.Pos, t.End);
    t.Pos = run.end;
    s.CurrentToken.assign(text, start, run.textEnd - start);
    s.TokenKind = TokenNumber;
    s.TokenValueRead = run.read;
    s.TokenValue = run.value;
    return true;
  } else if (!IsLetterChar(c)) {
    if (rest <= 2) {
      ReportError(ErrInvalidIdentifiers);
      return false;
    }
    if (!IsBasePrefix(c, text[t.Pos + 1])) return false;
    t.Pos += 2;
    while (t.Pos < t.End && !IsDelimiter(text[t.Pos]) && text[t.Pos] != '$') ++t.Pos;
    kind = TokenNumber;
  } else {
    while (t.Pos < t.End && !IsDelimiter(text[t.Pos])) ++t.Pos;
    kind = TokenVariable;
  }
  if (!publish) return true;
  if (kind == TokenOperator) {
    // One or two characters: cheaper pushed than assigned.
    s.CurrentToken.push_back(text[start]);
    if (t.Pos - start == 2) s.CurrentToken.push_back(text[start + 1]);
    s.TokenKind = kind;
    return true;
  }
  std::string_view token = TrimSpaces(std::string_view(text).substr(start, t.Pos - start));
  s.CurrentToken.assign(token);
  if (kind == TokenVariable) {
    if (IsFunctionName(token)) {
      kind = TokenFunction;
    } else if (!s.SuppressAutoCreate && !VariableExists(token)) {
      AddVariable(token);
    }
  }
  s.TokenKind = kind;
  return true;
}

}  // namespace

void NextToken() {
  if (ScanPlain()) return;
  CatchFailures([] { Scan(true); });
}

bool SkipToken() {
  bool found = false;
  CatchFailures([&] { found = Scan(false); });
  return found;
}

bool IsPlainText(std::string_view text) {
  for (char c : text) {
    if (!IsPlainChar(c)) return false;
  }
  return true;
}

void SkipAllTokens() {
  // Only a token that starts with a stray character can stop the walk or report; a text
  // without such characters is walked to its end without anything to see.
  if (IsPlainText(State().CurrentExpression.Rest())) return;
  while (SkipToken()) {
  }
}

bool InWordList(std::string_view entry, std::string_view list) {
  return list.find(entry) != std::string_view::npos;
}

bool IsBuiltinOrAlias(std::string_view word) {
  return (FixedListKinds(word) & (KindBuiltin | KindAlias)) != 0;
}
bool IsSystemConstant(std::string_view word) {
  return (FixedListKinds(word) & KindConstant) != 0;
}
bool IsOperatorWord(std::string_view word) {
  return (FixedListKinds(word) & KindOperatorWord) != 0;
}

unsigned WordKinds(std::string_view word) {
  unsigned kinds = FixedListKinds(word);
  if (!State().CustomFunctions.CustomFunctionNames.empty() && IsCustomFunction(word)) kinds |= KindCustom;
  return kinds;
}

bool IsFunctionName(std::string_view word) {
  if (HasBrace(word)) {
    // Braces can match across the joined built-in lists, as a search of their text would.
    static const std::string joined = std::string(BuiltinFunctionList) + std::string(AliasList);
    return InWordList("{" + std::string(word) + "}", joined);
  }
  return (WordKinds(word) & (KindBuiltin | KindAlias | KindCustom)) != 0;
}

}  // namespace engine
