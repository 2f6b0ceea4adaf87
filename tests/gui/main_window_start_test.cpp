// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown but not yet given what the program's deferred start step gives it: each menu,
// entry and tool tip is whole the first time anything reaches it.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

#include "main_window_fixture.h"
#include "toolkit/popup_menu.h"
#include "ui/main/catalogue.h"

using gui_testing::ClickForMenu;
using gui_testing::ClickMenuItem;
using gui_testing::KeyToMenuItem;
using gui_testing::MenuItem;

class MainWindowStartTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 public:
  MainWindowStartTest() : WindowTestCase(gui_testing::WindowFixture::Start::BeforeDeferredStep) {}

 private slots:
  void menuOpenedFirstShowsEveryEntry_data();
  void menuOpenedFirstShowsEveryEntry();
  void catalogueEntryPickedFirstInserts_data();
  void catalogueEntryPickedFirstInserts();
  void toggledToolWindowMarksTheEntryMadeLater();
  void functionKeyToolTipFirstShown_data();
  void functionKeyToolTipFirstShown();
  void windowIconComesWithTheDeferredStep();
  void versionCheckStateWaitsForTheMenus();

 private:
  QMenu* UnfilledMenu(const QString& name) {
    auto* menu = W().findChild<QMenu*>(name);
    // Nothing has reached it yet, so what follows is its first use.
    if (menu && !menu->actions().isEmpty()) qWarning("%s was filled at start", qPrintable(name));
    return menu;
  }
};

namespace {

// What a menu shows of itself and of each entry, submenus indented under their entry.
QStringList MenuTree(const QMenu* menu, const QString& indent = {}) {
  QStringList lines{indent + menu->objectName() + QLatin1String(": ") + menu->title()};
  for (const QAction* action : menu->actions()) {
    QString line = indent + (action->isSeparator() ? QStringLiteral("-") : action->text());
    if (action->isCheckable()) line += action->isChecked() ? QLatin1String(" [x]") : QLatin1String(" [ ]");
    if (!action->shortcut().isEmpty()) line += QLatin1Char(' ') + action->shortcut().toString();
    if (!action->isEnabled()) line += QLatin1String(" (disabled)");
    if (!action->isVisible()) line += QLatin1String(" (hidden)");
    lines << line;
    if (const QMenu* sub = action->menu()) lines << MenuTree(sub, indent + QLatin1String("  "));
  }
  return lines;
}

}  // namespace

void MainWindowStartTest::menuOpenedFirstShowsEveryEntry_data() {
  QTest::addColumn<QString>("button");  // empty: opened as the tray opens it, away from the window
  QTest::addColumn<QString>("menu");
  QTest::newRow("Built-In Functions") << "cmdBIFun"
                                      << "mnuBIFunctions";
  QTest::newRow("Consts More>>") << "cmdConst"
                                 << "mnuConstants";
  QTest::newRow("Clear others") << "cmdClearOther"
                                << "mnuCO";
  QTest::newRow("Information") << "cmdAbout"
                               << "mnuInformation";
  QTest::newRow("main menu") << ""
                             << "mnuMainSub";
}

void MainWindowStartTest::menuOpenedFirstShowsEveryEntry() {
  QFETCH(QString, button);
  QFETCH(QString, menu);
  QMenu* unfilled = UnfilledMenu(menu);
  QVERIFY(unfilled);
  QVERIFY(unfilled->actions().isEmpty());
  QMenu* opened = nullptr;
  if (button.isEmpty()) {
    unfilled->popup(QPoint(300, 100));
    QVERIFY(QTest::qWaitForWindowExposed(unfilled));
    opened = unfilled;
  } else {
    opened = ClickForMenu(Fixture().Control(button));
  }
  QCOMPARE(opened, unfilled);
  QVERIFY(!opened->actions().isEmpty());
  // Measured with its entries in it: each has its own room inside the open menu, one below another.
  int bottom = 0;
  for (QAction* action : opened->actions()) {
    const QRect place = opened->actionGeometry(action);
    QVERIFY2(!place.isEmpty() && opened->rect().contains(place), qPrintable(action->text()));
    QVERIFY2(place.top() >= bottom, qPrintable(action->text()));
    bottom = place.bottom();
  }
  opened->close();

  // The same as a window whose deferred step has filled every menu.
  ui::MainWindow finished(Fixture().Engine());
  finished.Later().RunAll();
  auto* reference = finished.findChild<QMenu*>(menu);
  QVERIFY(reference);
  QVERIFY(!reference->actions().isEmpty());
  QCOMPARE(MenuTree(opened), MenuTree(reference));
}

void MainWindowStartTest::catalogueEntryPickedFirstInserts_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("category");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QStringList>("quickReference");
  QTest::newRow("function") << "cmdBIFun"
                            << "Trigonometric"
                            << "sin"
                            << "1+sin()"
                            << QStringList{"Function:sin(N)",
                                           "Description:Returns the sine of the given angle."};
  QTest::newRow("constant") << "cmdConst"
                            << "Physical"
                            << "Speed of Light (m/s)"
                            << "1+ 2.99792458000000000E+8 "
                            << QStringList{"Physical Constant:",
                                           "Speed of Light (m/s)=2.99792458000000000E+8"};
}

void MainWindowStartTest::catalogueEntryPickedFirstInserts() {
  QFETCH(QString, button);
  QFETCH(QString, category);
  QFETCH(QString, entry);
  QFETCH(QString, input);
  QFETCH(QStringList, quickReference);
  Fixture().SetInput(QStringLiteral("1+"));
  QMenu* menu = ClickForMenu(Fixture().Control(button));
  QVERIFY(menu);
  QAction* categoryItem = MenuItem(menu, category);
  QVERIFY(categoryItem);
  QMenu* sub = KeyToMenuItem(menu, categoryItem);
  QVERIFY(sub);
  QAction* item = MenuItem(sub, entry);
  QVERIFY(item);
  ClickMenuItem(sub, item);
  QCOMPARE(Fixture().InputText(), input);
  QCOMPARE(Fixture().QuickReferenceLines(), quickReference);
  QVERIFY(!gui_testing::OpenMenu());
}

void MainWindowStartTest::toggledToolWindowMarksTheEntryMadeLater() {
  QVERIFY(UnfilledMenu(QStringLiteral("mnuMainSub")));
  // The variable list's toggle, clicked before any menu was filled, marks its main menu entry.
  gui_testing::Click(Fixture().Control(QStringLiteral("chkOpt_1")));
  QVERIFY(W().Option(ui::PanelOption::VariableList));
  QMenu* menu = W().findChild<QMenu*>(QStringLiteral("mnuMainSub"));
  menu->popup(QPoint(300, 100));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QAction* variables = MenuItem(menu, QStringLiteral("Variable List"));
  QAction* manager = MenuItem(menu, QStringLiteral("Custom Function Manager"));
  QVERIFY(variables && manager);
  QVERIFY(variables->isCheckable() && variables->isChecked());
  QVERIFY(manager->isCheckable() && !manager->isChecked());
  // And the entry, picked, hides it again.
  ClickMenuItem(menu, variables);
  QVERIFY(!W().Option(ui::PanelOption::VariableList));
  QVERIFY(!W().MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::VariableList)));
}

void MainWindowStartTest::functionKeyToolTipFirstShown_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("toolTip");
  QTest::newRow("ator") << "cmdFunction_9"
                        << "angtorad(N): Converts angles into radians.";
  QTest::newRow("sin") << "cmdFunction_0"
                       << "sin(N): Returns the sine of the given angle.";
  QTest::newRow("iif") << "cmdFunction_17"
                       << "iif(exp,N1,N2): If exp=True then returns N1,else returns N2.";
}

void MainWindowStartTest::functionKeyToolTipFirstShown() {
  QFETCH(QString, name);
  QFETCH(QString, toolTip);
  auto* key = Fixture().Control<QAbstractButton>(name);
  QVERIFY(key->toolTip().isEmpty());
  // The pointer rests on the key until the tip comes.
  QTest::mouseMove(key, key->rect().center());
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
  QCOMPARE(QToolTip::text(), toolTip);
  QCOMPARE(key->toolTip(), toolTip);
  QToolTip::hideText();
  // The other keys' tips come with the deferred step, the same as their own would have been.
  auto* other = Fixture().Control<QAbstractButton>(QStringLiteral("cmdFunction_10"));
  QVERIFY(other->toolTip().isEmpty());
  W().Later().RunAll();
  QCOMPARE(other->toolTip(), QStringLiteral("radtoang(N): Converts radians into angles."));
  QCOMPARE(key->toolTip(), toolTip);
}

void MainWindowStartTest::windowIconComesWithTheDeferredStep() {
  const QList<QSize> sizes{QSize(16, 16), QSize(32, 32), QSize(48, 48)};
  QVERIFY(!W().testAttribute(Qt::WA_SetWindowIcon));
  // A tool window shown before the step takes the window's icon as its own window is made.
  QWidget tool(&W(), Qt::Tool);
  W().SetToolWindows(&tool, nullptr);
  gui_testing::Click(Fixture().Control(QStringLiteral("chkOpt_1")));
  QVERIFY(QTest::qWaitForWindowExposed(&tool));
  QCOMPARE(tool.windowIcon().availableSizes(), sizes);
  QCOMPARE(W().windowIcon().availableSizes(), sizes);
  // The step later gives the icon no second time.
  const qint64 given = W().windowIcon().cacheKey();
  W().Later().RunAll();
  QCOMPARE(W().windowIcon().cacheKey(), given);
  gui_testing::Click(Fixture().Control(QStringLiteral("chkOpt_1")));
  W().SetToolWindows(nullptr, nullptr);
}

// The version check starts and ends (Exit ends one) without filling any menu; the information
// menu shows the state it finds when it is filled.
void MainWindowStartTest::versionCheckStateWaitsForTheMenus() {
  QMenu* information = UnfilledMenu(QStringLiteral("mnuInformation"));
  QVERIFY(information);
  W().SetVersionCheckRunning(true);
  QVERIFY(information->actions().isEmpty());
  QVERIFY(!W().Later().Made(ui::StartPart::Menus));
  W().Later().RunAll();
  QAction* checkNew = W().InformationMenu()->Action(ui::MenuIndex(ui::InformationEntry::CheckNew));
  QVERIFY(!checkNew->isEnabled());
  W().SetVersionCheckRunning(false);
  QVERIFY(checkNew->isEnabled());
}

QTEST_MAIN(MainWindowStartTest)
#include "main_window_start_test.moc"
