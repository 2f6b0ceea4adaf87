// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard through the tool windows: Tab walks their controls in reading order, and Escape
// closes the pop-up menus without reaching the calculator's own Escape; the completion list of
// the input area describes a custom function as its document does.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "tool_windows_rig.h"
#include "ui/main/input_line.h"
#include "ui/main/input_panel.h"

// Sends real key events to a freshly built set of windows and checks where the focus, the text and
// the pop-ups end up. init makes the function folder, the scripted dialogs and the windows for
// each test in that order, and cleanup takes them down and asks whether the dialogs went as
// scripted. The Tab tests share one walk that collects object names until the focus is back at its
// start. The completion test replaces the windows half-way, once a function document is in the
// folder.
class ToolWindowsKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void tabWalksTheVariableWindow();
  void tabWalksTheManager_data();
  void tabWalksTheManager();
  void escapeClosesPopUps_data();
  void escapeClosesPopUps();
  void completionDescribesAFunctionFromItsDocument();

 private:
  // Waits for exposure first and then for activation, since the focus and the keys depend on the
  // active window. A failed check returns from here alone and the test goes on.
  static void Activate(QWidget* window) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
  }
  // The focus from `start` on, one Tab at a time, until it comes back.
  static QStringList TabWalk(QWidget* start);

  // Declared so that the windows, which use the folder and may open dialogs, are destroyed before
  // both.
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
  std::unique_ptr<gui_testing::ToolWindowsRig> rig_;
};

void ToolWindowsKeysTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  rig_ = std::make_unique<gui_testing::ToolWindowsRig>(folder_->path());
  QVERIFY(QTest::qWaitForWindowExposed(&rig_->main));
}

void ToolWindowsKeysTest::cleanup() {
  // The windows go before the check, so that a dialog opened while they close is counted too.
  rig_.reset();
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  dialogs_.reset();
  folder_.reset();
}

QStringList ToolWindowsKeysTest::TabWalk(QWidget* start) {
  QStringList names;
  start->setFocus(Qt::TabFocusReason);
  QWidget* at = QApplication::focusWidget();
  // The limit of 30 steps ends a walk that never gets back to its start. It must stay above the
  // longest expected order, which has ten names.
  for (int i = 0; i < 30 && at; ++i) {
    names << at->objectName();
    // The key goes to the widget that has the focus now, so a control that keeps Tab for itself
    // would show up as a repeated name.
    QTest::keyClick(at, Qt::Key_Tab);
    at = QApplication::focusWidget();
    if (at == start) break;
    if (names.size() > 1 && at->objectName() == names.front()) break;
  }
  return names;
}

void ToolWindowsKeysTest::tabWalksTheVariableWindow() {
  rig_->variables.show();
  Activate(&rig_->variables);
  QCOMPARE(TabWalk(gui_testing::Find<QWidget>(&rig_->variables, QStringLiteral("lvVar"))),
           (QStringList{"lvVar", "cmdBtn_0", "cmdBtn_1", "cmdBtn_2"}));
}

void ToolWindowsKeysTest::tabWalksTheManager_data() {
  QTest::addColumn<bool>("details");
  QTest::addColumn<bool>("editing");
  QTest::addColumn<QStringList>("order");
  // With no functions yet, Edit and Delete are disabled and Tab passes them by.
  const QStringList buttons = {"cmdInsert", "cmdNew", "cmdClose"};
  // The led button differs between the rows: cmdLedBtn_1 is in the walk while the details are
  // hidden, cmdLedBtn_0 while they are shown.
  QTest::newRow("details hidden") << false << false
                                  << QStringList{"lvCustomFunction", "cmdLedBtn_1"} + buttons;
  QTest::newRow("details shown") << true << false
                                 << QStringList{"lvCustomFunction", "cmdLedBtn_0"} + buttons +
                                        QStringList{"txtName", "txtPara", "txtExpression", "txtDes"};
  // While a function is being edited cmdNew drops out of the walk, and cmdOK and cmdCancel join it
  // after the text fields.
  QTest::newRow("editing") << true << true << QStringList{"lvCustomFunction", "cmdLedBtn_0", "cmdInsert",
                                                          "cmdClose",         "txtName",     "txtPara",
                                                          "txtExpression",    "txtDes",      "cmdOK",
                                                          "cmdCancel"};
}

void ToolWindowsKeysTest::tabWalksTheManager() {
  QFETCH(bool, details);
  QFETCH(bool, editing);
  QFETCH(QStringList, order);
  names::CustomFunctionManager& manager = rig_->manager;
  manager.show();
  Activate(&manager);
  // Comes before the click on cmdNew, so the editing row starts with its details already open.
  if (details) manager.ShowDetails(1);
  if (editing) gui_testing::Click(gui_testing::Find<QWidget>(&manager, QStringLiteral("cmdNew")));
  QCOMPARE(TabWalk(gui_testing::Find<QWidget>(&manager, QStringLiteral("lvCustomFunction"))), order);
}

void ToolWindowsKeysTest::escapeClosesPopUps_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("menu");
  QTest::newRow("custom functions") << "cmdCusFun"
                                    << "mnu_CFMain";
  QTest::newRow("built-in functions") << "cmdBIFun"
                                      << "mnuBIFunctions";
  QTest::newRow("constants") << "cmdConst"
                             << "mnuConstants";
  QTest::newRow("answers") << "cmdLastAns"
                           << "mnuResultList";
  QTest::newRow("clear others") << "cmdClearOther"
                                << "mnuCO";
  QTest::newRow("information") << "cmdAbout"
                               << "mnuInformation";
}

void ToolWindowsKeysTest::escapeClosesPopUps() {
  QFETCH(QString, button);
  QFETCH(QString, menu);
  Activate(&rig_->main);
  // The text is a witness: had the calculator handled the Escape meant for the menu, something
  // would have been added to it.
  rig_->main.Input()->setText(QStringLiteral("1+"));
  QMenu* open = gui_testing::ClickForMenu(gui_testing::Find<QWidget>(&rig_->main, button));
  QVERIFY(open);
  QCOMPARE(open->objectName(), menu);
  QTest::keyClick(open, Qt::Key_Escape);
  QTRY_VERIFY(!open->isVisible());
  // No other menu may be left open either, such as one beneath the menu that was closed.
  QVERIFY(!gui_testing::OpenMenu());
  // The menu took the key: the calculator's own Escape inserted nothing.
  QCOMPARE(rig_->main.Input()->text(), QStringLiteral("1+"));
  // And afterwards Escape is the calculator's again.
  rig_->main.Input()->setFocus();
  // Puts the cursor at the end with nothing selected, so the inserted " Inf " follows "1+" and
  // replaces none of it.
  rig_->main.Input()->end(false);
  QTest::keyClick(rig_->main.Input(), Qt::Key_Escape);
  QCOMPARE(rig_->main.Input()->text(), QStringLiteral("1+ Inf "));
}

void ToolWindowsKeysTest::completionDescribesAFunctionFromItsDocument() {
  // The windows from init were made on an empty folder. They go first, and the new ones are built
  // when the document is already there.
  rig_.reset();
  QFile document(folder_->filePath(QStringLiteral("hypot.cfd")));
  QVERIFY(document.open(QIODevice::WriteOnly));
  document.write(
      "%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nhypot\r\n"
      "[Parameter List]\r\na,b\r\n[Expression List]\r\nsqrt(a*a+b*b)\r\n"
      "[Description]\r\nThe Long Side\r\n");
  document.close();
  rig_ = std::make_unique<gui_testing::ToolWindowsRig>(folder_->path());
  Activate(&rig_->main);
  ui::InputLine* input = rig_->main.Input();
  input->setFocus();
  QTest::keyClicks(input, QStringLiteral("hy"));
  // Asks for the list with Ctrl+Space after two letters. One entry is expected, because hypot is
  // the single name that "hy" has to offer here.
  QTest::keyClick(input, Qt::Key_Space, Qt::ControlModifier);
  auto* list = input->findChild<QListWidget*>(QStringLiteral("lstCompletion"));
  QVERIFY(list && list->isVisible());
  QCOMPARE(list->count(), 1);
  // The description stands in the document alone, so finding it in the entry shows that the file
  // was read.
  QVERIFY2(list->item(0)->text().contains(QStringLiteral("The Long Side")),
           qPrintable(list->item(0)->text()));
}

QTEST_MAIN(ToolWindowsKeysTest)
#include "tool_windows_keys_test.moc"
