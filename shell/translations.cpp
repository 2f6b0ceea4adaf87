// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <algorithm>

#include "shell/settings.h"
#include "toolkit/spaces.h"

namespace shell {

namespace {

// The language of `locale` when the program speaks it (English, that of its sources, among them),
// else an empty text.
QString SpokenLanguage(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::English:
      return QStringLiteral("en");
    case QLocale::German:
      return QStringLiteral("de");
    case QLocale::Japanese:
      return QStringLiteral("ja");
    case QLocale::Chinese:
      // Traditional Chinese (Taiwan, Hong Kong) is no Simplified Chinese: a later language may fit.
      if (locale.script() != QLocale::TraditionalHanScript) return QStringLiteral("zh_CN");
      break;
    default:
      break;
  }
  return {};
}

}  // namespace

QString ChosenLanguage(const QString& setting, const QStringList& uiLanguages) {
  for (const char* spoken : {"en", "de", "ja", "zh_CN"}) {
    if (setting == QLatin1String(spoken)) return setting;
  }
  for (const QString& name : uiLanguages) {
    QString language = SpokenLanguage(QLocale(name));
    if (!language.isEmpty()) return language;
  }
  return QStringLiteral("en");
}

QString StoredLanguage() {
  PlaceUserSettings();
  if (!UnusableSettingsFile(UserSettingsPath()).isEmpty()) return {};
  const QSettings store(QString::fromLatin1(kOrganisationName), QString::fromLatin1(kApplicationName));
  return toolkit::TrimSpaces(store.value(SettingPath(SettingKey::Language)).toString());
}

QString UserLanguage() {
  return ChosenLanguage(StoredLanguage(), QLocale::system().uiLanguages());
}

QString RunLanguage() {
  static const QString language = UserLanguage();
  return language;
}

QString HelpDocumentName(const QString& language, const QString& documents) {
  const bool plainName = !language.isEmpty() && std::all_of(language.begin(), language.end(), [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
  });
  if (plainName && language != u"en") {
    QString translated = QStringLiteral("help_") + language + QStringLiteral(".html");
    if (QFileInfo(QDir(documents).filePath(translated)).isFile()) return translated;
  }
  return QStringLiteral("help.html");
}

Translations::Translations(const QString& language, const QString& folder) {
  if (language == u"en") return;
  // Named without ".qm", which QTranslator tries first: one lookup each.
  loaded_ = own_.load(folder + QStringLiteral("/tallymarker_") + language);
  // Without Qt's catalogue (qt6-translations-l10n) its buttons and dialogs stay English.
  qtLoaded_ =
      qt_.load(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language);
}

void Translations::Install() {
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
  if (loaded_) QCoreApplication::installTranslator(&own_);
}

}  // namespace shell
