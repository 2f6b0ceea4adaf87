// SPDX-License-Identifier: GPL-3.0-or-later
// The kept session in the running program: evaluate, start again with the same folders, and find
// the same rows, "Ans" entries, history, variables and plot; clear commands and the switch in the
// options window; a damaged file and a folder that cannot be written.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/calculator.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "shell/application.h"
#include "shell/online/online_services.h"
#include "shell/session/session_keeper.h"
#include "shell/session/session_prefetch.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "ui/main/catalogue.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"
#include "ui/main/result_display.h"
#include "ui/names/variable_list.h"
#include "ui/plot/plot_canvas.h"
#include "ui/plot/plot_window.h"

using gui_testing::Find;

namespace {

// The texts of every row of a report list, columns joined by "|".
QStringList RowTexts(const toolkit::ReportList* list) {
  QStringList rows;
  for (int row = 0; row < list->RowCount(); ++row) {
    QStringList columns;
    for (int column = 0; column < list->Model()->columnCount(); ++column) columns << list->Text(row, column);
    rows << columns.join(u'|');
  }
  return rows;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plot records of a session file, oldest first.
QList<QByteArray> PlotLines(const QByteArray& bytes) {
  QList<QByteArray> lines;
  for (const QByteArray& line : bytes.split('\n'))
    if (line.startsWith("plot\t")) lines << line;
  return lines;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class SessionKeeperTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void restartBringsEverythingBack_data();
  void restartBringsEverythingBack();
  void restartShowsTheNewestRow();
  void compactCopyKeepsTheNewestRowsAndLines();
  void restoredAnswersNumberOnBeforeTheMenuOpens();
  void restoredVariablesShowWhenTheWindowFirstOpens();
  void clearCommandsSurviveRestart_data();
  void clearCommandsSurviveRestart();
  void switchOffDeletesAndSwitchOnWrites();
  void longRunCompactsAsItGoes();
  void cancelPutsTheSwitchBack();
  void restoredTextsKeepEveryCharacter();
  void decimalCommaIsShownButNotKept();
  void damagedFileRestoresWhatCameBefore_data();
  void damagedFileRestoresWhatCameBefore();
  void badLineHidesNothingAfterItAndEveryCopyIsKept();
  void restoredTextLongerThanTheInputIsLeftOut();
  void rowNumbersGoOnPastThirtyOneBits();
  void sharedStateFolderIsRefused();
  void linkInTheSessionsPlaceIsNotFollowed();
  void sessionTooLargeForMemoryIsLeftAsItIs();
  void prefetchedSessionIsTakenWhileTheFileIsTheSame();
  void prefetchedSessionIsThrownAwayWhenSwitchedOff();
  void unwritableFolderSaysSoOnce();
  void unreadableFileIsNotWrittenOver();
  void fullDiskWhileHiddenSaysSoWhenShown();
  void withoutLockNothingIsKept();
  void switchOffInSecondInstanceDeletesAtNextStart();
  void plotCurvesAndRangesComeBack_data();
  void plotCurvesAndRangesComeBack();
  void plotDragIsOneRecord();
  void plotNotWrittenWhileTheSessionIsNotKept();
  void badPlotLineRestoresTheRest();

 private:
  std::unique_ptr<shell::Application> Start(bool keep = true, shell::SessionPrefetch* prefetch = nullptr);
  // The session file read ahead, as main() starts it.
  std::unique_ptr<shell::SessionPrefetch> Prefetch() const {
    return std::make_unique<shell::SessionPrefetch>(QFile::encodeName(SessionPath()).toStdString(),
                                                    shell::SessionKeeper::KeptLimits());
  }
  void Type(shell::Application& app, const QString& line);
  QString SessionPath() const { return dir_->filePath(QStringLiteral("state/Tallymarker/session")); }
  // Writes `bytes` as the session file, its folder made as the program makes it.
  void WriteSession(const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(SessionPath()).path()));
    QFile::setPermissions(QFileInfo(SessionPath()).path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(WriteFile(SessionPath(), bytes));
  }
  QStringList ResultMenu(shell::Application& app) {
    return gui_testing::MenuTexts(app.Window().ResultList()->Menu()->Menu());
  }
  // Picks an entry of the "Clear others" menu with the mouse.
  void ClearOthers(shell::Application& app, const QString& entry);

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QSettings> store_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
};

void SessionKeeperTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  store_ =
      std::make_unique<QSettings>(dir_->filePath(QStringLiteral("Tallymarker.conf")), QSettings::IniFormat);
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
}

void SessionKeeperTest::cleanup() {
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  dialogs_.reset();
  store_.reset();
  dir_.reset();
}

std::unique_ptr<shell::Application> SessionKeeperTest::Start(bool keep, shell::SessionPrefetch* prefetch) {
  // Each start is a new program: the application's Calculator is a fresh engine.
  shell::ProgramPaths paths{
      dir_->path(), QFile::encodeName(dir_->filePath(QStringLiteral("Custom Function"))).toStdString()};
  auto app = std::make_unique<shell::Application>(*store_, paths);
  app->SetQuit([] {});
  if (keep) app->KeepSessionIn(SessionPath(), prefetch);
  app->StartApplication();
  return app;
}

void SessionKeeperTest::Type(shell::Application& app, const QString& line) {
  ui::InputLine* input = app.Window().Input();
  input->setFocus();
  QTest::keyClicks(input, line);
  QTest::keyClick(input, Qt::Key_Return);
}

void SessionKeeperTest::ClearOthers(shell::Application& app, const QString& entry) {
  QMenu* menu = gui_testing::ClickForMenu(Find<QWidget>(&app.Window(), QStringLiteral("cmdClearOther")));
  QVERIFY(menu);
  gui_testing::ClickMenuItem(menu, gui_testing::MenuItem(menu, entry));
}

void SessionKeeperTest::restartBringsEverythingBack_data() {
  QTest::addColumn<QString>("end");
  // Without Exit the appended records are all there is, as after kill -9.
  QTest::newRow("killed") << "none";
  QTest::newRow("Exit") << "exit";
  QTest::newRow("session end") << "session end";
}

void SessionKeeperTest::restartBringsEverythingBack() {
  QFETCH(QString, end);
  QStringList rows;
  QStringList answers;
  QString third;
  {
    auto app = Start();
    for (const char* line : {"x=1e15/3", "y=x*3", " 1/0 ", "name_2=0.1+0.2", "x=x+1"})
      Type(*app, QLatin1String(line));
    // A row shown in hexadecimal is kept as shown, not evaluated again.
    gui_testing::Click(Find<QWidget>(&app->Window(), QStringLiteral("OptBaseNum_3")));
    Type(*app, QStringLiteral("255"));
    rows = RowTexts(app->Window().ExpressionList()->List());
    answers = ResultMenu(*app);
    gui_testing::Click(Find<QWidget>(&app->Window(), QStringLiteral("OptBaseNum_1")));
    Type(*app, QStringLiteral("x*3-4"));
    third = app->Window().Display()->Text();
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows.at(5), QStringLiteral("6|255|$HFF"));
    if (end == u"exit") QVERIFY(app->ExitTallymarker());
    if (end == u"session end") app->EndSession();
  }
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QStringList restored = RowTexts(w.ExpressionList()->List());
  QCOMPARE(restored.mid(0, 6), rows);
  QCOMPARE(restored.size(), 7);
  QCOMPARE(ResultMenu(*app).mid(0, answers.size()), answers);
  QCOMPARE(w.Lists().ResultCount(), 7);

  // Up walks the old lines, newest first, untrimmed as typed.
  ui::InputLine* input = w.Input();
  input->setFocus();
  const QStringList expected = {"x*3-4", "255", "x=x+1", "name_2=0.1+0.2", " 1/0 ", "y=x*3", "x=1e15/3"};
  for (const QString& line : expected) {
    QTest::keyClick(input, Qt::Key_Up);
    QCOMPARE(input->text(), line);
  }
  QTest::keyClick(input, Qt::Key_Up);
  QCOMPARE(input->text(), QStringLiteral("x=1e15/3"));
  for (int i = 0; i < expected.size(); ++i) QTest::keyClick(input, Qt::Key_Down);
  QCOMPARE(input->text(), QString());

  // The variables with their exact values: the same answer as before the restart.
  app->MakeToolWindows();
  QCOMPARE(RowTexts(app->Variables().List()), (QStringList{"x|333333333333334", "y|1E+15", "name_2|0.3"}));
  // Restored from the 15 digits shown, x*3-4 would give 999999999999998.
  Type(*app, QStringLiteral("x*3-4"));
  QCOMPARE(third, QStringLiteral("999999999999999"));
  QCOMPARE(w.Display()->Text(), third);
  // Numbering goes on.
  QCOMPARE(w.ExpressionList()->List()->Text(7, 0), QStringLiteral("8"));
  QVERIFY(ResultMenu(*app).last().startsWith(QLatin1String("(8)\t")));
}

void SessionKeeperTest::restoredAnswersNumberOnBeforeTheMenuOpens() {
  {
    auto app = Start();
    for (const char* line : {"1+1", "2+2"}) Type(*app, QLatin1String(line));
    QVERIFY(app->ExitTallymarker());
  }
  {
    // Kept again by a start whose answer menu was never opened.
    auto app = Start();
    QVERIFY(app->ExitTallymarker());
  }
  auto app = Start();
  Type(*app, QStringLiteral("3+3"));
  QMenu* menu = gui_testing::ClickForMenu(Find<QWidget>(&app->Window(), QStringLiteral("cmdLastAns")));
  QVERIFY(menu);
  QCOMPARE(gui_testing::MenuTexts(menu),
           (QStringList{"Clear Result List", "-", "(1)\t2", "(2)\t4", "(3)\t6"}));
  gui_testing::ClickMenuItem(menu, menu->actions().at(2));
  QCOMPARE(app->Window().Input()->text(), QStringLiteral(" 2 "));
}

void SessionKeeperTest::restoredVariablesShowWhenTheWindowFirstOpens() {
  {
    auto app = Start();
    for (const char* line : {"x=2", "y=x*3"}) Type(*app, QLatin1String(line));
  }
  auto app = Start();
  QVERIFY(!app->ToolWindowsMade());
  // Changed and added before the variable window exists.
  for (const char* line : {"z=y+1", "x=5"}) Type(*app, QLatin1String(line));
  QVERIFY(!app->ToolWindowsMade());
  gui_testing::Click(Find<QWidget>(&app->Window(), QStringLiteral("chkOpt_1")));
  QVERIFY(app->ToolWindowsMade());
  QVERIFY(app->Variables().isVisible());
  toolkit::ReportList* list = app->Variables().List();
  QCOMPARE(RowTexts(list), (QStringList{"x|5", "y|6", "z|7"}));
  QCOMPARE(list->SelectedRow(), 0);

  // Its Clear reaches the kept session: the next start has no variables.
  dialogs_->AnswerNextQuestion(true);
  gui_testing::Click(Find<QWidget>(&app->Variables(), QStringLiteral("cmdBtn_1")));
  QCOMPARE(list->RowCount(), 0);
  app.reset();
  app = Start();
  QVERIFY(app->Engine().Variables().empty());
  app->MakeToolWindows();
  QCOMPARE(app->Variables().List()->RowCount(), 0);
}

void SessionKeeperTest::restartShowsTheNewestRow() {
  {
    auto app = Start();
    // More rows than the list shows at once.
    for (int i = 1; i <= 12; ++i) Type(*app, QString::number(i));
  }
  auto app = Start();
  QVERIFY(QTest::qWaitForWindowExposed(&app->Window()));
  toolkit::ReportList* list = app->Window().ExpressionList()->List();
  QCOMPARE(list->RowCount(), 12);
  // As before the restart: the newest row is the one copy and insert act on, and in view.
  QCOMPARE(list->SelectedRow(), 11);
  QCOMPARE(list->currentIndex().row(), 11);
  const QRect newest = list->visualRect(list->Model()->index(11, 0));
  QVERIFY2(list->viewport()->rect().contains(newest), "the newest row is scrolled out of view");
}

void SessionKeeperTest::clearCommandsSurviveRestart_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("questions");
  QTest::addColumn<bool>("rowsCleared");
  QTest::addColumn<bool>("answersCleared");
  QTest::addColumn<bool>("historyCleared");
  QTest::addColumn<bool>("variablesCleared");
  QTest::newRow("list's clear button") << "cmdlvOutput_1" << 1 << true << false << false << false;
  QTest::newRow("Clear Expression List") << "Clear Expression List" << 1 << true << false << false << false;
  QTest::newRow("Clear Variables List") << "Clear Variables List" << 1 << false << false << false << true;
  QTest::newRow("Clear History List") << "Clear History List" << 0 << false << false << true << false;
  QTest::newRow("Clear All") << "Clear All" << 1 << true << false << true << true;
  QTest::newRow("Clear Result List") << "Clear Result List" << 0 << false << true << false << false;
  QTest::newRow("variable window's Clear") << "cmdBtn_1" << 1 << false << false << false << true;
}

void SessionKeeperTest::clearCommandsSurviveRestart() {
  QFETCH(QString, command);
  QFETCH(int, questions);
  QFETCH(bool, rowsCleared);
  QFETCH(bool, answersCleared);
  QFETCH(bool, historyCleared);
  QFETCH(bool, variablesCleared);
  {
    auto app = Start();
    Type(*app, QStringLiteral("a=4"));
    Type(*app, QStringLiteral("a*2"));
    for (int i = 0; i < questions; ++i) dialogs_->AnswerNextQuestion(true);
    if (command == u"Clear Result List") {
      QMenu* menu = gui_testing::ClickForMenu(Find<QWidget>(&app->Window(), QStringLiteral("cmdLastAns")));
      QVERIFY(menu);
      gui_testing::ClickMenuItem(menu, gui_testing::MenuItem(menu, command));
    } else if (command == u"cmdlvOutput_1") {
      gui_testing::Click(Find<QWidget>(&app->Window(), command));
    } else if (command == u"cmdBtn_1") {
      app->Window().SetOption(ui::PanelOption::VariableList, true);
      gui_testing::Click(Find<QWidget>(&app->Variables(), command));
    } else {
      ClearOthers(*app, command);
    }
  }
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QCOMPARE(w.ExpressionList()->List()->RowCount(), rowsCleared ? 0 : 2);
  QCOMPARE(w.Lists().ResultCount(), answersCleared ? 0 : 2);
  QCOMPARE(w.History().Lines().size(), historyCleared ? 1 : 3);
  app->MakeToolWindows();
  QCOMPARE(app->Variables().List()->RowCount(), variablesCleared ? 0 : 1);
  Type(*app, QStringLiteral("a"));
  QCOMPARE(w.Display()->Text(), variablesCleared ? QStringLiteral("0") : QStringLiteral("4"));
  QCOMPARE(w.ExpressionList()->List()->Text(w.ExpressionList()->List()->RowCount() - 1, 0),
           rowsCleared ? QStringLiteral("1") : QStringLiteral("3"));
}

void SessionKeeperTest::switchOffDeletesAndSwitchOnWrites() {
  {
    auto app = Start();
    Type(*app, QStringLiteral("1+1"));
    QVERIFY(QFile::exists(SessionPath()));
    app->Online().OpenOptions();
    shell::OptionsWindow* options = app->Online().Options();
    QVERIFY(options);
    dialogs_->AllowModal(options);
    auto* keep = Find<QCheckBox>(options, QStringLiteral("chkKeepSession"));
    QVERIFY(keep->isChecked());
    gui_testing::Click(keep);
    QVERIFY(!keep->isChecked());
    // At once, before OK.
    QVERIFY(!QFile::exists(SessionPath()));
    // Default is about the proxy: the switch stays off.
    gui_testing::Click(Find<QWidget>(options, QStringLiteral("cmdDefault")));
    Type(*app, QStringLiteral("2+2"));
    QVERIFY(!QFile::exists(SessionPath()));
    QVERIFY(app->ExitTallymarker());
    QVERIFY(!QFile::exists(SessionPath()));
  }
  QSettings written(store_->fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("Option/KeepSession")).toString(), QStringLiteral("0"));
  auto app = Start();
  QCOMPARE(app->Window().ExpressionList()->List()->RowCount(), 0);
  Type(*app, QStringLiteral("3+3"));
  QVERIFY(!QFile::exists(SessionPath()));

  // On again: the current lists are written at once.
  app->Online().OpenOptions();
  shell::OptionsWindow* options = app->Online().Options();
  dialogs_->AllowModal(options);
  auto* keep = Find<QCheckBox>(options, QStringLiteral("chkKeepSession"));
  QVERIFY(!keep->isChecked());
  keep->setFocus();
  QTest::keyClick(keep, Qt::Key_Space);
  QVERIFY(keep->isChecked());
  QVERIFY(QFile::exists(SessionPath()));
  gui_testing::Click(Find<QWidget>(options, QStringLiteral("cmdOK")));
  app.reset();
  auto again = Start();
  QCOMPARE(RowTexts(again->Window().ExpressionList()->List()), QStringList{"1|3+3|6"});
}

void SessionKeeperTest::longRunCompactsAsItGoes() {
  auto app = Start();
  app->Session().SetCompactAfter(8);
  auto fileText = [this] {
    QFile file(SessionPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  Type(*app, QStringLiteral("a=1"));
  dialogs_->AnswerNextQuestion(true);
  gui_testing::Click(Find<QWidget>(&app->Window(), QStringLiteral("cmdlvOutput_1")));
  QVERIFY(fileText().contains("clear\trows\n"));
  // The ninth record: the file is replaced by the lists as they are.
  Type(*app, QStringLiteral("b=2"));
  QCOMPARE(fileText(), QByteArray("Tallymarker session 1\nhistory\ta=1\nhistory\tb=2\nanswer\t1\t1\n"
                                  "answer\t2\t2\nrow\t1\tb=2\t2\nvar\ta\t1\nvar\tb\t2\n"));
  Type(*app, QStringLiteral("a+b"));
  QVERIFY(fileText().endsWith("row\t2\ta+b\t3\n"));
}

void SessionKeeperTest::cancelPutsTheSwitchBack() {
  {
    auto app = Start();
    Type(*app, QStringLiteral("4*4"));
    app->Online().OpenOptions();
    shell::OptionsWindow* options = app->Online().Options();
    dialogs_->AllowModal(options);
    gui_testing::Click(Find<QCheckBox>(options, QStringLiteral("chkKeepSession")));
    QVERIFY(!QFile::exists(SessionPath()));
    gui_testing::Click(Find<QWidget>(options, QStringLiteral("cmdCancel")));
    // On again, from the lists as they are.
    QVERIFY(QFile::exists(SessionPath()));
  }
  QSettings written(store_->fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("Option/KeepSession"), QStringLiteral("1")).toString(),
           QStringLiteral("1"));
  auto app = Start();
  QCOMPARE(RowTexts(app->Window().ExpressionList()->List()), QStringList{"1|4*4|16"});
}

// The option acts where the numbers' locale has a decimal comma; the test sets QLocale() as
// LC_NUMERIC=de_DE would.
void SessionKeeperTest::decimalCommaIsShownButNotKept() {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
  store_->setValue(QStringLiteral("Option/DecimalComma"), QStringLiteral("1"));
  auto fileText = [this] {
    QFile file(SessionPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  {
    auto app = Start();
    QVERIFY(app->Window().DecimalComma());
    Type(*app, QStringLiteral("x=1,5+1"));
    Type(*app, QStringLiteral("max(x;0,5)"));
    QCOMPARE(app->Window().Display()->Text(), QStringLiteral("2,5"));
    QCOMPARE(fileText(),
             QByteArray("Tallymarker session 1\nhistory\tx=1.5+1\nanswer\t1\t2.5\nrow\t1\tx=1.5+1\t2.5\n"
                        "var\tx\t2.5\nhistory\tmax(x,0.5)\nanswer\t2\t2.5\n"
                        "row\t2\tmax(x,0.5)\t2.5\n"));
    QVERIFY(app->ExitTallymarker());
  }
  QSettings written(store_->fileName(), QSettings::IniFormat);
  QCOMPARE(written.value(QStringLiteral("Option/DecimalComma")).toString(), QStringLiteral("1"));
  // Restored, the lists show the comma form again.
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QCOMPARE(w.Display()->Text(), QStringLiteral("2,5"));
  QTest::keyClick(w.Input(), Qt::Key_Up);
  QCOMPARE(w.Input()->text(), QStringLiteral("max(x;0,5)"));
  QCOMPARE(ResultMenu(*app).last(), QStringLiteral("(2)\t2,5"));
}

void SessionKeeperTest::restoredTextsKeepEveryCharacter() {
  // Texts of one, two, three and four bytes a character side by side, escapes, an empty text and
  // a leading byte order mark (dropped, as when the line was read): each comes back whole, none
  // running into the next.
  QDir().mkpath(QFileInfo(SessionPath()).path());
  QFile file(SessionPath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(
      "Tallymarker session 1\n"
      "history\t\xC3\xA9=2\n"
      "history\ta\\\\b\n"
      "history\t\n"
      "history\t\xF0\x9D\x9C\x8B*2\n"
      "row\t1\t\xC3\xA9=2\t2\n"
      "row\t2\t\xE2\x82\xAC\\n\t\xF0\x9D\x9C\x8B\n"
      "row\t3\t\t\xEF\xBB\xBF"
      "1\n");
  file.close();
  auto app = Start();
  ui::MainWindow& w = app->Window();
  QCOMPARE(RowTexts(w.ExpressionList()->List()),
           (QStringList{QStringLiteral("1|\u00e9=2|2"), QStringLiteral("2|\u20ac\n|\U0001D70B"),
                        QStringLiteral("3||1")}));
  ui::InputLine* input = w.Input();
  input->setFocus();
  for (const QString& line :
       {QStringLiteral("\U0001D70B*2"), QString(), QStringLiteral("a\\b"), QStringLiteral("\u00e9=2")}) {
    QTest::keyClick(input, Qt::Key_Up);
    QCOMPARE(input->text(), line);
  }
}

void SessionKeeperTest::damagedFileRestoresWhatCameBefore_data() {
  QTest::addColumn<bool>("prefetched");
  QTest::newRow("read at the restore") << false;
  QTest::newRow("read ahead") << true;
}

void SessionKeeperTest::damagedFileRestoresWhatCameBefore() {
  QFETCH(bool, prefetched);
  QDir().mkpath(QFileInfo(SessionPath()).path());
  QFile file(SessionPath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("Tallymarker session 1\nrow\t1\t2+2\t4\nrow\t2\t3+");
  file.close();
  std::unique_ptr<shell::SessionPrefetch> prefetch;
  if (prefetched) {
    prefetch = Prefetch();
    // Read ahead, the file is only moved aside by the restore.
    prefetch->Wait();
    QVERIFY(QFile::exists(SessionPath()));
    QVERIFY(!QFile::exists(SessionPath() + QStringLiteral(".damaged")));
  }
  auto app = Start(true, prefetch.get());
  if (prefetch) QCOMPARE(prefetch->Result(), shell::SessionPrefetch::Outcome::Taken);
  QVERIFY(dialogs_->shown().empty());
  QVERIFY(!app->Window().NoticeText().isEmpty());
  QCOMPARE(RowTexts(app->Window().ExpressionList()->List()), QStringList{"1|2+2|4"});
  QVERIFY(QFile::exists(SessionPath() + QStringLiteral(".damaged")));
  // A whole file again, with what came before the damage.
  QFile rewritten(SessionPath());
  QVERIFY(rewritten.open(QIODevice::ReadOnly));
  QCOMPARE(rewritten.readAll(), QByteArray("Tallymarker session 1\nrow\t1\t2+2\t4\n"));
}

// 100 evaluations with one bad line after the second: all 100 come back, the notice says one line
// was lost, and a second damage keeps the first damaged copy.
void SessionKeeperTest::badLineHidesNothingAfterItAndEveryCopyIsKept() {
  QByteArray records;
  for (int i = 1; i <= 100; ++i) {
    const QByteArray n = QByteArray::number(i);
    records += "history\t" + n + "\nanswer\t" + n + "\t" + n + "\nrow\t" + n + "\t" + n + "\t" + n + "\n";
    if (i == 2) records += "row\tbad\n";
  }
  const QByteArray first = "Tallymarker session 1\n" + records;
  WriteSession(first);
  {
    auto app = Start();
    QCOMPARE(app->Window().ExpressionList()->List()->RowCount(), 100);
    QVERIFY(dialogs_->shown().empty());
    QVERIFY2(app->Window().NoticeText().contains(QStringLiteral("One line could not be read")),
             qPrintable(app->Window().NoticeText()));
    QVERIFY(app->Window().NoticeText().contains(SessionPath() + QStringLiteral(".damaged")));
    QVERIFY(app->ExitTallymarker());
  }
  QCOMPARE(FileBytes(SessionPath() + QStringLiteral(".damaged")), first);

  const QByteArray second = "Tallymarker session 1\nrow\t1\t1\t1\njunk\nalso junk\nrow\t2\t2\t2\n";
  WriteSession(second);
  auto app = Start();
  QCOMPARE(RowTexts(app->Window().ExpressionList()->List()), (QStringList{"1|1|1", "2|2|2"}));
  QVERIFY(dialogs_->shown().empty());
  QVERIFY2(app->Window().NoticeText().contains(QStringLiteral("2 lines could not be read")),
           qPrintable(app->Window().NoticeText()));
  QCOMPARE(FileBytes(SessionPath() + QStringLiteral(".damaged")), second);
  QCOMPARE(FileBytes(SessionPath() + QStringLiteral(".damaged.1")), first);
}

// A row or history line the input area could not have held does not come back to hold up the
// window; the rest does.
void SessionKeeperTest::restoredTextLongerThanTheInputIsLeftOut() {
  const QByteArray huge(ui::InputLine::MaxLength + 1, '1');
  WriteSession("Tallymarker session 1\nrow\t1\t" + huge + "\t1\nhistory\t" + huge +
               "\nrow\t2\t2+2\t4\nhistory\t2+2\n");
  auto app = Start();
  QCOMPARE(RowTexts(app->Window().ExpressionList()->List()), QStringList{"2|2+2|4"});
  QVERIFY(dialogs_->shown().empty());
  QVERIFY2(app->Window().NoticeText().contains(QStringLiteral("2 lines could not be read")),
           qPrintable(app->Window().NoticeText()));
  ui::InputLine* input = app->Window().Input();
  input->setFocus();
  QTest::keyClick(input, Qt::Key_Up);
  QCOMPARE(input->text(), QStringLiteral("2+2"));
  QTest::keyClick(input, Qt::Key_Up);
  QCOMPARE(input->text(), QStringLiteral("2+2"));
}

// Rows and answers numbered near 2^31 come back, number on past it, and are kept and read again.
void SessionKeeperTest::rowNumbersGoOnPastThirtyOneBits() {
  WriteSession("Tallymarker session 1\nhistory\t1\nanswer\t2147483646\t1\nrow\t2147483646\t1\t1\n");
  {
    auto app = Start();
    Type(*app, QStringLiteral("2"));
    Type(*app, QStringLiteral("3"));
    QCOMPARE(RowTexts(app->Window().ExpressionList()->List()),
             (QStringList{"2147483646|1|1", "2147483647|2|2", "2147483648|3|3"}));
    QVERIFY(ResultMenu(*app).contains(QStringLiteral("(2147483648)\t3")));
    QVERIFY(app->ExitTallymarker());
  }
  auto app = Start();
  Type(*app, QStringLiteral("4"));
  QCOMPARE(RowTexts(app->Window().ExpressionList()->List()),
           (QStringList{"2147483646|1|1", "2147483647|2|2", "2147483648|3|3", "2147483649|4|4"}));
  QVERIFY(ResultMenu(*app).contains(QStringLiteral("(2147483649)\t4")));
}

// More rows and lines than a kept session holds: the compact copy at Exit keeps the newest of
// each, numbering included.
void SessionKeeperTest::compactCopyKeepsTheNewestRowsAndLines() {
  const int limit = static_cast<int>(shell::SessionKeeper::KeptLimits().rows);
  QCOMPARE(shell::SessionKeeper::KeptLimits().history, std::size_t(limit));
  {
    auto app = Start();
    ui::StoredLists stored;
    for (int i = 1; i <= limit + 5; ++i) {
      const QString n = QString::number(i);
      stored.rowIds.push_back(i);
      stored.expressions.Append(n);
      stored.results.Append(n);
      stored.history.Append(n);
    }
    stored.expressionCounter = limit + 5;
    app->Window().Restore(std::move(stored));
    Type(*app, QStringLiteral("0"));
    QVERIFY(app->ExitTallymarker());
  }
  auto app = Start();
  const ui::KeptLists& lists = app->Window().Lists();
  QCOMPARE(lists.RowCount(), limit);
  QCOMPARE(lists.RowText(0, ui::KeptLists::Id), QString::number(7));
  QCOMPARE(lists.RowText(limit - 1, ui::KeptLists::Id), QString::number(limit + 6));
  QCOMPARE(lists.RowText(limit - 1, ui::KeptLists::Expression), QStringLiteral("0"));
  QCOMPARE(lists.ExpressionCounter(), limit + 6);
  QCOMPARE(lists.History().Size(), limit);
  QCOMPARE(lists.History().At(0), QString::number(7));
  QCOMPARE(lists.History().At(limit - 1), QStringLiteral("0"));
}

// A state folder others may write to, with links planted in the session's and its old compact
// copy's places by someone else: nothing is read or written there, the notice says why, and the
// file the links point at is untouched. The folder is another user's when the test can make it so.
void SessionKeeperTest::sharedStateFolderIsRefused() {
  const QString shared = dir_->filePath(QStringLiteral("state"));
  QVERIFY(QDir().mkpath(shared + QStringLiteral("/Tallymarker")));
  QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  const QByteArray folder = QFile::encodeName(QFileInfo(SessionPath()).path());
  QCOMPARE(::chmod(folder.constData(), 0777), 0);
  if (::geteuid() == 0) QCOMPARE(::chown(folder.constData(), 4242, 4242), 0);
  const QString notes = dir_->filePath(QStringLiteral("notes.txt"));
  const QByteArray planted = "Tallymarker session 1\nrow\t1\tplanted\t1\n";
  QVERIFY(WriteFile(notes, planted));
  QVERIFY(QFile::link(notes, SessionPath()));
  QVERIFY(QFile::link(notes, SessionPath() + QStringLiteral(".new")));
  auto app = Start();
  QCOMPARE(app->Window().ExpressionList()->List()->RowCount(), 0);
  Type(*app, QStringLiteral("1+1"));
  QVERIFY(dialogs_->shown().empty());
  QVERIFY2(app->Window().NoticeText().contains(QStringLiteral("another user or others may write")),
           qPrintable(app->Window().NoticeText()));
  QVERIFY(app->ExitTallymarker());
  QCOMPARE(FileBytes(notes), planted);
}

// The user's own link in the session's place is not followed, nor replaced by Exit's compact
// copy; the notice says so.
void SessionKeeperTest::linkInTheSessionsPlaceIsNotFollowed() {
  WriteSession("");
  QFile::remove(SessionPath());
  const QString target = dir_->filePath(QStringLiteral("elsewhere"));
  const QByteArray kept = "Tallymarker session 1\nrow\t1\t1+1\t2\n";
  QVERIFY(WriteFile(target, kept));
  QVERIFY(QFile::link(target, SessionPath()));
  auto app = Start();
  QCOMPARE(app->Window().ExpressionList()->List()->RowCount(), 0);
  Type(*app, QStringLiteral("2+2"));
  QVERIFY(dialogs_->shown().empty());
  QVERIFY2(app->Window().NoticeText().contains(QStringLiteral("symbolic link")),
           qPrintable(app->Window().NoticeText()));
  QVERIFY(app->ExitTallymarker());
  QVERIFY(QFileInfo(SessionPath()).isSymLink());
  QCOMPARE(FileBytes(target), kept);
}

// Kept rows that need more memory than the process may have: the notice, the window starts
// without them, and the file stays as it was for a start that has the memory.
void SessionKeeperTest::sessionTooLargeForMemoryIsLeftAsItIs() {
#ifdef TALLYMARKER_NO_ADDRESS_LIMIT
  QSKIP("no address-space limit under the sanitizers");
#endif
  QByteArray bytes = "Tallymarker session 1\n";
  const QByteArray text(8000, 'x');
  for (int i = 1; i <= 10000; ++i) bytes += "row\t" + QByteArray::number(i) + "\t" + text + "\t1\n";
  WriteSession(bytes);
  long pages = 0;
  {
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    pages = statm.readAll().split(' ').value(0).toLong();
  }
  struct rlimit old {};
  QCOMPARE(::getrlimit(RLIMIT_AS, &old), 0);
  struct rlimit tight = old;
  tight.rlim_cur =
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{48} << 20);
  QCOMPARE(::setrlimit(RLIMIT_AS, &tight), 0);
  std::unique_ptr<shell::Application> app = Start();
  ::setrlimit(RLIMIT_AS, &old);
  QCOMPARE(app->Window().ExpressionList()->List()->RowCount(), 0);
  QVERIFY(dialogs_->shown().empty());
  QVERIFY2(app->Window().NoticeText().contains(QString::fromLocal8Bit(std::strerror(ENOMEM))),
           qPrintable(app->Window().NoticeText()));
  Type(*app, QStringLiteral("1+1"));
  QVERIFY(app->ExitTallymarker());
  QCOMPARE(FileBytes(SessionPath()), bytes);
}

void SessionKeeperTest::prefetchedSessionIsTakenWhileTheFileIsTheSame() {
  {
    auto app = Start();
    Type(*app, QStringLiteral("1+1"));
    Type(*app, QStringLiteral("2+2"));
    QVERIFY(app->ExitTallymarker());
  }
  {
    auto prefetch = Prefetch();
    auto app = Start(true, prefetch.get());
    QCOMPARE(prefetch->Result(), shell::SessionPrefetch::Outcome::Taken);
    QCOMPARE(RowTexts(app->Window().ExpressionList()->List()), (QStringList{"1|1+1|2", "2|2+2|4"}));
    Type(*app, QStringLiteral("3+3"));
    QVERIFY(app->ExitTallymarker());
  }
  // Changed after the read (another instance's last write): read again at the restore.
  auto prefetch = Prefetch();
  prefetch->Wait();
  QFile file(SessionPath());
  QVERIFY(file.open(QIODevice::Append));
  file.write("clear\trows\nrow\t7\t3+4\t7\n");
  file.close();
  auto app = Start(true, prefetch.get());
  QCOMPARE(prefetch->Result(), shell::SessionPrefetch::Outcome::Refused);
  QCOMPARE(RowTexts(app->Window().ExpressionList()->List()), QStringList{"7|3+4|7"});
}

void SessionKeeperTest::prefetchedSessionIsThrownAwayWhenSwitchedOff() {
  {
    auto app = Start();
    Type(*app, QStringLiteral("1+1"));
    QVERIFY(app->ExitTallymarker());
  }
  store_->setValue(QStringLiteral("Option/KeepSession"), QStringLiteral("0"));
  auto prefetch = Prefetch();
  auto app = Start(true, prefetch.get());
  QCOMPARE(prefetch->Result(), shell::SessionPrefetch::Outcome::Discarded);
  QCOMPARE(app->Window().ExpressionList()->List()->RowCount(), 0);
  QVERIFY(!QFile::exists(SessionPath()));
}

void SessionKeeperTest::unwritableFolderSaysSoOnce() {
  // A folder where the file should be: nothing can be written, whatever the user's rights.
  QVERIFY(QDir().mkpath(SessionPath()));
  auto app = Start();
  ui::MainWindow& w = app->Window();
  Type(*app, QStringLiteral("1+1"));
  // In the window's notice bar, never a box; the calculator goes on.
  const QString notice = w.NoticeText();
  QVERIFY2(notice.contains(SessionPath()), qPrintable(notice));
  QVERIFY(w.isVisible());
  QVERIFY(dialogs_->shown().empty());
  // Once per run, whatever fails later.
  Type(*app, QStringLiteral("2+2"));
  dialogs_->AnswerNextQuestion(true);
  gui_testing::Click(Find<QWidget>(&w, QStringLiteral("cmdlvOutput_1")));
  Type(*app, QStringLiteral("3+3"));
  QCOMPARE(w.Display()->Text(), QStringLiteral("6"));
  QCOMPARE(w.NoticeText(), notice);
  QVERIFY(app->ExitTallymarker());
  QTest::qWait(50);
  QCOMPARE(dialogs_->shown().size(), std::size_t{1});
  QCOMPARE(dialogs_->shown().back().kind, gui_testing::ScriptedDialogs::Kind::Question);
}

void SessionKeeperTest::unreadableFileIsNotWrittenOver() {
  // Something that cannot be read as a session where the file should be, as a file another user
  // owns would be: neither the journal nor Exit's compact copy replaces it.
  QVERIFY(QDir().mkpath(QFileInfo(SessionPath()).path()));
  const QByteArray path = QFile::encodeName(SessionPath());
  QCOMPARE(::mkfifo(path.constData(), 0600), 0);
  auto app = Start();
  // Said before the window first shows.
  QVERIFY(app->Window().NoticeText().contains(SessionPath()));
  Type(*app, QStringLiteral("1+1"));
  QVERIFY(app->ExitTallymarker());
  struct stat info {};
  QCOMPARE(::lstat(path.constData(), &info), 0);
  QVERIFY2(S_ISFIFO(info.st_mode), "the unreadable file was replaced");
}

void SessionKeeperTest::fullDiskWhileHiddenSaysSoWhenShown() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  w.SetTrayAvailable([] { return true; });
  Type(*app, QStringLiteral("1+1"));
  w.RunMainMenu(ui::MainMenuEntry::ShowHide);
  QVERIFY(!w.isVisible());
  // The file may not grow: the next record meets a full disk.
  struct rlimit old {};
  QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit full = old;
  full.rlim_cur = static_cast<rlim_t>(QFileInfo(SessionPath()).size());
  QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
  Type(*app, QStringLiteral("2+2"));
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, previous);
  QCOMPARE(w.Display()->Text(), QStringLiteral("4"));
  // Nothing pops up for a hidden window; the notice is in it when it comes back.
  QTest::qWait(50);
  QVERIFY(dialogs_->shown().empty());
  w.RunMainMenu(ui::MainMenuEntry::ShowHide);
  QVERIFY(w.isVisible());
  QVERIFY(w.NoticeText().contains(QStringLiteral("File too large")));
  // With room again, Exit's compact copy keeps what the journal could not.
  QVERIFY(app->ExitTallymarker());
  app.reset();
  auto again = Start();
  QCOMPARE(RowTexts(again->Window().ExpressionList()->List()), (QStringList{"1|1+1|2", "2|2+2|4"}));
}

void SessionKeeperTest::withoutLockNothingIsKept() {
  // One engine at a time in a process, so the two instances take turns.
  {
    auto first = Start();
    Type(*first, QStringLiteral("5*5"));
    QVERIFY(first->ExitTallymarker());
  }
  {
    // A second instance, as after Yes to the single-instance question: no file of its own.
    auto second = Start(false);
    QCOMPARE(second->Window().ExpressionList()->List()->RowCount(), 0);
    Type(*second, QStringLiteral("6*6"));
    QVERIFY(second->ExitTallymarker());
  }
  auto app = Start();
  QCOMPARE(RowTexts(app->Window().ExpressionList()->List()), QStringList{"1|5*5|25"});
}

void SessionKeeperTest::switchOffInSecondInstanceDeletesAtNextStart() {
  // One engine at a time in a process, so the two instances take turns.
  {
    auto first = Start();
    Type(*first, QStringLiteral("5*5"));
    QVERIFY(first->ExitTallymarker());
  }
  {
    // The second instance keeps no file of its own, but its switch is the same setting.
    auto second = Start(false);
    second->StartServices();
    second->Online().OpenOptions();
    shell::OptionsWindow* options = second->Online().Options();
    dialogs_->AllowModal(options);
    auto* keep = Find<QCheckBox>(options, QStringLiteral("chkKeepSession"));
    QVERIFY(keep->isChecked());
    gui_testing::Click(keep);
    gui_testing::Click(Find<QWidget>(options, QStringLiteral("cmdOK")));
    QVERIFY(second->ExitTallymarker());
  }
  auto app = Start();
  QCOMPARE(app->Window().ExpressionList()->List()->RowCount(), 0);
  // Off: no stored session is left behind.
  QVERIFY(!QFile::exists(SessionPath()));
}

void SessionKeeperTest::plotCurvesAndRangesComeBack_data() {
  QTest::addColumn<QString>("end");
  // Killed, the settings miss the last change (the size): the journal has every change.
  QTest::newRow("killed") << "none";
  QTest::newRow("Exit") << "exit";
}

// The session's ranges and curves win over the settings' ones, and only they: the place stays
// the settings'. A plot whose curves were all removed comes back without curves.
void SessionKeeperTest::plotCurvesAndRangesComeBack() {
  QFETCH(QString, end);
  store_->setValue(QStringLiteral("FormInfo/PlotCurves"), QStringLiteral("tan(x)"));
  store_->setValue(QStringLiteral("FormInfo/PlotRanges"), QStringLiteral("-1 1 auto -1 1"));
  store_->setValue(QStringLiteral("FormInfo/PlotPlace"), QStringLiteral("40 50 700 450"));
  const QString spread = QStringLiteral("1+\t2*x");
  {
    auto app = Start();
    QVERIFY(!app->PlotWindowMade());
    plot::PlotWindow& plot = app->MakePlotWindow();
    QCOMPARE(plot.Curves(), QStringList{QStringLiteral("tan(x)")});
    // Opening it is no change.
    QVERIFY(PlotLines(FileBytes(SessionPath())).isEmpty());
    plot.Plot(QStringLiteral("sin(x)"));
    // A curve added is in the journal at once.
    QCOMPARE(PlotLines(FileBytes(SessionPath())), QList<QByteArray>{"plot\t-1 1 auto -1 1\ttan(x)\tsin(x)"});
    auto* list = Find<QListWidget>(&plot, QStringLiteral("plotCurves"));
    list->item(0)->setText(spread);
    plot.SetRanges({-4, 6, false, -2, 2.5});
    QTRY_COMPARE_WITH_TIMEOUT(PlotLines(FileBytes(SessionPath())).size(), 3, 5000);
    QCOMPARE(PlotLines(FileBytes(SessionPath())).last(),
             QByteArray("plot\t-4 6 fixed -2 2.5\t1+\\t2*x\tsin(x)"));
    plot.resize(760, 480);
    if (end == u"exit") QVERIFY(app->ExitTallymarker());
  }
  {
    auto app = Start();
    QVERIFY(!app->PlotWindowMade());
    plot::PlotWindow& plot = app->MakePlotWindow();
    QCOMPARE(plot.Curves(), (QStringList{spread, QStringLiteral("sin(x)")}));
    QCOMPARE(plot.CurrentRanges(), (plot::Ranges{-4, 6, false, -2, 2.5}));
    QCOMPARE(plot.size(), end == u"exit" ? QSize(760, 480) : QSize(700, 450));
    // Every curve removed.
    auto* list = Find<QListWidget>(&plot, QStringLiteral("plotCurves"));
    for (int i = 0; i < 2; ++i) {
      list->setCurrentRow(0);
      gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotRemove")));
    }
    QCOMPARE(PlotLines(FileBytes(SessionPath())).last(), QByteArray("plot\t-4 6 fixed -2 2.5"));
    if (end == u"exit") QVERIFY(app->ExitTallymarker());
  }
  // Whatever the settings say.
  store_->setValue(QStringLiteral("FormInfo/PlotCurves"), QStringLiteral("tan(x)"));
  auto app = Start();
  QVERIFY(app->MakePlotWindow().Curves().isEmpty());
  QCOMPARE(app->MakePlotWindow().CurrentRanges(), (plot::Ranges{-4, 6, false, -2, 2.5}));
}

// Panning by dragging changes the ranges at every step of the mouse: the journal gets one record,
// a moment after the last step.
void SessionKeeperTest::plotDragIsOneRecord() {
  auto app = Start();
  plot::PlotWindow& plot = app->MakePlotWindow();
  plot.Plot(QStringLiteral("x"));
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  plot::PlotCanvas* canvas = plot.Canvas();
  canvas->repaint();
  QCOMPARE(PlotLines(FileBytes(SessionPath())).size(), 1);
  const QPoint from = canvas->PlotArea().center();
  QTest::mousePress(canvas, Qt::LeftButton, {}, from);
  for (int step = 1; step <= 10; ++step) {
    const QPoint at = from + QPoint(5 * step, 2 * step);
    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
  }
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(50, 20));
  QCOMPARE(PlotLines(FileBytes(SessionPath())).size(), 1);
  QTRY_COMPARE_WITH_TIMEOUT(PlotLines(FileBytes(SessionPath())).size(), 2, 5000);
  const QByteArray expected =
      QByteArray("plot\t") + plot::RangesText(plot.CurrentRanges()).toUtf8() + QByteArray("\tx");
  QCOMPARE(PlotLines(FileBytes(SessionPath())).last(), expected);
}

// Not kept, the plot writes nothing; turned on, the compact copy has the plot as it is.
void SessionKeeperTest::plotNotWrittenWhileTheSessionIsNotKept() {
  store_->setValue(QStringLiteral("Option/KeepSession"), QStringLiteral("0"));
  auto app = Start();
  plot::PlotWindow& plot = app->MakePlotWindow();
  plot.Plot(QStringLiteral("sin(x)"));
  plot.SetRanges({-4, 6, false, -2, 2.5});
  QVERIFY(!QFile::exists(SessionPath()));
  app->Session().SetEnabled(true);
  QCOMPARE(PlotLines(FileBytes(SessionPath())), QList<QByteArray>{"plot\t-4 6 fixed -2 2.5\tsin(x)"});
  app->Session().SetEnabled(false);
  plot.Plot(QStringLiteral("cos(x)"));
  QVERIFY(app->ExitTallymarker());
  QVERIFY(!QFile::exists(SessionPath()));
}

// A plot line that cannot be read is a bad line like any other: the rest comes back, the
// settings' plot with it, and the user is told once.
void SessionKeeperTest::badPlotLineRestoresTheRest() {
  store_->setValue(QStringLiteral("FormInfo/PlotCurves"), QStringLiteral("tan(x)"));
  WriteSession("Tallymarker session 1\nrow\t1\t2+2\t4\nplot\t-1 1 auto -1 1\tsin(x)\\q\nrow\t2\t3+3\t6\n");
  auto app = Start();
  QCOMPARE(RowTexts(app->Window().ExpressionList()->List()), (QStringList{"1|2+2|4", "2|3+3|6"}));
  QVERIFY(dialogs_->shown().empty());
  QVERIFY2(app->Window().NoticeText().contains(QStringLiteral("One line could not be read")),
           qPrintable(app->Window().NoticeText()));
  QCOMPARE(app->MakePlotWindow().Curves(), QStringList{QStringLiteral("tan(x)")});
  QVERIFY(PlotLines(FileBytes(SessionPath())).isEmpty());
}

QTEST_MAIN(SessionKeeperTest)
#include "session_keeper_test.moc"
