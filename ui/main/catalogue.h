// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of built-in functions and named constants, and the entries of the main window's
// other pop-up menus: their names here, their tables (captions and what each entry does) beside
// the window that fills and runs them, the information menu's here for the window and the services.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <span>

namespace ui {

// The catalogues keep their texts as written (English); the functions below them give what a
// person reads, in the language of the texts.
struct CatalogueItem {
  const char* caption;                // "-" is a separator; a function's name, or a constant's label
  const char* tag;                    // a function's signature ("sin(N)"), or the text a constant inserts
  const char* description = nullptr;  // functions only
};

struct CatalogueCategory {
  const char* caption;
  const char* heading;  // constants only: the quick reference's first line
  std::span<const CatalogueItem> items;
};

// Trigonometric, Mathematical, Statistical, Other.
std::span<const CatalogueCategory> FunctionCatalogue();
// Angles, Mathematical, Physical, System.
std::span<const CatalogueCategory> ConstantCatalogue();

// A catalogue text as shown: a category's caption or heading, a constant's label (names such as
// "Pi" stay as they are), a function's description.
QString CatalogueText(const char* text);

// What a function pick shows in the quick reference: "Function:" signature, CR LF,
// "Description:" description; "-" for a separator.
QString FunctionQuickReference(const CatalogueItem& item);

// A function key's tooltip: its function's signature and description from the catalogue, under
// the function's full name ("ator" is angtorad); empty for a name the catalogue does not hold.
QString FunctionKeyToolTip(const QString& caption);

// What a constant pick shows in the quick reference: the heading, CR LF, label "=" tag.
QString ConstantQuickReference(const CatalogueCategory& category, const CatalogueItem& item);

// One entry of a fixed pop-up menu; a separator is an entry too, so that each entry's place in
// its menu is the value of its id. Tables whose entries also say what they do use an entry type
// of their own with the same id and caption.
template <typename Id>
struct MenuEntry {
  Id id;
  const char* caption;  // "-" is a separator
  bool checkable = false;
};

template <typename Entry, std::size_t N>
struct MenuTable {
  const char* title;
  const char* objectName;
  std::array<Entry, N> entries;
};

template <typename Entry, std::size_t N>
constexpr bool EntriesInIdOrder(const std::array<Entry, N>& entries) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(entries[i].id) != i) return false;
  }
  return true;
}

template <typename Entry, std::size_t N>
constexpr bool EntriesInIdOrder(const MenuTable<Entry, N>& table) {
  return EntriesInIdOrder(table.entries);
}

// An entry's index in its menu.
template <typename Id>
constexpr int MenuIndex(Id id) {
  return static_cast<int>(id);
}

// The main menu, which is also the tray icon's menu. Its table, and the "Clear others" menu's, is
// MainWindow::MenuTables; the information menu's entries are run by the table beside
// OnlineServices::RunInformation.
enum class MainMenuEntry {
  ShowHide,
  Separator1,
  VariableList,
  FunctionManager,
  Plot,
  Separator2,
  Options,
  About,
  Separator3,
  Exit,
};

// The "Clear others" menu of the control strip.
enum class ClearOthersEntry {
  ExpressionList,
  VariablesList,
  HistoryList,
  Separator,
  ClearAll,
};

// The information menu of the "Information..." button.
enum class InformationEntry {
  Readme,
  Changes,
  Separator1,
  BugReport,
  Suggest,
  Separator2,
  HomePage,
  CheckNew,
  Separator3,
  About,
};
// Its captions are the window's texts (MainWindow::tr).
inline constexpr MenuTable<MenuEntry<InformationEntry>, 10> kInformationMenu = {
    QT_TRANSLATE_NOOP("ui::MainWindow", "Information"),
    "mnuInformation",
    {{
        {InformationEntry::Readme, QT_TRANSLATE_NOOP("ui::MainWindow", "Readme")},
        {InformationEntry::Changes, QT_TRANSLATE_NOOP("ui::MainWindow", "Changes")},
        {InformationEntry::Separator1, "-"},
        {InformationEntry::BugReport, QT_TRANSLATE_NOOP("ui::MainWindow", "Bug report")},
        {InformationEntry::Suggest, QT_TRANSLATE_NOOP("ui::MainWindow", "Suggest a feature")},
        {InformationEntry::Separator2, "-"},
        {InformationEntry::HomePage, QT_TRANSLATE_NOOP("ui::MainWindow", "Tallymarker Home Page")},
        {InformationEntry::CheckNew, QT_TRANSLATE_NOOP("ui::MainWindow", "Check New")},
        {InformationEntry::Separator3, "-"},
        {InformationEntry::About, QT_TRANSLATE_NOOP("ui::MainWindow", "About")},
    }}};
static_assert(EntriesInIdOrder(kInformationMenu),
              "kInformationMenu lists the entries in the order of InformationEntry");

}  // namespace ui
