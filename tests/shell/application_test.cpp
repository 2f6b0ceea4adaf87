// SPDX-License-Identifier: GPL-3.0-or-later
// The running program: start-up from the settings, closing, the tray icon, Exit and session end.
#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>

#include "engine/calculator.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "shell/application.h"
#include "shell/startup.h"
#include "shell/tray_icon.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/twips.h"
#include "ui/main/catalogue.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"
#include "ui/main/result_display.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/variable_list.h"

using shell::SettingKey;

// Each test runs a whole Application on a settings file in a temporary folder. A restart is played
// by destroying the application and calling Start again on the same store, so what the second one
// shows must have gone through the file.
class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void emptyStoreStartsCentredWithPanelsShown();
  void storedSwitchesApplied_data();
  void storedSwitchesApplied();
  void storedPositionUsedOrCentred_data();
  void storedPositionUsedOrCentred();
  void exitWritesPlaceAndSwitches();
  void exitWritesOnlyWhatChanged();
  void extraHeightComesBackAfterARestart();
  void extraWidthComesBackAfterARestart();
  void tallWindowWithoutInputPanelComesBack();
  void degreesComeBackAfterARestart();
  void saveFolderComesBackAfterARestart();
  void typingAidsComeBackAfterARestart();
  void storedDegrees_data();
  void storedDegrees();
  void answerFormatComesBackAfterARestart();
  void storedAnswerFormat_data();
  void storedAnswerFormat();
  void storedExtraHeightKeptSane_data();
  void storedExtraHeightKeptSane();
  void twoInstancesKeepBothChanges();
  void sessionEndSavesWithoutAsking();
  void closeHidesWithTrayAndMinimisesWithout();
  void trayTriggerShowsAndHides();
  void trayIgnoresClicksWhileGuarded();
  void showRequestBringsHiddenWindowBack();
  void startupErrorNumbers();
  void storedFunctionsDefinedBeforeFirstEvaluation();
  void firstInputComesAfterWhatItReaches_data();
  void firstInputComesAfterWhatItReaches();
  void servicesFollowTheFirstPaint();
  void windowIsFinishedAfterTheFirstPaint();
  void windowChangesLeaveUnconfirmedOptionsUnwritten();
  void storedFunctionWorksBeforeTheManagerExists();
  void commandsMakeTheToolWindowsFirst_data();
  void commandsMakeTheToolWindowsFirst();
  void startBoxesComeBeforeTheManager();
  void exitBeforeTheManagerExistsAsksNothing();
  void exitWhileEditingAsksFirst();
  void saveLeftoversRemovedAtStart();
  void failedWriteSaidOnTheWayOut_data();
  void failedWriteSaidOnTheWayOut();

 private:
  // The application refers to the store, so the caller must let go of it before cleanup; a local
  // variable in the test does that.
  std::unique_ptr<shell::Application> Start();
  // A stored custom function hyp(a,b), the hypotenuse.
  bool StoreHypotenuseFunction();
  QSettings& Store() { return *store_; }

  // The order matters: members are destroyed from the last to the first, so the settings object
  // goes while its folder still exists.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QSettings> store_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
  // Counts the calls to the quit handler that Start installs, since a test cannot let the program
  // really quit.
  int quits_ = 0;
};

// Runs before each test and again before each data row, so no row sees the settings or the queued
// answers of another.
void ApplicationTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  store_ =
      std::make_unique<QSettings>(dir_->filePath(QStringLiteral("Tallymarker.conf")), QSettings::IniFormat);
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  // One test object serves the whole run, so the count has to be set back by hand.
  quits_ = 0;
}

void ApplicationTest::cleanup() {
  // The check runs after each test, so a mismatch between the dialogs that were expected and those
  // that came fails the test that caused it.
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  dialogs_.reset();
  // QSettings may still write when it is destroyed, so it goes before the folder that holds its
  // file.
  store_.reset();
  dir_.reset();
}

// Returns with the window shown but without having run the event loop. Several tests rely on this
// to look at the state before the first paint.
std::unique_ptr<shell::Application> ApplicationTest::Start() {
  // Only the documents' folder and the function folder are given; further members take their
  // defaults.
  shell::ProgramPaths paths{
      dir_->path(), QFile::encodeName(dir_->filePath(QStringLiteral("Custom Function"))).toStdString()};
  auto app = std::make_unique<shell::Application>(Store(), paths);
  // The handler is set before the start, so that a quit during start-up would be counted as well.
  app->SetQuit([this] { ++quits_; });
  app->StartApplication();
  return app;
}

// Must be called before Start, which is when the documents are read. False means the file could
// not be opened or nothing was written. For sides 3 and 4 the stored function gives sqrt(9+16),
// which is 5.
bool ApplicationTest::StoreHypotenuseFunction() {
  QDir().mkpath(dir_->filePath(QStringLiteral("Custom Function")));
  QFile document(dir_->filePath(QStringLiteral("Custom Function/hyp.cfd")));
  return document.open(QIODevice::WriteOnly) &&
         document.write(
             "%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nhyp\r\n"
             "[Parameter List]\r\na,b\r\n[Expression List]\r\nsqrt(a^2+b^2)\r\n"
             "[Description]\r\n\r\n") > 0;
}

// Nothing is stored, so what shows here are the defaults: lists and input panel on, stay on top
// off, the quick reference on.
void ApplicationTest::emptyStoreStartsCentredWithPanelsShown() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QVERIFY(w.isVisible());
  QVERIFY(w.Option(ui::PanelOption::ExpressionList));
  QVERIFY(w.Option(ui::PanelOption::InputPanel));
  QVERIFY(!w.Option(ui::PanelOption::StayOnTop));
  QVERIFY(w.QuickRefShow());
  QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // One pixel of slack covers the halving of whole numbers. On a screen 1280 wide QRect puts the
  // centre at 639, while a window 400 wide placed at 440 has its middle at 640.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QVERIFY(qAbs(w.x() + w.width() / 2 - screen.center().x()) <= 1);
  QVERIFY(qAbs(w.y() + w.height() / 2 - screen.center().y()) <= 1);
  QCOMPARE(app->Settings().Value(SettingKey::State), QStringLiteral("0"));
}

// The values are read as numbers and any number other than 0 is on. The halves fit rounding down:
// 0.5 becomes 0 and is off, -0.5 becomes -1 and is on. Text that is no number counts as 0.
void ApplicationTest::storedSwitchesApplied_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  QTest::addColumn<bool>("on");
  QTest::newRow("list off") << "EL"
                            << "0" << false;
  QTest::newRow("list half is off") << "EL"
                                    << "0.5" << false;
  QTest::newRow("list minus half is on") << "EL"
                                         << "-0.5" << true;
  QTest::newRow("panel text is off") << "IP"
                                     << "abc" << false;
  QTest::newRow("on top") << "SOT"
                          << "1" << true;
  QTest::newRow("on top two") << "SOT"
                              << "2" << true;
  QTest::newRow("quick reference off") << "QR"
                                       << "0" << false;
}

void ApplicationTest::storedSwitchesApplied() {
  QFETCH(QString, key);
  QFETCH(QString, value);
  QFETCH(bool, on);
  // Stored before Start, since the switches are applied while the window is being set up.
  Store().setValue(QStringLiteral("FormInfo/") + key, value);
  auto app = Start();
  ui::MainWindow& w = app->Window();
  if (key == QLatin1String("EL")) QCOMPARE(w.Option(ui::PanelOption::ExpressionList), on);
  if (key == QLatin1String("IP")) QCOMPARE(w.Option(ui::PanelOption::InputPanel), on);
  if (key == QLatin1String("SOT")) {
    QCOMPARE(w.Option(ui::PanelOption::StayOnTop), on);
    // Stay on top has to reach the window's flags, not just the option, or the window manager
    // would not know of it.
    QCOMPARE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
  }
  if (key == QLatin1String("QR")) QCOMPARE(w.QuickRefShow(), on);
}

// Positions are stored in twips, 15 to a pixel: 1050 is 70 pixels and 1500 is 100. Only the exact
// word None asks for centring; none in lower case is text that reads as 0. At -900000 the window
// would lie 60000 pixels off, so it is centred.
void ApplicationTest::storedPositionUsedOrCentred_data() {
  QTest::addColumn<QString>("x");
  QTest::addColumn<QString>("y");
  QTest::addColumn<bool>("centred");
  QTest::addColumn<QPoint>("at");
  QTest::newRow("stored") << "1050"
                          << "1500" << false << QPoint(70, 100);
  QTest::newRow("lower-case none reads as 0") << "none"
                                              << "15" << false << QPoint(0, 1);
  QTest::newRow("off every screen") << "-900000"
                                    << "-900000" << true << QPoint();
  QTest::newRow("None centres") << "None"
                                << "None" << true << QPoint();
}

void ApplicationTest::storedPositionUsedOrCentred() {
  QFETCH(QString, x);
  QFETCH(QString, y);
  QFETCH(bool, centred);
  QFETCH(QPoint, at);
  Store().setValue(QStringLiteral("FormInfo/x"), x);
  Store().setValue(QStringLiteral("FormInfo/y"), y);
  auto app = Start();
  ui::MainWindow& w = app->Window();
  if (centred) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Again a pixel of slack for the halving; only the horizontal place is compared here.
    QVERIFY(qAbs(w.x() + w.width() / 2 - screen.center().x()) <= 1);
  } else {
    QCOMPARE(w.pos(), at);
  }
}

void ApplicationTest::exitWritesPlaceAndSwitches() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  w.move(70, 100);
  // The click goes through the real check box, so its connection to the option is tested too.
  gui_testing::Click(gui_testing::Find<QWidget>(&w, QStringLiteral("chkOpt_0")));
  QVERIFY(!w.Option(ui::PanelOption::ExpressionList));
  // The quit count is checked on the next line, so the exit has to be finished when the signal
  // returns and must not wait for the event loop.
  emit w.ExitRequested();
  QCOMPARE(quits_, 1);
  QVERIFY(!w.isVisible());
  Store().sync();
  // A settings object of its own shows what was stored under the plain key names, apart from the
  // application's reading of them.
  QSettings written(Store().fileName(), QSettings::IniFormat);
  // The window was moved to 70, 100; times 15 that makes 1050 and 1500 twips.
  QCOMPARE(written.value(QStringLiteral("FormInfo/x")).toString(), QStringLiteral("1050"));
  QCOMPARE(written.value(QStringLiteral("FormInfo/y")).toString(), QStringLiteral("1500"));
  QCOMPARE(written.value(QStringLiteral("FormInfo/EL")).toString(), QStringLiteral("0"));

  // The first application has to be gone before the next one starts, since a process holds one
  // engine at a time.
  app.reset();
  auto again = Start();
  QVERIFY(!again->Window().Option(ui::PanelOption::ExpressionList));
  QCOMPARE(again->Window().pos(), QPoint(70, 100));
}

void ApplicationTest::exitWritesOnlyWhatChanged() {
  auto app = Start();
  // The move gives the exit a change to write, so the file does not lack the other keys merely
  // because nothing was saved.
  app->Window().move(70, 100);
  QVERIFY(app->ExitTallymarker());
  QSettings written(Store().fileName(), QSettings::IniFormat);
  // Unchanged switches keep their defaults out of the file; the password never goes there.
  QVERIFY(!written.contains(QStringLiteral("FormInfo/EL")));
  QVERIFY(!written.contains(QStringLiteral("FormInfo/ListExtra")));
  QVERIFY(!written.contains(QStringLiteral("Option/Degrees")));
  QVERIFY(!written.contains(QStringLiteral("Option/Password")));
  QVERIFY(!written.contains(QStringLiteral("Web/HomeURL")));
}

void ApplicationTest::extraHeightComesBackAfterARestart() {
  auto app = Start();
  // The window's size before any change is the base; only the extra beyond it is stored.
  const QSize own = app->Window().size();
  app->Window().resize(own.width(), own.height() + 90);
  // The window system may deliver the new size later, so the test waits for it before it exits.
  QTRY_COMPARE(app->Window().height(), own.height() + 90);
  QVERIFY(app->ExitTallymarker());
  QSettings written(Store().fileName(), QSettings::IniFormat);
  // 90 pixels at 15 twips each make 1350.
  QCOMPARE(written.value(QStringLiteral("FormInfo/ListExtra")).toString(), QStringLiteral("1350"));

  app.reset();
  auto again = Start();
  QCOMPARE(again->Window().size(), own + QSize(0, 90));
  // The extra height is not part of the minimum, so the window can still be made as small as
  // before.
  QCOMPARE(again->Window().minimumHeight(), own.height());
  // Hidden lists keep it too.
  again->Window().SetOption(ui::PanelOption::ExpressionList, false);
  QVERIFY(again->ExitTallymarker());
  again.reset();
  auto third = Start();
  // With the lists hidden the window is 1440 twips, that is 96 pixels, lower than its own height,
  // and the extra 90 pixels do not show either.
  QCOMPARE(third->Window().size(), QSize(own.width(), own.height() - toolkit::TwipsToPixels(1440)));
  // The extra height was kept through an exit with the lists hidden, so showing them again brings
  // back the full height.
  third->Window().SetOption(ui::PanelOption::ExpressionList, true);
  QCOMPARE(third->Window().size(), own + QSize(0, 90));
}

// The width has a key of its own beside the height's; 100 pixels are stored as 1500 twips.
void ApplicationTest::extraWidthComesBackAfterARestart() {
  auto app = Start();
  const QSize own = app->Window().size();
  app->Window().resize(own.width() + 100, own.height());
  QTRY_COMPARE(app->Window().width(), own.width() + 100);
  QVERIFY(app->ExitTallymarker());
  QSettings written(Store().fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("FormInfo/ListWidthExtra")).toString(), QStringLiteral("1500"));
  QVERIFY(!written.contains(QStringLiteral("FormInfo/ListExtra")));  // the height did not change

  app.reset();
  auto again = Start();
  QCOMPARE(again->Window().size(), own + QSize(100, 0));
  QCOMPARE(again->Window().minimumWidth(), own.width());
  // The input line takes up the whole gain in width: 4335 twips are 289 pixels, so it ends up 389
  // wide.
  QCOMPARE(gui_testing::Find<QWidget>(&again->Window(), QStringLiteral("txtIn"))->width(),
           toolkit::TwipsToPixels(4335) + 100);
}

// The limit on a restored height has to reckon with the input panel being hidden. If it still left
// room for the panel, this window would come back lower than it was.
void ApplicationTest::tallWindowWithoutInputPanelComesBack() {
  auto app = Start();
  app->Window().SetOption(ui::PanelOption::InputPanel, false);
  const QSize own = app->Window().size();
  // Taller than the screen would leave room for with the input panel shown.
  const int room = app->Window().screen()->availableGeometry().height();
  const int tall = room - 10;
  // The test needs a screen more than 10 pixels higher than the window without its panel; on a
  // smaller one it stops here.
  QVERIFY(tall > own.height());
  app->Window().resize(own.width(), tall);
  QTRY_COMPARE(app->Window().height(), tall);
  QVERIFY(app->ExitTallymarker());

  app.reset();
  auto again = Start();
  QVERIFY(!again->Window().Option(ui::PanelOption::InputPanel));
  QCOMPARE(again->Window().height(), tall);
}

// The switch is checked in three places after the restart: the option, the label and a result. In
// degrees arcsin(1) is 90, in radians it would be about 1.57.
void ApplicationTest::degreesComeBackAfterARestart() {
  auto app = Start();
  app->Window().SetDegrees(true);
  QVERIFY(app->ExitTallymarker());
  QSettings written(Store().fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("Option/Degrees")).toString(), QStringLiteral("1"));

  app.reset();
  auto again = Start();
  ui::MainWindow& w = again->Window();
  QVERIFY(w.Degrees());
  QVERIFY(gui_testing::Find<QWidget>(&w, QStringLiteral("lblDegrees"))->isVisible());
  QTest::keyClicks(w.Input(), QStringLiteral("arcsin(1)"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  QCOMPARE(w.Display()->Text(), QStringLiteral("90"));
}

void ApplicationTest::typingAidsComeBackAfterARestart() {
  auto app = Start();
  // All on at first, and the defaults are not written.
  QCOMPARE(app->Window().TypingAids().on, (std::array<bool, ui::TypingAidCount>{true, true, true, true}));
  ui::TypingAidSwitches aids;
  // The places in the array follow the order of the switches. The first and the third are turned
  // off, and these are the colours and the completion, as the keys written below show.
  aids.on = {false, true, false, true};
  app->Window().SetTypingAids(aids);
  QVERIFY(app->ExitTallymarker());
  QSettings written(Store().fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("Option/InputColours")).toString(), QStringLiteral("0"));
  QCOMPARE(written.value(QStringLiteral("Option/Completion")).toString(), QStringLiteral("0"));
  // The two switches left on equal their defaults and so stay out of the file.
  QVERIFY(!written.contains(QStringLiteral("Option/MatchBrackets")));
  QVERIFY(!written.contains(QStringLiteral("Option/AnswerPreview")));

  app.reset();
  // Far beyond the range allowed for the delay; it comes back as 5000.
  Store().setValue(QStringLiteral("Option/CompletionDelay"), QStringLiteral("90000"));
  Store().sync();
  auto again = Start();
  QCOMPARE(again->Window().TypingAids().on, aids.on);
  QCOMPARE(again->Window().TypingAids().completionDelay, 5000);
  // The answer before Enter is on: the line shows what it would give.
  again->Window().activateWindow();
  // The line must have the focus in an active window before the keys are sent, as it would when a
  // person types.
  QVERIFY(QTest::qWaitForWindowActive(&again->Window()));
  again->Window().Input()->setFocus();
  // No Return follows, so 42 can only come from the preview.
  QTest::keyClicks(again->Window().Input(), QStringLiteral("6*7"));
  QCOMPARE(again->Window().Input()->Preview(), QStringLiteral("42"));
}

// The folder of the last save is stored and offered by the next run. Three starts are needed: one
// to save, one to find the folder offered, and one after the folder has been removed.
void ApplicationTest::saveFolderComesBackAfterARestart() {
  QTemporaryDir folder;
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QTest::keyClicks(w.Input(), QStringLiteral("1+1"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  // The answer has to be queued before the click, as the dialog asks for it while the click is
  // still being handled. The name has no extension, and the file is written with .txt added.
  dialogs_->QueueSaveFileName(folder.filePath(QStringLiteral("sums")));
  gui_testing::Click(gui_testing::Find<QWidget>(&w, QStringLiteral("cmdlvOutput_3")));
  QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("sums.txt"))));
  QVERIFY(app->ExitTallymarker());
  QSettings written(Store().fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("FormInfo/SaveFolder")).toString(), folder.path());

  app.reset();
  auto again = Start();
  // An empty name is what a cancelled dialog gives; the test only wants to see where the dialog
  // opened.
  dialogs_->QueueSaveFileName(QString());
  gui_testing::Click(gui_testing::Find<QWidget>(&again->Window(), QStringLiteral("cmdlvOutput_3")));
  // The folder is stored without a slash at its end but handed to the dialog with one, so that it
  // reads as a folder and not as a file name.
  QCOMPARE(dialogs_->Last().initialName, folder.path() + QLatin1Char('/'));
  QVERIFY(again->ExitTallymarker());

  // A folder that is gone no longer counts: the dialog opens where a first save does.
  const QString gone = folder.path();
  folder.remove();
  again.reset();
  auto third = Start();
  dialogs_->QueueSaveFileName(QString());
  gui_testing::Click(gui_testing::Find<QWidget>(&third->Window(), QStringLiteral("cmdlvOutput_3")));
  QVERIFY(dialogs_->Last().initialName != gone + QLatin1Char('/'));
  // The folder offered instead must itself exist, not merely differ from the old one.
  QVERIFY(QFileInfo(dialogs_->Last().initialName).isDir());
}

// The setting is read as a number at the start of the text: the spaces around the 1 are skipped,
// and a word such as yes counts as 0, which is off.
void ApplicationTest::storedDegrees_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<bool>("degrees");
  QTest::newRow("on") << "1" << true;
  QTest::newRow("off") << "0" << false;
  QTest::newRow("not a number") << "yes" << false;
  QTest::newRow("leading number") << " 1 " << true;
}

void ApplicationTest::storedDegrees() {
  QFETCH(QString, stored);
  QFETCH(bool, degrees);
  Store().setValue(QStringLiteral("Option/Degrees"), stored);
  Store().sync();
  auto app = Start();
  QCOMPARE(app->Window().Degrees(), degrees);
  QCOMPARE(gui_testing::Find<QWidget>(&app->Window(), QStringLiteral("lblDegrees"))->isVisible(), degrees);
}

// Each setting is given a value other than its default, since defaults are not written and would
// prove nothing about the restart.
void ApplicationTest::answerFormatComesBackAfterARestart() {
  auto app = Start();
  app->Window().SetNumberFormat({engine::Notation::Engineering, 4});
  app->Window().SetZeroThreshold(false);
  app->Window().SetGrouping({ui::DecimalGrouping::ThinSpace, ui::BaseGrouping::Bytes});
  app->Window().SetProgrammerLine(true);
  QVERIFY(app->ExitTallymarker());
  QSettings written(Store().fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("Option/Notation")).toString(), QStringLiteral("engineering"));
  QCOMPARE(written.value(QStringLiteral("Option/Digits")).toString(), QStringLiteral("4"));
  QCOMPARE(written.value(QStringLiteral("Option/ZeroThreshold")).toString(), QStringLiteral("0"));
  QCOMPARE(written.value(QStringLiteral("Option/DigitGrouping")).toString(), QStringLiteral("thin"));
  QCOMPARE(written.value(QStringLiteral("Option/BaseGrouping")).toString(), QStringLiteral("byte"));
  QCOMPARE(written.value(QStringLiteral("Option/ProgrammerLine")).toString(), QStringLiteral("1"));

  app.reset();
  auto again = Start();
  ui::MainWindow& w = again->Window();
  QCOMPARE(w.Grouping().decimal, ui::DecimalGrouping::ThinSpace);
  QCOMPARE(w.Grouping().bases, ui::BaseGrouping::Bytes);
  QVERIFY(w.ProgrammerLineOn());
  // Built only when first shown: the start shows the decimal view.
  QVERIFY(!w.ProgrammerLinePanel());
  // The sum shows as 123.456E+03 rounded to four digits, 123.5E+03, because engineering notation
  // keeps the exponent a multiple of three. For the same reason 1e-20 below reads 10E-21, and with
  // the zero threshold off it is not shown as 0.
  QTest::keyClicks(w.Input(), QStringLiteral("123456+1e-20"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  QCOMPARE(w.Display()->Text(), QStringLiteral("123.5E+03"));
  QTest::keyClicks(w.Input(), QStringLiteral("1e-20"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  QCOMPARE(w.Display()->Text(), QStringLiteral("10E-21"));
}

// Each row stores three texts and gives the two answers that must be seen, joined by a space.
void ApplicationTest::storedAnswerFormat_data() {
  QTest::addColumn<QString>("notation");
  QTest::addColumn<QString>("digits");
  QTest::addColumn<QString>("zeroThreshold");
  QTest::addColumn<QString>("shown");  // 2/3, then 1e-20
  QTest::newRow("defaults") << "automatic"
                            << "15"
                            << "1"
                            << "0.666666666666667 0";
  QTest::newRow("scientific at 3") << "scientific"
                                   << "3"
                                   << "0"
                                   << "6.67E-01 1E-20";
  // In fixed notation the digits count the places after the point, so 2/3 at 1 is 0.7.
  QTest::newRow("fixed at 1") << "fixed"
                              << "1"
                              << "1"
                              << "0.7 0";
  // The names are matched with their case, so Scientific is unknown and the automatic notation is
  // used. The 3 digits still hold and give 0.667.
  QTest::newRow("unknown notation") << "Scientific"
                                    << "3"
                                    << "1"
                                    << "0.667 0";
  // 16 digits are too many, and the answer comes out with 15. The valid notation beside it is
  // kept.
  QTest::newRow("digits out of range") << "scientific"
                                       << "16"
                                       << "1"
                                       << "6.66666666666667E-01 0";
  // Digits that are no number give 15 as well. The threshold's yes reads as 0 and turns it off, so
  // 1e-20 stays visible.
  QTest::newRow("digits not a number") << "automatic"
                                       << "many"
                                       << "yes"
                                       << "0.666666666666667 1E-20";
}

void ApplicationTest::storedAnswerFormat() {
  QFETCH(QString, notation);
  QFETCH(QString, digits);
  QFETCH(QString, zeroThreshold);
  QFETCH(QString, shown);
  Store().setValue(QStringLiteral("Option/Notation"), notation);
  Store().setValue(QStringLiteral("Option/Digits"), digits);
  Store().setValue(QStringLiteral("Option/ZeroThreshold"), zeroThreshold);
  Store().sync();
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QStringList seen;
  // The first line shows notation and digits, the second whether a tiny answer is turned into 0.
  for (const char* line : {"2/3", "1e-20"}) {
    QTest::keyClicks(w.Input(), QLatin1String(line));
    QTest::keyClick(w.Input(), Qt::Key_Return);
    seen << w.Display()->Text();
  }
  QCOMPARE(seen.join(QLatin1Char(' ')), shown);
}

// The stored height is in twips, and only whole pixels are used: 1364 / 15 is 90.9 and gives 90.
// Text after a leading number is ignored, negative or unreadable values give no extra, and huge or
// infinite ones end at the screen's height.
void ApplicationTest::storedExtraHeightKeptSane_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<int>("extraPixels");  // -1: as much as the screen has room for
  QTest::newRow("whole pixels") << "1350" << 90;
  QTest::newRow("rounded down to a pixel") << "1364" << 90;
  QTest::newRow("leading number") << " 150 twips" << 10;
  QTest::newRow("negative") << "-600" << 0;
  QTest::newRow("not a number") << "tall" << 0;
  QTest::newRow("taller than the screen") << "1e30" << -1;
  QTest::newRow("infinite") << "1e999" << -1;
}

void ApplicationTest::storedExtraHeightKeptSane() {
  QFETCH(QString, stored);
  QFETCH(int, extraPixels);
  // This application lives only to the end of the statement, so its engine is gone before the one
  // under test starts.
  const QSize own = Start()->Window().size();
  Store().setValue(QStringLiteral("FormInfo/ListExtra"), stored);
  Store().sync();
  auto app = Start();
  const int room = app->Window().screen()->availableGeometry().height();
  // A screen lower than the window itself gives no negative extra, as the window's own height is
  // the least it can have.
  const int expected = extraPixels >= 0 ? own.height() + extraPixels : qMax(own.height(), room);
  QCOMPARE(app->Window().height(), expected);
  // The window reports what it really applied, not what was stored: a stored 1364 comes back as
  // 1350.
  QCOMPARE(app->Window().ListExtra(), (expected - own.height()) * toolkit::TwipsPerPixel);
}

void ApplicationTest::twoInstancesKeepBothChanges() {
  auto first = Start();
  // Another instance, started after the first, changes a switch and exits first. A process
  // holds one engine at a time, so it is the store it leaves behind.
  Store().setValue(QStringLiteral("FormInfo/EL"), QStringLiteral("0"));
  Store().sync();
  // The first instance changes a different key. If its exit wrote every setting it holds, its own
  // value for EL would replace the 0 stored meanwhile.
  first->Window().SetOption(ui::PanelOption::StayOnTop, true);
  QVERIFY(first->ExitTallymarker());
  QSettings written(Store().fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("FormInfo/EL")).toString(), QStringLiteral("0"));
  QCOMPARE(written.value(QStringLiteral("FormInfo/SOT")).toString(), QStringLiteral("1"));
}

void ApplicationTest::sessionEndSavesWithoutAsking() {
  auto app = Start();
  app->Window().SetOption(ui::PanelOption::InputPanel, false);
  // No answer is queued for a question here, since the end of a session has nobody to wait for.
  app->EndSession();
  QCOMPARE(quits_, 1);
  // A second call must not quit again, so the count stays at 1.
  app->EndSession();
  QCOMPARE(quits_, 1);
  QSettings written(Store().fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("FormInfo/IP")).toString(), QStringLiteral("0"));
}

void ApplicationTest::closeHidesWithTrayAndMinimisesWithout() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  // The answer is put in from outside, so the test does not depend on whether the desktop has a
  // tray.
  w.SetTrayAvailable([] { return false; });
  // close() returns false because the window refuses the request: without a tray it is minimised,
  // so that it can still be reached.
  QVERIFY(!w.close());
  QVERIFY(w.isMinimized());
  QVERIFY(!w.IsShownOnScreen());
  // A close request never shows a hidden window.
  QVERIFY(!w.close());
  QVERIFY(!w.IsShownOnScreen());
  // The menu's entry does bring the minimised window back, unlike a second close request.
  w.RunMainMenu(ui::MainMenuEntry::ShowHide);
  QVERIFY(w.IsShownOnScreen());

  w.SetTrayAvailable([] { return true; });
  // With a tray the window may vanish altogether, as the icon can bring it back. Neither way of
  // closing quits the program.
  QVERIFY(!w.close());
  QVERIFY(!w.isVisible());
  QCOMPARE(quits_, 0);
}

void ApplicationTest::trayTriggerShowsAndHides() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  w.SetTrayAvailable([] { return true; });
  // Called directly, so the tray icon exists without waiting for the first paint.
  app->StartServices();
  QCOMPARE(app->Tray().Icon().toolTip(), QStringLiteral("Tallymarker"));
  // The tray shows the main menu itself, not a copy, so check marks and entries cannot differ
  // between the two.
  QCOMPARE(app->Tray().Icon().contextMenu(), w.MainMenu()->Menu());
  app->Tray().Activated(QSystemTrayIcon::Trigger);
  QVERIFY(!w.isVisible());
  // Neither of these two kinds of click may toggle the window. It is hidden at this point, so a
  // wrong toggle would show it.
  app->Tray().Activated(QSystemTrayIcon::Context);
  app->Tray().Activated(QSystemTrayIcon::MiddleClick);
  QVERIFY(!w.isVisible());
  app->Tray().Activated(QSystemTrayIcon::Trigger);
  QVERIFY(w.IsShownOnScreen());
  // A quick second press arrives as a double click and toggles as well.
  app->Tray().Activated(QSystemTrayIcon::DoubleClick);
  QVERIFY(!w.isVisible());
}

// Two things hold the tray's click back: the window's form option state and an open modal window.
// Both are tried with the window visible, so a click that got through would hide it.
void ApplicationTest::trayIgnoresClicksWhileGuarded() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  w.SetTrayAvailable([] { return true; });
  app->StartServices();
  w.SetFormOptionState(true);
  app->Tray().Activated(QSystemTrayIcon::Trigger);
  QVERIFY(w.isVisible());
  // The guard is lifted again, so that in the second half only the modal window can be the reason.
  w.SetFormOptionState(false);

  // Any modal window: the click is ignored while it is open.
  bool hiddenMeanwhile = true;
  QDialog modal(&w);
  // The timer fires inside the event loop that exec runs, that is while the dialog is open.
  // Accepting the dialog there ends exec, without which the test would hang.
  QTimer::singleShot(0, &modal, [&] {
    app->Tray().Activated(QSystemTrayIcon::Trigger);
    hiddenMeanwhile = !w.isVisible();
    modal.accept();
  });
  modal.exec();
  QVERIFY(!hiddenMeanwhile);
}

void ApplicationTest::showRequestBringsHiddenWindowBack() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  w.SetTrayAvailable([] { return true; });
  w.RunMainMenu(ui::MainMenuEntry::ShowHide);
  QVERIFY(!w.isVisible());
  app->ShowWindow();
  QVERIFY(w.IsShownOnScreen());
  // Asked a second time, the window stays visible: a request to show does not toggle as the tray's
  // click does.
  app->ShowWindow();
  QVERIFY(w.IsShownOnScreen());
}

void ApplicationTest::startupErrorNumbers() {
  // make_exception_ptr copies the failure under its exact type, so the number is found by catching
  // it again and no class is cut down to its base.
  auto number = [](auto failure) { return shell::StartupErrorNumber(std::make_exception_ptr(failure)); };
  QCOMPARE(number(std::bad_alloc()), 7);
  // out_of_range and invalid_argument share the base logic_error and still have numbers of their
  // own. overflow_error and filesystem_error derive from runtime_error, so they must be told apart
  // before the general case, or both would give 51.
  QCOMPARE(number(std::out_of_range("x")), 9);
  QCOMPARE(number(std::overflow_error("x")), 6);
  QCOMPARE(number(std::invalid_argument("x")), 5);
  QCOMPARE(number(std::filesystem::filesystem_error("x", std::error_code())), 75);
  QCOMPARE(number(std::runtime_error("x")), 51);
  // Something thrown that is no std::exception gets the general number too.
  QCOMPARE(number(42), 51);
}

void ApplicationTest::storedFunctionsDefinedBeforeFirstEvaluation() {
  QVERIFY(StoreHypotenuseFunction());
  auto app = Start();
  // Makes the variable list and the function manager at once instead of after the first paint.
  // Both must stay hidden, although they are there.
  app->MakeToolWindows();
  QVERIFY(!app->Variables().isVisible());
  QVERIFY(!app->FunctionManager().isVisible());
  QCOMPARE(app->FunctionManager().FunctionCount(), 1);
  ui::MainWindow& w = app->Window();
  // hyp(3,4) is 5, so the answer 10 shows that the stored function was known to the first line
  // evaluated.
  QTest::keyClicks(w.Input(), QStringLiteral("2*hyp(3,4)"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  QCOMPARE(w.Display()->Text(), QStringLiteral("10"));
}

void ApplicationTest::firstInputComesAfterWhatItReaches_data() {
  QTest::addColumn<QString>("input");
  QTest::newRow("typing a custom function") << QStringLiteral("typing");
  QTest::newRow("the variable list's button") << QStringLiteral("variables");
  QTest::newRow("the manager's main menu entry") << QStringLiteral("menu");
}

void ApplicationTest::firstInputComesAfterWhatItReaches() {
  // Input that arrives before the event loop has run once, so before anything started later: it
  // must find the stored functions and the tool windows there all the same.
  QFETCH(QString, input);
  QVERIFY(StoreHypotenuseFunction());
  auto app = Start();
  ui::MainWindow& w = app->Window();
  if (input == QLatin1String("typing")) {
    // The keys go in before the event loop has run, so the keys themselves have to set off the
    // loading of the stored functions.
    QTest::keyClicks(w.Input(), QStringLiteral("2*hyp(3,4)"));
    QTest::keyClick(w.Input(), Qt::Key_Return);
    QCOMPARE(w.Display()->Text(), QStringLiteral("10"));
  } else if (input == QLatin1String("variables")) {
    // The variable window does not exist yet; the click has to make it and show it.
    gui_testing::Click(gui_testing::Find<QAbstractButton>(&w, QStringLiteral("chkOpt_1")));
    QVERIFY(app->Variables().isVisible());
  } else {
    // As the accessibility bus picks an entry: no input event comes first.
    w.RunMainMenu(ui::MainMenuEntry::FunctionManager);
    QVERIFY(app->FunctionManager().isVisible());
    QCOMPARE(app->FunctionManager().FunctionCount(), 1);
  }
}

// Start leaves the tray icon and the other services for later, so that they do not delay the
// window. Here no input asks for them, and the first paint alone has to set them off.
void ApplicationTest::servicesFollowTheFirstPaint() {
  auto app = Start();
  QVERIFY(!app->ServicesStarted());
  // Nobody types: the tray icon and the rest come once the window has been painted.
  QVERIFY(QTest::qWaitForWindowExposed(&app->Window()));
  // The short limit is part of the test: the services must come soon after the paint, not merely
  // at some time.
  QTRY_VERIFY_WITH_TIMEOUT(app->ServicesStarted(), 400);
  QVERIFY(app->Tray().Icon().isVisible());
}

void ApplicationTest::windowIsFinishedAfterTheFirstPaint() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  auto* functions = w.findChild<QMenu*>(QStringLiteral("mnuBIFunctions"));
  QVERIFY(functions);
  // The menu object exists from the start, but its entries are filled in later.
  QVERIFY(functions->actions().isEmpty());
  // windowIcon() would fall back to the application's icon, so the attribute is asked whether the
  // window has been given one of its own.
  QVERIFY(!w.testAttribute(Qt::WA_SetWindowIcon));
  // Nobody looks: the menus' entries, the keys' tool tips (which assistive tools read as the keys'
  // descriptions) and the icon come once the window has been painted.
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // The tool windows are waited for first, and the entries, the tool tip and the icon are then
  // expected to be there without further waiting.
  QTRY_VERIFY_WITH_TIMEOUT(app->ToolWindowsMade(), 400);
  QCOMPARE(functions->actions().size(), 4);
  QCOMPARE(gui_testing::Find<QWidget>(&w, QStringLiteral("cmdFunction_0"))->toolTip(),
           QStringLiteral("sin(N): Returns the sine of the given angle."));
  QCOMPARE(w.windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

void ApplicationTest::windowChangesLeaveUnconfirmedOptionsUnwritten() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // Start-up must be over, so that what is written afterwards comes from the change made below.
  QTRY_VERIFY_WITH_TIMEOUT(app->ToolWindowsMade(), 400);
  // An open options window holds its fields in the settings until OK or Cancel; a change of the
  // window meanwhile writes the window's own settings and none of those.
  app->Settings().SetValue(shell::SettingKey::Proxy, QStringLiteral("proxy.example"));
  app->Settings().SetValue(shell::SettingKey::State, QStringLiteral("1"));
  w.SetOption(ui::PanelOption::StayOnTop, true);
  // The window's change is written after a delay, so the test waits for the key instead of looking
  // at once.
  QTRY_COMPARE_WITH_TIMEOUT(Store().value(QStringLiteral("FormInfo/SOT")).toString(), QStringLiteral("1"),
                            5000);
  Store().sync();
  // The write that stored SOT is done by now, so had it taken the held options along, they would
  // be here.
  QVERIFY(!Store().contains(QStringLiteral("Option/Proxy")));
  QVERIFY(!Store().contains(QStringLiteral("Option/State")));
}

void ApplicationTest::storedFunctionWorksBeforeTheManagerExists() {
  QVERIFY(StoreHypotenuseFunction());
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QVERIFY(!app->ToolWindowsMade());
  // Typed before the first paint: the input starts the services, not the tool windows.
  QTest::keyClicks(w.Input(), QStringLiteral("a=2*hyp(3,4)"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  QCOMPARE(w.Display()->Text(), QStringLiteral("10"));
  QVERIFY(app->ServicesStarted());
  QVERIFY(!app->ToolWindowsMade());

  // After the first paint they are there, hidden, with what came before them.
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QTRY_VERIFY_WITH_TIMEOUT(app->ToolWindowsMade(), 400);
  QVERIFY(!app->Variables().isVisible());
  QVERIFY(!app->FunctionManager().isVisible());
  // Row 0, column 1 holds the value of a, which was set before this list existed.
  QCOMPARE(gui_testing::Find<toolkit::ReportList>(&app->Variables(), QStringLiteral("lvVar"))->Text(0, 1),
           QStringLiteral("10"));
  QCOMPARE(app->FunctionManager().FunctionCount(), 1);
  QCOMPARE(app->FunctionManager().Record(0).Name, "hyp");
}

// Each row names one way to reach a tool window or what it holds. Each way has to work by itself,
// since any of them may be the first thing a person does.
void ApplicationTest::commandsMakeTheToolWindowsFirst_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("the variable list's button") << QStringLiteral("variables button");
  QTest::newRow("the manager's button") << QStringLiteral("manager button");
  QTest::newRow("the main menu's entry") << QStringLiteral("menu entry");
  QTest::newRow("the tray menu's entry") << QStringLiteral("tray entry");
  QTest::newRow("Custom Functions") << QStringLiteral("functions menu");
  QTest::newRow("Clear Variables List") << QStringLiteral("clear variables");
}

void ApplicationTest::commandsMakeTheToolWindowsFirst() {
  QFETCH(QString, command);
  QVERIFY(StoreHypotenuseFunction());
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QVERIFY(!app->ToolWindowsMade());
  // No event loop runs before the command, so the deferred step cannot have made them.
  if (command == QLatin1String("variables button")) {
    gui_testing::Click(gui_testing::Find<QAbstractButton>(&w, QStringLiteral("chkOpt_1")));
    QVERIFY(app->ToolWindowsMade());
    QVERIFY(app->Variables().isVisible());
    QVERIFY(w.MainMenu()->Action(ui::MenuIndex(ui::MainMenuEntry::VariableList))->isChecked());
  } else if (command == QLatin1String("manager button")) {
    gui_testing::Click(gui_testing::Find<QAbstractButton>(&w, QStringLiteral("chkOpt_2")));
    QVERIFY(app->ToolWindowsMade());
    QVERIFY(app->FunctionManager().isVisible());
    QCOMPARE(app->FunctionManager().FunctionCount(), 1);
  } else if (command == QLatin1String("menu entry")) {
    // As the accessibility bus picks it: no input event comes first.
    w.Later().Ensure(ui::StartPart::Menus);
    QVERIFY(!app->ToolWindowsMade());
    // Triggering the action skips the mouse and the keyboard, so no input event can have made the
    // windows beforehand.
    w.MainMenu()->Action(ui::MenuIndex(ui::MainMenuEntry::FunctionManager))->trigger();
    QVERIFY(app->ToolWindowsMade());
    QVERIFY(app->FunctionManager().isVisible());
    QVERIFY(w.Option(ui::PanelOption::FunctionManager));
  } else if (command == QLatin1String("tray entry")) {
    app->StartServices();
    QMenu* menu = app->Tray().Icon().contextMenu();
    QVERIFY(!app->ToolWindowsMade());
    // The tray's menu has its entries in the main menu's order, so the same index finds the entry.
    menu->actions().at(ui::MenuIndex(ui::MainMenuEntry::VariableList))->trigger();
    QVERIFY(app->ToolWindowsMade());
    QVERIFY(app->Variables().isVisible());
    QVERIFY(w.Option(ui::PanelOption::VariableList));
  } else if (command == QLatin1String("functions menu")) {
    QMenu* menu = gui_testing::ClickForMenu(gui_testing::Find<QWidget>(&w, QStringLiteral("cmdCusFun")));
    QVERIFY(menu);
    // The stored function follows the fixed entry and a separator, so the menu must know of it
    // although the manager was not opened.
    QCOMPARE(gui_testing::MenuTexts(menu), (QStringList{"Add New...", "-", "hyp"}));
    gui_testing::ClickMenuItem(menu, gui_testing::MenuItem(menu, QStringLiteral("hyp")));
    // Picking a function puts its name with empty brackets into the input line and leaves the
    // manager hidden.
    QCOMPARE(w.Input()->text(), QStringLiteral("hyp()"));
    QVERIFY(!app->FunctionManager().isVisible());
  } else {
    // A variable set before the variable window exists is cleared after the question.
    QVERIFY(app->Engine().SetVariable("a", 1));
    // Queued before the command, as the question is asked while the command runs.
    dialogs_->AnswerNextQuestion(true);
    w.RunClearOthers(ui::ClearOthersEntry::VariablesList);
    QVERIFY(app->ToolWindowsMade());
    QCOMPARE(dialogs_->Last().text, QStringLiteral("Really clear the variable list?"));
    // Both have to be empty: the engine's variables, and the list that was made after the variable
    // had been set.
    QVERIFY(app->Engine().Variables().empty());
    QCOMPARE(app->Variables().List()->RowCount(), 0);
  }
}

void ApplicationTest::startBoxesComeBeforeTheManager() {
  // A document that cannot be read and one of notes only: their boxes come at start, in this
  // order, and the manager made later lists what was read.
  QVERIFY(StoreHypotenuseFunction());
  const QString folder = dir_->filePath(QStringLiteral("Custom Function"));
  // Opening /proc/self/mem works, but reading it from its start fails, because nothing is mapped
  // there. This gives a read error even for a user whom file permissions would not stop.
  QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), folder + QStringLiteral("/broken.cfd")));
  QFile notes(folder + QStringLiteral("/notes.cfd"));
  QVERIFY(notes.open(QIODevice::WriteOnly));
  // The expression list holds one line, and that line is a note, so there is nothing to calculate.
  QVERIFY(notes.write("%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nnotes\r\n"
                      "[Parameter List]\r\n\r\n[Expression List]\r\n' only a note\r\n"
                      "[Description]\r\n\r\n") > 0);
  notes.close();
  // Two boxes are announced before the start, because both are shown while Start is still running.
  dialogs_->ExpectNotice();
  dialogs_->ExpectNotice();
  auto app = Start();
  QCOMPARE(dialogs_->Texts(), (QStringList{"Some errors occurred when Loading the Custom Function!",
                                           "The Expression List can not be Empty or only Note Line!"}));
  QVERIFY(!app->ToolWindowsMade());
  app->MakeToolWindows();
  names::CustomFunctionManager& manager = app->FunctionManager();
  // Making the manager must not show the boxes a second time, so the count of texts stays at two.
  QCOMPARE(dialogs_->Texts().size(), 2);
  // The document with only a note is listed in spite of its box, while the unreadable one is not.
  QCOMPARE(manager.FunctionCount(), 2);
  QCOMPARE(manager.Record(0).Name, "hyp");
  QCOMPARE(manager.Record(1).Name, "notes");
  // Add New, the separator and the two functions make four.
  QCOMPARE(manager.FunctionMenu()->Count(), 4);
}

// An exit straight after the start must not make the manager just to ask it about unsaved changes,
// since nothing can have been edited yet.
void ApplicationTest::exitBeforeTheManagerExistsAsksNothing() {
  auto app = Start();
  QVERIFY(app->ExitTallymarker());
  QCOMPARE(quits_, 1);
  QVERIFY(!app->ToolWindowsMade());
}

void ApplicationTest::exitWhileEditingAsksFirst() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  w.SetOption(ui::PanelOption::FunctionManager, true);
  // Starts a new function and so puts the manager into editing, the state in which an exit has
  // something to ask about.
  gui_testing::Click(gui_testing::Find<QWidget>(&app->FunctionManager(), QStringLiteral("cmdNew")));
  QVERIFY(app->FunctionManager().IsEditing());

  // The answer no stops the exit: nothing quits and the window stays as it was.
  dialogs_->AnswerNextQuestion(false);
  emit w.ExitRequested();
  QCOMPARE(quits_, 0);
  QVERIFY(w.isVisible());
  QCOMPARE(dialogs_->Last().text, QStringLiteral("Really don't save the changed information?"));

  // The end of the session never asks.
  app->EndSession();
  QCOMPARE(quits_, 1);
  QVERIFY(!app->FunctionManager().isVisible());
}

void ApplicationTest::saveLeftoversRemovedAtStart() {
  const QString folder = dir_->filePath(QStringLiteral("Custom Function"));
  QVERIFY(QDir().mkpath(folder));
  // What a crash part way through a save leaves.
  QFile leftover(folder + QStringLiteral("/.tallymarker-Xy12Zw"));
  QVERIFY(leftover.open(QIODevice::WriteOnly));
  leftover.write("%%Tallymarker Custom Function Document - 1.0\r\n");
  // The bytes must be out of the buffer before the time is set, as a later write would set the
  // time to now again.
  QVERIFY(leftover.flush());
  // The file is made to look an hour old, like something left by an earlier run and not by a save
  // under way.
  QVERIFY(
      leftover.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  leftover.close();
  auto app = Start();
  QVERIFY(!QFile::exists(leftover.fileName()));
}

void ApplicationTest::failedWriteSaidOnTheWayOut_data() {
  QTest::addColumn<bool>("exit");
  QTest::newRow("Exit") << true;
  QTest::newRow("session end") << false;
}

// The program must leave even when its settings cannot be stored. The failure goes out as a
// warning, and neither way of leaving is held up by it.
void ApplicationTest::failedWriteSaidOnTheWayOut() {
  QFETCH(bool, exit);
  // A folder in the settings file's place.
  QVERIFY(QDir().mkpath(Store().fileName()));
  auto app = Start();
  // Gives the exit something to write; otherwise the write that has to fail might not be tried.
  app->Window().SetOption(ui::PanelOption::InputPanel, false);
  // Announced before the exit, as the message comes while it runs. Qt Test fails the test if the
  // message does not come, so this is also the check that it was said.
  QTest::ignoreMessage(
      QtWarningMsg, QRegularExpression(QStringLiteral("^Tallymarker: the settings could not be written to .*"
                                                      "Tallymarker\\.conf: it cannot be written$")));
  if (exit) {
    QVERIFY(app->ExitTallymarker());
  } else {
    app->EndSession();
  }
  QCOMPARE(quits_, 1);
}

// Windows, menus and a tray icon need a QApplication, which this macro creates before it runs the
// tests.
QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
