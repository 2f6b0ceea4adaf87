// SPDX-License-Identifier: GPL-3.0-or-later
// The "Option" window with real clicks and typing: what it shows, what OK, Default, Cancel and
// the close box keep and write, the port it refuses, the tray while it is open, and the password
// where no keyring can be reached.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QtTest>

#include <QNetworkProxy>

#include "online_test_support.h"
#include "shell/translations.h"
#include "shell/tray_icon.h"
#include "test_http.h"
#include "toolkit/clipboard.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/catalogue.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"
#include "ui/main/result_display.h"

using gui_testing::Click;
using gui_testing::Find;
using shell::SettingKey;

namespace {

QString Option(QSettings& store, const char* key) {
  store.sync();
  QSettings written(store.fileName(), QSettings::IniFormat);
  return written.value(QStringLiteral("Option/") + QLatin1String(key), QStringLiteral("<none>")).toString();
}

// Replaces a field's text as a person does: select all, type.
void Type(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  // Delete empties the field by itself, so the result does not rest on the first typed key
  // replacing the selection.
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

}  // namespace

// A test writes its settings text first, because Start loads it into the settings once. It then
// opens the window, works the controls through real events, and compares three places: the
// settings in memory, the file on disk, and the main window where an option acts at once. The
// differences between OK, Default, Cancel and the close box lie in which of these change.
class OptionsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensFromTheSettings_data();
  void opensFromTheSettings();
  void cancelPutsBackWhatItFound();
  void closeBoxKeepsTheChange();
  void degreesActAtOnceAndCancelPutsThemBack();
  void typingAidsActAtOnceAndCancelPutsThemBack();
  void answerFormatActsAtOnceAndKeepsTheValue();
  void languageIsStoredOnOkForTheNextStart();
  void decimalCommaIsOfferedWhereTheLocaleHasOne();
  void defaultKeepsTheNameButTurnsTheProxyOff();
  void okTrimsAllButThePassword();
  void portOutsideTheRangeIsRefused_data();
  void portOutsideTheRangeIsRefused();
  void formOptionStateFollowsTheWindow_data();
  void formOptionStateFollowsTheWindow();
  void passwordReadLaterFillsAnUntouchedField();
  void okSendsTheCheckThroughTheProxy();
  void acceptedPortIsThePortUsed_data();
  void acceptedPortIsThePortUsed();
  void storedProxyIsUsedFromTheStart();

 private:
  shell::OptionsWindow* OpenOptions();
  // Looks the control up anew in the window open now. A closed window is deleted a little later,
  // as formOptionStateFollowsTheWindow checks, so a pointer from an earlier opening must not be
  // used after reopening.
  template <typename T>
  T* Control(const char* name) {
    return Find<T>(rig_->Services().Options(), QLatin1String(name));
  }

  std::unique_ptr<online_testing::Rig> rig_;
  // A test announces a message box with ExpectNotice before the step that brings it up, and
  // cleanup has the script checked.
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
};

void OptionsWindowTest::init() {
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  rig_ = std::make_unique<online_testing::Rig>();
}

// The script is checked while the window still exists, and it is destroyed after the rig, so it
// covers the whole life of the window.
void OptionsWindowTest::cleanup() {
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  rig_.reset();
  dialogs_.reset();
}

// The cmdOption button of the control strip.
shell::OptionsWindow* OptionsWindowTest::OpenOptions() {
  Click(Find<QWidget>(&rig_->Window(), QStringLiteral("cmdOption")));
  shell::OptionsWindow* window = rig_->Services().Options();
  // QVERIFY leaves a function with a plain return, which does not compile where a value is due. So
  // this warns and hands back null for the caller to check.
  if (!window) qWarning("the options window did not open");
  return window;
}

// The first column is State as the file holds it, the last what the settings hold once the window
// is open. Opening alone can change it: "2" becomes "1".
void OptionsWindowTest::opensFromTheSettings_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<bool>("checked");
  QTest::addColumn<QString>("stateWhileOpen");
  QTest::newRow("proxy on") << "1" << true << "1";
  QTest::newRow("proxy off") << "0" << false << "0";
  // Anything but exactly "0" checks the box, and the box makes it "1".
  QTest::newRow("two") << "2" << true << "1";
  QTest::newRow("zero with a space") << " 0" << true << "1";
  QTest::newRow("empty") << "" << true << "1";
}

void OptionsWindowTest::opensFromTheSettings() {
  QFETCH(QString, state);
  QFETCH(bool, checked);
  QFETCH(QString, stateWhileOpen);
  // The quotes keep the leading space of " 0". QSettings trims unquoted values, and the row would
  // then test a plain "0".
  rig_->WriteSettings("[Option]\nState=\"" + state.toUtf8() +
                      "\"\nProxy=proxy.example\nRemoteport=3128\nUsername=bob\nPassword=Kx7pw\n");
  rig_->Start();
  // The keyring cannot take the old plain password; it is still this session's password.
  QCOMPARE(rig_->Settings().Value(SettingKey::Password), QStringLiteral("Kx7pw"));

  shell::OptionsWindow* window = OpenOptions();
  QVERIFY(window);
  QCOMPARE(window->windowTitle(), QStringLiteral("Option"));
  QVERIFY(window->isModal());
  QCOMPARE(window->windowModality(), Qt::ApplicationModal);
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  QCOMPARE(window->minimumSize(), window->maximumSize());
  // Centred on the main window; two pixels are allowed for rounding.
  QVERIFY(qAbs(window->geometry().center().x() - rig_->Window().frameGeometry().center().x()) <= 2);
  QCOMPARE(Control<QCheckBox>("chkProxy")->isChecked(), checked);
  QCOMPARE(Control<QGroupBox>("frameproxy")->isEnabled(), checked);
  QCOMPARE(rig_->Settings().Value(SettingKey::State), stateWhileOpen);
  QCOMPARE(Control<QLineEdit>("txtProxy")->text(), QStringLiteral("proxy.example"));
  QCOMPARE(Control<QLineEdit>("txtPort")->text(), QStringLiteral("3128"));
  QCOMPARE(Control<QLineEdit>("txtUserName")->text(), QStringLiteral("bob"));
  QLineEdit* password = Control<QLineEdit>("txtPassword");
  QCOMPARE(password->text(), QStringLiteral("Kx7pw"));
  // Kx7pw has five characters, so five stars are drawn, while text() still gives the password
  // itself.
  QCOMPARE(password->displayText(), QStringLiteral("*****"));
  Click(Control<QPushButton>("cmdCancel"));
}

void OptionsWindowTest::cancelPutsBackWhatItFound() {
  rig_->WriteSettings("[Option]\nState=1\nProxy=proxy.example\n");
  rig_->Start();
  // Taken after Start, so that a difference at the end can come only from the options window.
  const QByteArray before = rig_->SettingsText();
  OpenOptions();
  Click(Control<QCheckBox>("chkProxy"));
  QVERIFY(!Control<QGroupBox>("frameproxy")->isEnabled());
  // The box writes to the settings in memory as soon as it is clicked. That is why Cancel has
  // something to undo, while the typed proxy name has not reached the settings yet.
  QCOMPARE(rig_->Settings().Value(SettingKey::State), QStringLiteral("0"));
  Type(Control<QLineEdit>("txtProxy"), QStringLiteral("other.example"));
  Click(Control<QPushButton>("cmdCancel"));

  // A closed window is hidden first and deleted later, so either state counts as closed.
  QVERIFY(!rig_->Services().Options() || !rig_->Services().Options()->isVisible());
  QCOMPARE(rig_->Settings().Value(SettingKey::State), QStringLiteral("1"));
  QCOMPARE(rig_->Settings().Value(SettingKey::Proxy), QStringLiteral("proxy.example"));
  QCOMPARE(rig_->SettingsText(), before);
}

void OptionsWindowTest::degreesActAtOnceAndCancelPutsThemBack() {
  rig_->Start();
  ui::MainWindow& main = rig_->Window();
  QWidget* deg = Find<QWidget>(&main, QStringLiteral("lblDegrees"));
  // Types a line into the main window, presses Return and gives back what the display then shows.
  auto evaluate = [&main](const QString& line) {
    QTest::keyClicks(main.Input(), line);
    QTest::keyClick(main.Input(), Qt::Key_Return);
    return main.Display()->Text();
  };
  QVERIFY(!deg->isVisible());
  // In radians arcsin(1) is half of pi, 1.57079632679490 to 15 digits, shown without the final
  // zero.
  QCOMPARE(evaluate(QStringLiteral("arcsin(1)")), QStringLiteral("1.5707963267949"));

  OpenOptions();
  QVERIFY(!Control<QCheckBox>("chkDegrees")->isChecked());
  Click(Control<QCheckBox>("chkDegrees"));
  QVERIFY(main.Degrees());
  QVERIFY(deg->isVisible());
  Click(Control<QPushButton>("cmdOK"));
  // The unit counts both ways: sin takes 30 as degrees, and arcsin gives its result in degrees.
  QCOMPARE(evaluate(QStringLiteral("sin(30)")), QStringLiteral("0.5"));
  QCOMPARE(evaluate(QStringLiteral("arcsin(1)")), QStringLiteral("90"));

  // Opened again it shows degrees; unticked and cancelled, degrees stay.
  OpenOptions();
  QVERIFY(Control<QCheckBox>("chkDegrees")->isChecked());
  // Unticking acts on the main window before a button is pressed, so the checks after Cancel show
  // a real return to degrees and not just a change that was never made.
  Click(Control<QCheckBox>("chkDegrees"));
  QVERIFY(!main.Degrees());
  QVERIFY(!deg->isVisible());
  Click(Control<QPushButton>("cmdCancel"));
  QVERIFY(main.Degrees());
  QVERIFY(deg->isVisible());
  QCOMPARE(evaluate(QStringLiteral("cos(60)")), QStringLiteral("0.5"));
}

// The notation and digits change what the display shows, at once; the value, the list, the
// inserted answer and Ctrl+Shift+C keep every digit. Cancel puts the format and the zero
// threshold back.
void OptionsWindowTest::answerFormatActsAtOnceAndKeepsTheValue() {
  rig_->Start();
  ui::MainWindow& main = rig_->Window();
  auto evaluate = [&main](const QString& line) {
    QTest::keyClicks(main.Input(), line);
    QTest::keyClick(main.Input(), Qt::Key_Return);
    return main.Display()->Text();
  };
  // This first answer is made in the default format. It comes back below as "(1)" in the answers
  // menu, to show that older entries follow a later change of format.
  QCOMPARE(evaluate(QStringLiteral("x=2/3")), QStringLiteral("0.666666666666667"));

  OpenOptions();
  // The rig started without a settings file, so these three are the defaults.
  QCOMPARE(Control<QComboBox>("cboNotation")->currentIndex(), 0);
  QCOMPARE(Control<QSpinBox>("spnDigits")->value(), 15);
  QVERIFY(Control<QCheckBox>("chkZeroThreshold")->isChecked());
  auto* notation = Control<QComboBox>("cboNotation");
  notation->setFocus();
  QTest::keyClick(notation, Qt::Key_Down);
  // Two steps down lead from entry 0 to entry 2. The display follows without OK: 15 digits are one
  // before the point and 14 after it.
  QTest::keyClick(notation, Qt::Key_Down);
  QCOMPARE(main.Display()->Text(), QStringLiteral("6.66666666666667E-01"));
  auto* digits = Control<QSpinBox>("spnDigits");
  digits->setFocus();
  digits->selectAll();
  // The old 15 is selected, so the typed 3 replaces it. Three digits are one before the point and
  // two after: 0.666... becomes 6.67E-01.
  QTest::keyClicks(digits, QStringLiteral("3"));
  QCOMPARE(main.Display()->Text(), QStringLiteral("6.67E-01"));
  Click(Control<QCheckBox>("chkZeroThreshold"));
  QVERIFY(!main.ZeroThreshold());
  auto* decimalGroups = Control<QComboBox>("cboDecimalGroups");
  decimalGroups->setFocus();
  QTest::keyClick(decimalGroups, Qt::Key_Down);
  QCOMPARE(main.Grouping().decimal, ui::DecimalGrouping::Space);
  auto* baseGroups = Control<QComboBox>("cboBaseGroups");
  baseGroups->setFocus();
  // End picks the last entry of the list, which is the grouping by bytes.
  QTest::keyClick(baseGroups, Qt::Key_End);
  QCOMPARE(main.Grouping().bases, ui::BaseGrouping::Bytes);
  Click(Control<QPushButton>("cmdOK"));

  QCOMPARE(evaluate(QStringLiteral("x*3==2")), QStringLiteral("-1E+00"));  // true: x keeps every digit
  // With the zero threshold off, a value this small is shown as it is.
  QCOMPARE(evaluate(QStringLiteral("1e-20")), QStringLiteral("1E-20"));
  QCOMPARE(evaluate(QStringLiteral("x")), QStringLiteral("6.67E-01"));
  // The list keeps the full answer.
  auto* list = Find<toolkit::ReportList>(&main, QStringLiteral("lvOutput"));
  // The newest line is the last row, here the answer to "x"; column 2 holds the answer.
  const int last = list->model()->rowCount() - 1;
  QCOMPARE(list->Text(last, 2), QStringLiteral("0.666666666666667"));
  // and draws it as the display shows it, as do the Ans captions, the first one made before the
  // format changed included; a picked entry inserts the full answer.
  const QModelIndex cell = list->model()->index(last, 2);
  auto* drawn = qobject_cast<QStyledItemDelegate*>(list->itemDelegateForIndex(cell));
  QVERIFY(drawn);
  QCOMPARE(drawn->displayText(cell.data(), QLocale()), QStringLiteral("6.67E-01"));
  toolkit::PopupMenu* answers = main.ResultList()->Menu();
  // Four lines were evaluated: x=2/3, x*3==2, 1e-20 and x. Their answers are numbered (1) to (4)
  // and sit at menu places 2 to 5, so places 2 and 5 both show two thirds.
  QCOMPARE(answers->Caption(2), QStringLiteral("(1)\t6.67E-01"));
  QCOMPARE(answers->Caption(5), QStringLiteral("(4)\t6.67E-01"));
  // The caption is for reading; the tag carries the full answer.
  QCOMPARE(answers->Tag(5), QStringLiteral("0.666666666666667"));
  // Ctrl+C copies what is shown, Ctrl+Shift+C the full answer.
  main.Input()->setFocus();
  QTest::keyClick(main.Input(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("6.67E-01"));
  QTest::keyClick(main.Input(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("0.666666666666667"));
  // The two copy shortcuts must not have typed anything into the line.
  QCOMPARE(main.Input()->text(), QString());
  // The double-clicked answer goes in whole.
  gui_testing::DoubleClick(Find<QWidget>(&main, QStringLiteral("txtLEDResult")));
  // The inserted answer is the full one, put in parentheses, not the three digits on the display.
  QCOMPARE(main.Input()->text(), QStringLiteral("(0.666666666666667)"));
  // Emptied, because evaluate types at the end of what is already there.
  main.Input()->clear();
  // The other views are not formatted.
  evaluate(QStringLiteral("255"));
  Click(Find<QWidget>(&main, QStringLiteral("OptBaseNum_3")));
  // 255 is 15 x 16 + 15, hence FF. The exponent form chosen above has no effect in this view, and
  // returns with the decimal one below.
  QCOMPARE(main.Display()->Text(), QStringLiteral("$HFF"));
  Click(Find<QWidget>(&main, QStringLiteral("OptBaseNum_1")));
  QCOMPARE(main.Display()->Text(), QStringLiteral("2.55E+02"));

  // Changed and cancelled, the format and the threshold stay as they were.
  OpenOptions();
  QCOMPARE(Control<QComboBox>("cboNotation")->currentIndex(), 2);
  QCOMPARE(Control<QSpinBox>("spnDigits")->value(), 3);
  QVERIFY(!Control<QCheckBox>("chkZeroThreshold")->isChecked());
  Control<QComboBox>("cboNotation")->setFocus();
  QTest::keyClick(Control<QComboBox>("cboNotation"), Qt::Key_Home);
  // Back at entry 0 the value is written out. The digits are still 3, which is just enough for
  // 255, so nothing is rounded.
  QCOMPARE(main.Display()->Text(), QStringLiteral("255"));
  Click(Control<QCheckBox>("chkZeroThreshold"));
  Control<QComboBox>("cboDecimalGroups")->setFocus();
  QTest::keyClick(Control<QComboBox>("cboDecimalGroups"), Qt::Key_Home);
  QCOMPARE(main.Grouping().decimal, ui::DecimalGrouping::Off);
  Click(Control<QPushButton>("cmdCancel"));
  // Cancel returns to what the window found when it opened, the values accepted with the earlier
  // OK, and not to the program's defaults.
  QCOMPARE(main.Grouping().decimal, ui::DecimalGrouping::Space);
  QCOMPARE(main.Grouping().bases, ui::BaseGrouping::Bytes);
  QCOMPARE(main.Display()->Text(), QStringLiteral("2.55E+02"));
  QVERIFY(!main.ZeroThreshold());
}

void OptionsWindowTest::languageIsStoredOnOkForTheNextStart() {
  rig_->Start();
  OpenOptions();
  auto* language = Control<QComboBox>("cboLanguage");
  QStringList names;
  for (int i = 0; i < language->count(); ++i) names << language->itemText(i);
  QCOMPARE(names,
           (QStringList{"System", "English", "Deutsch", "\u65E5\u672C\u8A9E", "\u7B80\u4F53\u4E2D\u6587"}));
  QCOMPARE(language->currentIndex(), 0);
  QCOMPARE(Control<QLabel>("lblLanguageNote")->text(),
           QStringLiteral("A new language applies at the next start."));
  language->setFocus();
  QTest::keyClick(language, Qt::Key_Down);
  // From System over English to Deutsch.
  QTest::keyClick(language, Qt::Key_Down);
  QCOMPARE(language->currentText(), QStringLiteral("Deutsch"));
  // Unlike the answer format, the choice has no effect before OK, and nothing is in the file yet.
  QCOMPARE(Option(rig_->Store(), "Language"), QStringLiteral("<none>"));
  Click(Control<QPushButton>("cmdOK"));
  // The file gets the language code, not the name shown in the list.
  QCOMPARE(Option(rig_->Store(), "Language"), QStringLiteral("de"));

  // The next start reads it from the user's settings before anything else, and a desktop that
  // speaks none of the languages (LANG=C) does not override it.
  const QString userSettings = shell::UserSettingsPath();
  // The copy goes to the place where the program looks for the user's settings. A file already
  // there must stop the test: QFile::copy does not overwrite, and the removal below would delete
  // it.
  QVERIFY(!QFileInfo::exists(userSettings));
  QVERIFY(QDir().mkpath(QFileInfo(userSettings).path()));
  QVERIFY(QFile::copy(rig_->Store().fileName(), userSettings));
  const QString chosen = shell::ChosenLanguage(shell::StoredLanguage(), QLocale::c().uiLanguages());
  // Removed before the result is compared, because a failed QCOMPARE returns at once and would
  // leave the file behind for later tests.
  QFile::remove(userSettings);
  QCOMPARE(chosen, QStringLiteral("de"));

  // Reopened, the window shows the stored choice; System and Cancel keep it, System and OK clear it.
  for (const auto& [button, stored] : {std::pair{"cmdCancel", "de"}, std::pair{"cmdOK", ""}}) {
    // Cancel has its turn first: both rounds expect to find Deutsch stored, and OK with System
    // clears it.
    OpenOptions();
    language = Control<QComboBox>("cboLanguage");
    QCOMPARE(language->currentText(), QStringLiteral("Deutsch"));
    language->setFocus();
    QTest::keyClick(language, Qt::Key_Home);
    Click(Control<QPushButton>(button));
    QCOMPARE(Option(rig_->Store(), "Language"), QLatin1String(stored));
  }
}

// QLocale() is the locale of the run's numbers; the test sets it as LC_NUMERIC would.
void OptionsWindowTest::decimalCommaIsOfferedWhereTheLocaleHasOne() {
  rig_->Start();
  ui::MainWindow& main = rig_->Window();
  OpenOptions();
  // The test run's own locale has no decimal comma, so the box is there but cannot be ticked.
  QVERIFY(!Control<QCheckBox>("chkDecimalComma")->isEnabled());
  Click(Control<QPushButton>("cmdOK"));
  // OK with the box disabled writes no value for it.
  QCOMPARE(Option(rig_->Store(), "DecimalComma"), QStringLiteral("<none>"));

  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Puts the old locale back however the test ends. A failed check returns early, and the tests
  // after this one would otherwise run with German numbers.
  const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
  // Entered with a point and evaluated before the box is ticked, so a decimal answer is already on
  // the display when the option changes.
  QTest::keyClicks(main.Input(), QStringLiteral("1.5+1"));
  QTest::keyClick(main.Input(), Qt::Key_Return);
  OpenOptions();
  auto* comma = Control<QCheckBox>("chkDecimalComma");
  QVERIFY(comma->isEnabled());
  QVERIFY(!comma->isChecked());
  // At once, as the other answer options; Cancel puts it back.
  Click(comma);
  QVERIFY(main.DecimalComma());
  // The answer on display is redrawn at once, without a new evaluation.
  QCOMPARE(main.Display()->Text(), QStringLiteral("2,5"));
  Click(Control<QPushButton>("cmdCancel"));
  QVERIFY(!main.DecimalComma());
  QCOMPARE(main.Display()->Text(), QStringLiteral("2.5"));
  OpenOptions();
  Click(Control<QCheckBox>("chkDecimalComma"));
  Click(Control<QPushButton>("cmdOK"));
  QVERIFY(main.DecimalComma());
  QCOMPARE(Option(rig_->Store(), "DecimalComma"), QStringLiteral("1"));
  OpenOptions();
  QVERIFY(Control<QCheckBox>("chkDecimalComma")->isChecked());
  Click(Control<QPushButton>("cmdCancel"));
}

// Closing is neither OK nor Cancel. The click on the box has already changed the settings in
// memory and nothing puts it back, while typed fields are taken over by OK or Default and so are
// lost.
void OptionsWindowTest::closeBoxKeepsTheChange() {
  rig_->WriteSettings("[Option]\nState=1\n");
  rig_->Start();
  const QByteArray before = rig_->SettingsText();
  OpenOptions();
  Click(Control<QCheckBox>("chkProxy"));
  Type(Control<QLineEdit>("txtProxy"), QStringLiteral("typed.example"));
  rig_->Services().Options()->close();

  // The box's change stays for the exit to write; the typed name is gone with the window.
  QCOMPARE(rig_->Settings().Value(SettingKey::State), QStringLiteral("0"));
  QCOMPARE(rig_->Settings().Value(SettingKey::Proxy), QString());
  QCOMPARE(rig_->SettingsText(), before);
}

void OptionsWindowTest::typingAidsActAtOnceAndCancelPutsThemBack() {
  rig_->Start();
  ui::MainWindow& main = rig_->Window();
  // The loops go through these by object name, and QVERIFY2 prints the name, so a failure tells
  // which box it was.
  const char* const boxes[] = {"chkInputColours", "chkMatchBrackets", "chkCompletion", "chkAnswerPreview"};
  OpenOptions();
  for (const char* box : boxes) {
    QVERIFY2(Control<QCheckBox>(box)->isChecked(), box);
    Click(Control<QCheckBox>(box));
  }
  // Any() gives one answer for the whole set, so a single box that failed to act would show here.
  QVERIFY(!main.TypingAids().Any());
  Click(Control<QPushButton>("cmdOK"));
  QVERIFY(!main.TypingAids().Any());
  // Ticked again and cancelled, they stay off.
  OpenOptions();
  for (const char* box : boxes) {
    QVERIFY2(!Control<QCheckBox>(box)->isChecked(), box);
    Click(Control<QCheckBox>(box));
  }
  // Shows that ticking took effect while the window was open. Without it, the last check would
  // also pass if the clicks had done nothing.
  QVERIFY(main.TypingAids()[ui::TypingAid::Preview]);
  Click(Control<QPushButton>("cmdCancel"));
  QVERIFY(!main.TypingAids().Any());
}

// Default takes the fields over and writes them as OK does, trimmed, but sets State to 0 whatever
// the box says. Here "  new.example " replaces old.example although the proxy goes off.
void OptionsWindowTest::defaultKeepsTheNameButTurnsTheProxyOff() {
  rig_->WriteSettings("[Option]\nState=1\nProxy=old.example\n");
  rig_->Start();
  OpenOptions();
  Type(Control<QLineEdit>("txtProxy"), QStringLiteral("  new.example "));
  Click(Control<QPushButton>("cmdDefault"));

  QVERIFY(!rig_->Services().Options() || !rig_->Services().Options()->isVisible());
  QCOMPARE(rig_->Settings().Value(SettingKey::State), QStringLiteral("0"));
  QCOMPARE(rig_->Settings().Value(SettingKey::Proxy), QStringLiteral("new.example"));
  QCOMPARE(Option(rig_->Store(), "State"), QStringLiteral("0"));
  QCOMPARE(Option(rig_->Store(), "Proxy"), QStringLiteral("new.example"));
  // The file named no port, and 80 is what gets written then. Default does not reset a typed port:
  // portOutsideTheRangeIsRefused has it store 65535.
  QCOMPARE(Option(rig_->Store(), "Remoteport"), QStringLiteral("80"));

  // The next opening shows the proxy off with the name kept.
  OpenOptions();
  QVERIFY(!Control<QCheckBox>("chkProxy")->isChecked());
  QCOMPARE(Control<QLineEdit>("txtProxy")->text(), QStringLiteral("new.example"));
  Click(Control<QPushButton>("cmdCancel"));
}

void OptionsWindowTest::okTrimsAllButThePassword() {
  rig_->Start();
  OpenOptions();
  // The proxy is off at first and its group of fields is disabled, so the box is ticked before
  // anything is typed.
  Click(Control<QCheckBox>("chkProxy"));
  Type(Control<QLineEdit>("txtProxy"), QStringLiteral("  proxy.example  "));
  Type(Control<QLineEdit>("txtPort"), QStringLiteral(" 8080 "));
  Type(Control<QLineEdit>("txtUserName"), QStringLiteral(" bob "));
  Type(Control<QLineEdit>("txtPassword"), QStringLiteral(" Kx7 secret "));
  // Both outer spaces count: 1 + 3 + 1 + 6 + 1 = 12 stars.
  QCOMPARE(Control<QLineEdit>("txtPassword")->displayText(), QString(12, u'*'));
  // No keyring in the tests: the password is kept for the session, and the window says so once.
  dialogs_->ExpectNotice();
  QSignalSpy stored(&rig_->Services(), &shell::OnlineServices::PasswordStored);
  Click(Control<QPushButton>("cmdOK"));
  QVERIFY(stored.wait(5000));
  // False means the keyring did not take the password. The checks below show that it is still in
  // the settings in memory.
  QCOMPARE(stored.at(0).at(0).toBool(), false);
  QCOMPARE(dialogs_->Last().text,
           QStringLiteral("No keyring is available: Tallymarker keeps the password only until it ends."));

  shell::AppSettings& s = rig_->Settings();
  QCOMPARE(s.Value(SettingKey::State), QStringLiteral("1"));
  QCOMPARE(s.Value(SettingKey::Proxy), QStringLiteral("proxy.example"));
  QCOMPARE(s.Value(SettingKey::Remoteport), QStringLiteral("8080"));
  QCOMPARE(s.Value(SettingKey::Username), QStringLiteral("bob"));
  // Spaces can belong to a password, so this one field is kept as typed.
  QCOMPARE(s.Value(SettingKey::Password), QStringLiteral(" Kx7 secret "));
  QCOMPARE(Option(rig_->Store(), "Proxy"), QStringLiteral("proxy.example"));
  QCOMPARE(Option(rig_->Store(), "Remoteport"), QStringLiteral("8080"));
  QCOMPARE(Option(rig_->Store(), "Username"), QStringLiteral("bob"));
  // Neither the key nor the text reaches the file. The search is for the inner word, which would
  // also turn up in a trimmed password.
  QCOMPARE(Option(rig_->Store(), "Password"), QStringLiteral("<none>"));
  QVERIFY(!rig_->SettingsText().contains("secret"));

  // A second password refused the same way asks nothing.
  OpenOptions();
  QCOMPARE(Control<QLineEdit>("txtPassword")->text(), QStringLiteral(" Kx7 secret "));
  Type(Control<QLineEdit>("txtPassword"), QStringLiteral("Kx7other"));
  Click(Control<QPushButton>("cmdOK"));
  QVERIFY(stored.wait(5000));
  // Still the one notice from the first OK, although the second password was refused as well.
  QCOMPARE(dialogs_->shown().size(), std::size_t{1});
  QCOMPARE(rig_->Settings().Value(SettingKey::Password), QStringLiteral("Kx7other"));
  QVERIFY(!rig_->SettingsText().contains("Kx7other"));
}

void OptionsWindowTest::portOutsideTheRangeIsRefused_data() {
  QTest::addColumn<QString>("port");
  QTest::addColumn<QString>("button");
  QTest::newRow("70000, OK") << "70000"
                             << "cmdOK";
  QTest::newRow("-1, OK") << "-1"
                          << "cmdOK";
  // The text is read as a number and rounded before the range is checked. 65535.5 becomes 65536,
  // one above the highest port, and must not slip through as 65535.
  QTest::newRow("rounds to 65536, OK") << "65535.5"
                                       << "cmdOK";
  // Default stores the port too, so it has to refuse a bad one in the same way.
  QTest::newRow("70000, Default") << "70000"
                                  << "cmdDefault";
}

void OptionsWindowTest::portOutsideTheRangeIsRefused() {
  QFETCH(QString, port);
  QFETCH(QString, button);
  rig_->WriteSettings("[Option]\nState=1\nProxy=proxy.example\nRemoteport=3128\n");
  rig_->Start();
  const QByteArray before = rig_->SettingsText();
  OpenOptions();
  Type(Control<QLineEdit>("txtPort"), port);
  // Announced before the click, because the message box comes up while the click is being handled.
  dialogs_->ExpectNotice();
  Click(Find<QPushButton>(rig_->Services().Options(), button));

  QCOMPARE(dialogs_->Last().text, QStringLiteral("The port must be a number from 0 to 65535!"));
  QCOMPARE(dialogs_->Last().title, QStringLiteral("Information"));
  QVERIFY(rig_->Services().Options() && rig_->Services().Options()->isVisible());
  QVERIFY(rig_->Window().FormOptionState());
  // Matters for the Default row: the port is checked before the proxy is turned off, so a refusal
  // leaves the box and the settings untouched.
  QVERIFY(Control<QCheckBox>("chkProxy")->isChecked());
  QCOMPARE(rig_->Settings().Value(SettingKey::Remoteport), QStringLiteral("3128"));
  QCOMPARE(rig_->SettingsText(), before);

  // The highest port is one.
  Type(Control<QLineEdit>("txtPort"), QStringLiteral("65535"));
  // The refusal left the window usable: the same button now works, with no further notice
  // announced.
  Click(Find<QPushButton>(rig_->Services().Options(), button));
  QVERIFY(!rig_->Services().Options() || !rig_->Services().Options()->isVisible());
  QCOMPARE(Option(rig_->Store(), "Remoteport"), QStringLiteral("65535"));
}

// The text is the object name of a button, except that an empty one stands for the close box and
// "Escape" for the key.
void OptionsWindowTest::formOptionStateFollowsTheWindow_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("OK") << "cmdOK";
  QTest::newRow("Cancel") << "cmdCancel";
  QTest::newRow("Default") << "cmdDefault";
  QTest::newRow("close box") << "";
  QTest::newRow("Escape") << "Escape";
}

void OptionsWindowTest::formOptionStateFollowsTheWindow() {
  QFETCH(QString, how);
  rig_->Start();
  // The rig makes no tray icon, so the test puts its own on the rig's window.
  shell::TrayIcon tray(rig_->Window());
  QVERIFY(!rig_->Window().FormOptionState());
  // The main menu's "Options..." opens the same window.
  rig_->Window().RunMainMenu(ui::MainMenuEntry::Options);
  // A QPointer becomes null when its window is deleted, so it can be asked about the window after
  // closing, where a plain pointer would dangle.
  QPointer<shell::OptionsWindow> window = rig_->Services().Options();
  QVERIFY(window);
  QVERIFY(rig_->Window().FormOptionState());
  // The tray icon does nothing meanwhile.
  tray.Activated(QSystemTrayIcon::Trigger);
  QCOMPARE(rig_->Window().WindowShown(), ui::Visibility::Shown);

  if (how.isEmpty()) {
    window->close();
  } else if (how == u"Escape") {
    QTest::keyClick(window, Qt::Key_Escape);
  } else {
    Click(Find<QPushButton>(window, how));
  }
  QVERIFY(!window || !window->isVisible());
  QVERIFY(!rig_->Window().FormOptionState());
  // Once it is gone the tray icon works again; the window goes away for good.
  tray.Activated(QSystemTrayIcon::Trigger);
  // The same click that did nothing while the options were open now hides the main window.
  QCOMPARE(rig_->Window().WindowShown(), ui::Visibility::Hidden);
  // Deletion follows some time after closing, so this keeps the event loop running until the
  // pointer is null.
  QTRY_VERIFY(!window);
}

void OptionsWindowTest::passwordReadLaterFillsAnUntouchedField() {
  rig_->WriteSettings("[Option]\nState=1\n");
  rig_->Start();
  // Built directly rather than through the services, so that the test itself decides when
  // PasswordLoaded comes, before or after the typing.
  shell::OptionsWindow window(rig_->Settings(), rig_->Window(), false, [](bool) {});
  window.Open();
  QLineEdit* field = Find<QLineEdit>(&window, QStringLiteral("txtPassword"));
  QCOMPARE(field->text(), QString());
  window.PasswordLoaded(QStringLiteral("Kx7read"));
  QCOMPARE(field->text(), QStringLiteral("Kx7read"));
  window.close();

  // What the user typed stays when the keyring answers late.
  shell::OptionsWindow typed(rig_->Settings(), rig_->Window(), false, [](bool) {});
  typed.Open();
  field = Find<QLineEdit>(&typed, QStringLiteral("txtPassword"));
  Type(field, QStringLiteral("Kx7typed"));
  typed.PasswordLoaded(QStringLiteral("Kx7read"));
  // Overwriting here would throw away a password the user is just entering.
  QCOMPARE(field->text(), QStringLiteral("Kx7typed"));
  typed.close();
}

// OK applies the proxy: the next check goes through it with the user name and password.
void OptionsWindowTest::okSendsTheCheckThroughTheProxy() {
  web_testing::Server server;
  QVERIFY(server.Listen(web_testing::Response::Ok("{1.2.6688 Build 1228}")));
  web_testing::Proxy proxy;
  // The password contains @ and :, which separate the parts of a URL, so it must reach the proxy
  // whole and not be cut at one of them.
  QVERIFY(proxy.Listen("tally", "p@ss:w0rd"));
  // Points the version check at the test's own server.
  rig_->WriteSettings("[Web]\nVersionURL=" + server.Address() + "\n");
  rig_->Start();

  OpenOptions();
  Click(Control<QCheckBox>("chkProxy"));
  Type(Control<QLineEdit>("txtProxy"), QStringLiteral("127.0.0.1"));
  Type(Control<QLineEdit>("txtPort"), QString::number(proxy.Port()));
  Type(Control<QLineEdit>("txtUserName"), QStringLiteral("tally"));
  Type(Control<QLineEdit>("txtPassword"), QStringLiteral("p@ss:w0rd"));
  dialogs_->ExpectNotice();  // no keyring
  Click(Control<QPushButton>("cmdOK"));
  // Waits until the notice about the keyring has been shown. The next one is announced only after
  // that, and the count then goes from one to two.
  QTRY_COMPARE(dialogs_->shown().size(), std::size_t{1});

  dialogs_->ExpectNotice();
  rig_->Services().CheckNew();
  QTRY_COMPARE_WITH_TIMEOUT(dialogs_->shown().size(), std::size_t{2}, 10000);
  QCOMPARE(dialogs_->Last().text, QStringLiteral("This is the lastest version of Tallymarker!"));
  // The answer alone would not prove the route, since the server can also be reached directly; the
  // proxy's own count does.
  QVERIFY(proxy.Forwarded() >= 1);
  // The server saw no credentials of the proxy.
  for (const web_testing::Request& request : server.Requests()) {
    QVERIFY(!request.HasHeader("Proxy-Authorization"));
    QVERIFY(!request.HasHeader("Authorization"));
  }
}

void OptionsWindowTest::acceptedPortIsThePortUsed_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("port");
  QTest::newRow("plain") << QStringLiteral("3128") << 3128;
  // The smallest positive double is about 4.9e-324, so 1e-400 comes out as 0, and 0 lies within
  // the range from 0 to 65535.
  QTest::newRow("too small for a double") << QStringLiteral("1e-400") << 0;
  QTest::newRow("too small, spaces around") << QStringLiteral(" 0.5e-999 ") << 0;
}

// A port the window accepts is the port the version check uses, never a silent fall back to the
// system's proxy configuration.
void OptionsWindowTest::acceptedPortIsThePortUsed() {
  QFETCH(QString, typed);
  QFETCH(int, port);
  rig_->Start();
  OpenOptions();
  Click(Control<QCheckBox>("chkProxy"));
  Type(Control<QLineEdit>("txtProxy"), QStringLiteral("proxy.example"));
  Type(Control<QLineEdit>("txtPort"), typed);
  Click(Control<QPushButton>("cmdOK"));

  QVERIFY(!rig_->Services().Options() || !rig_->Services().Options()->isVisible());
  // The proxy is read from the network object that the backend uses. No request is sent, so
  // proxy.example need not exist.
  const QNetworkProxy used = rig_->Backend().Network().proxy();
  // A network object on which no proxy was set would report DefaultProxy here, which is the fall
  // back to be ruled out.
  QCOMPARE(used.type(), QNetworkProxy::HttpProxy);
  QCOMPARE(used.hostName(), QStringLiteral("proxy.example"));
  QCOMPARE(int(used.port()), port);
}

// A proxy set in an earlier session is used at once, and starting writes nothing.
void OptionsWindowTest::storedProxyIsUsedFromTheStart() {
  web_testing::Server server;
  QVERIFY(server.Listen(web_testing::Response::Ok("1.2.6688 Build 1228\r\n")));
  web_testing::Proxy proxy;
  QVERIFY(proxy.Listen("tally", "Kx7old"));
  // Kept as bytes, because the last check compares the whole file with it, the plain password
  // included.
  const QByteArray file =
      "[Option]\nState=1\nProxy=127.0.0.1\nRemoteport=" + QByteArray::number(proxy.Port()) +
      "\nUsername=tally\nPassword=Kx7old\n\n[Web]\nVersionURL=" + server.Address() + "\n";
  rig_->WriteSettings(file);
  rig_->Start();

  dialogs_->ExpectNotice();
  rig_->Services().CheckNew();
  // The one notice is the answer of the version check. Starting with an old plain password and no
  // keyring shows none of its own.
  QTRY_COMPARE_WITH_TIMEOUT(dialogs_->shown().size(), std::size_t{1}, 10000);
  QCOMPARE(dialogs_->Last().text, QStringLiteral("This is the lastest version of Tallymarker!"));
  QVERIFY(proxy.Forwarded() >= 1);
  // SettingsText syncs the store first, so a change still waiting in memory would be written and
  // show up as a difference.
  QCOMPARE(rig_->SettingsText(), file);
}

// The test object is declared after the application and so destroyed before it; a window still
// held by its rig is then gone before the QApplication, which widgets need.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OptionsWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "options_window_test.moc"
