// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window started with the German catalogue installed, as the program loads it
// before the first window: captions, tool tips, accessible names, menu entries, the list's headers
// and the questions it asks come in German.
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "main_window_fixture.h"
#include "shell/translations.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "window_checks.h"

using gui_testing::Click;
using gui_testing::ClickForMenu;
using gui_testing::ClickMenuItem;
using gui_testing::MenuItem;
using gui_testing::MenuTexts;

// Checks that German texts reach the window by comparing what its controls, menus, list headers
// and questions show with fixed strings. The catalogue is installed once for the whole class, and
// the base class then builds a new window for each data row, so the texts are looked up with
// German already in place. The data functions list control, place and expected text; the functions
// that use them find the control by object name and read it back. Questions are answered with No
// through the dialog script, which also notes their title and text.
class MainWindowGermanTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void initTestCase();
  void controlTexts_data();
  void controlTexts();
  void menuEntries_data();
  void menuEntries();
  void listHeaders();
  void answerToolTip();
  void questions_data();
  void questions();

 private:
  std::unique_ptr<shell::Translations> german_;
};

void MainWindowGermanTest::initTestCase() {
  // Qt Test runs initTestCase() ahead of the first init(), so no window exists yet. The member
  // keeps the catalogue alive until the test object goes, across the windows of all rows.
  german_ = std::make_unique<shell::Translations>(QStringLiteral("de"), QStringLiteral(CATALOGUE_FOLDER));
  // A failure in initTestCase() makes Qt Test skip the test functions, so a catalogue that did not
  // load gives one clear failure and not a long list of English texts.
  QVERIFY(german_->Loaded());
  german_->Install();
}

void MainWindowGermanTest::controlTexts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("property");
  QTest::addColumn<QString>("text");
  const QByteArray caption = "caption";
  const QByteArray tip = "toolTip";
  const QByteArray accessible = "accessibleName";
  // Captions: a push button, a wrapping button, a check box's caption, a frame's title.
  QTest::newRow("button") << "cmdConst" << caption << "Mehr>>";
  QTest::newRow("wrapping button") << "cmdBIFun" << caption << "Integrierte Funktionen";
  QTest::newRow("check box caption") << "chkFormatNegLbl" << caption << "Negativ formatieren";
  QTest::newRow("frame title") << "FrameConst" << caption << " Konst. ";
  QTest::newRow("rounding list") << "comApproximateBit" << caption << "Aus";
  // Tool tips: one from a table, one with its key, one made of two texts, the input area's own.
  QTest::newRow("panel toggle tip") << "chkOpt_0" << tip << "Ausdrucksliste";
  QTest::newRow("base tip with key") << "OptBaseNum_3" << tip << "Hexadezimal (F5)";
  // The tip has the current choice built in: the "[Aus]" in its first line is the same text the
  // "rounding list" row expects as the control's caption.
  QTest::newRow("rounding tip")
      << "comApproximateBit" << tip
      << "Automatisches Runden auf die gewählten Stellen - [Aus]\nRundet nichts. Eine "
         "Wahl von 0 bis 22 rundet das Ergebnis jedes Operators und jeder Funktion auf "
         "so viele Nachkommastellen.";
  // The two buttons of the pair carry opposite texts: this one offers to hide the quick reference,
  // while cmdLedBtn_1 further down offers to show it.
  QTest::newRow("show/hide pair tip") << "cmdLedBtn_0" << tip << "Kurzreferenz ausblenden";
  QTest::newRow("input area tip") << "txtIn" << tip << "Eingabefeld - Bitte hier einen Ausdruck eingeben";
  QTest::newRow("list button tip") << "cmdlvOutput_3" << tip
                                   << "Ausdrucksliste in Datei speichern … (Ctrl+S)";
  // Names for assistive tools.
  QTest::newRow("input area name") << "txtIn" << accessible << "Eingabefeld";
  QTest::newRow("caption button name")
      << "cmdClearTxtIn" << accessible << "C - Eingegebenen Ausdruck löschen";
  QTest::newRow("show/hide pair name") << "cmdLedBtn_1" << accessible << "Kurzreferenz einblenden";
  QTest::newRow("panel name") << "pBoxInputPanel" << accessible << "Tastenfeld";
}

void MainWindowGermanTest::controlTexts() {
  QFETCH(QString, name);
  QFETCH(QByteArray, property);
  QFETCH(QString, text);
  QWidget* control = Fixture().Control(name);
  QVERIFY(control);
  // "caption" is a word of this table and goes through the Caption() helper; the other values are
  // real Qt property names. A property the control does not have reads as an empty string and so
  // fails the comparison.
  const QString shown = property == "caption" ? gui_testing::Caption(control)
                                              : control->property(property.constData()).toString();
  QCOMPARE(shown, text);
}

void MainWindowGermanTest::menuEntries_data() {
  QTest::addColumn<QString>("button");  // that opens the menu; none for the main menu
  QTest::addColumn<QStringList>("entries");
  QTest::newRow("main") << QString()
                        << QStringList{"Tallymarker zeigen/ausblenden",
                                       "-",
                                       "Variablenliste",
                                       "Verwaltung der benutzerdefinierten Funktionen",
                                       "Graph zeichnen …",
                                       "-",
                                       "Einstellungen …",
                                       "Über",
                                       "-",
                                       "Beenden"};
  QTest::newRow("clear others") << "cmdClearOther"
                                << QStringList{"Ausdrucksliste leeren", "Variablenliste leeren",
                                               "Verlauf leeren", "-", "Alles löschen"};
  // No line has been evaluated in the fresh window, so the menu ends at its separator; answers
  // would follow it as numbered entries.
  QTest::newRow("result list") << "cmdLastAns" << QStringList{"Ergebnisliste leeren", "-"};
}

void MainWindowGermanTest::menuEntries() {
  QFETCH(QString, button);
  QFETCH(QStringList, entries);
  if (button.isEmpty()) {
    // Opened from the tray icon, which tests do not have; its entries are what the tray shows.
    QCOMPARE(MenuTexts(W().MainMenu()->Menu()), entries);
    return;
  }
  QMenu* menu = ClickForMenu(Fixture().Control(button));
  QVERIFY(menu);
  QCOMPARE(MenuTexts(menu), entries);
  // Closed here so that the menu is gone before cleanup() takes the window down.
  menu->close();
}

void MainWindowGermanTest::listHeaders() {
  const QAbstractItemModel* model =
      Fixture().Control<toolkit::ReportList>(QStringLiteral("lvOutput"))->model();
  QStringList headers;
  // Each column is read, so an extra or a missing one fails the comparison just as a wrong text
  // does.
  for (int column = 0; column < model->columnCount(); ++column)
    headers << model->headerData(column, Qt::Horizontal).toString();
  QCOMPARE(headers, (QStringList{"Nr.", "Ausdruck", "Ergebnis"}));
}

void MainWindowGermanTest::answerToolTip() {
  // 6/4 gives an answer with a fraction, which shows that the number keeps its point, 1.5, inside
  // the German sentence.
  Fixture().TypeLine(QStringLiteral("6/4"));
  auto* result = Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult"));
  QTest::mouseMove(result, result->rect().center());
  QCOMPARE(result->toolTip(), QStringLiteral("Das letzte Ergebnis - [1.5]"));
}

void MainWindowGermanTest::questions_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("entry");  // of the menu the button opens, if it opens one
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("text");
  QTest::newRow("clear the list") << "cmdlvOutput_1" << QString() << "Information"
                                  << "Die Ausdrucksliste wirklich leeren?";
  QTest::newRow("clear all")
      << "cmdClearOther"
      << "Alles löschen"
      << "Alles löschen"
      << "Wirklich alles löschen, auch Eingabefeld, Ausdrucksliste, Variablenliste und "
         "Eingabeverlauf?";
}

void MainWindowGermanTest::questions() {
  QFETCH(QString, button);
  QFETCH(QString, entry);
  QFETCH(QString, title);
  QFETCH(QString, text);
  // The answer must be in the script before the click, because the question comes up while the
  // click is being handled. The checks below therefore read Last() without waiting, and No leaves
  // the lists alone.
  Fixture().Dialogs().AnswerNextQuestion(false);
  if (entry.isEmpty()) {
    Click(Fixture().Control(button));
  } else {
    QMenu* menu = ClickForMenu(Fixture().Control(button));
    QVERIFY(menu);
    QAction* action = MenuItem(menu, entry);
    QVERIFY(action);
    ClickMenuItem(menu, action);
  }
  QCOMPARE(Fixture().Dialogs().Last().title, title);
  QCOMPARE(Fixture().Dialogs().Last().text, text);
}

QTEST_MAIN(MainWindowGermanTest)
#include "main_window_german_test.moc"
