// SPDX-License-Identifier: GPL-3.0-or-later
// The variable list window beside a real main window: refilled by evaluations, inserting and clearing.
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "shell/tool_windows.h"
#include "tool_windows_rig.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/twips.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/variable_list.h"

using gui_testing::Find;

namespace {

using Rows = QList<QStringList>;

// The title and text of the question joined by ": ", the form that clearAsksFirst builds from the
// last dialog.
const QString kClearQuestion = QStringLiteral("Information: Really clear the variable list?");

// Everything the program makes at start-up, with the connections between the windows.
struct Windows : gui_testing::ToolWindowsRig {
  using ToolWindowsRig::ToolWindowsRig;

  // The controls are looked up by object name, so renaming one in the window breaks these helpers
  // at run time and not at compile time.
  toolkit::ReportList* List() { return Find<toolkit::ReportList>(&variables, QStringLiteral("lvVar")); }
  QPushButton* Button(int index) {
    return Find<QPushButton>(&variables, QStringLiteral("cmdBtn_%1").arg(index));
  }
  QToolButton* Option(int index) { return Find<QToolButton>(&main, QStringLiteral("chkOpt_%1").arg(index)); }

  // A failed QVERIFY returns only from this helper, so the calling test goes on although the
  // failure is recorded.
  void ShowVariables() {
    gui_testing::Click(Option(1));
    QVERIFY(QTest::qWaitForWindowExposed(&variables));
  }

  // An empty line types nothing and just presses Enter, which evaluates what already stands in the
  // input area.
  void Evaluate(const QString& line) {
    QTest::keyClicks(main.Input(), line);
    QTest::keyClick(main.Input(), Qt::Key_Return);
  }

  // Reads name and value through Text(), the stored form with "." as the decimal sign, whatever
  // form the list draws.
  Rows Shown() {
    Rows rows;
    for (int row = 0; row < List()->RowCount(); ++row)
      rows << QStringList{List()->Text(row, 0), List()->Text(row, 1)};
    return rows;
  }

  QPoint RowPoint(int row) { return List()->visualRect(List()->Model()->index(row, 0)).center(); }
  void ClickRow(int row) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(row));
  }
};

// The cast is for QCOMPARE, which wants both sides of the same type; the expected counts are plain
// ints.
int EngineVariableCount(const engine::Calculator& engine) {
  return static_cast<int>(engine.Variables().size());
}

}  // namespace

// init and cleanup run around each test and each data row, so no variables, rows or dialogs carry
// over from one to the next.
class VariableListTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void refilledAfterEachEvaluation();
  void insertPutsTheNameInBrackets();
  void insertWithoutRowsDoesNothing();
  void valuesInTheCommaFormWhileItIsOn();
  void clearAsksFirst_data();
  void clearAsksFirst();
  void clearWithoutRowsAsksNothing();
  void clearAllClearsWithoutAsking_data();
  void clearAllClearsWithoutAsking();
  void showAndCloseFollowTheOption();
  void sizeRules_data();
  void sizeRules();

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
  std::unique_ptr<Windows> w_;
};

void VariableListTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  // The scripted dialogs are in place before the windows exist and stay until after they are gone,
  // so a question raised at any point between meets the script.
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  w_ = std::make_unique<Windows>(dir_->path() + QStringLiteral("/Custom Function"));
  w_->ShowVariables();
}

void VariableListTest::cleanup() {
  // Every dialog a test shows must have been expected, and every expected one shown.
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  // Taken down in the reverse order of init: the windows go first, while the dialogs and the
  // directory they were given still exist.
  w_.reset();
  dialogs_.reset();
  dir_.reset();
}

void VariableListTest::refilledAfterEachEvaluation() {
  Windows& w = *w_;
  QCOMPARE(w.List()->RowCount(), 0);
  w.Evaluate(QStringLiteral("rate=5"));
  QCOMPARE(w.Shown(), (Rows{{"rate", "5"}}));
  // The assignments run from left to right: total takes the old rate, 5*2 = 10, and only then does
  // rate become 0.5. The variable assigned again keeps its row.
  w.Evaluate(QStringLiteral("total=rate*2, rate=0.5"));
  QCOMPARE(w.Shown(), (Rows{{"rate", "0.5"}, {"total", "10"}}));
  QCOMPARE(w.List()->SelectedRow(), 0);

  // A line that fails still lists what the engine holds.
  w.ClickRow(1);
  w.Evaluate(QStringLiteral("1/0"));
  QCOMPARE(w.Shown(), (Rows{{"rate", "0.5"}, {"total", "10"}}));
  // A refill selects the first row again.
  QCOMPARE(w.List()->SelectedRow(), 0);
}

void VariableListTest::insertPutsTheNameInBrackets() {
  Windows& w = *w_;
  w.Evaluate(QStringLiteral("rate=3"));
  w.Evaluate(QStringLiteral("x=2"));

  // No row is clicked first: the refill has left the first one, rate, selected.
  gui_testing::Click(w.Button(0));
  QCOMPARE(w.main.Input()->text(), QStringLiteral("(rate)"));
  QCOMPARE(gui_testing::Lines(w.main.QuickReference()).first(), QStringLiteral("Insert Object:(rate)"));
  QTRY_VERIFY(w.main.Input()->hasFocus());

  QTest::keyClicks(w.main.Input(), QStringLiteral("*"));
  // A real double click starts with a click, which selects the row.
  w.ClickRow(1);
  gui_testing::DoubleClick(w.List()->viewport(), w.RowPoint(1));
  QCOMPARE(w.main.Input()->text(), QStringLiteral("(rate)*(x)"));
  // The caret stands behind the inserted name: "(rate)*(x)" has 10 characters.
  QCOMPARE(w.main.Input()->cursorPosition(), 10);
  // Enter alone evaluates the line put together above: 3*2 = 6.
  w.Evaluate({});
  QCOMPARE(w.main.LastResultText(), QStringLiteral("6"));
}

void VariableListTest::insertWithoutRowsDoesNothing() {
  Windows& w = *w_;
  // Kept for comparison, because an insertion also writes to the quick reference, as the test
  // before this one shows.
  const QString quickReference = w.main.QuickReference();
  gui_testing::Click(w.Button(0));
  gui_testing::DoubleClick(w.List()->viewport());
  QCOMPARE(w.main.Input()->text(), QString());
  QCOMPARE(w.main.QuickReference(), quickReference);
}

// The decimal comma as the options window switches it: the values drawn in the comma form, the
// rows and the engine with "."; the name inserted works in a comma line.
void VariableListTest::valuesInTheCommaFormWhileItIsOn() {
  Windows& w = *w_;
  w.main.SetDecimalComma(true);
  // With the comma as the decimal sign, the semicolon separates both the two statements and the
  // arguments of max, so rate is 1.5 and n is 3.
  w.Evaluate(QStringLiteral("rate=1,5; n=max(2;3)"));
  // Reads the display data of the value column from the view's model, which is what the list
  // draws, unlike Shown().
  const auto drawn = [&w](int row) { return w.List()->model()->index(row, 1).data().toString(); };
  QCOMPARE(drawn(0), QStringLiteral("1,5"));
  QCOMPARE(drawn(1), QStringLiteral("3"));
  QCOMPARE(w.Shown(), (Rows{{"rate", "1.5"}, {"n", "3"}}));
  w.ClickRow(0);
  gui_testing::Click(w.Button(0));
  QCOMPARE(w.main.Input()->text(), QStringLiteral("(rate)"));
  // Typed behind the inserted name, this makes "(rate)*0,5", which is 1.5*0.5 = 0.75. The result
  // text keeps the point.
  w.Evaluate(QStringLiteral("*0,5"));
  QCOMPARE(w.main.LastResultText(), QStringLiteral("0.75"));

  // The drawn form has to change back at once, with no new evaluation to refill the rows.
  w.main.SetDecimalComma(false);
  QCOMPARE(drawn(0), QStringLiteral("1.5"));
}

void VariableListTest::clearAsksFirst_data() {
  QTest::addColumn<bool>("fromMenu");  // "Clear Variables List" instead of the Clear button
  QTest::addColumn<bool>("yes");
  QTest::newRow("Clear, Yes") << false << true;
  QTest::newRow("Clear, No") << false << false;
  QTest::newRow("Clear others menu, Yes") << true << true;
  QTest::newRow("Clear others menu, No") << true << false;
}

void VariableListTest::clearAsksFirst() {
  QFETCH(bool, fromMenu);
  QFETCH(bool, yes);
  Windows& w = *w_;
  w.Evaluate(QStringLiteral("a=1, b=2"));
  QCOMPARE(w.List()->RowCount(), 2);

  // The answer is queued first, because the question comes up while the click or the menu action
  // is still running.
  dialogs_->AnswerNextQuestion(yes);
  if (fromMenu)
    w.main.ClearOthersMenu()->Action(1)->trigger();
  else
    gui_testing::Click(w.Button(1));
  // Makes sure that entry 1 of the menu is the one meant, since the action is picked by its
  // position.
  QCOMPARE(w.main.ClearOthersMenu()->Caption(1), QStringLiteral("Clear Variables List"));
  QCOMPARE(dialogs_->Last().title + QLatin1String(": ") + dialogs_->Last().text, kClearQuestion);
  QCOMPARE(w.List()->RowCount(), yes ? 0 : 2);
  QCOMPARE(EngineVariableCount(w.engine), yes ? 0 : 2);
}

void VariableListTest::clearWithoutRowsAsksNothing() {
  Windows& w = *w_;
  // Variables the window was never told of stay with an empty list.
  w.engine.Evaluate("y=1", engine::BaseView::Decimal, false);
  gui_testing::Click(w.Button(1));
  w.main.ClearOthersMenu()->Action(1)->trigger();
  QVERIFY(dialogs_->shown().empty());
  QCOMPARE(EngineVariableCount(w.engine), 1);
}

void VariableListTest::clearAllClearsWithoutAsking_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("Yes") << true;
  QTest::newRow("No") << false;
}

void VariableListTest::clearAllClearsWithoutAsking() {
  QFETCH(bool, yes);
  Windows& w = *w_;
  w.Evaluate(QStringLiteral("a=1"));
  QCOMPARE(w.List()->RowCount(), 1);

  // Only "Clear All" asks; the variable list clears without its own question.
  dialogs_->AnswerNextQuestion(yes);
  w.main.ClearOthersMenu()->Action(4)->trigger();
  // Just one dialog in all: a second question from the variable list would show up in this count.
  QCOMPARE(dialogs_->shown().size(), std::size_t{1});
  QCOMPARE(dialogs_->Last().title, QStringLiteral("Clear All"));
  QCOMPARE(w.List()->RowCount(), yes ? 0 : 1);
  QCOMPARE(EngineVariableCount(w.engine), yes ? 0 : 1);
  // The flag has to be down again after either answer, also when No leaves everything as it was.
  QVERIFY(!w.main.ClearAllFlag());
}

void VariableListTest::showAndCloseFollowTheOption() {
  Windows& w = *w_;
  QVERIFY(w.variables.isVisible());
  QVERIFY(w.Option(1)->isChecked());
  QVERIFY(w.main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::VariableList)));
  w.Evaluate(QStringLiteral("kept=4"));

  // Visibility, the option button and the menu's check mark must change together; each way of
  // showing or closing the window is checked against all three.
  gui_testing::Click(w.Button(2));
  QVERIFY(!w.variables.isVisible());
  QVERIFY(!w.Option(1)->isChecked());
  QVERIFY(!w.main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::VariableList)));

  // The rows live on while the window is hidden.
  w.main.RunMainMenu(ui::MainMenuEntry::VariableList);
  QVERIFY(w.variables.isVisible());
  QVERIFY(w.Option(1)->isChecked());
  QCOMPARE(w.Shown(), (Rows{{"kept", "4"}}));

  // The window manager's close is the Close button.
  QVERIFY(w.variables.close());
  QVERIFY(!w.variables.isVisible());
  QVERIFY(!w.Option(1)->isChecked());
  QVERIFY(!w.main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::VariableList)));
}

// The least height is 3720 twips, so smaller requests end there and larger ones are kept. The
// width is fixed: asking for 5000 must not widen the window.
void VariableListTest::sizeRules_data() {
  QTest::addColumn<int>("width");  // twips asked for
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("expectedHeight");
  QTest::newRow("below the least height") << 2655 << 3000 << 3720;
  QTest::newRow("the least height") << 2655 << 3720 << 3720;
  QTest::newRow("taller") << 2655 << 6000 << 6000;
  QTest::newRow("wider and shorter") << 5000 << 1000 << 3720;
}

void VariableListTest::sizeRules() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, expectedHeight);
  Windows& w = *w_;
  w.variables.resize(toolkit::TwipsToPixels(width), toolkit::TwipsToPixels(height));
  // Retried, because the window may correct its size only once the event loop has run.
  QTRY_COMPARE(w.variables.height(), toolkit::TwipsToPixels(expectedHeight));
  QCOMPARE(w.variables.width(), toolkit::TwipsToPixels(names::VariableListWindow::ClientWidth));

  // The list takes the extra height; the buttons sit 45 twips below it and 45 above the bottom,
  // with no empty strip under them.
  const QRect list = w.List()->geometry();
  const QRect buttons = Find<QWidget>(&w.variables, QStringLiteral("pBox"))->geometry();
  QCOMPARE(list.topLeft(), QPoint(0, 0));
  QCOMPARE(list.width(), w.variables.width());
  // At the least height the list is 3315 twips high, and the rest is 45 + 315 + 45 = 405. A window
  // of 6000 gives a list of 5595.
  QCOMPARE(list.height(), toolkit::TwipsToPixels(expectedHeight - 3720 + 3315));
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get to the edge below
  // it.
  QCOMPARE(buttons.top(), list.bottom() + 1 + toolkit::TwipsToPixels(45));
  QCOMPARE(buttons.height(), toolkit::TwipsToPixels(315));
  QCOMPARE(w.variables.height() - buttons.bottom() - 1, toolkit::TwipsToPixels(45));
}

QTEST_MAIN(VariableListTest)
#include "variable_list_test.moc"
