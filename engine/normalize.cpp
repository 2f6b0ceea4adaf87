// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/normalize.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/bases.h"
#include "engine/builtins.h"
#include "engine/custom_functions.h"
#include "engine/engine_state.h"
#include "engine/number_text.h"
#include "engine/scanner.h"

namespace engine {

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The plain form of a full-width or typographic character, or 0 when it has none.
char FoldedChar(char32_t cp) {
  if (cp >= 0xFF01 && cp <= 0xFF5E && cp != 0xFF02 && cp != 0xFF40) return static_cast<char>(cp - 0xFEE0);
  switch (cp) {
    case 0x3002:
      return '.';
    case 0x2018:
    case 0x2019:
      return '\'';
    case 0x201C:
    case 0x201D:
      return '"';
    case 0x3000:
      return ' ';
    default:
      return 0;
  }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (text.find(from) == std::string::npos) return;
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  std::size_t i = 0;
  for (std::size_t at; (at = text.find(from, i)) != std::string::npos; i = at + from.size()) {
    out.append(text, i, at - i);
    out += to;
  }
  out.append(text, i, std::string::npos);
  text.swap(out);
}

void SpacesForBreaks(std::string& text) {
  bool breaks = false;
  for (char& c : text) {
    if (c == '\t') c = ' ';
    breaks = breaks || c == '\r';
  }
  if (breaks) ReplaceAll(text, "\r\n", " ");
}

// What the brackets of a text show: their counts, and whether some ")" is followed, spaces
// ignored, by "(" or by any other character that is no delimiter.
struct Brackets {
  std::size_t opens = 0, closes = 0;
  bool closeTouchesOpen = false, closeTouchesName = false;
};

// The counts vectorize, and only the few characters after each ")" are looked at one by one.
Brackets SurveyBrackets(std::string_view text) {
  Brackets brackets;
  brackets.opens = static_cast<std::size_t>(std::count(text.begin(), text.end(), '('));
  for (std::size_t at = text.find(')'); at != std::string_view::npos; at = text.find(')', at + 1)) {
    ++brackets.closes;
    std::size_t next = at + 1;
    while (next < text.size() && text[next] == ' ') ++next;
    if (next == text.size()) break;
    if (text[next] == '(') {
      brackets.closeTouchesOpen = true;
    } else if (!IsDelimiter(text[next])) {
      brackets.closeTouchesName = true;
    }
  }
  return brackets;
}

// The internal symbol of an operator word, or empty for any other word.
std::string_view OperatorSymbol(std::string_view word) {
  if (word.size() < 2 || word.size() > 3) return {};
  if (word == "and") return "&";
  if (word == "or") return "|";
  if (word == "xor") return "%!";
  if (word == "eqv") return "%~";
  if (word == "imp") return "%>";
  if (word == "mod") return "%%";
  if (word == "div") return "%\\";
  return {};
}

// Operator words become their internal symbols. Replacing a word never changes the words before
// it, so one pass over the maximal letter runs does what restarting from the start would.
void ReplaceOperatorWords(std::string& text) {
  std::string out;
  bool replaced = false;
  std::size_t copied = 0;  // text before this index is in out
  for (std::size_t i = 0; i < text.size();) {
    if (!IsLetterChar(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && IsLetterChar(text[j])) ++j;
    if (const std::string_view symbol = OperatorSymbol(std::string_view(text.data() + i, j - i));
        !symbol.empty()) {
      out.append(text, copied, i - copied);
      out += symbol;
      copied = j;
      replaced = true;
    }
    i = j;
  }
  if (!replaced) return;
  out.append(text, copied, std::string::npos);
  text.swap(out);
}

// The replacement of a constant or alias, or empty for any other word, already with the "0"
// that goes before a sign after "(".
std::string_view RewrittenWord(std::string_view w) {
  if (w == "true") return "(0-1)";
  if (w == "false") return "(0)";
  if (w == "pi") return "3.14159265358979";
  if (w == "e") return "2.71828182845905";
  if (w == "eps") return "(9.88131291682493*(10^(0-14)))";
  if (w == "inf") return "(1.79769313486231*(10^308))";
  return AliasTarget(w);
}

// The "0" that goes before a sign at the start or after "(", so that the parser sees only
// binary signs there.
constexpr bool TakesSignZero(std::string_view text, std::size_t i) {
  return (text[i] == '+' || text[i] == '-') && (i == 0 || text[i - 1] == '(');
}

bool HasLetterAZ(std::string_view w) {
  for (char c : w) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

// Checks one name or number, the word text[a, k) whose characters' classes together are `seen`.
// Returns the error code it fails with, or -1; `replacement` is the text a constant or alias is
// rewritten to, or empty.
int CheckWord(std::string_view text, std::size_t a, std::size_t k, unsigned seen,
              std::string_view& replacement) {
  const std::size_t n = text.size();
  const std::string_view part(text.data() + a, k - a);
  const std::string_view w = (seen & char_class::Space) != 0 ? TrimSpaces(part) : part;
  replacement = {};
  const bool hasBrace = (seen & char_class::Brace) != 0, hasDollar = (seen & char_class::Dollar) != 0;
  const bool hasSpace = (seen & char_class::Space) != 0 && w.find(' ') != std::string_view::npos;
  if (!w.empty()) {
    // Every listed word starts with a letter; only a custom function may be named otherwise.
    const bool maybeListed = IsLetterChar(w[0]) || !State().CustomFunctions.CustomFunctionNames.empty();
    const unsigned kinds = maybeListed ? WordKinds(w) : 0;
    if (kinds != 0 && k < n && text[k] == '=' && k + 1 < n && text[k + 1] != '=')
      return (kinds & KindConstant) != 0 ? ErrConstantAssign : ErrFunctionAssign;
    const bool function =
        hasBrace ? IsFunctionName(w) : (kinds & (KindBuiltin | KindAlias | KindCustom)) != 0;
    if (!function && ((k < n && text[k] == '(') || (a > 0 && text[a - 1] == ')'))) return ErrSyntax;
  }
  if (hasSpace) return ErrBadName;
  bool number;
  if ((seen & ~char_class::Number) == 0) {
    // Digits and points only, as most numbers are: the walk has seen all that the number
    // syntax asks of them but the count of points.
    const auto points = static_cast<std::size_t>(std::count(w.begin(), w.end(), '.'));
    number = points <= 1 && w.size() > points;
  } else {
    number = hasDollar ? IsNumberText(ParseBaseLiteral(w)) : IsNumberText(w);
  }
  if (w.empty() || number) return -1;
  bool valid = w.find('.') == std::string_view::npos && HasLetterAZ(w);
  for (char c : w) valid = valid && (IsNumberChar(c) || IsLetterChar(c));
  if (!valid) return ErrBadName;
  replacement = RewrittenWord(w);
  if (replacement.empty() && w[0] >= '0' && w[0] <= '9') return ErrUndefined;
  return -1;
}

// A text written out with sign zeros put in and words replaced: the text before `copied` is in
// `out`; `zeros` counts the sign zeros, those of the replacements too ("(0-1)", "(0-14)").
struct Rewrite {
  std::string_view text;
  std::string& out;
  std::size_t copied = 0, zeros = 0;

  void SignZero(std::size_t at) {
    out.append(text, copied, at - copied);
    out += '0';
    copied = at;
    ++zeros;
  }
  void Replace(std::size_t a, std::size_t k, std::string_view replacement) {
    out.append(text, copied, a - copied);
    out += replacement;
    zeros += replacement.find("(0-") != std::string_view::npos ? 1 : 0;
    copied = k;
  }
  void Finish() { out.append(text, copied, std::string::npos); }
};

// Checks every name and number of the text and writes it to `out` with constants and aliases
// rewritten and a "0" before each sign at the start or after "(" (`zeros` counts them). A
// rewrite never changes how the parts before it are judged, and its replacement always passes
// the checks, so a single pass does what restarting the walk after each rewrite would. No
// rewrite puts a sign after "(" or takes one from there, so the signs are found in the text as
// it was. Returns false after reporting an error.
bool CheckNamesAndNumbers(std::string_view text, std::string& out, std::size_t& zeros) {
  const std::size_t n = text.size();
  out.clear();
  out.reserve(n + 8);
  Rewrite rewrite{text, out};
  std::size_t i = 0;
  while (i < n) {
    if (IsDelimiter(text[i])) {
      if (TakesSignZero(text, i)) rewrite.SignZero(i);
      ++i;
      continue;
    }
    const std::size_t a = i;
    std::size_t k = a;
    unsigned seen = 0;
    for (unsigned bits; k < n && ((bits = char_class::Of(text[k])) & char_class::Delimiter) == 0; ++k)
      seen |= bits;
    i = k;
    std::string_view replacement;
    if (const int error = CheckWord(text, a, k, seen, replacement); error >= 0) {
      ReportError(error);
      return false;
    }
    if (!replacement.empty()) rewrite.Replace(a, k, replacement);
  }
  rewrite.Finish();
  zeros = rewrite.zeros;
  return true;
}

// Whether a word that holds letters keeps the text as every pass before the check leaves it:
// no operator word among its letter runs and no "e" after a digit or point, which would start
// an exponent.
bool WordStaysAsTyped(std::string_view word) {
  for (std::size_t i = 0; i < word.size();) {
    if (!IsLetterChar(word[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < word.size() && IsLetterChar(word[j])) ++j;
    if (!OperatorSymbol(word.substr(i, j - i)).empty()) return false;
    if (word[i] == 'e' && i > 0 && IsNumberChar(word[i - 1])) return false;
    for (std::size_t at = i + 1; at < j; ++at) {
      if (word[at] == 'e' && IsNumberChar(word[at - 1])) return false;
    }
    i = j;
  }
  return true;
}

// The usual line in one walk: lower-case letters, digits, points, spaces and the operators but
// "%", and no custom function called. Every pass before the check of names and numbers would
// leave such a text as it is but for its outer spaces, so the walk checks the words, surveys
// the brackets and puts in the sign zeros at once. False, with `out` holding nothing of use,
// for any other text and for any text that fails: the passes then run one by one and report.
bool NormalizePlain(std::string& line, std::string& out) {
  // The classes of char_class, and the characters the walk leaves to the passes.
  constexpr unsigned kLeftOver = 0x100;
  static constexpr auto kClasses = [] {
    std::array<std::uint16_t, 256> classes{};
    for (int i = 0; i < 256; ++i) {
      const char c = static_cast<char>(i);
      unsigned bits = char_class::Of(c);
      if (!IsPlainChar(c) || (c >= 'A' && c <= 'Z') || c == '%') bits |= kLeftOver;
      classes[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(bits);
    }
    return classes;
  }();
  const auto classOf = [](char c) -> unsigned { return kClasses[static_cast<unsigned char>(c)]; };
  const std::string_view text = TrimSpaces(line);
  const std::size_t n = text.size();
  const bool customFunctions = !State().CustomFunctions.CustomFunctionNames.empty();
  out.clear();
  out.reserve(n + 8);
  Rewrite rewrite{text, out};
  std::size_t opens = 0, closes = 0;
  // Whether the last character but spaces was ")", and whether the last one was "(" (or there
  // was none): the bracket survey and the sign zeros, decided without looking back.
  bool afterClose = false, afterOpen = true;
  std::size_t i = 0;
  while (i < n) {
    const char c = text[i];
    const unsigned bits = classOf(c);
    if ((bits & kLeftOver) != 0) return false;
    if ((bits & char_class::Delimiter) != 0) {
      const bool open = c == '(', close = c == ')';
      if (afterClose & open) return false;  // ")(", spaces between or not
      if (((c == '+') | (c == '-')) & afterOpen) rewrite.SignZero(i);
      opens += open;
      closes += close;
      afterClose = close;
      afterOpen = open;
      ++i;
      continue;
    }
    const std::size_t a = i;
    std::size_t k = a, points = 0;
    unsigned seen = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Digits and points eight bytes at a time; the loop below goes on after them.
      if ((bits & (char_class::Number | char_class::Letter)) == char_class::Number && a + 8 <= n) {
        const char_class::EightBytes eight(text.data() + a);
        const std::size_t run = eight.Run();
        // One point or more than one is all that counts.
        const std::uint64_t found = eight.points & eight.Before(run);
        points += found == 0 ? 0 : (found & (found - 1)) == 0 ? 1 : 2;
        k += run;
        seen = char_class::Number;
      }
    }
    for (unsigned b; k < n && ((b = classOf(text[k])) & (char_class::Delimiter | kLeftOver)) == 0; ++k) {
      seen |= b;
      points += text[k] == '.';
    }
    i = k;
    afterOpen = false;
    if (seen == char_class::Space) continue;  // between two operators
    if (afterClose) return false;             // a name or number right after ")"
    const std::string_view word(text.data() + a, k - a);
    if (customFunctions && IsCustomFunction(word)) return false;
    if (seen == char_class::Number) {
      // Digits and points, as most words are, and no custom function's name: CheckWord would
      // take it as a number or fail.
      if (points > 1 || k - a == points || (k < n && text[k] == '(')) return false;
      continue;
    }
    if ((seen & char_class::Letter) != 0 && !WordStaysAsTyped(word)) return false;
    std::string_view replacement;
    if (CheckWord(text, a, k, seen, replacement) >= 0) return false;
    if (!replacement.empty()) rewrite.Replace(a, k, replacement);
  }
  if (opens != closes) return false;
  // ASCII only, so each byte is one unit.
  if (out.empty() && text.size() == line.size()) {
    // Nothing rewritten and nothing trimmed: the line itself, and `line` keeps the other room.
    if (line.size() > MaxNameIndexLength) return false;
    out.swap(line);
    return true;
  }
  rewrite.Finish();
  return out.size() - rewrite.zeros <= MaxNameIndexLength;
}

// What a text holds, so that passes with nothing to do are skipped.
struct Survey {
  bool upper = false, breaks = false, stray = false, e = false, percent = false, letters = false;
};

Survey SurveyText(std::string_view text) {
  enum : unsigned char { kUpper = 1, kBreak = 2, kE = 4, kPercent = 8, kLetter = 16, kStray = 32 };
  static constexpr auto kBits = [] {
    std::array<unsigned char, 256> bits{};
    for (int i = 0; i < 256; ++i) {
      const char c = static_cast<char>(i);
      bits[static_cast<std::size_t>(i)] = static_cast<unsigned char>(
          (c >= 'A' && c <= 'Z' ? kUpper : 0) | (c == '\t' || c == '\r' ? kBreak : 0) |
          (c == 'e' || c == 'E' ? kE : 0) | (c == '%' ? kPercent : 0) | (IsLetterChar(c) ? kLetter : 0) |
          (IsPlainChar(c) ? 0 : kStray));
    }
    return bits;
  }();
  unsigned char seen = 0;
  for (char c : text) seen |= kBits[static_cast<unsigned char>(c)];
  Survey s;
  s.upper = seen & kUpper;
  s.breaks = seen & kBreak;
  s.e = seen & kE;
  s.percent = seen & kPercent;
  s.letters = seen & kLetter;
  s.stray = seen & kStray;
  return s;
}

void TrimInPlace(std::string& text) {
  const std::string_view trimmed = TrimSpaces(text);
  if (trimmed.size() == text.size()) return;
  const std::size_t start = static_cast<std::size_t>(trimmed.data() - text.data());
  text.erase(start + trimmed.size());
  text.erase(0, start);
}

// Writes the normalized text to `out`, working on `text` in place; false after reporting an error.
bool Normalize(std::string& text, std::string& out) {
  if (NormalizePlain(text, out)) {
    State().SuppressAutoCreate = false;
    return true;
  }
  Survey survey = SurveyText(text);
  if (survey.upper) LowerAscii(text);
  if (survey.breaks) SpacesForBreaks(text);
  // Without custom functions the walk can only meet a stray character; a text without one
  // would come back unchanged.
  if (!State().CustomFunctions.CustomFunctionNames.empty() || survey.stray) {
    text = ExpandCustomFunctions(text);
    survey = SurveyText(text);
  }
  State().SuppressAutoCreate = false;
  if (survey.e) {
    ExpandExponents(text);
  } else {
    TrimInPlace(text);
  }
  if (survey.percent) ReplaceAll(text, "%", "*(0.01)");
  if (survey.letters) ReplaceOperatorWords(text);
  // The rewrites after this point add only balanced brackets and touch none, so the brackets are
  // judged on this text.
  const Brackets brackets = SurveyBrackets(text);

  if (brackets.closeTouchesOpen) {
    ReportError(ErrSyntax);
    return false;
  }
  std::size_t zeros = 0;
  if (!CheckNamesAndNumbers(text, out, zeros)) return false;
  // Tabs and line-break pairs went at the start, and no rewrite can make new ones. The limit is
  // on the text before the sign zeros.
  const bool countable =
      out.size() - zeros <= MaxNameIndexLength || TextUnits(out) - zeros <= MaxNameIndexLength;
  if (!countable) {
    ReportError(ErrOverflow);  // once for each bracket that could not be counted
    ReportError(ErrOverflow);
  }
  if (countable && brackets.opens != brackets.closes) {
    ReportError(ErrBrackets);
    return false;
  }
  if (brackets.closeTouchesName) {
    ReportError(ErrSyntax);
    return false;
  }
  return true;
}

}  // namespace

void LowerAscii(std::string& text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
}

std::size_t TextUnits(std::string_view text) {
  std::size_t units = 0;
  for (unsigned char b : text) {
    if ((b & 0xC0) != 0x80) ++units;
    if (b >= 0xF0) ++units;  // a surrogate pair
  }
  return units;
}

void FoldFullWidth(std::string& text) {
  // Plain ASCII has nothing to fold; its high bits are looked at eight bytes at a time.
  std::uint64_t high = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + at, 8);
    high |= eight;
  }
  for (; at < text.size(); ++at) high |= static_cast<unsigned char>(text[at]);
  if ((high & 0x8080808080808080) == 0) return;
  CatchFailures([&] {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
      const auto b0 = static_cast<unsigned char>(text[i]);
      if (b0 >= 0xE0 && b0 < 0xF0 && i + 2 < text.size()) {
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const auto b2 = static_cast<unsigned char>(text[i + 2]);
        if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
          const char32_t cp =
              (char32_t{b0} & 0x0F) << 12 | (char32_t{b1} & 0x3F) << 6 | (char32_t{b2} & 0x3F);
          if (char plainChar = FoldedChar(cp)) {
            out += plainChar;
          } else {
            AppendUtf8(out, cp);
          }
          i += 3;
          continue;
        }
      }
      out += text[i++];
    }
    text.swap(out);
  });
}

int CountChar(std::string_view text, char character) {
  if (text.size() > MaxNameIndexLength && TextUnits(text) > MaxNameIndexLength) {
    ReportError(ErrOverflow);
    return 0;
  }
  int count = 0;
  for (char c : text) count += c == character;
  return count;
}

void ExpandExponents(std::string& text) {
  CatchFailures([&] {
    LowerAscii(text);
    std::string_view in = TrimSpaces(text);
    if (in.find('e') == std::string_view::npos) {
      if (in.size() != text.size()) text = std::string(in);
      return;
    }
    std::string out;
    out.reserve(in.size() + 16);
    // Where the latest space or delimiter and the latest "$" stand in out: an "e" belongs to a
    // base literal when a "$" comes after the last such boundary.
    std::ptrdiff_t lastBoundary = -1, lastDollar = -1;
    auto append = [&](char c) {
      if (c == ' ' || IsDelimiter(c)) lastBoundary = static_cast<std::ptrdiff_t>(out.size());
      if (c == '$') lastDollar = static_cast<std::ptrdiff_t>(out.size());
      out += c;
    };
    std::size_t q = 0;
    while (q < in.size()) {
      const char c = in[q];
      const bool candidate = c == 'e' && !out.empty() && q + 1 < in.size() && IsNumberChar(out.back()) &&
                             !(lastDollar > lastBoundary);
      if (!candidate) {
        append(c);
        ++q;
        continue;
      }
      const char next = in[q + 1];
      if (!((next >= '0' && next <= '9') || next == '.' || next == '+' || next == '-')) {
        ReportError(ErrParameters);
        out.append(in.substr(q));
        break;
      }
      std::size_t ms = out.size();
      while (ms > 0 && IsNumberChar(out[ms - 1])) --ms;
      const std::string mantissa = out.substr(ms);
      std::size_t expEnd = q + 2;
      while (expEnd < in.size() &&
             ((in[expEnd] >= '0' && in[expEnd] <= '9') || in[expEnd] == '.' || in[expEnd] == ' '))
        ++expEnd;
      const std::string_view exponent = in.substr(q + 1, expEnd - q - 1);
      std::size_t points = 0;
      for (char m : mantissa) points += m == '.';
      if (exponent.find('.') != std::string_view::npos || mantissa == "." || points > 1) {
        ReportError(ErrParameters);
        out.append(in.substr(q));
        break;
      }
      // A literal of its own is one value: bracketed, so that 1/2e3 divides by 2000.
      const bool standalone = ms == 0 || !IsLetterChar(out[ms - 1]);
      if (standalone) out.insert(ms, 1, '(');
      for (char r : std::string_view("*(10^")) append(r);
      for (char r : exponent) append(r);
      append(')');
      if (standalone) append(')');
      q = expEnd;
    }
    text.swap(out);
  });
}

void NormalizeExpression(std::string& text, std::string& out) {
  bool normalized = false;
  if (!CatchFailures([&] { normalized = Normalize(text, out); }) || !normalized) out.clear();
  State().SuppressAutoCreate = false;
}

std::string NormalizeExpression(std::string text) {
  std::string out;
  NormalizeExpression(text, out);
  return out;
}

}  // namespace engine
