// SPDX-License-Identifier: GPL-3.0-or-later
// The texts tallymarker-eval prints for people, in the language of the environment: its help,
// usage errors and messages. Their translations come from the program's catalogues
// (translations/*.ts), made into tables at build time, so the program needs no Qt.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a text for the catalogues; lupdate finds it by this name. The program looks the text up
// with cli::Tr where it prints it.
#define QT_TRANSLATE_NOOP(context, text) text

namespace cli {

struct CatalogueEntry {
  std::string_view context;
  std::string_view source;
  // Where its texts start in kCatalogueTexts: one for each of kCatalogueLanguages, empty where
  // that language has none.
  std::size_t texts;
};

// Made from the catalogues at build time; the entries sorted by context, then source.
extern const std::span<const std::string_view> kCatalogueLanguages;
extern const std::span<const CatalogueEntry> kCatalogue;
extern const std::span<const std::string_view> kCatalogueTexts;

// The language the messages are shown in, as gettext programs choose it: none ("" for English)
// when the messages' locale (the first set of LC_ALL, LC_MESSAGES and LANG) is unset, "C" or
// "POSIX"; otherwise the first of LANGUAGE's list (colon-separated) and then that locale that the
// catalogues have, "" when English comes first or none has one. A null pointer is an unset
// variable.
std::string MessageLanguage(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang);

// Shows the texts in `language` from now on ("" or one the catalogues lack: English).
void SetLanguage(std::string_view language);

// The text in the language set, or `source` itself where it has no translation.
std::string_view Tr(std::string_view context, std::string_view source);

// Writes "tallymarker-eval: " and the message as one line on standard error.
void Complain(std::string_view message);

// `text` with %1 ... %9 replaced by the arguments in order, as QString::arg does.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> arguments);

// How many terminal columns a UTF-8 text takes: two for the wide characters of East Asian
// scripts, one for any other.
std::size_t Columns(std::string_view text);

// `text` broken into lines of at most `width` columns, the first line starting at column
// `first` (what is already written on it), the others indented to column `indent`. Breaks at
// spaces and between East Asian characters (never before their closing punctuation); a word
// longer than a line stays whole. Each line but the last ends with "\n".
std::string Wrap(std::string_view text, std::size_t first, std::size_t indent, std::size_t width);

}  // namespace cli
