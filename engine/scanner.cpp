#include "engine/scanner.h"

#include <string>
#include <unordered_set>

#include "engine/builtins.h"
#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/variables.h"

namespace engine {

namespace {

// The entries of a comma-separated word list, without braces.
std::unordered_set<std::string_view> Entries(std::string_view list) {
  std::unordered_set<std::string_view> entries;
  for (std::size_t i = 0; i < list.size();) {
    std::size_t close = list.find('}', i);
    entries.insert(list.substr(i + 1, close - i - 1));
    i = close + 2;
  }
  return entries;
}

bool HasBrace(std::string_view word) {
  return word.find_first_of("{}") != std::string_view::npos;
}

// A word without braces or commas is in a comma-separated list exactly when it is one of its
// entries; a word with braces needs the search on the list's text itself.
bool InCommaList(std::string_view word, std::string_view list,
                 const std::unordered_set<std::string_view>& entries) {
  if (HasBrace(word) || word.find(',') != std::string_view::npos)
    return InWordList("{" + std::string(word) + "}", list);
  return entries.count(word) != 0;
}

bool IsOperatorStart(char c) {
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

bool IsTwoCharOperator(char a, char b) {
  switch (a) {
    case '%':
      return b == '\\' || b == '%' || b == '>' || b == '!' || b == '~';
    case '=':
      return b == '=';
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

// Reads the next token. With `publish` false only the position moves (and code 3 is still
// reported), for walks that look at nothing but where the tokens end.
bool Scan(bool publish) {
  EngineState& s = State();
  ScanText& t = s.CurrentExpression;
  if (publish) {
    s.TokenKind = TokenNone;
    s.CurrentToken.clear();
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
    while (t.Pos < t.End && !IsDelimiter(text[t.Pos])) ++t.Pos;
    kind = TokenNumber;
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
  CatchFailures([] { Scan(true); });
}

bool SkipToken() {
  bool found = false;
  CatchFailures([&] { found = Scan(false); });
  return found;
}

bool InWordList(std::string_view entry, std::string_view list) {
  return list.find(entry) != std::string_view::npos;
}

bool IsBuiltinOrAlias(std::string_view word) {
  static const auto builtins = Entries(BuiltinFunctionList);
  static const auto aliases = Entries(AliasList);
  return InCommaList(word, BuiltinFunctionList, builtins) || InCommaList(word, AliasList, aliases);
}

bool IsSystemConstant(std::string_view word) {
  static const auto entries = Entries(SystemConstantList);
  return InCommaList(word, SystemConstantList, entries);
}

bool IsOperatorWord(std::string_view word) {
  static const auto entries = Entries(OperatorWordList);
  return InCommaList(word, OperatorWordList, entries);
}

bool IsFunctionName(std::string_view word) {
  const std::string& custom = State().CustomFunctions.CustomFunctionNames;
  if (HasBrace(word)) {
    // Braces can match across the joined lists, as a search of their text would.
    static const std::string joined = std::string(BuiltinFunctionList) + std::string(AliasList);
    const std::string entry = "{" + std::string(word) + "}";
    return InWordList(entry, joined + custom);
  }
  if (IsBuiltinOrAlias(word)) return true;
  return !custom.empty() && InWordList("{" + std::string(word) + "}", custom);
}

}  // namespace engine
