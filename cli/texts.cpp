// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/texts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {

namespace {

// The column of kCatalogueTexts for the language set; none for English.
std::size_t languageColumn = 0;
// While this is false, Tr hands back its source text without touching the tables. The flag is
// needed beside languageColumn because column 0 is also the real column of the first catalogue
// language.
bool translating = false;

// A "C.UTF-8" or "C@" form counts as the C locale too. The dot or at sign must follow directly, so
// a name such as "ca_ES" does not match.
bool IsCLocale(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.") ||
         locale.starts_with("C@");
}

// The catalogue language of a locale or language name ("de_AT.UTF-8", "zh_TW", "ja"); "en" for
// English, "" for one the catalogues lack.
std::string CatalogueLanguage(std::string_view name) {
  // npos is the largest size, so the minimum is whichever mark comes first, or the whole name when
  // there is neither. "de_AT.UTF-8" becomes "de_AT" here and "de" as the code below.
  name = name.substr(0, std::min(name.find('.'), name.find('@')));
  const std::string_view code = name.substr(0, name.find('_'));
  if (code == "en") return "en";
  // Chinese is settled by region before the general search, since one code stands for two scripts.
  // A longer name has "_" at index 2, so substr(3) is in range: "zh_TW" gives "TW" and so "".
  if (code == "zh") {
    // Simplified characters: China, Singapore, the script named, or no region at all.
    const std::string_view region = name.size() > 2 ? name.substr(3) : std::string_view();
    if (region.empty() || region == "CN" || region == "SG" || region.starts_with("Hans")) return "zh_CN";
    return "";
  }
  // The comparison is with the bare code, so a catalogue whose own name holds a region, like
  // zh_CN, is reached through its special case above and not through this loop.
  for (const std::string_view known : kCatalogueLanguages) {
    if (known == code) return std::string(known);
  }
  return "";
}

// An empty value counts as unset, so an empty LC_ALL lets LC_MESSAGES decide. A null pointer comes
// back when none is set.
const char* FirstSet(std::initializer_list<const char*> values) {
  for (const char* value : values) {
    if (value && *value) return value;
  }
  return nullptr;
}

// A stray continuation byte (0x80 to 0xBF) counts as a sequence of one, so a scan moves on even
// through malformed text. Callers cut the length to the bytes that are left.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// The caller must make sure that `length` bytes exist from `at`. The bytes E3 81 82 give 3 << 12 |
// 1 << 6 | 2, which is U+3042. The bits are not validated.
char32_t CodePoint(std::string_view text, std::size_t at, std::size_t length) {
  auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + i])); };
  switch (length) {
    case 2:
      return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
      return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4:
      return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    default:
      return b(0);
  }
}

// These ranges also hold full-width punctuation such as U+3002, so a character can be both wide
// and closing, and Wrap has to test for both.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Punctuation a line must not start with.
bool ClosesPhrase(char32_t c) {
  return std::u32string_view(U"、。，．：；！？）」』】〉》・ー").find(c) != std::u32string_view::npos ||
         c == U')' || c == U',' || c == U'.';
}

// Punctuation a line must not end with.
bool OpensPhrase(char32_t c) {
  return std::u32string_view(U"（「『【〈《(").find(c) != std::u32string_view::npos;
}

// A piece a line may break before: a word of non-wide characters, or one wide character with
// any closing punctuation after it.
struct Piece {
  // A view into the text given to Wrap, valid as long as that text is.
  std::string_view text;
  std::size_t columns = 0;
  // Kept apart from the text so that the space can vanish when the line breaks at it. A run of
  // spaces becomes one.
  bool spaceBefore = false;
};

}  // namespace

std::string MessageLanguage(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang) {
  const char* locale = FirstSet({lcAll, lcMessages, lang});
  // This test comes before LANGUAGE is read, so a C or unset locale gives English whatever
  // LANGUAGE lists.
  if (!locale || IsCLocale(locale)) return "";
  std::string_view list = language ? language : "";
  // Entries the catalogues lack are passed over, but English ends the search: "xx:en:de" skips xx
  // and then returns "" without looking at de.
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    std::string chosen = CatalogueLanguage(list.substr(0, colon));
    if (chosen == "en") return "";
    if (!chosen.empty()) return chosen;
    // Without a colon this was the last entry, and removing the whole list ends the loop.
    list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
  }
  const std::string chosen = CatalogueLanguage(locale);
  return chosen == "en" ? "" : chosen;
}

void SetLanguage(std::string_view language) {
  // The position in kCatalogueLanguages becomes the offset within each entry's run of texts, so
  // both tables must keep the same language order.
  const auto at = std::find(kCatalogueLanguages.begin(), kCatalogueLanguages.end(), language);
  translating = !language.empty() && at != kCatalogueLanguages.end();
  languageColumn = translating ? static_cast<std::size_t>(at - kCatalogueLanguages.begin()) : 0;
}

std::string_view Tr(std::string_view context, std::string_view source) {
  if (!translating) return source;
  // The binary search relies on kCatalogue being sorted by context and then source. It finds the
  // first entry not less than the key, which may be a different one, hence the equality test after
  // it.
  const auto at = std::lower_bound(kCatalogue.begin(), kCatalogue.end(), std::pair(context, source),
                                   [](const CatalogueEntry& entry, const auto& key) {
                                     return std::pair(entry.context, entry.source) < key;
                                   });
  if (at == kCatalogue.end() || at->context != context || at->source != source) return source;
  // An entry whose texts start at 6 has its text for column 2 at index 8. An empty text there
  // means untranslated and falls back to the source.
  const std::string_view text = kCatalogueTexts[at->texts + languageColumn];
  return text.empty() ? source : text;
}

void Complain(std::string_view message) {
  // The length is passed explicitly because a string_view need not end with a zero byte.
  std::fprintf(stderr, "tallymarker-eval: %.*s\n", static_cast<int>(message.size()), message.data());
}

std::string Arg(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%1" gives index 0. A character below '1', as in "%0" or "%%", wraps to a huge index, and 99
    // stands for no placeholder at all, so both fail the bound below and are copied as they are.
    // One digit is read: "%12" is the first argument followed by "2".
    const std::size_t n =
        i + 1 < text.size() && text[i] == '%' ? static_cast<std::size_t>(text[i + 1] - '1') : 99;
    if (n < arguments.size()) {
      // Inserted text goes straight to the output and is not scanned again, so a "%2" inside an
      // argument stays literal.
      out += arguments.begin()[n];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size();) {
    // The cut to the remaining bytes keeps CodePoint inside the text when the last sequence is
    // incomplete.
    const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    columns += IsWide(CodePoint(text, i, length)) ? 2 : 1;
    i += length;
  }
  return columns;
}

// Works in two passes: the text is first split into pieces, then the pieces are put on lines
// greedily, each as long as it fits.
std::string Wrap(std::string_view text, std::size_t first, std::size_t indent, std::size_t width) {
  std::vector<Piece> pieces;
  bool space = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      space = true;
      ++i;
      continue;
    }
    const std::size_t start = i;
    bool wide = false;
    char32_t previous = 0;
    // A word runs to a space or a wide character; a wide character is a piece of its own.
    while (i < text.size() && text[i] != ' ') {
      const std::size_t length =
          std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
      const char32_t c = CodePoint(text, i, length);
      // A wide character ends the word before it without any space: "abc漢" becomes the pieces
      // "abc" and "漢". The test i > start lets a piece begin with a wide character, so each pass
      // takes at least one character.
      if (IsWide(c) && i > start && !ClosesPhrase(c) && !OpensPhrase(previous)) break;
      previous = c;
      if (IsWide(c) && !ClosesPhrase(c)) wide = true;
      i += length;
      if (wide) {
        // Closing punctuation stays with the character before it.
        while (i < text.size()) {
          const std::size_t next =
              std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
          if (!ClosesPhrase(CodePoint(text, i, next))) break;
          i += next;
        }
        break;
      }
    }
    const std::string_view piece = text.substr(start, i - start);
    // A piece that directly follows another has no space before it, so the two are joined without
    // a gap if they share a line.
    pieces.push_back({piece, Columns(piece), space});
    space = false;
  }
  std::string out;
  std::size_t column = first;
  bool lineStart = true;
  for (const Piece& piece : pieces) {
    const std::size_t gap = !lineStart && piece.spaceBefore ? 1 : 0;
    // With width 10, "hello world" needs 5 + 1 + 5 = 11 columns and breaks. A piece at the start
    // of a line is exempt, so an overlong word is written whole instead of producing empty lines.
    // This holds for the first line too, even when `first` leaves little room.
    if (!lineStart && column + gap + piece.columns > width) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineStart = true;
    }
    // After a break lineStart is true, so the space counted in `gap` is dropped.
    if (!lineStart && gap) {
      out += ' ';
      ++column;
    }
    out += piece.text;
    column += piece.columns;
    lineStart = false;
  }
  return out;
}

}  // namespace cli
