// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in German, Japanese and Simplified Chinese, with the catalogues the program loads:
// no text a person reads (captions, titles, menu entries, tool tips, headers, names for assistive
// tools, list items) is left as the same control shows it in English, but for names that are the
// same in every language, and every caption fits. English itself is left exactly as laid out.
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <algorithm>

#include "all_windows.h"
#include "engine/names.h"
#include "gui_test_support.h"
#include "shell/translations.h"
#include "window_checks.h"

class EnglishLeftTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void englishCaptionsKeepTheirFonts();
  void noEnglishLeft_data();
  void noEnglishLeft();

 private:
  // By window, then by where it is shown (ShownTexts).
  QMap<QString, QMap<QString, QString>> english_;
  QStringList englishAdjusted_;
};

namespace {

// Words that are the same in every language: the program's and its maker's names, the names of
// functions and constants, the words of the expression language, and the angle unit's indicator
// as calculators show it everywhere.
const QSet<QString>& Names() {
  static const QSet<QString> names = [] {
    QSet<QString> all{QStringLiteral("tallymarker"), QStringLiteral("pembrooksoft"), QStringLiteral("ans"),
                      QStringLiteral("deg")};
    for (const char* word : {"and", "or", "xor", "eqv", "imp", "mod", "div"}) all << QLatin1String(word);
    for (const auto& list : {engine::BuiltinFunctionNames(), engine::ConstantNames()}) {
      for (std::string_view name : list)
        all << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
    }
    return all;
  }();
  return names;
}

// Texts that one language writes as English does, each for the reason given.
const QMap<QString, QStringList>& SameInLanguage() {
  static const QMap<QString, QStringList> same{
      // German computing borrows these words as they are.
      {QStringLiteral("de"),
       {QStringLiteral("OK"), QStringLiteral("Name"), QStringLiteral("Details"), QStringLiteral("Version"),
        QStringLiteral("Website"), QStringLiteral("Proxy"), QStringLiteral("Port"), QStringLiteral("Nibbles"),
        QStringLiteral("Bytes"), QStringLiteral("System")}},
      // Qt's own Japanese buttons say OK.
      {QStringLiteral("ja"), {QStringLiteral("OK")}},
      {QStringLiteral("zh_CN"), {}},
  };
  return same;
}

// The languages the program speaks, each named as it names itself in the language choice.
const QStringList& LanguageNames() {
  static const QStringList names{QStringLiteral("English"), QStringLiteral("Deutsch"),
                                 QStringLiteral(u"日本語"), QStringLiteral(u"简体中文")};
  return names;
}

// Controls that show a stored value as it is kept, not a text of the program's.
const QStringList& StoredValues() {
  static const QStringList stored{
      QStringLiteral("frmAbout/lblMaker:"),  // the maker, from the settings
      QStringLiteral("frmAbout/lblVer:"),    // the version as the build writes it
  };
  return stored;
}

bool ShowsStoredValue(const QString& where) {
  return std::any_of(StoredValues().begin(), StoredValues().end(),
                     [&where](const QString& control) { return where.startsWith(control); });
}

// Whether `text` may read the same in `language` as in English: no word of two letters or more but
// names, or an address (mail, web), or a word the language shares.
bool SameEverywhere(const QString& language, const QString& text) {
  if (text.contains(QLatin1Char('@')) || text.contains(QLatin1String("://")) ||
      text.contains(QLatin1String("www.")))
    return true;
  QString shared = text;
  if (shared.endsWith(QLatin1Char(':'))) shared.chop(1);  // a caption's "Port:"
  if (SameInLanguage().value(language).contains(shared) || LanguageNames().contains(text)) return true;
  static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
  for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
    if (!Names().contains(match.captured().toLower())) return false;
  }
  return true;
}

}  // namespace

void EnglishLeftTest::initTestCase() {
  gui_testing::ScriptedDialogs dialogs;
  gui_testing::AllWindows all(dialogs);
  for (QWidget* window : all.Windows()) {
    english_.insert(window->objectName(), gui_testing::ShownTexts(window));
    englishAdjusted_ << gui_testing::AdjustedCaptions(window);
  }
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

// English captions were laid out to fit: the fit leaves every font and line as it was.
void EnglishLeftTest::englishCaptionsKeepTheirFonts() {
  QVERIFY2(englishAdjusted_.isEmpty(), qPrintable(englishAdjusted_.join(QLatin1Char('\n'))));
}

void EnglishLeftTest::noEnglishLeft_data() {
  QTest::addColumn<QString>("language");
  for (const char* language : {"de", "ja", "zh_CN"}) QTest::newRow(language) << QString::fromLatin1(language);
}

void EnglishLeftTest::noEnglishLeft() {
  QFETCH(QString, language);
  shell::Translations catalogues(language, QStringLiteral(CATALOGUE_FOLDER));
  QVERIFY(catalogues.Loaded());
  catalogues.Install();
  gui_testing::ScriptedDialogs dialogs;
  QStringList left;
  QStringList clipped;
  {
    gui_testing::AllWindows all(dialogs);
    for (QWidget* window : all.Windows()) {
      const QMap<QString, QString> shown = gui_testing::ShownTexts(window);
      const QMap<QString, QString>& english = english_.value(window->objectName());
      for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString where = window->objectName() + QLatin1Char('/') + it.key();
        if (shown.value(it.key()) == it.value() && !SameEverywhere(language, it.value()) &&
            !ShowsStoredValue(where))
          left << where + QLatin1String(" \"") + it.value() + QLatin1Char('"');
      }
      // The translations fit as they are, the fit's smaller fonts and more lines included, and
      // push no control onto another.
      QStringList found = gui_testing::CaptionProblems(window);
      found << gui_testing::OverlapProblems(window, gui_testing::MainWindowBackgrounds());
      for (const QString& problem : found) clipped << window->objectName() + QLatin1String(": ") + problem;
      // What the fit had to do in this language, for whoever adjusts the translations.
      const QStringList adjusted = gui_testing::AdjustedCaptions(window);
      if (!adjusted.isEmpty())
        qInfo("%s fitted: %s", qPrintable(window->objectName()),
              qPrintable(adjusted.join(QLatin1String("; "))));
    }
  }
  // One line each: a failure's own message is cut short.
  for (const QString& text : left) qWarning("left in English: %s", qPrintable(text));
  for (const QString& problem : clipped) qWarning("clips: %s", qPrintable(problem));
  QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 texts left in English").arg(left.size())));
  QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 captions clip").arg(clipped.size())));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

QTEST_MAIN(EnglishLeftTest)
#include "english_left_test.moc"
