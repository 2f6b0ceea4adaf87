// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the texts: chosen from the Language setting or the user's languages, and loaded
// before the first window, with Qt's own texts (its dialogs and buttons) in the same language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace shell {

// The language the texts are shown in for the Language setting ("" follows the desktop; "en",
// "de", "ja", "zh_CN") and the user's languages, best first (QLocale::uiLanguages()): the first
// the program speaks, "en" when none. A value the setting cannot take counts as "".
QString ChosenLanguage(const QString& setting, const QStringList& uiLanguages);

// The Language setting as stored, read on its own before the settings are (a settings file that
// cannot be used gives "").
QString StoredLanguage();

// ChosenLanguage of the stored setting and the desktop's languages, read now.
QString UserLanguage();
// The language of this run: UserLanguage() as the first call found it. A language chosen in the
// options window later on is the next start's; what opens meanwhile stays in the windows' language.
QString RunLanguage();

// The help document of `documents` for `language`: help_LANGUAGE.html where that file is there,
// else help.html (English, a language whose help is not translated, and a language that is no
// plain name).
QString HelpDocumentName(const QString& language, const QString& documents);

// The program's and Qt's catalogues of one language, loaded by the constructor; nothing is loaded
// for English, the language of the sources, so an English start looks up no file.
class Translations {
 public:
  // `folder` holds tallymarker_LANGUAGE.qm; the program's own are built into it.
  explicit Translations(const QString& language, const QString& folder = QStringLiteral(":/i18n"));
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Whether the program's catalogue (not Qt's) was found.
  bool Loaded() const { return loaded_; }
  // Puts the catalogues into use in the application, which must exist by then.
  void Install();

 private:
  QTranslator own_;
  QTranslator qt_;
  bool loaded_ = false;
  bool qtLoaded_ = false;
};

}  // namespace shell
