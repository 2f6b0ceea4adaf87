// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen from the setting and the desktop's languages, and the catalogues it loads:
// the program's own, built here beside the test, and Qt's, for its buttons; the help it opens.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/translations.h"
#include "toolkit/dialogs.h"

// Checks three decisions that depend on language: which language the setting and the desktop's
// list lead to, which button and title texts appear once the catalogues are installed, and which
// help page is named. Table-driven slots do most of it: Qt Test runs a slot once for each row of
// the slot with the same name plus `_data`, and QFETCH picks up the row's values by column name.
// The catalogue tests change the texts of the whole application, so their translations live in a
// local scope and must be gone before the next test compares English text.
class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void chosenLanguage_data();
  void chosenLanguage();
  void catalogues_data();
  void catalogues();
  void englishLoadsNothing();
  void helpDocument_data();
  void helpDocument();
};

// An empty setting leaves the choice to the desktop's list. Rows that do give a setting pair it
// with a desktop of another language, so the result shows which of the two decided.
void TranslationsTest::chosenLanguage_data() {
  QTest::addColumn<QString>("setting");
  QTest::addColumn<QStringList>("uiLanguages");
  QTest::addColumn<QString>("chosen");
  const QStringList german{QStringLiteral("de-DE"), QStringLiteral("de")};
  QTest::newRow("German desktop") << QString() << german << QStringLiteral("de");
  QTest::newRow("Swiss German") << QString() << QStringList{QStringLiteral("de-CH")} << QStringLiteral("de");
  QTest::newRow("Japanese desktop") << QString() << QStringList{QStringLiteral("ja-JP")}
                                    << QStringLiteral("ja");
  QTest::newRow("Chinese (China)") << QString() << QStringList{QStringLiteral("zh-CN"), QStringLiteral("zh")}
                                   << QStringLiteral("zh_CN");
  // Here the script stands between language and region, so comparing only the start of the tag
  // with "zh-CN" would miss it.
  QTest::newRow("Chinese, Simplified script")
      << QString() << QStringList{QStringLiteral("zh-Hans-CN")} << QStringLiteral("zh_CN");
  QTest::newRow("Chinese (Singapore)")
      << QString() << QStringList{QStringLiteral("zh-SG")} << QStringLiteral("zh_CN");
  QTest::newRow("Chinese (Taiwan) is no Simplified Chinese")
      << QString() << QStringList{QStringLiteral("zh-TW")} << QStringLiteral("en");
  // A Chinese entry that doesn't count as Simplified is passed over rather than ending the search
  // in English: "zh-Hant-HK" gives nothing, then "ja" matches.
  QTest::newRow("Traditional, then Japanese")
      << QString() << QStringList{QStringLiteral("zh-Hant-HK"), QStringLiteral("ja")} << QStringLiteral("ja");
  // The order of the list decides: French is skipped, and Japanese wins because it stands before
  // German.
  QTest::newRow("first spoken language of the list")
      << QString() << QStringList{QStringLiteral("fr-FR"), QStringLiteral("ja-JP"), QStringLiteral("de")}
      << QStringLiteral("ja");
  // English counts as a match in its own right. If it were skipped as the mere fallback, this row
  // would give "de".
  QTest::newRow("English before German")
      << QString() << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")} << QStringLiteral("en");
  QTest::newRow("C locale") << QString() << QStringList{QStringLiteral("C")} << QStringLiteral("en");
  QTest::newRow("nothing spoken") << QString() << QStringList{QStringLiteral("fr-FR")}
                                  << QStringLiteral("en");
  QTest::newRow("no languages") << QString() << QStringList{} << QStringLiteral("en");
  QTest::newRow("setting over the desktop") << QStringLiteral("ja") << german << QStringLiteral("ja");
  QTest::newRow("English setting") << QStringLiteral("en") << german << QStringLiteral("en");
  QTest::newRow("Chinese setting") << QStringLiteral("zh_CN") << german << QStringLiteral("zh_CN");
  // Anything else the setting holds follows the desktop.
  QTest::newRow("unknown setting") << QStringLiteral("fr") << german << QStringLiteral("de");
  QTest::newRow("setting written as a locale") << QStringLiteral("zh-CN") << german << QStringLiteral("de");
  // The desktop is Japanese here because a German one would give "de" whether or not "DE" were
  // accepted.
  QTest::newRow("setting in capitals")
      << QStringLiteral("DE") << QStringList{QStringLiteral("ja")} << QStringLiteral("ja");
}

void TranslationsTest::chosenLanguage() {
  QFETCH(QString, setting);
  QFETCH(QStringList, uiLanguages);
  QFETCH(QString, chosen);
  QCOMPARE(shell::ChosenLanguage(setting, uiLanguages), chosen);
}

void TranslationsTest::catalogues_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("information");
  QTest::addColumn<QString>("yes");
  QTest::addColumn<QString>("no");
  QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Information") << QStringLiteral("&Ja")
                      << QStringLiteral("&Nein");
  QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("情報") << QStringLiteral("はい(&Y)")
                      << QStringLiteral("いいえ(&N)");
  QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("信息") << QStringLiteral("是(&Y)")
                         << QStringLiteral("否(&N)");
}

void TranslationsTest::catalogues() {
  QFETCH(QString, language);
  QFETCH(QString, information);
  QFETCH(QString, yes);
  QFETCH(QString, no);
  {
    // The buttons take their texts when the box is built, so Install() has to come before it.
    shell::Translations translations(language, QStringLiteral(CATALOGUE_FOLDER));
    QVERIFY(translations.Loaded());
    translations.Install();
    // The German title is the same word as the English one, so for "de" this line alone can't show
    // that the program's catalogue is in use.
    QCOMPARE(toolkit::InformationTitle(), information);
    // translate() hands back its source text when it finds no translation, so any difference
    // proves that a catalogue supplied one.
    QVERIFY(QCoreApplication::translate("Startup", "Unknown Error! ErrorNumber:%1") !=
            QStringLiteral("Unknown Error! ErrorNumber:%1"));
    QMessageBox box(QMessageBox::Question, information, QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box.button(QMessageBox::No)->text(), no);
  }
  // Gone with the catalogues.
  QCOMPARE(toolkit::InformationTitle(), QStringLiteral("Information"));
}

void TranslationsTest::englishLoadsNothing() {
  shell::Translations translations(QStringLiteral("en"), QStringLiteral(CATALOGUE_FOLDER));
  QVERIFY(!translations.Loaded());
  // Installing with nothing loaded must be harmless and leave Qt's English button texts.
  translations.Install();
  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
  QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
  // A language without a catalogue loads none, and says so.
  QVERIFY(!shell::Translations(QStringLiteral("de"), QStringLiteral("/nonexistent")).Loaded());
}

void TranslationsTest::helpDocument_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("document");
  QTest::newRow("translated") << QStringLiteral("de") << QStringLiteral("help_de.html");
  QTest::newRow("region in the name") << QStringLiteral("zh_CN") << QStringLiteral("help_zh_CN.html");
  QTest::newRow("not translated") << QStringLiteral("ja") << QStringLiteral("help.html");
  QTest::newRow("a folder in its place") << QStringLiteral("fr") << QStringLiteral("help.html");
  // English is help.html itself, even where a help_en.html lies beside it.
  QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("help.html");
  QTest::newRow("no language") << QString() << QStringLiteral("help.html");
  // Names no file outside the documents, though one is there.
  QTest::newRow("a path for a language") << QStringLiteral("x/../../de") << QStringLiteral("help.html");
}

void TranslationsTest::helpDocument() {
  QFETCH(QString, language);
  QFETCH(QString, document);
  QTemporaryDir top;
  QVERIFY(top.isValid());
  const QDir documents(top.filePath(QStringLiteral("documents")));
  // This folder makes the path row meaningful: "help_x/../../de.html" under `documents` resolves
  // to `de.html` in `top`, which exists, so a bare existence check would accept it.
  QVERIFY(documents.mkpath(QStringLiteral("help_x")));
  // A folder bearing a page's name: it exists but is no file, so "fr" must fall back to help.html.
  QVERIFY(documents.mkpath(QStringLiteral("help_fr.html")));
  for (const QString& path :
       {documents.filePath(QStringLiteral("help.html")), documents.filePath(QStringLiteral("help_de.html")),
        documents.filePath(QStringLiteral("help_zh_CN.html")),
        documents.filePath(QStringLiteral("help_en.html")), top.filePath(QStringLiteral("de.html"))}) {
    QFile file(path);
    // Opening for writing creates the file; it stays empty, as only the name is compared.
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  QCOMPARE(shell::HelpDocumentName(language, documents.path()), document);
}

// QMessageBox is a widget and needs a QApplication, which the guiless main would not create.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
