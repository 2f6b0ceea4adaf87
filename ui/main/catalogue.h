// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of built-in functions and named constants, and the captions of the main window's
// other pop-up menus, as the main window fills them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ui {

struct CatalogueItem {
  QString caption;  // "-" is a separator
  QString tag;      // a function's quick reference text, or the text a constant inserts
};

struct CatalogueCategory {
  QString caption;
  QString heading;  // constants only: the quick reference's first line
  std::vector<CatalogueItem> items;
};

// Trigonometric, Mathematical, Statistical, Other.
const std::vector<CatalogueCategory>& FunctionCatalogue();
// Angles, Mathematical, Physical, System.
const std::vector<CatalogueCategory>& ConstantCatalogue();

// A function key's tooltip: its function's signature and description from the catalogue, under
// the function's full name ("ator" is angtorad); empty for a name the catalogue does not hold.
QString FunctionKeyToolTip(const QString& caption);

// A function item's tag from its stored entry "signature{|}description" ("-" stays "-").
QString FunctionTag(const QString& entry);
// The categories made from the stored lists: comma-separated captions with "{//}"-separated
// entries, or comma-separated labels with comma-separated values.
CatalogueCategory FunctionCategory(const QString& caption, const QString& captions, const QString& entries);
CatalogueCategory ConstantCategory(const QString& caption, const QString& heading, const QString& labels,
                                   const QString& values);

// What a constant pick shows in the quick reference: the heading, CR LF, label "=" tag.
QString ConstantQuickReference(const CatalogueCategory& category, const CatalogueItem& item);

// The captions of the "Clear others" menu and of the main menu.
const QStringList& ClearOthersCaptions();
const QStringList& MainMenuCaptions();

// The information menu of the "Information..." button.
const QStringList& InformationMenuCaptions();

enum InformationEntry {
  InfoReadme = 0,
  InfoChanges = 1,
  InfoBugReport = 3,
  InfoSuggest = 4,
  InfoHomePage = 6,
  InfoCheckNew = 7,
  InfoAbout = 9,
};

// The main menu's entries by index.
enum MainMenuEntry {
  MainShowHide = 0,
  MainVariableList = 2,
  MainFunctionManager = 3,
  MainOptions = 5,
  MainAbout = 6,
  MainExit = 8,
};
// The "Clear others" menu's entries by index.
enum ClearOthersEntry {
  CoExpressionList = 0,
  CoVariablesList = 1,
  CoHistoryList = 2,
  CoClearAll = 4,
};

}  // namespace ui
