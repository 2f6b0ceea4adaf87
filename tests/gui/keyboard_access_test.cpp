// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows with the keyboard alone and as an assistive tool sees them: the lists are one
// Tab stop each, the focus a screen reader follows stays where the user is, and the tool windows
// take the keyboard when opened from it and give it back when closed. Runs on an X server of its
// own.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "shell/settings.h"
#include "tool_windows_rig.h"
#include "toolkit/mnemonics.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/text.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/input_line.h"
#include "ui/main/kept_lists.h"
#include "ui/main/result_display.h"
#include "ui/plot/plot_window.h"

namespace {

// Every focus event sent to assistive tools, named by its object and whether that had the focus.
QStringList& FocusEvents() {
  // The update handlers are plain function pointers and can carry no state of their own, so the
  // log is a static that handler and tests share. It is built on first use and outlives each test,
  // which is why init() empties it.
  static QStringList events;
  return events;
}

// Installed with QAccessible::installUpdateHandler() by the test that needs it. Events whose
// object is no widget are dropped.
void RecordFocus(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus) return;
  auto* widget = qobject_cast<QWidget*>(event->object());
  if (!widget) return;
  // Whether the widget has the focus is asked at the moment of the event, since by the end of a
  // test the answer may have changed. A view that reports a focus it does not have is logged as,
  // say, "lvVar without focus", the ending the test filters for.
  FocusEvents() << widget->objectName() + (widget->hasFocus() ? QString() : QStringLiteral(" without focus"));
}

// What was announced to assistive tools: the notifications that appeared, by their text.
QStringList& Announced() {
  // Shared in the same way as the focus log, but init() does not empty this one: a test that reads
  // it has to clear it first.
  static QStringList texts;
  return texts;
}

// Only an object that appears with the Notification role counts, so menus, windows and other
// things shown meanwhile stay out of the log.
void RecordAnnouncement(QAccessibleEvent* event) {
  if (event->type() != QAccessible::ObjectShow) return;
  QAccessibleInterface* face = event->accessibleInterface();
  if (face && face->role() == QAccessible::Notification) Announced() << face->text(QAccessible::Name);
}

// Empty both when nothing has the focus and when the focused widget has no object name, so a
// comparison with an empty name cannot tell the two apart.
QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

}  // namespace

// Each test, and each row of a test with data, gets its own folder, dialogs and windows from
// init(), and cleanup() takes them down again. Nothing a test evaluates or switches on reaches the
// next one through them; what is global, such as the update handler or the default locale, has to
// be put back explicitly.
class KeyboardAccessTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt sends no accessibility updates while QAccessible is inactive, so without this wait the
  // recording tests would see empty logs. When this slot fails, Qt Test runs none of the tests.
  void initTestCase() {
    // The bridge goes live once it has found the accessibility bus.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bus: run me through with-a11y-bus",
                              10000);
  }
  void init();
  void cleanup();
  void tabLeavesEachList_data();
  void tabLeavesEachList();
  void keysMoveInsideEachList();
  void noFocusEventOnAViewWithoutFocus();
  void toolWindowsTakeAndGiveBackTheKeyboard_data();
  void toolWindowsTakeAndGiveBackTheKeyboard();
  void enterInsertsFromTheToolWindows();
  void managerDetailsFollowAnAssistiveSelection();
  void windowsAreFrames();
  void baseViewsAreOneRadioGroup();
  void formatNegativeIsReachedAndLabelled();
  void pictureAndMenuButtons();
  void answersAreAnnounced();
  void mnemonicsAreUniquePerWindow();
  void mnemonicsActLikeTheControl();
  void mnemonicsShowAndActOnce_data();
  void mnemonicsShowAndActOnce();
  void lettersActInTheirOwnWindowOnly();
  void optionsTabOrder();

 private:
  // Exposure is awaited before activation is asked for, and activation is awaited because the
  // window system grants it later. On failure the check macros return from this helper alone: the
  // caller goes on, with the test already marked as failed.
  static void Activate(QWidget* window) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
  }
  // The keys are sent straight to the input line, so this works whichever window is active and
  // goes the way of real typing. Text already in the line is not cleared first.
  void Evaluate(const QString& line) {
    QTest::keyClicks(rig_->main.Input(), line);
    QTest::keyClick(rig_->main.Input(), Qt::Key_Return);
  }
  // The list of one of the windows, its window shown and active, with a few rows in it.
  toolkit::ReportList* FilledList(const QString& window);

  // The rig is given this folder's path and the dialogs serve its windows, so cleanup() resets the
  // three in the reverse of this order.
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
  std::unique_ptr<gui_testing::ToolWindowsRig> rig_;
};

void KeyboardAccessTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  // These files give the function manager its three rows, the least the list tests ask for. Other
  // tests count on their order too: row 0 has to be "area".
  for (const char* file : {"area.cfd", "Hyp.cfd", "sin.cfd"}) {
    QVERIFY(QFile::copy(QStringLiteral(TEST_FIXTURES "/manager/") + QLatin1String(file),
                        folder_->filePath(QLatin1String(file))));
  }
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  rig_ = std::make_unique<gui_testing::ToolWindowsRig>(folder_->path());
  QVERIFY(QTest::qWaitForWindowExposed(&rig_->main));
  // The log lives as long as the process, so events from an earlier test or from building the
  // windows would otherwise be counted in this one.
  FocusEvents().clear();
}

void KeyboardAccessTest::cleanup() {
  // The handler is global and takes the events in place of the platform's bridge. It goes first,
  // so that closing the windows is not recorded and the next test starts without it.
  QAccessible::installUpdateHandler(nullptr);
  // The windows go before the dialogs are judged, so a dialog raised while they close still counts
  // in Verify().
  rig_.reset();
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  dialogs_.reset();
  folder_.reset();
}

// Evaluates the same five lines whichever window is asked for, then finds the list in that window.
// The result is null if the window holds no such list, which callers check.
toolkit::ReportList* KeyboardAccessTest::FilledList(const QString& window) {
  // The three assignments are there for the variable list, which needs three rows; the manager's
  // rows come from the files init() copied.
  for (const char* line : {"a=1", "b=2", "c=3", "1+1", "2+2"}) Evaluate(QLatin1String(line));
  // Any name but "variables" and "manager" means the main window.
  QWidget* home = &rig_->main;
  if (window == QLatin1String("variables")) home = &rig_->variables;
  if (window == QLatin1String("manager")) home = &rig_->manager;
  // The main window's list belongs to an optional panel, so the panel is switched on before the
  // window is shown and searched.
  if (home == &rig_->main) rig_->main.SetOption(ui::PanelOption::ExpressionList, true);
  Activate(home);
  auto* list = home->findChild<toolkit::ReportList*>();
  // Only a warning, because QVERIFY returns without a value and cannot stand in a function that
  // returns one. tabLeavesEachList() makes the real check on the row count.
  if (list && list->RowCount() < 3) qWarning("only %d rows", list->RowCount());
  return list;
}

void KeyboardAccessTest::tabLeavesEachList_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("key");
  // Three windows with three keys each give nine rows, tagged like "main, Shift+Tab".
  for (const char* window : {"main", "variables", "manager"}) {
    QTest::addRow("%s, Tab", window) << QString::fromLatin1(window) << int(Qt::Key_Tab);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so this row carries no modifier. The
    // test can therefore tell the Ctrl+Tab row by its modifier alone.
    QTest::addRow("%s, Shift+Tab", window) << QString::fromLatin1(window) << int(Qt::Key_Backtab);
    QTest::addRow("%s, Ctrl+Tab", window)
        << QString::fromLatin1(window) << (Qt::CTRL | Qt::Key_Tab).toCombined();
  }
}

void KeyboardAccessTest::tabLeavesEachList() {
  QFETCH(QString, window);
  QFETCH(int, key);
  toolkit::ReportList* list = FilledList(window);
  QVERIFY(list);
  QVERIFY(list->RowCount() >= 3);
  list->setFocus(Qt::TabFocusReason);
  // A middle row leaves cells before and after it, so a key that walked the cells in either
  // direction would have somewhere to go and would keep the focus in the list.
  list->SelectRow(1);
  QTRY_VERIFY(list->hasFocus());
  // Splits the column's single number back into key and modifiers, the reverse of toCombined() in
  // the data function.
  const auto combination = QKeyCombination::fromCombined(key);
  QTest::keyClick(list, combination.key(), combination.keyboardModifiers());
  if (combination.keyboardModifiers() == Qt::ControlModifier) {
    // Ctrl+Tab is no Tab: it stays, but never walks the cells either.
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(list->currentIndex().column(), 0);
    return;
  }
  QVERIFY2(!list->hasFocus(), qPrintable(FocusName()));
  // Leaving the list must not mean leaving the window: the next stop has to be one of its own
  // controls.
  QCOMPARE(QApplication::focusWidget()->window(), list->window());
}

// The steps form one walk, each starting where the one before ended. With five rows the selection
// goes 0, 1, 4, 3, 0, 4, 0.
void KeyboardAccessTest::keysMoveInsideEachList() {
  struct Step {
    Qt::Key key;
    int row;  // -1: the last
  };
  // PageDown is expected to reach the last row in one press, which holds only while the rows fit
  // on one page. A much longer list would need other targets.
  const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_End, -1},      {Qt::Key_Up, -2},
                        {Qt::Key_Home, 0}, {Qt::Key_PageDown, -1}, {Qt::Key_PageUp, 0}};
  for (const char* window : {"main", "variables", "manager"}) {
    // All three windows share one rig here, so the five lines are evaluated again on each round
    // and the lists may grow. The targets below are therefore worked out from the current row
    // count.
    toolkit::ReportList* list = FilledList(QLatin1String(window));
    QVERIFY(list);
    list->setFocus(Qt::TabFocusReason);
    list->SelectRow(0);
    QTRY_VERIFY(list->hasFocus());
    for (const Step& step : steps) {
      QTest::keyClick(list, step.key);
      // Negative rows count from the end: with five rows, -1 is row 4 and -2 is row 3.
      const int wanted = step.row < 0 ? list->RowCount() + step.row : step.row;
      QVERIFY2(list->hasFocus(), window);
      QCOMPARE(list->SelectedRow(), wanted);
    }
  }
}

// Fills, changes and replaces the rows of the lists while the user stays in the input line. A view
// may update its current row then, but must not tell assistive tools that the focus went there.
void KeyboardAccessTest::noFocusEventOnAViewWithoutFocus() {
  ui::MainWindow& main = rig_->main;
  main.SetOption(ui::PanelOption::ExpressionList, true);
  // Shown before the main window is activated, so that they are visible and updating while the
  // main window is the active one.
  rig_->variables.show();
  rig_->manager.show();
  Activate(&main);
  main.Input()->setFocus();
  // Installed after the focus has been asked for, so the log mostly holds what the evaluations and
  // the restore below cause.
  QAccessible::installUpdateHandler(&RecordFocus);
  QTRY_VERIFY(main.Input()->hasFocus());

  // The three lines take different paths: a new variable, a plain answer and an error.
  Evaluate(QStringLiteral("q=1"));
  Evaluate(QStringLiteral("2+2"));
  Evaluate(QStringLiteral("1/0"));
  // Replaces the variables as a whole, unlike the evaluation above, which brings in one.
  rig_->variables.SetVariables(
      {{QStringLiteral("x"), QStringLiteral("1")}, {QStringLiteral("y"), QStringLiteral("2")}});
  // Two rows whose ids, expressions and results match in number, with the counter at the last id.
  ui::StoredLists lists;
  lists.rowIds = {1, 2};
  lists.expressions.Append(u"1+1");
  lists.expressions.Append(u"2*3");
  lists.results.Append(u"2");
  lists.results.Append(u"6");
  lists.expressionCounter = 2;
  main.Restore(std::move(lists));
  // Lets updates that were queued rather than made at once reach the handler before the log is
  // judged.
  QCoreApplication::processEvents();
  QVERIFY(main.Input()->hasFocus());
  // Focus events on a widget that does have the focus are fine; only the marked ones fail the
  // test.
  QCOMPARE(FocusEvents().filter(QStringLiteral("without focus")), QStringList());
}

void KeyboardAccessTest::toolWindowsTakeAndGiveBackTheKeyboard_data() {
  QTest::addColumn<QString>("toggle");
  QTest::addColumn<QString>("list");
  QTest::newRow("variables") << "chkOpt_1"
                             << "lvVar";
  QTest::newRow("manager") << "chkOpt_2"
                           << "lvCustomFunction";
}

// Goes through three ways of opening the same tool window: the toggle with the space bar, the
// toggle with the mouse, and the menu entry. Only the two keyboard ways may move the focus into
// its list.
void KeyboardAccessTest::toolWindowsTakeAndGiveBackTheKeyboard() {
  QFETCH(QString, toggle);
  QFETCH(QString, list);
  ui::MainWindow& main = rig_->main;
  Activate(&main);
  auto* button = gui_testing::Find<QWidget>(&main, toggle);
  // The toggle needs the focus first, so that the space bar is a keyboard press on it like a
  // user's.
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Space);
  QTRY_COMPARE(FocusName(), list);
  // The tool window is taken from where the focus landed; the checks after Escape and after the
  // clicks use this same pointer.
  QWidget* tool = QApplication::focusWidget()->window();
  QVERIFY(tool != &main);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!tool->isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &main);
  // Closing gives the keyboard to the input line, not back to the toggle that had it before.
  QCOMPARE(FocusName(), QStringLiteral("txtIn"));
  // The mouse leaves the keyboard in the input line, as before.
  gui_testing::Click(button);
  QVERIFY(tool->isVisible());
  // Asks the main window for its own focus widget, not the application: that answer holds even if
  // the tool window has become the active one.
  QCOMPARE(main.focusWidget()->objectName(), QStringLiteral("txtIn"));
  gui_testing::Click(button);
  QVERIFY(!tool->isVisible());

  // The main menu's entry, picked with the keys, opens it with the keyboard in it.
  main.Later().Ensure(ui::StartPart::Menus);
  // The menu is fetched only after Ensure() has been called for the menus part of the start.
  QMenu* menu = main.MainMenu()->Menu();
  menu->popup(main.mapToGlobal(QPoint(0, 0)));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  // The entry's position comes from MenuIndex(), so the test does not depend on how the menu is
  // ordered.
  const int entry = ui::MenuIndex(toggle == QLatin1String("chkOpt_1") ? ui::MainMenuEntry::VariableList
                                                                      : ui::MainMenuEntry::FunctionManager);
  menu->setActiveAction(menu->actions().at(entry));
  QTest::keyClick(menu, Qt::Key_Return);
  QTRY_COMPARE(FocusName(), list);
  QVERIFY(tool->isVisible());
}

void KeyboardAccessTest::enterInsertsFromTheToolWindows() {
  Evaluate(QStringLiteral("q=1"));
  Evaluate(QStringLiteral("r=2"));
  // The assignments were typed into this line, so it is emptied to leave only what the tool
  // windows insert.
  rig_->main.Input()->clear();
  struct Case {
    QWidget* window;
    int row;
    QString inserted;
  };
  // The variables stand in the order q, r, so row 1 inserts "(r)". Row 0 of the manager is the
  // function area, inserted with its empty brackets.
  const Case cases[] = {{&rig_->variables, 1, QStringLiteral("(r)")},
                        {&rig_->manager, 0, QStringLiteral("area()")}};
  for (const Case& c : cases) {
    Activate(c.window);
    auto* list = c.window->findChild<toolkit::ReportList*>();
    list->setFocus(Qt::TabFocusReason);
    list->SelectRow(c.row);
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Return);
    // Only the end is compared, because the line is not cleared between the cases and the second
    // insertion may follow the first.
    QVERIFY2(rig_->main.Input()->text().endsWith(c.inserted), qPrintable(rig_->main.Input()->text()));
    // As after the Insert button: typing goes on in the input line.
    QTRY_COMPARE(FocusName(), QStringLiteral("txtIn"));
  }
}

// An assistive tool selects through the accessible table, with no key or mouse event in the list.
// The selection and the details must follow on that path as well.
void KeyboardAccessTest::managerDetailsFollowAnAssistiveSelection() {
  names::CustomFunctionManager& manager = rig_->manager;
  Activate(&manager);
  auto* list = gui_testing::Find<toolkit::ReportList>(&manager, QStringLiteral("lvCustomFunction"));
  manager.ShowDetails(1);
  auto* name = gui_testing::Find<QLineEdit>(&manager, QStringLiteral("txtName"));
  // The details start on row 0, which gives the changes below something to differ from.
  QCOMPARE(name->text(), list->Text(0));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
  QVERIFY(table && table->tableInterface());
  const QString first = name->text();

  // Through the table: a row picked as a whole.
  QVERIFY(table->tableInterface()->selectRow(1));
  QCOMPARE(list->SelectedRow(), 1);
  QCOMPARE(name->text(), list->Text(1));
  // Rules out a pass by chance, in which the first two rows had the same name and the details had
  // not moved.
  QVERIFY(name->text() != first);

  // Through a cell's own action, as a screen reader's "select" on the cell.
  QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 1);
  QVERIFY(cell && cell->actionInterface());
  const QStringList actions = cell->actionInterface()->actionNames();
  QVERIFY2(actions.contains(QAccessibleActionInterface::toggleAction()), qPrintable(actions.join(u',')));
  cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QCOMPARE(list->SelectedRow(), 2);
  QCOMPARE(name->text(), list->Text(2));
}

void KeyboardAccessTest::windowsAreFrames() {
  for (QWidget* window : std::initializer_list<QWidget*>{&rig_->main, &rig_->variables, &rig_->manager}) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Window);
    // The name is what a screen reader says on entering a window, so an empty one fails; the
    // object name in the message tells which of the three it was.
    QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(window->objectName()));
  }
}

void KeyboardAccessTest::baseViewsAreOneRadioGroup() {
  ui::MainWindow& main = rig_->main;
  Activate(&main);
  Evaluate(QStringLiteral("10"));
  // One Tab stop for the four, the selected one (D).
  QStringList stops;
  main.Input()->setFocus(Qt::TabFocusReason);
  // One full round of the Tab order, ending when the input line has the focus again. The limit of
  // 60 only ends the loop if the focus never comes back.
  for (int i = 0; i < 60; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == main.Input()) break;
    if (FocusName().startsWith(QLatin1String("OptBaseNum_"))) stops << FocusName();
  }
  // Comparing the whole list catches a second button in the Tab order as well as the selected one
  // missing from it.
  QCOMPARE(stops, QStringList{QStringLiteral("OptBaseNum_1")});
  for (int i = 0; i < 4; ++i) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(
        gui_testing::Find<QWidget>(&main, QStringLiteral("OptBaseNum_%1").arg(i)));
    QCOMPARE(face->role(), QAccessible::RadioButton);
    QCOMPARE(face->state().checked, i == 1);
  }
  // The arrows go round in reading order (B O / D H) and show the view at once.
  struct Step {
    Qt::Key key;
    const char* focus;
    const char* shown;
  };
  // The answer 10 reads $HA, $B1010 and $O12 in the other bases. Right and Down go forward through
  // B, O, D, H, Left and Up go back. From D: Right to H, Down round the end to B, Left round again
  // to H, Up to D, Up to O.
  const Step steps[] = {{Qt::Key_Right, "OptBaseNum_3", "$HA"},
                        {Qt::Key_Down, "OptBaseNum_0", "$B1010"},
                        {Qt::Key_Left, "OptBaseNum_3", "$HA"},
                        {Qt::Key_Up, "OptBaseNum_1", "10"},
                        {Qt::Key_Up, "OptBaseNum_2", "$O12"}};
  QWidget* at = gui_testing::Find<QWidget>(&main, QStringLiteral("OptBaseNum_1"));
  // Setting the focus alone changes no view: D is already the selected one.
  at->setFocus(Qt::TabFocusReason);
  for (const Step& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    QCOMPARE(FocusName(), QLatin1String(step.focus));
    QCOMPARE(main.Display()->Text().trimmed(), QLatin1String(step.shown));
    QVERIFY(gui_testing::Find<QAbstractButton>(&main, QLatin1String(step.focus))->isChecked());
  }
  // The mouse leaves the keyboard in the input line, as before.
  main.Input()->setFocus();
  gui_testing::Click(gui_testing::Find<QWidget>(&main, QStringLiteral("OptBaseNum_3")));
  QCOMPARE(FocusName(), QStringLiteral("txtIn"));
}

void KeyboardAccessTest::formatNegativeIsReachedAndLabelled() {
  ui::MainWindow& main = rig_->main;
  Activate(&main);
  // The box must be enabled before Tab can reach it. A negative answer followed by F5 is the state
  // in which that is expected, and it is checked below.
  Evaluate(QStringLiteral("-1"));
  QTest::keyClick(main.Input(), Qt::Key_F5);
  auto* box = gui_testing::Find<QAbstractButton>(&main, QStringLiteral("chkFormatNeg"));
  auto* caption = gui_testing::Find<QLabel>(&main, QStringLiteral("chkFormatNegLbl"));
  QVERIFY(box->isEnabled());
  QCOMPARE(caption->buddy(), box);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
  QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Format Negative"));
  // Each relation is a pair of interface and kind. Exactly one label is wanted, and it must be the
  // caption on screen, not merely one with the same text.
  const auto labels = face->relations(QAccessible::Label);
  QCOMPARE(labels.size(), 1);
  QCOMPARE(labels.front().first->object(), caption);
  // The answer is named by its caption too.
  auto* answer = gui_testing::Find<QWidget>(&main, QStringLiteral("txtLEDResult"));
  const auto answerLabels = QAccessible::queryAccessibleInterface(answer)->relations(QAccessible::Label);
  QCOMPARE(answerLabels.size(), 1);
  QCOMPARE(answerLabels.front().first->object(), gui_testing::Find<QLabel>(&main, QStringLiteral("Label1")));

  main.Input()->setFocus(Qt::TabFocusReason);
  // Stops at the box itself, not after a round. If 60 presses do not reach it, the comparison
  // below fails and names the control that had the focus instead.
  for (int i = 0; i < 60 && QApplication::focusWidget() != box; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(FocusName(), QStringLiteral("chkFormatNeg"));
  // Kept to show that ticking the box redraws the answer and does not just change the tick.
  const QString plain = main.Display()->Text();
  QTest::keyClick(box, Qt::Key_Space);
  QVERIFY(box->isChecked());
  QVERIFY(main.Display()->Text() != plain);
  // As after a click: typing goes on in the input line.
  QCOMPARE(FocusName(), QStringLiteral("txtIn"));
}

void KeyboardAccessTest::pictureAndMenuButtons() {
  ui::MainWindow& main = rig_->main;
  main.SetOption(ui::PanelOption::InputPanel, true);
  Evaluate(QStringLiteral("6*7"));
  auto* copy = gui_testing::Find<QWidget>(&main, QStringLiteral("imgCopyToClipboard"));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(copy);
  QCOMPARE(face->role(), QAccessible::Button);
  QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Copy the result to Clipboard"));
  QVERIFY(face->actionInterface());
  QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // Emptied first, so the "42" found below can only have come from the press action.
  QGuiApplication::clipboard()->clear();
  face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
  QCOMPARE(QAccessible::queryAccessibleInterface(
               gui_testing::Find<QWidget>(&main, QStringLiteral("imgPasteFromClipboard")))
               ->role(),
           QAccessible::Button);

  for (const char* name : {"cmdBIFun", "cmdCusFun", "cmdConst", "cmdLastAns", "cmdClearOther", "cmdAbout"}) {
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(gui_testing::Find<QWidget>(&main, QLatin1String(name)));
    // This state tells the listener that pressing the button opens a menu; the press action
    // checked below is how a tool opens it.
    QVERIFY2(button->state().hasPopup, name);
    QVERIFY2(!button->text(QAccessible::Name).isEmpty(), name);
    QVERIFY2(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
             name);
  }
  auto* rounding = gui_testing::Find<QWidget>(&main, QStringLiteral("comApproximateBit"));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rounding);
  // The name is the caption of the box and the value its current choice, so a tool can read both.
  QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Auto Round"));
  QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Off"));
}

void KeyboardAccessTest::answersAreAnnounced() {
  ui::MainWindow& main = rig_->main;
  Activate(&main);
  main.Input()->setFocus();
  Announced().clear();
  QAccessible::installUpdateHandler(&RecordAnnouncement);
  Evaluate(QStringLiteral("2+2"));
  Evaluate(QStringLiteral("1/0"));
  // The whole list is compared: each line is announced once, in order, and an error is spoken like
  // an answer. There is no waiting here, so the announcement has to be made while Enter is being
  // handled.
  QCOMPARE(Announced(), (QStringList{"4", "The parameters of the functions or operators are invalid!"}));
  QVERIFY(main.Input()->hasFocus());
  // Read again on request, and only then once the switch is off.
  Announced().clear();
  main.SetSpeakAnswers(false);
  Evaluate(QStringLiteral("6*7"));
  QCOMPARE(Announced(), QStringList());
  // Ctrl+R repeats the last answer even though it was never spoken when it came: the switch
  // silences the automatic announcements, not the request.
  QTest::keyClick(main.Input(), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(Announced(), QStringList{"42"});
}

namespace {

// Alt+letter reaches a control of every caption a person can reach.
bool WantsMnemonic(const QWidget* control) {
  // A button counts if Tab reaches it and its text has at least one Latin letter. One that reads
  // "7" or "+" has none to underline and is let off.
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    return (button->focusPolicy() & Qt::TabFocus) &&
           button->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
  const auto* label = qobject_cast<const QLabel*>(control);
  // A label has no use for a letter by itself; it counts only as the caption of a buddy that Tab
  // can reach. Any other kind of widget gives false.
  return label && label->buddy() && (label->buddy()->focusPolicy() & Qt::TabFocus);
}

}  // namespace

void KeyboardAccessTest::mnemonicsAreUniquePerWindow() {
  shell::AppSettings settings;
  shell::OptionsWindow options(settings, rig_->main, true, [](bool) {});
  shell::AboutWindow about(settings, Qt::white, &rig_->main);
  plot::PlotWindow plot(rig_->engine, &rig_->main);
  rig_->manager.ShowDetails(1);
  for (QWidget* window : std::initializer_list<QWidget*>{&rig_->main, &rig_->variables, &rig_->manager,
                                                         &options, &about, &plot}) {
    // Started afresh for each window, since a letter acts only within its own window and may be
    // used again in another.
    QMap<QChar, QString> owners;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // findChildren() also goes down into windows that have this one as parent, as the about and
      // plot windows have the main window. Their controls are judged with their own window.
      if (control->window() != window) continue;
      const QChar letter = toolkit::Mnemonic(control);
      // Together with the check after it, this asks that a control has a letter exactly when
      // WantsMnemonic() says so.
      QVERIFY2(!letter.isNull() || !WantsMnemonic(control),
               qPrintable(window->objectName() + QLatin1Char(' ') + control->objectName()));
      if (letter.isNull()) continue;
      // No letter goes to a control the keyboard does not reach, which would take it from one it does.
      QVERIFY2(WantsMnemonic(control),
               qPrintable(window->objectName() + QLatin1Char(' ') + control->objectName()));
      QVERIFY2(!owners.contains(letter), qPrintable(QStringLiteral("%1: Alt+%2 for %3 and %4")
                                                        .arg(window->objectName(), letter,
                                                             owners.value(letter), control->objectName())));
      owners.insert(letter, control->objectName());
    }
  }
}

void KeyboardAccessTest::mnemonicsActLikeTheControl() {
  shell::AppSettings settings;
  shell::OptionsWindow options(settings, rig_->main, true, [](bool) {});
  Activate(&options);
  // Reads the letter from the control, so the test keeps working when a caption gets another one.
  // The key goes to whatever has the focus, as a real press would.
  auto press = [](QWidget* window, const QString& control) {
    const QChar letter = toolkit::Mnemonic(gui_testing::Find<QWidget>(window, control));
    QVERIFY2(!letter.isNull(), qPrintable(control));
    // Turns a lower-case letter into its key code: 'k' is 10 after 'a', which gives Key_K. It
    // holds for a to z only.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (letter.unicode() - 'a')),
                    Qt::AltModifier);
  };
  auto* keep = gui_testing::Find<QAbstractButton>(&options, QStringLiteral("chkKeepSession"));
  const bool kept = keep->isChecked();
  press(&options, QStringLiteral("chkKeepSession"));
  QCOMPARE(keep->isChecked(), !kept);
  QCOMPARE(FocusName(), QStringLiteral("chkKeepSession"));
  auto* proxy = gui_testing::Find<QAbstractButton>(&options, QStringLiteral("chkProxy"));
  // Pressed only when the box is off, as the letter toggles it. It has to be on for the port's
  // caption to lead to its field.
  if (!proxy->isChecked()) press(&options, QStringLiteral("chkProxy"));
  // The letter of a caption takes the focus to its buddy, here the port field.
  press(&options, QStringLiteral("lblPort"));
  QCOMPARE(FocusName(), QStringLiteral("txtPort"));
  options.reject();

  // The variable window's Close, with the main window's own letters left out of it.
  Activate(&rig_->variables);
  // The letter is sent from the list, so it has to reach the button through the window and not
  // through a focus already on it.
  rig_->variables.List()->setFocus();
  press(&rig_->variables, QStringLiteral("cmdBtn_2"));
  QVERIFY(!rig_->variables.isVisible());
}

namespace {

// Where the pixels of a control drawn with its caption differ from the same control drawn with the
// caption as it reads (the mark left out): the underline, if the mark draws one.
QRect DrawnMark(QWidget* control) {
  // One of the two casts has to succeed: the control must be a button or a label.
  auto* button = qobject_cast<QAbstractButton*>(control);
  auto* label = qobject_cast<QLabel*>(control);
  const QString caption = button ? button->text() : label->text();
  auto show = [&](const QString& text) {
    if (button)
      button->setText(text);
    else
      label->setText(text);
    return control->grab().toImage();
  };
  // The mark is taken out first, then the result is escaped, so that an '&' meant to be read is
  // still drawn as one.
  const QImage plain = show(toolkit::EscapeMnemonic(toolkit::PlainCaption(caption)));
  // Drawn last on purpose: the control is left with its real caption, which the caller goes on to
  // use.
  const QImage marked = show(caption);
  QRect differ;
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      // Grows one rectangle around the differing pixels. If they run from x 12 to 18 on a single
      // line, it is 7 wide and 1 high; if the images are equal, it stays empty. Both images are
      // read at the same points, so they must be of one size.
      if (marked.pixel(x, y) != plain.pixel(x, y)) differ |= QRect(x, y, 1, 1);
    }
  }
  return differ;
}

}  // namespace

void KeyboardAccessTest::mnemonicsShowAndActOnce_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  // Where Alt+letter takes the focus; empty for a button, which it clicks.
  QTest::addColumn<QString>("focus");
  // A switch the test turns on first, which enables the control.
  QTest::addColumn<QString>("enabler");
  struct Row {
    const char* tag;
    const char* window;
    const char* control;
    const char* focus;
    const char* enabler;
  };
  constexpr Row rows[] = {
      {"push button", "frmVar", "cmdBtn_2", "", ""},
      {"push button, two lines", "frmMain", "cmdBIFun", "", ""},
      {"tool button", "frmMain", "cmdClearTxtIn", "", ""},
      {"option button", "frmMain", "OptBaseNum_1", "", ""},
      {"check box", "frmProxy", "chkKeepSession", "", ""},
      {"check box, plot", "frmPlot", "plotYAutomatic", "", ""},
      {"caption of a field", "frmProxy", "lblUserName", "txtUserName", "chkProxy"},
      // Written with its '&': that mark and no other.
      {"caption written marked", "frmProxy", "lblDigits", "spnDigits", ""},
      {"caption of a check box", "frmMain", "chkFormatNegLbl", "", "OptBaseNum_3"},
  };
  for (const Row& row : rows) {
    QTest::newRow(row.tag) << QString::fromLatin1(row.window) << QString::fromLatin1(row.control)
                           << QString::fromLatin1(row.focus) << QString::fromLatin1(row.enabler);
  }
}

void KeyboardAccessTest::mnemonicsShowAndActOnce() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, focus);
  QFETCH(QString, enabler);
  shell::AppSettings settings;
  shell::OptionsWindow options(settings, rig_->main, true, [](bool) {});
  plot::PlotWindow plot(rig_->engine, &rig_->main);
  QWidget* shown = nullptr;
  // The rows name their window by its object name; the options window goes by "frmProxy".
  for (QWidget* w : std::initializer_list<QWidget*>{&rig_->main, &rig_->variables, &options, &plot}) {
    if (w->objectName() == window) shown = w;
  }
  QVERIFY(shown);
  Activate(shown);
  if (!enabler.isEmpty()) {
    auto* on = gui_testing::Find<QAbstractButton>(shown, enabler);
    // Clicked only when off, because a second click would switch a check box off again.
    if (!on->isChecked()) QTest::mouseClick(on, Qt::LeftButton);
    QVERIFY(on->isChecked());
  }
  auto* widget = gui_testing::Find<QWidget>(shown, control);
  auto* label = qobject_cast<QLabel*>(widget);
  // A caption that names a check box clicks it, as the box's own caption does.
  auto* button =
      label ? qobject_cast<QAbstractButton*>(label->buddy()) : qobject_cast<QAbstractButton*>(widget);
  // A row must have something to observe, either a button that is clicked or a field that gets the
  // focus.
  QVERIFY(button || !focus.isEmpty());

  const QChar letter = toolkit::Mnemonic(widget);
  QVERIFY(!letter.isNull());
  const QKeySequence keys(Qt::AltModifier | Qt::Key(Qt::Key_A + (letter.unicode() - 'a')));
  const QString caption = label ? label->text() : button->text();
  // Qt's own reading of the caption must give the same key as toolkit::Mnemonic(), so the letter
  // shown and the letter acted on are one.
  QCOMPARE(QKeySequence::mnemonic(caption), keys);
  // A line under one letter, no wider than a letter, and nothing else of the caption moved.
  const QRect mark = DrawnMark(widget);
  QVERIFY2(!mark.isEmpty(), qPrintable(caption));
  // The grabbed image is in device pixels while widths and heights are in logical ones, hence the
  // factor: at a ratio of 2 the line may be 4 pixels high.
  QVERIFY2(mark.height() <= 2 * widget->devicePixelRatio(), qPrintable(caption));
  // Measured on the capital, usually the wider form, with 2 pixels to spare. An advance of 9
  // allows 11, or 22 device pixels at a ratio of 2.
  const int letterWidth = QFontMetrics(widget->font()).horizontalAdvance(letter.toUpper()) + 2;
  QVERIFY2(mark.width() <= letterWidth * widget->devicePixelRatio(), qPrintable(caption));
  // Assistive tools hear the caption as it reads.
  for (QWidget* named : {widget, label ? label->buddy() : widget}) {
    const QString name = QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name);
    QVERIFY2(!name.contains(QLatin1Char('&')) && !name.isEmpty(), qPrintable(name));
  }

  // One real Alt+letter, from another control: the control acts once.
  if (FocusName() == focus) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() && FocusName() != focus);
  std::unique_ptr<QSignalSpy> clicks;
  // Created after the enabling click and just before the key, so it counts only what the key
  // causes.
  if (button) clicks = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (letter.unicode() - 'a')),
                  Qt::AltModifier);
  if (button) {
    QTRY_COMPARE(clicks->count(), 1);
    // The click is waited for, then the button's release, and only then is the count read again,
    // so that a second click coming in between is caught.
    QTRY_VERIFY(!button->isDown());
    QCOMPARE(clicks->count(), 1);
  }
  if (!focus.isEmpty()) QTRY_COMPARE(FocusName(), focus);
  // A menu button such as cmdBIFun leaves its menu open. It is closed here, before the windows
  // local to this test are destroyed.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void KeyboardAccessTest::lettersActInTheirOwnWindowOnly() {
  plot::PlotWindow plot(rig_->engine, &rig_->main);
  Activate(&plot);
  auto* line = gui_testing::Find<QLineEdit>(&plot, QStringLiteral("plotNewCurve"));
  line->setFocus();
  // Typed without Enter, so the curve can only be added by the Alt+A below.
  QTest::keyClicks(line, QStringLiteral("x*x"));
  // Both windows have Alt+A (the plot's Add, the main window's Ans): the plot's acts.
  QCOMPARE(toolkit::Mnemonic(gui_testing::Find<QWidget>(&plot, QStringLiteral("plotAdd"))), QChar(u'a'));
  QCOMPARE(toolkit::Mnemonic(gui_testing::Find<QWidget>(&rig_->main, QStringLiteral("cmdLastAns"))),
           QChar(u'a'));
  QTest::keyClick(line, Qt::Key_A, Qt::AltModifier);
  // Exactly one curve: the letter acted in the plot window, and did so once.
  QCOMPARE(plot.Curves(), QStringList{"x*x"});
  // Only the main window has Alt+D (the decimal view): nothing happens in the plot window.
  auto* decimal = gui_testing::Find<QAbstractButton>(&rig_->main, QStringLiteral("OptBaseNum_1"));
  QCOMPARE(toolkit::Mnemonic(decimal), QChar(u'd'));
  QSignalSpy clicks(decimal, &QAbstractButton::clicked);
  // Sent to whatever has the focus after the curve was added, which need not be the line any more.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
  QTest::qWait(200);  // the toolkit's own click comes 100 ms after the key
  QCOMPARE(clicks.count(), 0);
  // The letter must not bring the main window to the front either.
  QCOMPARE(QApplication::activeWindow(), &plot);
}

void KeyboardAccessTest::optionsTabOrder() {
  // Where the numbers have a decimal comma, its switch takes the keyboard too.
  const QLocale before;
  // Set before the options window is built, so that the window is made with the decimal comma
  // already in force.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // A failed check returns early, and the guard puts the locale back on that path too. Otherwise
  // the tests that follow would run with German numbers.
  const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
  shell::AppSettings settings;
  shell::OptionsWindow options(settings, rig_->main, true, [](bool) {});
  Activate(&options);
  auto* proxy = gui_testing::Find<QAbstractButton>(&options, QStringLiteral("chkProxy"));
  // The fields for the proxy are expected in the order below, so the proxy is switched on first.
  if (!proxy->isChecked()) proxy->click();
  proxy->setFocus(Qt::TabFocusReason);
  QStringList order;
  // The name is noted before each Tab, so the list starts with the proxy box and ends with the
  // control before it. The round has 23 stops; the limit of 25 ends the loop if it never closes,
  // and the longer list then fails the comparison.
  for (int i = 0; i < 25; ++i) {
    order << FocusName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == proxy) break;
  }
  QCOMPARE(order, (QStringList{"chkProxy",         "chkDegrees",
                               "txtProxy",         "txtPort",
                               "txtUserName",      "txtPassword",
                               "chkKeepSession",   "chkSpeakAnswers",
                               "chkInputColours",  "chkMatchBrackets",
                               "chkCompletion",    "chkAnswerPreview",
                               "cboNotation",      "spnDigits",
                               "cboDecimalGroups", "cboBaseGroups",
                               "chkZeroThreshold", "chkProgrammerLine",
                               "chkDecimalComma",  "cboLanguage",
                               "cmdDefault",       "cmdOK",
                               "cmdCancel"}));
  // Leaves the window as Cancel would, without accepting it.
  options.reject();
}

// The offscreen platform has no accessibility bridge, so no event would ever reach the listener.
int main(int argc, char** argv) {
  // The test object is made inside the callback, with the arguments the helper passes on. qExec()
  // returns the number of failures, so the callback gives zero when every test passed.
  return gui_testing::RunOnOwnXServer(argc, argv, [](int count, char** arguments) {
    KeyboardAccessTest test;
    return QTest::qExec(&test, count, arguments);
  });
}

#include "keyboard_access_test.moc"
