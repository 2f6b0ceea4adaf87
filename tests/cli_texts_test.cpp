// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's texts: the language it chooses, the translations it finds, and how its help
// is broken into lines.
#include "cli/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CliTexts, MessageLanguageFollowsGettextRules) {
  struct Row {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* chosen;
  } rows[] = {
      {nullptr, nullptr, nullptr, nullptr, ""},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
      {nullptr, nullptr, nullptr, "de_AT@euro", "de"},
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "ja"},
      {nullptr, nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
      {nullptr, nullptr, nullptr, "zh_SG", "zh_CN"},
      // Traditional characters are not what the catalogue has.
      {nullptr, nullptr, nullptr, "zh_TW.UTF-8", ""},
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", ""},
      // The first of LC_ALL, LC_MESSAGES and LANG that is set wins.
      {nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", "zh_CN.UTF-8", "ja"},
      {nullptr, "", "de_DE.UTF-8", "zh_CN.UTF-8", "de"},
      // LANGUAGE's list comes first, but only in a locale that is not C.
      {"fr:ja:de", nullptr, nullptr, "de_DE.UTF-8", "ja"},
      {"ja", nullptr, nullptr, "C.UTF-8", ""},
      {"ja", "POSIX", nullptr, "de_DE.UTF-8", ""},
      {"ja", nullptr, nullptr, nullptr, ""},
      // English first in the list means English, though the locale has a catalogue.
      {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8", ""},
      {"fr:it", nullptr, nullptr, "de_DE.UTF-8", "de"},
      {"", nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(cli::MessageLanguage(row.language, row.lcAll, row.lcMessages, row.lang), row.chosen)
        << (row.language ? row.language : "-") << " " << (row.lcAll ? row.lcAll : "-") << " "
        << (row.lcMessages ? row.lcMessages : "-") << " " << (row.lang ? row.lang : "-");
  }
}

TEST(CliTexts, TranslationsComeFromTheCatalogues) {
  cli::SetLanguage("de");
  EXPECT_EQ(cli::Tr("Eval", "print this help and exit"), "diese Hilfe ausgeben und beenden");
  // A text the catalogue lacks, or has under another context, is shown as it is.
  EXPECT_EQ(cli::Tr("Eval", "no such text"), "no such text");
  EXPECT_EQ(cli::Tr("NoSuchContext", "print this help and exit"), "print this help and exit");
  cli::SetLanguage("ja");
  EXPECT_EQ(cli::Tr("Eval", "print this help and exit"), "このヘルプを表示して終了します");
  for (const char* english : {"", "en", "fr"}) {
    cli::SetLanguage(english);
    EXPECT_EQ(cli::Tr("Eval", "print this help and exit"), "print this help and exit") << english;
  }
}

TEST(CliTexts, ArgReplacesNumberedPlaceholders) {
  EXPECT_EQ(cli::Arg("skipped %1: %2", {"a.cfd", "too big"}), "skipped a.cfd: too big");
  EXPECT_EQ(cli::Arg("%2 before %1", {"one", "two"}), "two before one");
  // Placeholders without an argument, and a "%" at the end, stay.
  EXPECT_EQ(cli::Arg("%1 and %3 at 100%", {"x"}), "x and %3 at 100%");
}

TEST(CliTexts, WrapBreaksAtSpacesAndBetweenEastAsianCharacters) {
  struct Row {
    const char* text;
    std::size_t first, indent, width;
    const char* wrapped;
  } rows[] = {
      {"one two three", 0, 0, 9, "one two\nthree"},
      {"one two three", 0, 0, 13, "one two three"},
      // The first line starts where the caller's text ends; the rest are indented.
      {"one two three", 5, 2, 12, "one two\n  three"},
      // A word longer than a line stays whole.
      {"a verylongword b", 0, 0, 6, "a\nverylongword\nb"},
      // Two columns a character; a break between any two, but none before closing punctuation.
      {"日本語の文。次", 0, 0, 8, "日本語の\n文。次"},
      {"関数sinの値", 0, 0, 7, "関数sin\nの値"},
      // Nor after opening punctuation.
      {"値（既定）です", 0, 0, 6, "値（既\n定）で\nす"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(cli::Wrap(row.text, row.first, row.indent, row.width), row.wrapped) << row.text;
  }
  EXPECT_EQ(cli::Columns("ab日本"), 6u);
}

}  // namespace
