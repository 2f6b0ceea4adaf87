// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tokens.h"

#include <string>
#include <utility>

#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/scanner.h"
#include "engine/variables.h"

namespace engine {

namespace {

// A stand-in for a character the scanner cannot start a token with.
constexpr char kStray = '\x01';

// One byte per 16-bit unit, folded and lower-cased as the engine would read it, so that the
// scanner's positions are the line's positions.
std::string FoldedUnits(std::u16string_view line) {
  std::string text(line.size(), ' ');
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char16_t u = line[i];
    char c = kStray;
    if (u < 0x80) {
      c = static_cast<char>(u);
    } else if (u < 0xD800 || u > 0xDFFF) {
      std::string one;
      if (u < 0x800) {
        one = {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
      } else {
        one = {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
               static_cast<char>(0x80 | (u & 0x3F))};
      }
      FoldFullWidth(one);
      if (one.size() == 1) c = one[0];
    }
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    text[i] = c;
  }
  return text;
}

TokenClass WordClass(std::string_view word) {
  const unsigned kinds = WordKinds(word);
  if (kinds & KindOperatorWord) return TokenClass::OperatorWord;
  if (kinds & KindConstant) return TokenClass::Constant;
  if (kinds & KindCustom) return TokenClass::Custom;
  if (kinds & (KindBuiltin | KindAlias)) return TokenClass::Builtin;
  return VariableExists(word) ? TokenClass::Variable : TokenClass::Name;
}

// A name or number token runs to the next delimiter, spaces included ("7 mod 2" is one, as
// operator words are rewritten before the scanner reads); each word of it is coloured alone.
void AddWords(std::vector<LineToken>& tokens, const std::string& text, std::size_t start, std::size_t end) {
  for (std::size_t i = start; i < end;) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < end && text[j] != ' ') ++j;
    const bool number = IsNumberChar(text[i]) || text[i] == '$';
    tokens.push_back(
        {i, j - i, number ? TokenClass::Number : WordClass(std::string_view(text).substr(i, j - i))});
    i = j;
  }
}

// Puts the scanner's part of the running state back as it was, whatever the walk left there.
class ScannerSnapshot {
 public:
  ScannerSnapshot() : s_(State()) {
    expression_ = std::move(s_.CurrentExpression);
    token_ = std::move(s_.CurrentToken);
    kind_ = s_.TokenKind;
    valueRead_ = s_.TokenValueRead;
    value_ = s_.TokenValue;
    errorFlag_ = s_.ErrorFlag;
    errorCode_ = s_.ErrorCode;
    errorText_ = s_.ErrorText;
    showBox_ = s_.ShowErrorBox;
    suppress_ = s_.SuppressAutoCreate;
    s_.ShowErrorBox = false;
    s_.SuppressAutoCreate = true;  // a walk never creates a variable
  }
  ~ScannerSnapshot() {
    s_.CurrentExpression = std::move(expression_);
    s_.CurrentToken = std::move(token_);
    s_.TokenKind = kind_;
    s_.TokenValueRead = valueRead_;
    s_.TokenValue = value_;
    s_.ErrorFlag = errorFlag_;
    s_.ErrorCode = errorCode_;
    s_.ErrorText = std::move(errorText_);
    s_.ShowErrorBox = showBox_;
    s_.SuppressAutoCreate = suppress_;
  }
  ScannerSnapshot(const ScannerSnapshot&) = delete;
  ScannerSnapshot& operator=(const ScannerSnapshot&) = delete;

 private:
  EngineState& s_;
  ScanText expression_;
  std::string token_;
  int kind_;
  bool valueRead_;
  double value_;
  bool errorFlag_;
  int errorCode_;
  std::string errorText_;
  bool showBox_;
  bool suppress_;
};

}  // namespace

std::vector<LineToken> ScanLine(std::u16string_view line) {
  std::string text = FoldedUnits(line);
  const std::size_t note = text.find('\'');
  const std::size_t scanned = note == std::string::npos ? text.size() : note;
  std::vector<LineToken> tokens;
  {
    const ScannerSnapshot snapshot;
    EngineState& s = State();
    ScanText& t = s.CurrentExpression;
    t.Set(text.substr(0, scanned));
    while (true) {
      while (t.Pos < t.End && text[t.Pos] == ' ') ++t.Pos;
      const std::size_t start = t.Pos;
      NextToken();
      if (s.TokenKind == TokenNone) {
        // A character no token starts with: marked, and the walk goes on after it.
        if (t.Pos >= t.End) break;
        tokens.push_back({t.Pos, 1, TokenClass::Other});
        ++t.Pos;
        continue;
      }
      std::size_t end = t.Pos;
      while (end > start && text[end - 1] == ' ') --end;
      if (s.TokenKind == TokenOperator) {
        const char c = s.CurrentToken[0];
        tokens.push_back(
            {start, end - start, c == '(' || c == ')' ? TokenClass::Bracket : TokenClass::Operator});
      } else {
        AddWords(tokens, text, start, end);
        // "1e-5": the scanner stops at the sign, the engine reads one number.
        LineToken& last = tokens.back();
        std::size_t stop = last.Start + last.Length;
        if (last.Class == TokenClass::Number && stop == t.Pos && text[stop - 1] == 'e' && stop + 1 < t.End &&
            (text[stop] == '-' || text[stop] == '+') && IsNumberChar(text[stop + 1])) {
          for (stop += 1; stop < t.End && !IsDelimiter(text[stop]) && text[stop] != ' ';) ++stop;
          last.Length = stop - last.Start;
          t.Pos = stop;
        }
      }
    }
  }
  if (note != std::string::npos) tokens.push_back({note, text.size() - note, TokenClass::Note});
  return tokens;
}

BracketMarks MatchBracket(const std::vector<LineToken>& tokens, std::u16string_view line, std::size_t caret) {
  std::vector<std::size_t> open;  // positions of the brackets still open
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  std::vector<std::size_t> unmatched;
  for (const LineToken& token : tokens) {
    if (token.Class != TokenClass::Bracket) continue;
    if (line[token.Start] == u'(' || line[token.Start] == u'\uFF08') {
      open.push_back(token.Start);
    } else if (open.empty()) {
      unmatched.push_back(token.Start);
    } else {
      pairs.emplace_back(open.back(), token.Start);
      open.pop_back();
    }
  }
  unmatched.insert(unmatched.end(), open.begin(), open.end());
  for (const std::size_t at : {caret - 1, caret}) {
    if (at >= line.size()) continue;
    for (const auto& [a, b] : pairs) {
      if (at == a || at == b) return {at, at == a ? b : a};
    }
    for (const std::size_t u : unmatched) {
      if (at == u) return {at, NoBracket};
    }
  }
  return {};
}

}  // namespace engine
