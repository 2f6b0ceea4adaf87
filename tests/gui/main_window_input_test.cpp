// SPDX-License-Identifier: GPL-3.0-or-later
// The input area and keypad as a person uses them: buttons clicked into a line, lines typed and
// evaluated with the keys, the history on the arrows, the keyboard's special keys and every paste.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "main_window_fixture.h"
#include "toolkit/clipboard.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/result_display.h"

using gui_testing::WindowFixture;

namespace {

// Tests the input area with simulated clicks, keys, pastes and drops, and reads the effect back
// from the places a line reaches: result display, expression list, answer menu, history and quick
// reference. Each data row gets a fresh window from WindowTestCase, so row and answer numbers
// start at 1. Lines are set up with SetInput() or TypeLine(), then text, caret, focus or lists are
// compared. Functions ending in _data fill the table for the function named without that ending.
// Where pasted lines or notices may come after the event has returned, the checks wait with
// QTRY_COMPARE.
constexpr char kFunctionDescription[] = "Tallymarker Built-In Functions.";
constexpr char kCompare[] =
    "These operators compare their first argument to their second argument to test the validity of the "
    "specified relationship.";
constexpr char kParametersInvalid[] = "The parameters of the functions or operators are invalid!";

// One keypad button by object name, with the exact text a click inserts. Blanks as in " mod " are
// part of that text: they keep a word operator apart from its neighbours.
struct KeyCase {
  const char* name;
  const char* inserted;
  const char* description;  // nullptr: a function button
};

// Every keypad button: what a click inserts and how the quick reference describes it.
const KeyCase kKeys[] = {
    {"cmdNum_0", "0", "Numbers."},
    {"cmdNum_1", "1", "Numbers."},
    {"cmdNum_2", "2", "Numbers."},
    {"cmdNum_3", "3", "Numbers."},
    {"cmdNum_4", "4", "Numbers."},
    {"cmdNum_5", "5", "Numbers."},
    {"cmdNum_6", "6", "Numbers."},
    {"cmdNum_7", "7", "Numbers."},
    {"cmdNum_8", "8", "Numbers."},
    {"cmdNum_9", "9", "Numbers."},
    {"cmdNum_10", ".", "Radix point."},
    {"cmdNum_11", "e", "Scientific notation character."},
    {"cmdOperator_0", ",",
     "The comma operator is like the C language comma operator.It returns the last value of list, i.e. Nm."},
    {"cmdOperator_1", "+",
     "1. The addition operator performs the standard arithmetical addition. 2. The unar plus always results "
     "to its argument and it is supplied only for symmetry."},
    {"cmdOperator_2", "-",
     "1. The subtraction operator performs the standard arithmetical subtraction. 2. The unar minus operator "
     "changes the sign of its numeric argument."},
    {"cmdOperator_3", "*", "The multiplication perator perform the standard arithmetical multiplication."},
    {"cmdOperator_4", "/", "The division operator perform the standard arithmetical division."},
    {"cmdOperator_5", "^",
     "The power operator returns the value of its argument raised to the power of its argument."},
    {"cmdOperator_6", "%",
     "The percentage operator gives a convenient way to state percentage values in formulas."},
    {"cmdOperator_7", "=", "Let the value N to the variable named varName."},
    {"cmdOperator_8", "==", kCompare},
    {"cmdOperator_9", ">", kCompare},
    {"cmdOperator_10", ">=", kCompare},
    {"cmdOperator_11", "<", kCompare},
    {"cmdOperator_12", "<=", kCompare},
    {"cmdOperator_13", "<>", kCompare},
    {"cmdOperator_14", " div ", "Return the integer part of (N1/N2)."},
    {"cmdOperator_15", " mod ", "Return the modulus of (N1/N2)."},
    {"cmdOperator_16", " and ", "This operator performs logical AND on its arguments."},
    {"cmdOperator_17", " or ", "This operator performs logical OR on its arguments."},
    {"cmdOperator_18", " xor ", "This operator performs logical Exclusive OR on its arguments."},
    {"cmdOperator_19", " imp ", "This operator performs logical Exclusive Implication on its arguments."},
    {"cmdOperator_20", "'",
     "Single quotation marks, give the note-line of the expression. The part after it will be see as the "
     "note. "},
    {"cmdOperator_21", " eqv ", "This operator performs logical Equivalence on its arguments."},
    {"cmdBracket_0", "(", "Left bracket."},
    {"cmdBracket_1", ")", "Right bracket."},
    {"cmdConstants_0", " Pi ", "System Constants."},
    {"cmdConstants_1", " E ", "System Constants."},
    {"cmdConstants_2", " Inf ", "System Constants."},
    {"cmdConstants_3", " Eps ", "System Constants."},
    {"cmdFunction_0", "sin()", nullptr},
    {"cmdFunction_1", "cos()", nullptr},
    {"cmdFunction_2", "tan()", nullptr},
    {"cmdFunction_3", "cot()", nullptr},
    {"cmdFunction_4", "sec()", nullptr},
    {"cmdFunction_5", "csc()", nullptr},
    {"cmdFunction_6", "ln()", nullptr},
    {"cmdFunction_7", "log()", nullptr},
    {"cmdFunction_8", "rnd()", nullptr},
    {"cmdFunction_9", "ator()", nullptr},
    {"cmdFunction_10", "rtoa()", nullptr},
    {"cmdFunction_11", "abs()", nullptr},
    {"cmdFunction_12", "exp()", nullptr},
    {"cmdFunction_13", "sgn()", nullptr},
    {"cmdFunction_14", "sqrt()", nullptr},
    {"cmdFunction_15", "int()", nullptr},
    {"cmdFunction_16", "not()", nullptr},
    {"cmdFunction_17", "iif()", nullptr},
    {"cmdFunction_18", "sqr()", nullptr},
    {"cmdFunction_19", "mean()", nullptr},
    {"cmdFunction_20", "short()", nullptr},
    {"cmdFunction_21", "sum()", nullptr},
};

// The input area's own menu, opened with the mouse, and its Paste clicked.
void PasteFromContextMenu(ui::InputLine* input) {
  // The event is sent straight to the line, so no right click has to be simulated. It carries the
  // same point twice, in the widget's own coordinates and in those of the screen.
  QContextMenuEvent event(QContextMenuEvent::Mouse, input->rect().center(),
                          input->mapToGlobal(input->rect().center()));
  QApplication::sendEvent(input, &event);
  QMenu* menu = gui_testing::OpenMenu();
  // QVERIFY returns from this helper alone: the test is marked as failed, but the calling function
  // runs on to its next check.
  QVERIFY(menu);
  // The item is looked up with its mnemonic mark, since MenuItem() compares the raw action text.
  gui_testing::ClickMenuItem(menu, gui_testing::MenuItem(menu, QStringLiteral("&Paste")));
}

// The three columns of a list row in order: running number, expression, result.
QStringList Row(const toolkit::ReportList* list, int row) {
  return {list->Text(row, 0), list->Text(row, 1), list->Text(row, 2)};
}

}  // namespace

class MainWindowInputTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void keypadButtonInsertsAtTheCaret_data();
  void keypadButtonInsertsAtTheCaret();
  void insertionsReplaceTheSelection();
  void insertFunctionPlacesTheCaret_data();
  void insertFunctionPlacesTheCaret();

  void goodLineThroughTheKeys();
  void failingLineThroughTheKeys();
  void noteLine();
  void blankLineIsIgnored();
  void assignmentListsTheVariables();
  void evaluateButtonEvaluatesAndReturnsTheFocus();
  void answerMenuInsertsAnAnswer();

  void historyOnTheArrows();
  void historyKeepsThePendingLine();
  void historyDiscardsEditsOfOlderLines();
  void clearButtonEmptiesTheLineNotTheHistory();
  void evaluatedLineLeavesNoUndo_data();
  void evaluatedLineLeavesNoUndo();
  void undoAndRedoWithinALine();

  void keypadEnterEvaluates();
  void decimalKeys_data();
  void decimalKeys();
  void copyWithoutSelectionCopiesTheAnswer();
  void escapeInsertsInf();
  void pasteButtonReplacesTheLine();
  void pasteKeysInsertAtTheCaret_data();
  void pasteKeysInsertAtTheCaret();
  void contextMenuPasteTakesTheSameRoad();
  void multiLinePasteEvaluatesEachLine_data();
  void multiLinePasteEvaluatesEachLine();
  void manyPastedLinesAskFirst();
  void cutMultiLinePasteLeavesTheCutLine();
  void manyShortPastedLinesAreAllEvaluated();
  void copyButtonCopiesTheAnswer();
  void longLinesAreKept();
  void keptListsAreTheNewest();
  void bigPasteIsCut_data();
  void bigPasteIsCut();
  void fullLineTakesNoMoreTyping();
  void nearlyFullLineTakesWholeTokensOnly();
  void inputToolTipFollowsTheText_data();
  void inputToolTipFollowsTheText();

 private:
  toolkit::ReportList* List() { return W().ExpressionList()->List(); }
  // The evaluated lines the history keeps, oldest first.
  QStringList EvaluatedLines() {
    QStringList lines;
    // This history holds evaluated lines alone. History().Lines() of the window differs in having
    // the line still being typed as its last entry.
    const toolkit::PackedTexts& history = W().Lists().History();
    for (int i = 0; i < history.Size(); ++i) lines << history.At(i);
    return lines;
  }
};

void MainWindowInputTest::keypadButtonInsertsAtTheCaret_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("inserted");
  QTest::addColumn<QStringList>("quickReference");
  QTest::addColumn<int>("caret");
  for (const KeyCase& key : kKeys) {
    const QString inserted = QLatin1String(key.inserted);
    // A missing description marks a function button. The quick reference then names the function
    // without its brackets, "sin" for "sin()", and shows the one text shared by the functions; an
    // operator is named without its blanks, "mod" for " mod ". With "sin()" the caret is expected
    // at 1 + 5 - 1 = 5, with " mod " at 1 + 5 = 6.
    const bool function = key.description == nullptr;
    const QString shown = function ? inserted.chopped(2) : inserted.trimmed();
    const QStringList lines = {QLatin1String("Insert Object:") + shown,
                               QLatin1String(function ? kFunctionDescription : key.description)};
    // "1|2": after a token the caret follows it; after a function it stands between the brackets.
    const int caret = 1 + static_cast<int>(function ? inserted.size() - 1 : inserted.size());
    QTest::newRow(key.name) << QString::fromLatin1(key.name) << inserted << lines << caret;
  }
}

void MainWindowInputTest::keypadButtonInsertsAtTheCaret() {
  QFETCH(QString, name);
  QFETCH(QString, inserted);
  QFETCH(QStringList, quickReference);
  QFETCH(int, caret);
  // A caret in the middle, between 1 and 2, shows that the text goes in at the caret and neither
  // at the end nor in place of the line.
  Fixture().SetInput(QStringLiteral("12"), 1);
  auto* button = Fixture().Control<QAbstractButton>(name);
  QVERIFY(button);
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(Fixture().InputText(), QLatin1Char('1') + inserted + QLatin1Char('2'));
  QCOMPARE(Fixture().Caret(), caret);
  // The click must leave the focus in the line, so that a person can go on typing after using the
  // keypad.
  QVERIFY(W().Input()->hasFocus());
  QCOMPARE(Fixture().QuickReferenceLines(), quickReference);
}

void MainWindowInputTest::insertionsReplaceTheSelection() {
  Fixture().SetInput(QStringLiteral("1+22+3"));
  // Selects the "22". The five characters of " mod " take its place from position 2, which puts
  // the caret at 7.
  W().Input()->setSelection(2, 2);
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdOperator_15")));
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+ mod +3"));
  QCOMPARE(Fixture().Caret(), 7);

  // Now the five characters of " mod " are selected and replaced by "sqrt()". The caret stands
  // behind the opening bracket, at 2 + 5 = 7.
  W().Input()->setSelection(2, 5);
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdFunction_14")));
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+sqrt()+3"));
  QCOMPARE(Fixture().Caret(), 7);
  QVERIFY(!W().Input()->hasSelectedText());
}

// The expected caret is the insertion point plus the length up to and including the first opening
// bracket: "sin()" put in at 3 gives 3 + 4 = 7. With "f(g(x))" the first bracket counts and not
// the inner one, which gives 2.
void MainWindowInputTest::insertFunctionPlacesTheCaret_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<int>("caret");
  QTest::addColumn<QString>("call");
  QTest::addColumn<QString>("result");
  QTest::addColumn<int>("resultCaret");
  QTest::newRow("at the end") << "1+2" << 3 << "sin()"
                              << "1+2sin()" << 7;
  QTest::newRow("in front") << "1+2" << 0 << "max(1,)"
                            << "max(1,)1+2" << 4;
  QTest::newRow("two brackets") << "" << 0 << "f(g(x))"
                                << "f(g(x))" << 2;
  // Without a bracket the caret goes back in front of the text.
  QTest::newRow("no bracket") << "ab" << 1 << "xyz"
                              << "axyzb" << 1;
}

void MainWindowInputTest::insertFunctionPlacesTheCaret() {
  QFETCH(QString, input);
  QFETCH(int, caret);
  QFETCH(QString, call);
  QFETCH(QString, result);
  QFETCH(int, resultCaret);
  Fixture().SetInput(input, caret);
  // Taken after the line is set and just before the call, so that a difference could come from
  // InsertFunction() alone.
  const QString before = W().QuickReference();
  W().InsertFunction(call);
  QCOMPARE(Fixture().InputText(), result);
  QCOMPARE(Fixture().Caret(), resultCaret);
  QVERIFY(W().Input()->hasFocus());
  // Each caller writes its own description.
  QCOMPARE(W().QuickReference(), before);
}

// Follows one good line through the places it reaches: display and its look, base buttons, last
// value, list row, answer menu and history. A second line then shows how surrounding blanks are
// treated.
void MainWindowInputTest::goodLineThroughTheKeys() {
  Fixture().TypeLine(QStringLiteral("1+2"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("3"));
  auto* result = Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult"));
  // The light colour, 16 pixels and bold are the look of a good answer. The test for failing lines
  // expects red at 11 pixels and then checks the return to these values.
  QCOMPARE(result->palette().color(QPalette::Text), QColor(255, 255, 192));
  QCOMPARE(result->font().pixelSize(), 16);
  QVERIFY(result->font().bold());
  QVERIFY(!result->font().italic());
  for (int i = 0; i < 4; ++i)
    QVERIFY(Fixture().Control<QWidget>(QStringLiteral("OptBaseNum_%1").arg(i))->isEnabled());
  // The decimal view has no negative form to offer.
  QVERIFY(!Fixture().Control<QWidget>(QStringLiteral("chkFormatNeg"))->isEnabled());
  QCOMPARE(W().LastResultText(), QStringLiteral("3"));
  QCOMPARE(W().LastValue(), 3.0);

  QCOMPARE(List()->RowCount(), 1);
  QCOMPARE(List()->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ID"));
  QCOMPARE(List()->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
           QStringLiteral("Expression"));
  QCOMPARE(List()->Model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
           QStringLiteral("Result"));
  QCOMPARE(Row(List(), 0), (QStringList{"1", "1+2", "3"}));
  // The answer entries follow a fixed head of two actions, the clear entry and a separator, so
  // answer n stands at index n + 1.
  QCOMPARE(gui_testing::MenuTexts(W().ResultList()->Menu()->Menu()),
           (QStringList{"Clear Result List", "-", "(1)\t3"}));
  QCOMPARE(Fixture().InputText(), QString());
  // The empty last entry is the new line being typed; evaluating a line puts it in front of that
  // entry.
  QCOMPARE(W().History().Lines(), (QStringList{"1+2", ""}));
  QVERIFY(W().Input()->hasFocus());

  // The row keeps the expression trimmed of spaces only.
  Fixture().TypeLine(QStringLiteral("  2*3 "));
  QCOMPARE(Row(List(), 1), (QStringList{"2", "2*3", "6"}));
  // The history keeps the line exactly as typed, blanks included, while the list row above holds
  // the trimmed "2*3".
  QCOMPARE(W().History().Lines(), (QStringList{"1+2", "  2*3 ", ""}));
}

void MainWindowInputTest::failingLineThroughTheKeys() {
  // A good line comes first so that the failure has something to replace: the last value must fall
  // from 7 to 0, and the failing line gets number 2.
  Fixture().TypeLine(QStringLiteral("7"));
  Fixture().TypeLine(QStringLiteral("1/0"));
  // The answer list names the code.
  QCOMPARE(W().Lists().Answers().back().text, QStringLiteral("Error#5"));
  // The same failure is worded by place: the display shows the message alone, the list row puts
  // "Error:" in front of it, and the answer menu shows the short "Error#5".
  QCOMPARE(Fixture().DisplayText(), QLatin1String(kParametersInvalid));
  auto* result = Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult"));
  QCOMPARE(result->palette().color(QPalette::Text), QColor(255, 0, 0));
  QCOMPARE(result->font().pixelSize(), 11);
  QVERIFY(result->font().bold());
  // There is no number to convert after an error, so the four base buttons and both parts of the
  // negative format option are disabled.
  for (int i = 0; i < 4; ++i)
    QVERIFY(!Fixture().Control<QWidget>(QStringLiteral("OptBaseNum_%1").arg(i))->isEnabled());
  QVERIFY(!Fixture().Control<QWidget>(QStringLiteral("chkFormatNeg"))->isEnabled());
  QVERIFY(!Fixture().Control<QWidget>(QStringLiteral("chkFormatNegLbl"))->isEnabled());
  QCOMPARE(W().LastValue(), 0.0);
  QCOMPARE(Row(List(), 1),
           (QStringList{"2", "1/0", QLatin1String("Error:") + QLatin1String(kParametersInvalid)}));
  QCOMPARE(W().ResultList()->Menu()->Menu()->actions().last()->text(), QStringLiteral("(2)\tError#5"));
  // Index 3 is the second answer, after the clear entry, the separator and the first answer. The
  // tag is the bare answer without the "(2)" of the visible text.
  QCOMPARE(W().ResultList()->Menu()->Tag(3), QStringLiteral("Error#5"));
  QCOMPARE(Fixture().InputText(), QString());
  // A failing line goes into the history like a good one, so it can be recalled and corrected.
  QCOMPARE(W().History().Lines(), (QStringList{"7", "1/0", ""}));

  // The tooltip names the error; a double-click on it does nothing.
  QTest::mouseMove(result, result->rect().center());
  QCOMPARE(result->toolTip(),
           QLatin1String("Error occurred! - [") + QLatin1String(kParametersInvalid) + QLatin1Char(']'));
  gui_testing::DoubleClick(result);
  QCOMPARE(Fixture().InputText(), QString());

  // The next good line brings the normal look and the base buttons back.
  Fixture().TypeLine(QStringLiteral("4"));
  QCOMPARE(result->palette().color(QPalette::Text), QColor(255, 255, 192));
  QCOMPARE(result->font().pixelSize(), 16);
  QVERIFY(Fixture().Control<QWidget>(QStringLiteral("OptBaseNum_3"))->isEnabled());
  // The pointer already rests at the centre from the move above, so it goes one pixel further to
  // make this a real movement.
  QTest::mouseMove(result, result->rect().center() + QPoint(1, 0));
  QCOMPARE(result->toolTip(), QStringLiteral("The last answer - [4]"));
}

void MainWindowInputTest::noteLine() {
  // The 5 makes the later check count: the note has to set the last value back to 0 and does not
  // leave the old answer standing.
  Fixture().TypeLine(QStringLiteral("5"));
  Fixture().TypeLine(QStringLiteral("' just a note"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("Tallymarker Note Line"));
  QCOMPARE(W().LastValue(), 0.0);
  // A note still takes a row and a number, with a fixed text where the result would be, and the
  // same text goes into the answer menu.
  QCOMPARE(Row(List(), 1), (QStringList{"2", "' just a note", "Tallymarker Note Line"}));
  QCOMPARE(W().ResultList()->Menu()->Tag(3), QStringLiteral("Tallymarker Note Line"));
  auto* result = Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult"));
  QCOMPARE(result->palette().color(QPalette::Text), QColor(255, 255, 192));
  // A note is no failure: the base view can show it, as zero.
  QVERIFY(Fixture().Control<QWidget>(QStringLiteral("OptBaseNum_3"))->isEnabled());
}

void MainWindowInputTest::blankLineIsIgnored() {
  Fixture().TypeLine(QStringLiteral("8"));
  Fixture().TypeLine(QStringLiteral("   "));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("8"));
  QCOMPARE(List()->RowCount(), 1);
  QCOMPARE(W().Lists().ResultCount(), 1);
  // The blank line is neither added nor cleared: it stays as the pending last entry, and the input
  // area goes on showing it. Display, list and answer count keep the state left by the 8.
  QCOMPARE(W().History().Lines(), (QStringList{"8", "   "}));
  QCOMPARE(Fixture().InputText(), QStringLiteral("   "));
  // Empty as well.
  W().Input()->clear();
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(List()->RowCount(), 1);
}

void MainWindowInputTest::assignmentListsTheVariables() {
  // Attached before the first line, so the count of 0 after "1+1" shows that an expression without
  // an assignment sends no list.
  QSignalSpy listed(&W(), &ui::MainWindow::VariablesListed);
  Fixture().TypeLine(QStringLiteral("1+1"));
  QCOMPARE(listed.count(), 0);
  Fixture().TypeLine(QStringLiteral("x=3"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("3"));
  QCOMPARE(listed.count(), 1);
  // takeFirst() also removes the signal from the spy, so the call after the second assignment
  // reads the new signal and not this one.
  const auto rows = listed.takeFirst().at(0).value<toolkit::NameValueRows>();
  QCOMPARE(rows.size(), std::size_t{1});
  QCOMPARE(rows[0].first, QStringLiteral("x"));
  QCOMPARE(rows[0].second, QStringLiteral("3"));
  Fixture().TypeLine(QStringLiteral("y=x*2"));
  const auto more = listed.takeFirst().at(0).value<toolkit::NameValueRows>();
  // The signal carries the whole list and not the change alone: after y there are two rows, x
  // first, with y already worked out as 3*2 = 6.
  QCOMPARE(more.size(), std::size_t{2});
  QCOMPARE(more[1].first, QStringLiteral("y"));
  QCOMPARE(more[1].second, QStringLiteral("6"));
}

void MainWindowInputTest::evaluateButtonEvaluatesAndReturnsTheFocus() {
  Fixture().SetInput(QStringLiteral("6*7"));
  // The focus is moved to another control beforehand; otherwise the focus check at the end would
  // pass without the button doing anything.
  Fixture().Control<QWidget>(QStringLiteral("cmdClearOther"))->setFocus();
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdEvaluate")));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("42"));
  QVERIFY(W().Input()->hasFocus());
  QCOMPARE(Fixture().InputText(), QString());
}

void MainWindowInputTest::answerMenuInsertsAnAnswer() {
  Fixture().TypeLine(QStringLiteral("12"));
  Fixture().TypeLine(QStringLiteral("2+3"));
  Fixture().SetInput(QStringLiteral("1+"));
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdLastAns")));
  QVERIFY(menu);
  QCOMPARE(gui_testing::MenuTexts(menu), (QStringList{"Clear Result List", "-", "(1)\t12", "(2)\t5"}));
  // Index 2 is the first answer, behind the clear entry and the separator, so this picks the older
  // 12 and not the latest 5.
  gui_testing::ClickMenuItem(menu, menu->actions().at(2));
  // The answer goes in with a blank on each side, while the quick reference names it without them.
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+ 12 "));
  QVERIFY(W().Input()->hasFocus());
  // A number of more than one digit has no description of its own.
  QCOMPARE(Fixture().QuickReferenceLines(), (QStringList{"Insert Object:12", ""}));
}

// Up walks from the newest line to the oldest and then stays there. Down walks back and ends on
// the empty pending line, where a further press changes nothing either.
void MainWindowInputTest::historyOnTheArrows() {
  for (const char* line : {"a", "b", "c"}) Fixture().TypeLine(QLatin1String(line));
  QCOMPARE(W().History().Lines(), (QStringList{"a", "b", "c", ""}));
  ui::InputLine* input = W().Input();
  QStringList shown;
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(input, Qt::Key_Up);
    shown << input->text();
  }
  // The fourth press finds nothing older.
  QCOMPARE(shown, (QStringList{"c", "b", "a", "a"}));
  shown.clear();
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(input, Qt::Key_Down);
    shown << input->text();
  }
  QCOMPARE(shown, (QStringList{"b", "c", "", ""}));
}

// Leaving a half-typed line with Up must not lose it: "1+2" is kept as the pending entry, comes
// back with Down, and joins the history once it is evaluated.
void MainWindowInputTest::historyKeepsThePendingLine() {
  Fixture().TypeLine(QStringLiteral("9*9"));
  QTest::keyClicks(W().Input(), QStringLiteral("1+2"));
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QCOMPARE(Fixture().InputText(), QStringLiteral("9*9"));
  QTest::keyClick(W().Input(), Qt::Key_Down);
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+2"));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(W().History().Lines(), (QStringList{"9*9", "1+2", ""}));
}

void MainWindowInputTest::historyDiscardsEditsOfOlderLines() {
  Fixture().TypeLine(QStringLiteral("10"));
  Fixture().TypeLine(QStringLiteral("20"));
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QCOMPARE(Fixture().InputText(), QStringLiteral("10"));
  // Turns the recalled "10" into "100". Moving away with Down drops that edit, so the way back up
  // shows "10" again.
  QTest::keyClicks(W().Input(), QStringLiteral("0"));
  QTest::keyClick(W().Input(), Qt::Key_Down);
  QCOMPARE(Fixture().InputText(), QStringLiteral("20"));
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QCOMPARE(Fixture().InputText(), QStringLiteral("10"));
  // Evaluating the edited line appends it and leaves the older one as it was.
  QTest::keyClicks(W().Input(), QStringLiteral("5"));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("105"));
  QCOMPARE(W().History().Lines(), (QStringList{"10", "20", "105", ""}));
  // Counted from 0, index 3 is the empty line behind the three evaluated ones, so the next Up
  // starts from the newest line again and not from where the older one was recalled.
  QCOMPARE(W().History().Index(), 3);
}

// Clearing touches what the input area shows and nothing else. A half-typed line is gone from the
// pending entry too, but a recalled "3" that is cleared is still in the history.
void MainWindowInputTest::clearButtonEmptiesTheLineNotTheHistory() {
  Fixture().TypeLine(QStringLiteral("3"));
  QTest::keyClicks(W().Input(), QStringLiteral("4+"));
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdClearTxtIn")));
  QCOMPARE(Fixture().InputText(), QString());
  QVERIFY(W().Input()->hasFocus());
  QCOMPARE(W().History().Lines(), (QStringList{"3", ""}));
  // An older line shown and cleared stays in the history.
  QTest::keyClick(W().Input(), Qt::Key_Up);
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdClearTxtIn")));
  QCOMPARE(W().History().Lines(), (QStringList{"3", ""}));
}

void MainWindowInputTest::evaluatedLineLeavesNoUndo_data() {
  QTest::addColumn<bool>("button");
  QTest::newRow("Return") << false;
  QTest::newRow("= button") << true;
}

void MainWindowInputTest::evaluatedLineLeavesNoUndo() {
  QFETCH(bool, button);
  ui::InputLine* input = W().Input();
  // Each line is edited before it is evaluated, "7*6" to "7*3" and "1+2" to "1+3", so there are
  // real undo steps that evaluation has to throw away. The last answer is therefore 1+3 = 4.
  for (const char* line : {"7*6", "1+2"}) {
    QTest::keyClicks(input, QLatin1String(line));
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClick(input, Qt::Key_3);
    if (button) {
      gui_testing::Click(Fixture().Control(QStringLiteral("cmdEvaluate")));
    } else {
      QTest::keyClick(input, Qt::Key_Return);
    }
  }
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("4"));
  // With steps left over, undo would bring back text of a line already evaluated. Undo and redo
  // must both find nothing and leave the line empty.
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(input->text(), QString());
  QVERIFY(!input->isUndoAvailable());
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(input->text(), QString());
  // The next line's own edits undo as before.
  QTest::keyClicks(input, QStringLiteral("5"));
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(input->text(), QString());
  // A second undo must stop at the start of the current line and not reach back into an earlier
  // one.
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(input->text(), QString());
}

void MainWindowInputTest::undoAndRedoWithinALine() {
  Fixture().TypeLine(QStringLiteral("2"));
  ui::InputLine* input = W().Input();
  QTest::keyClicks(input, QStringLiteral("12"));
  // Without this move the typed characters would merge into one undo step. With it, "12" and the
  // "3" put in front are two steps, undone and redone one at a time.
  QTest::keyClick(input, Qt::Key_Home);  // a caret move closes one undo step
  QTest::keyClicks(input, QStringLiteral("3"));
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(input->text(), QStringLiteral("12"));
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(input->text(), QString());
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(input->text(), QStringLiteral("12"));
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(input->text(), QStringLiteral("312"));
  // A line recalled from the history is edited and undone the same way.
  QTest::keyClick(input, Qt::Key_Up);
  QCOMPARE(input->text(), QStringLiteral("2"));
  QTest::keyClicks(input, QStringLiteral("+4"));
  QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(input->text(), QStringLiteral("2"));
  QTest::keyClick(input, Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("2"));
  QVERIFY(!input->isUndoAvailable());
}

void MainWindowInputTest::keypadEnterEvaluates() {
  QTest::keyClicks(W().Input(), QStringLiteral("2*3"));
  // Qt reports the Enter key of the number pad as Key_Enter, a different code from the Key_Return
  // used by TypeLine(), so it needs a test of its own.
  QTest::keyClick(W().Input(), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("6"));
  QCOMPARE(Fixture().InputText(), QString());
  QCOMPARE(List()->RowCount(), 1);
}

// The same comma key means two things: from the number pad it has to become a point, from the main
// keys it stays a comma, which is an operator here. The modifier tells them apart.
void MainWindowInputTest::decimalKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("entered");
  // A layout whose locale writes a decimal comma sends "," from the keypad.
  QTest::newRow("keypad comma") << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << ".";
  QTest::newRow("keypad period") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << ".";
  QTest::newRow("main comma") << int(Qt::Key_Comma) << int(Qt::NoModifier) << ",";
  QTest::newRow("main period") << int(Qt::Key_Period) << int(Qt::NoModifier) << ".";
  QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5";
}

void MainWindowInputTest::decimalKeys() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, entered);
  Fixture().SetInput(QStringLiteral("12"), 1);
  // Key and modifiers travel through the table as plain integers and are turned back into Qt's
  // types here.
  QTest::keyClick(W().Input(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Fixture().InputText(), QLatin1Char('1') + entered + QLatin1Char('2'));
  QCOMPARE(Fixture().Caret(), 2);
}

void MainWindowInputTest::copyWithoutSelectionCopiesTheAnswer() {
  Fixture().TypeLine(QStringLiteral("$hff"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("255"));
  // A known old text shows that Ctrl+C really writes the clipboard. The line holds "1+2" at that
  // moment, so the 255 can come from the last answer alone.
  toolkit::SetClipboardText(QStringLiteral("old"));
  QTest::keyClicks(W().Input(), QStringLiteral("1+2"));
  QTest::keyClick(W().Input(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("255"));
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+2"));
  // With a selection Ctrl+C copies it, as anywhere else.
  W().Input()->setSelection(0, 2);
  QTest::keyClick(W().Input(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("1+"));
}

void MainWindowInputTest::escapeInsertsInf() {
  Fixture().SetInput(QStringLiteral("1+"));
  QTest::keyClick(W().Input(), Qt::Key_Escape);
  // Escape puts in the constant with its blanks and describes it in the quick reference, with the
  // same texts the table above gives for cmdConstants_2.
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+ Inf "));
  QCOMPARE(Fixture().QuickReferenceLines(), (QStringList{"Insert Object:Inf", "System Constants."}));
  // Anywhere in the window, and the input area gets the focus.
  auto* quickReference = Fixture().Control<QPlainTextEdit>(QStringLiteral("txtQRef"));
  quickReference->setFocus();
  // The key goes to the quick reference box, so the insertion has to be handled for the window as
  // a whole. The two blanks in the middle are the end of the first insertion and the start of the
  // second.
  QTest::keyClick(quickReference, Qt::Key_Escape);
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+ Inf  Inf "));
  QVERIFY(W().Input()->hasFocus());
}

void MainWindowInputTest::pasteButtonReplacesTheLine() {
  Fixture().SetInput(QStringLiteral("99"));
  // A line copied from a terminal ends in a lone line feed.
  toolkit::SetClipboardText(QStringLiteral("1+2\n"));
  gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
  // One line: its break is left out, and it waits for Return.
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+2"));
  QVERIFY(W().Input()->hasFocus());
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("3"));

  // Several lines are evaluated each on its own, the line shown before the paste left out.
  Fixture().SetInput(QStringLiteral("99"));
  toolkit::SetClipboardText(QStringLiteral("2\n*\n4"));
  gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
  // Four rows: one from the line above and three from the paste. The "*" in the middle fails by
  // itself and does not stop the "4" after it.
  QTRY_COMPARE(List()->RowCount(), 4);
  QCOMPARE(Row(List(), 1), (QStringList{"2", "2", "2"}));
  QCOMPARE(Row(List(), 2), (QStringList{"3", "*", "Error:Syntax error in the expression!"}));
  QCOMPARE(Row(List(), 3), (QStringList{"4", "4", "4"}));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("4"));
  QCOMPARE(Fixture().InputText(), QString());
}

void MainWindowInputTest::pasteKeysInsertAtTheCaret_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
  QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
}

void MainWindowInputTest::pasteKeysInsertAtTheCaret() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  Fixture().SetInput(QStringLiteral("5*"));
  // The line feed at the end must be dropped, so that "5*" becomes "5*4" and Return gives 20.
  toolkit::SetClipboardText(QStringLiteral("4\n"));
  QTest::keyClick(W().Input(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Fixture().InputText(), QStringLiteral("5*4"));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("20"));
}

void MainWindowInputTest::contextMenuPasteTakesTheSameRoad() {
  Fixture().SetInput(QStringLiteral("3*"));
  toolkit::SetClipboardText(QStringLiteral("3\n"));
  // The menu entry has to end in the same paste handling as the keys; as there, the line feed is
  // left out and the line waits for Return.
  PasteFromContextMenu(W().Input());
  QCOMPARE(Fixture().InputText(), QStringLiteral("3*3"));
}

void MainWindowInputTest::multiLinePasteEvaluatesEachLine_data() {
  QTest::addColumn<QString>("road");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QStringList>("expressions");  // the rows it leaves, in order
  QTest::addColumn<QString>("shown");
  // The caret stands between "5*" and "+1"; the paste image replaces the whole line.
  QTest::newRow("Ctrl+V") << "Ctrl+V"
                          << "12+3\n4*5\n"
                          << QStringList{"5*12+3", "4*5+1"} << "21";
  QTest::newRow("Shift+Insert") << "Shift+Insert"
                                << "12+3\n4*5\n"
                                << QStringList{"5*12+3", "4*5+1"} << "21";
  QTest::newRow("context menu") << "context menu"
                                << "12+3\r\n4*5\r\n"
                                << QStringList{"5*12+3", "4*5+1"} << "21";
  QTest::newRow("paste image") << "paste image"
                               << "12+3\n4*5\n"
                               << QStringList{"12+3", "4*5"} << "20";
  QTest::newRow("no break at the end") << "paste image"
                                       << "12+3\n4*5" << QStringList{"12+3", "4*5"} << "20";
  QTest::newRow("blank lines skipped") << "paste image"
                                       << "\n1\n\n  \n2\n\n"
                                       << QStringList{"1", "2"} << "2";
  // Nothing is evaluated in this case, so the display still shows the 0 of a fresh window, but the
  // old line is replaced all the same.
  QTest::newRow("blank lines only") << "paste image"
                                    << "\n \n\n"
                                    << QStringList{} << "0";
}

void MainWindowInputTest::multiLinePasteEvaluatesEachLine() {
  QFETCH(QString, road);
  QFETCH(QString, pasted);
  QFETCH(QStringList, expressions);
  QFETCH(QString, shown);
  Fixture().SetInput(QStringLiteral("5*+1"), 2);
  toolkit::SetClipboardText(pasted);
  ui::InputLine* input = W().Input();
  if (road == u"Ctrl+V")
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
  else if (road == u"Shift+Insert")
    QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
  else if (road == u"context menu")
    PasteFromContextMenu(input);
  else
    gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
  // Pasted lines may be evaluated after the event has returned, so the test waits for the history
  // to match before it reads list and display.
  QTRY_COMPARE(EvaluatedLines(), expressions);
  QCOMPARE(List()->RowCount(), expressions.size());
  for (int row = 0; row < expressions.size(); ++row) QCOMPARE(List()->Text(row, 1), expressions[row]);
  QCOMPARE(Fixture().DisplayText(), shown);
  QCOMPARE(Fixture().InputText(), QString());
  QVERIFY(input->hasFocus());
}

void MainWindowInputTest::manyPastedLinesAskFirst() {
  auto lines = [](int count) {
    QString text;
    for (int i = 1; i <= count; ++i) text += QString::number(i) + QLatin1Char('\n');
    return text;
  };
  ui::InputLine* input = W().Input();
  // As many as go without a question, with blank lines that do not count.
  toolkit::SetClipboardText(lines(ui::MainWindow::PastedLinesWithoutQuestion) + QStringLiteral("\n \n"));
  QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
  QTRY_COMPARE(List()->RowCount(), ui::MainWindow::PastedLinesWithoutQuestion);
  QVERIFY(Fixture().Dialogs().shown().empty());

  // One more asks; No leaves everything as it was.
  const int many = ui::MainWindow::PastedLinesWithoutQuestion + 1;
  toolkit::SetClipboardText(lines(many));
  Fixture().SetInput(QStringLiteral("7"));
  Fixture().Dialogs().AnswerNextQuestion(false);
  QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
  QTRY_COMPARE(Fixture().Dialogs().shown().size(), std::size_t{1});
  QCOMPARE(Fixture().Dialogs().Last().text,
           QStringLiteral("Evaluate the 21 pasted lines one after another?"));
  QCOMPARE(Fixture().Dialogs().Last().title, QStringLiteral("Paste"));
  QCOMPARE(List()->RowCount(), ui::MainWindow::PastedLinesWithoutQuestion);
  // No must keep the line as well as the list: the 7 is neither joined to the pasted text nor
  // cleared.
  QCOMPARE(Fixture().InputText(), QStringLiteral("7"));

  // Yes evaluates them all, in order.
  Fixture().SetInput(QString());
  Fixture().Dialogs().AnswerNextQuestion(true);
  QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
  // The 20 rows from the first paste stay and 21 new ones follow, so the count is 41 and the last
  // row is the line "21".
  QTRY_COMPARE(List()->RowCount(), ui::MainWindow::PastedLinesWithoutQuestion + many);
  QCOMPARE(List()->Text(List()->RowCount() - 1, 1), QString::number(many));
  QCOMPARE(Fixture().DisplayText(), QString::number(many));
}

void MainWindowInputTest::cutMultiLinePasteLeavesTheCutLine() {
  // The text before the caret joins the first line, which still fits; each line fits on its own
  // but the third, which is cut, and the fourth is left out.
  Fixture().SetInput(QString(ui::InputLine::MaxLength - 9, QLatin1Char(' ')));
  // One character more than the input area holds: a 3 and as many zeros as the limit.
  const QString tooLong = QStringLiteral("3") + QString(ui::InputLine::MaxLength, QLatin1Char('0'));
  toolkit::SetClipboardText(QStringLiteral("1+1\n2+2\n") + tooLong + QStringLiteral("\n4+4\n"));
  Fixture().Dialogs().ExpectNotice();
  QTest::keyClick(W().Input(), Qt::Key_V, Qt::ControlModifier);
  QTRY_COMPARE(Fixture().Dialogs().shown().size(), std::size_t{1});
  // The two lines that fit are evaluated and keep their rows. The cut line is not, because half a
  // number would give a wrong answer without saying so.
  QCOMPARE(List()->RowCount(), 2);
  QCOMPARE(List()->Text(0, 1), QStringLiteral("1+1"));
  QCOMPARE(List()->Text(1, 1), QStringLiteral("2+2"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("4"));
  // What fitted of the cut line waits in the input area, not evaluated.
  QCOMPARE(Fixture().InputText(), tooLong.left(ui::InputLine::MaxLength));
}

void MainWindowInputTest::manyShortPastedLinesAreAllEvaluated() {
  // Far more than the input area holds in all, each line a few characters.
  QStringList lines;
  // The sums alone come to 128,890 characters, about twice the 65536 the input area holds, yet the
  // longest has seven.
  for (int i = 0; i < 20000; ++i) lines << QStringLiteral("%1+1").arg(i);
  toolkit::SetClipboardText(lines.join(u'\n'));
  // 20000 lines are far above the number that goes without a question, so a Yes must be ready
  // before the paste.
  Fixture().Dialogs().AnswerNextQuestion(true);
  QTest::keyClick(W().Input(), Qt::Key_V, Qt::ControlModifier);
  QTRY_COMPARE(List()->RowCount(), 20000);
  // The last row shows that the order was kept to the end; its answer, 19999 + 1, is the one left
  // in the display.
  QCOMPARE(List()->Text(19999, 1), QStringLiteral("19999+1"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("20000"));
  QCOMPARE(Fixture().InputText(), QString());
}

void MainWindowInputTest::copyButtonCopiesTheAnswer() {
  Fixture().TypeLine(QStringLiteral("2^10"));
  // Emptied first, so that the 1024 found afterwards must have been put there by the button.
  toolkit::SetClipboardText(QString());
  gui_testing::Click(Fixture().Control(QStringLiteral("imgCopyToClipboard")));
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("1024"));
}

void MainWindowInputTest::keptListsAreTheNewest() {
  // What a kept session writes: the rows and history lines in order, never the line still being
  // typed.
  for (const char* line : {"1+1", " 2*3", "7"}) Fixture().TypeLine(QString::fromLatin1(line));
  // Typed but not evaluated, so the history must still have three lines and not four.
  QTest::keyClicks(W().Input(), QStringLiteral("9-"));
  const ui::KeptLists& kept = W().Lists();
  QCOMPARE(kept.History().Size(), 3);
  QCOMPARE(kept.History().At(1), QStringLiteral(" 2*3"));
  QCOMPARE(kept.History().At(2), QStringLiteral("7"));
  QCOMPARE(kept.RowCount(), 3);
  QCOMPARE(kept.RowText(1, ui::KeptLists::Id), QStringLiteral("2"));
  // The second line shows the two forms side by side: the row has the trimmed "2*3", the history
  // has " 2*3" with its blank. The Id column counts from 1, so row index 1 has Id 2.
  QCOMPARE(kept.RowText(1, ui::KeptLists::Expression), QStringLiteral("2*3"));
  QCOMPARE(kept.RowText(2, ui::KeptLists::Id), QStringLiteral("3"));
  QCOMPARE(kept.RowText(2, ui::KeptLists::Result), QStringLiteral("7"));
}

void MainWindowInputTest::longLinesAreKept() {
  // Beyond what a line edit keeps by default (32,767), and the tail decides the answer.
  const QString line = QLatin1Char('1') + QString(32800, QLatin1Char(' ')) + QStringLiteral("+5");
  toolkit::SetClipboardText(line);
  gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
  QCOMPARE(Fixture().InputText(), line);
  QTest::keyClick(W().Input(), Qt::Key_Return);
  // The engine sets the limit and says so; a line cut short would have given 1.
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("Overflow error!"));
  QCOMPARE(List()->Text(0, 1), line);
  QCOMPARE(W().History().Lines().first(), line);

  // With 30,003 characters the engine accepts the line, and the answer 6 proves that the tail
  // arrived.
  const QString shorter = QLatin1Char('1') + QString(30000, QLatin1Char(' ')) + QStringLiteral("+5");
  toolkit::SetClipboardText(shorter);
  gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("6"));
}

// Lists the ways a paste can come in and what each keeps of the old line. A drop counts as one of
// them, and the paste image starts from an empty line.
void MainWindowInputTest::bigPasteIsCut_data() {
  QTest::addColumn<QString>("road");
  QTest::addColumn<QString>("kept");  // what stays of the line before the paste
  QTest::newRow("Ctrl+V") << "Ctrl+V"
                          << "5*";
  QTest::newRow("context menu") << "context menu"
                                << "5*";
  QTest::newRow("drop") << "drop"
                        << "5*";
  QTest::newRow("paste image") << "paste image"
                               << "";
}

void MainWindowInputTest::bigPasteIsCut() {
  QFETCH(QString, road);
  QFETCH(QString, kept);
  // Ten megabytes, as from a log file copied by mistake.
  const QString big(10 * 1024 * 1024, QLatin1Char('9'));
  ui::InputLine* input = W().Input();
  Fixture().SetInput(QStringLiteral("5*"));
  // The notice is announced to the script beforehand, since cleanup() fails a test when an
  // unexpected dialog appears.
  Fixture().Dialogs().ExpectNotice();
  if (road == u"drop") {
    QMimeData data;
    data.setText(big);
    // Eight pixels from the right edge is well behind the short "5*", so the text is dropped at
    // the end of the line.
    const QPoint end(input->width() - 8, input->height() / 2);
    // Qt sends a drag enter before a drop, so the simulated drop does the same.
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input, &enter);
    QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input, &drop);
  } else {
    toolkit::SetClipboardText(big);
    if (road == u"Ctrl+V") {
      QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    } else if (road == u"context menu") {
      PasteFromContextMenu(input);
    } else {
      gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
    }
  }
  // The old text uses up part of the room: with "5*" in the line, two characters fewer of the
  // paste fit than with the paste image.
  const QString line = kept + big.left(ui::InputLine::MaxLength - kept.size());
  // Lengths are compared first, so that a wrong cut is reported as two numbers and not as two
  // texts of many thousand digits.
  QCOMPARE(Fixture().InputText().size(), line.size());
  QCOMPARE(Fixture().InputText(), line);
  // Said once, after the paste, in a box of its own.
  QTRY_COMPARE(Fixture().Dialogs().shown().size(), std::size_t{1});
  QCOMPARE(Fixture().Dialogs().Last().title, QStringLiteral("Information"));
  QCOMPARE(Fixture().Dialogs().Last().text,
           QStringLiteral("The input area holds at most 65536 characters; the rest of the pasted text was "
                          "left out."));
  // Still well beyond what the engine takes, so it names the fault itself.
  QTest::keyClick(input, Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("Overflow error!"));
  QCOMPARE(List()->Text(0, 1), line);
}

void MainWindowInputTest::fullLineTakesNoMoreTyping() {
  // Exactly the limit, which is allowed: the line is taken whole and no notice comes.
  const QString full(ui::InputLine::MaxLength, QLatin1Char('1'));
  toolkit::SetClipboardText(full);
  gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
  QCOMPARE(Fixture().InputText(), full);
  // A paste that fits is no news; keys beyond the limit do nothing.
  QTest::keyClick(W().Input(), Qt::Key_7);
  QCOMPARE(Fixture().InputText(), full);
  // Pasting over a selection has the selection's room.
  toolkit::SetClipboardText(QStringLiteral("8"));
  // Selecting one character frees room for one, so the 8 replaces the first 1 and the length stays
  // at the limit.
  W().Input()->setSelection(0, 1);
  QTest::keyClick(W().Input(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Fixture().InputText(), QLatin1Char('8') + full.mid(1));
  // The notice about a cut paste may come after the paste itself, so waiting events are handled
  // before the test counts the dialogs and expects none.
  QCoreApplication::processEvents();
  QCOMPARE(Fixture().Dialogs().shown().size(), std::size_t{0});
}

void MainWindowInputTest::nearlyFullLineTakesWholeTokensOnly() {
  // Room for four more characters: " mod " and "sin()" are five long.
  const QString line(ui::InputLine::MaxLength - 4, QLatin1Char('1'));
  Fixture().SetInput(line);
  // A refused token must not be described either, so the quick reference is kept here and compared
  // after the two clicks.
  const QStringList before = Fixture().QuickReferenceLines();
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdOperator_15")));
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdFunction_0")));
  QCOMPARE(Fixture().InputText(), line);
  QCOMPARE(Fixture().QuickReferenceLines(), before);
  QVERIFY(W().Input()->hasFocus());
  // What fits goes in as usual.
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdFunction_6")));
  QCOMPARE(Fixture().InputText(), line + QStringLiteral("ln()"));
  QCOMPARE(Fixture().Caret(), line.size() + 3);
}

void MainWindowInputTest::inputToolTipFollowsTheText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("toolTip");
  // A line of blanks counts as empty, so the control's own hint is shown and not the text.
  QTest::newRow("blank") << "  "
                         << "Input Area - Please input expression here";
  QTest::newRow("line") << "1+2"
                        << "1+2";
  // Qt would draw a tool tip that looks like markup as rich text, so the line is escaped and
  // wrapped in "<qt>" to show its characters as typed.
  QTest::newRow("markup") << "1<b>2</b>"
                          << "<qt>1&lt;b&gt;2&lt;/b&gt;</qt>";
  // 300 digits are shortened to 199 and an ellipsis, 200 characters in all.
  QTest::newRow("long") << QString(300, QLatin1Char('9')) << QString(199, QLatin1Char('9')) + QChar(0x2026);
}

void MainWindowInputTest::inputToolTipFollowsTheText() {
  QFETCH(QString, text);
  QFETCH(QString, toolTip);
  Fixture().SetInput(text);
  // The text is set first and the pointer moved afterwards, as when a person points at a finished
  // line, and then the tool tip is read.
  QTest::mouseMove(W().Input(), W().Input()->rect().center());
  QCOMPARE(W().Input()->toolTip(), toolTip);
}

QTEST_MAIN(MainWindowInputTest)
#include "main_window_input_test.moc"
