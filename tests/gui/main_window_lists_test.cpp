// SPDX-License-Identifier: GPL-3.0-or-later
// The expression list and the "Ans" menu: rows and entries as evaluations leave them, the four
// list buttons, the double-click, and saving to a file, also when the file cannot be written.
#include <sys/resource.h>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "main_window_fixture.h"
#include "toolkit/clipboard.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/result_display.h"

using gui_testing::ScriptedDialogs;
using gui_testing::WindowFixture;

namespace {

// The message on its own, as the display shows it after a failure. List rows, the copied text and
// the saved file carry it behind "Error:", so the checks for those put the prefix in front
// themselves.
constexpr char kParametersInvalid[] = "The parameters of the functions or operators are invalid!";
constexpr char kSaveFilter[] = "Tallymarker Expression Text(*.txt)|*.txt";

// A file that cannot be opened yields a marker text and not an empty array. A missing file
// therefore differs from an empty one, which the check on the saved empty list relies on.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QVERIFY and QCOMPARE return from the function they stand in, so a failure here is recorded but
// the calling test still runs on. The QFile closes at the end of the scope, so the bytes are out
// before anything else opens the path.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Files beyond `bytes` cannot grow while it lives; root is held to it as well.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The old limits are read first because the new ones are a copy of them with one field
    // changed, and the destructor puts this same value back.
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process when a write goes past the limit. With the signal
    // ignored the write fails with an error instead, which the code under test can then report.
    // This must be in place before the limit drops.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // The soft limit alone is lowered. The hard limit stays as it was, so an unprivileged process
    // may raise the soft one again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // Undone in reverse order: the limit goes up while the signal is still ignored, so no write
    // can meet the low limit with the default handler back in place.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace

// The tests drive the window from outside: they type or set a line, click a control by its object
// name, then read the list, the menu or the file. Dialogs are scripted, so an answer or a file
// name has to be queued before the click that opens the dialog. Row, answer and menu numbers in
// the checks count from a window that has evaluated nothing yet.
class MainWindowListsTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void rowsAreNumberedAndScrolledIntoView();
  void clearAsksAndRestartsTheNumbering();
  void clearAnsweredNoKeepsEverything();
  void insertButtonUsesTheSelectedRow();
  void newRowIsSelectedAndCurrent();
  void buttonsOnAnEmptyListDoNothing();
  void doubleClickReplacesTheInput();
  void copyButtonCopiesTheRow();
  void rowToolTipsShowTheTextAsItStands();

  void answerMenuKeepsTheNewestHundred();
  void answerMenuClears();
  void answerMenuFollowsARestore();
  void answerShownInHexIsInsertedInHex();
  void restoredListShowsItsLastAnswer_data();
  void restoredListShowsItsLastAnswer();

  void saveWritesTheRowsExactly();
  void saveCancelledWritesNothing();
  void saveDialogStartsInTheDocumentsThenTheLastFolder();
  void saveAnsweredNoKeepsTheOldFile();
  void saveReplacesAnOldFile();
  void saveFailures_data();
  void saveFailures();

 private:
  toolkit::ReportList* List() { return W().ExpressionList()->List(); }
  ScriptedDialogs& Dialogs() { return Fixture().Dialogs(); }
  // Puts the line in directly and evaluates it without going through the fixture's TypeLine. The
  // tests that need 105 or up to 2000 rows fill the list this way. Any text already in the input
  // line is replaced.
  void Evaluate(const QString& line) {
    W().Input()->setText(line);
    W().Evaluate();
  }
  // The index is the number at the end of the control's name. As the tests use them, 0 inserts the
  // row into the input, 1 clears the list, 2 copies the row and 3 saves the list.
  void ClickListButton(int index) {
    gui_testing::Click(Fixture().Control(QStringLiteral("cmdlvOutput_%1").arg(index)));
  }
  // visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
  // widget itself. Column 1 holds the expression; the row has to be scrolled into view for the
  // click to land on it.
  void ClickRow(int row) {
    const QRect cell = List()->visualRect(List()->Model()->index(row, 1));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }
};

void MainWindowListsTest::rowsAreNumberedAndScrolledIntoView() {
  for (int i = 1; i <= 30; ++i) Fixture().TypeLine(QString::number(i) + QStringLiteral("*2"));
  // Rows count from 0 and the shown numbers from 1, so row 29 carries "30". Column 0 is the
  // number, column 1 the expression and column 2 the result, here 30*2 = 60.
  QCOMPARE(List()->RowCount(), 30);
  QCOMPARE(List()->Text(29, 0), QStringLiteral("30"));
  QCOMPARE(List()->Text(29, 1), QStringLiteral("30*2"));
  QCOMPARE(List()->Text(29, 2), QStringLiteral("60"));
  const QRect last = List()->visualRect(List()->Model()->index(29, 0));
  QVERIFY(List()->viewport()->rect().contains(last));
  QCOMPARE(W().Lists().ExpressionCounter(), 30);
}

void MainWindowListsTest::clearAsksAndRestartsTheNumbering() {
  // The question comes even for an empty list.
  Dialogs().AnswerNextQuestion(true);
  ClickListButton(1);
  QCOMPARE(Dialogs().Last().text, QStringLiteral("Really clear the expression list?"));
  QCOMPARE(Dialogs().Last().title, QStringLiteral("Information"));

  for (const char* line : {"1", "2", "3"}) Fixture().TypeLine(QLatin1String(line));
  // Each click on the clear button asks again, so a new answer is queued; the one given for the
  // empty list is used up.
  Dialogs().AnswerNextQuestion(true);
  ClickListButton(1);
  QCOMPARE(List()->RowCount(), 0);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0"));
  QVERIFY(W().Input()->hasFocus());
  // The answers stay.
  QCOMPARE(W().Lists().ResultCount(), 3);
  Fixture().TypeLine(QStringLiteral("4"));
  // The two numberings part here: the row counter starts over at 1, while the answer is the
  // fourth. In the menu, positions 0 and 1 are the clear entry and the separator, 2 to 4 the
  // answers 1 to 3, and so 5 is answer 4.
  QCOMPARE(List()->Text(0, 0), QStringLiteral("1"));
  QCOMPARE(W().ResultList()->Menu()->Caption(5), QStringLiteral("(4)\t4"));
}

void MainWindowListsTest::clearAnsweredNoKeepsEverything() {
  Fixture().TypeLine(QStringLiteral("5"));
  // The focus is moved to another control first, so the last check shows that the input line gets
  // it back even when the answer is no.
  Fixture().Control<QWidget>(QStringLiteral("cmdClearOther"))->setFocus();
  Dialogs().AnswerNextQuestion(false);
  ClickListButton(1);
  QCOMPARE(List()->RowCount(), 1);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("5"));
  QCOMPARE(W().Lists().ExpressionCounter(), 1);
  QVERIFY(W().Input()->hasFocus());
}

void MainWindowListsTest::insertButtonUsesTheSelectedRow() {
  Fixture().TypeLine(QStringLiteral("1+2"));
  Fixture().TypeLine(QStringLiteral("3*4"));
  // Until the user picks a row the newest one is selected.
  Fixture().SetInput(QStringLiteral("2*"));
  ClickListButton(0);
  QCOMPARE(Fixture().InputText(), QStringLiteral("2*(3*4)"));
  QCOMPARE(Fixture().QuickReferenceLines(), (QStringList{"Insert Object:(3*4)", "Expression list item."}));
  QVERIFY(W().Input()->hasFocus());

  ClickRow(0);
  // The second argument puts the caret at position 0, so the row goes in front of "-1". The result
  // "(1+2)-1" evaluates to 2; without the brackets added on insertion, a row such as 3*4 could
  // bind differently to the text around it.
  Fixture().SetInput(QStringLiteral("-1"), 0);
  ClickListButton(0);
  QCOMPARE(Fixture().InputText(), QStringLiteral("(1+2)-1"));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("2"));
}

void MainWindowListsTest::newRowIsSelectedAndCurrent() {
  // The selected rows are read apart from the current index because Qt keeps the two separately:
  // one can move without the other. The tests below want exactly one selected row.
  auto selected = [this] {
    QList<int> rows;
    for (const QModelIndex& index : List()->selectionModel()->selectedRows()) rows << index.row();
    return rows;
  };
  // Four kinds of line that each leave a row: a plain result, a failure, an assignment and a line
  // that is just a note. The copied text is compared up to the tab, since what follows differs
  // between them.
  const char* lines[] = {"1+2", "1/0", "x=5", "' a note"};
  for (int row = 0; row < 4; ++row) {
    Fixture().TypeLine(QLatin1String(lines[row]));
    QCOMPARE(selected(), QList<int>{row});
    QCOMPARE(List()->currentIndex().row(), row);
    ClickListButton(2);
    QVERIFY(toolkit::ClipboardText().startsWith(QLatin1String(lines[row]) + QLatin1Char('\t')));
  }
  // The user's pick counts until the next evaluation, which selects its own row again.
  ClickRow(1);
  ClickListButton(2);
  QVERIFY(toolkit::ClipboardText().startsWith(QLatin1String("1/0\t")));
  Fixture().TypeLine(QStringLiteral("7"));
  QCOMPARE(selected(), QList<int>{4});
  // Evaluating has emptied the input line, so the inserted row stands there alone as "(7)".
  ClickListButton(0);
  QCOMPARE(Fixture().InputText(), QStringLiteral("(7)"));
  // The keyboard goes on from the newest row.
  List()->setFocus();
  QTest::keyClick(List(), Qt::Key_Up);
  QCOMPARE(selected(), QList<int>{3});
}

void MainWindowListsTest::buttonsOnAnEmptyListDoNothing() {
  Fixture().SetInput(QStringLiteral("7"));
  // A known text on the clipboard shows that the copy button leaves it alone when no row exists.
  // Buttons 1 and 3 are not clicked here, since they do act on an empty list: one asks its
  // question, the other writes an empty file.
  toolkit::SetClipboardText(QStringLiteral("kept"));
  ClickListButton(0);
  ClickListButton(2);
  QCOMPARE(Fixture().InputText(), QStringLiteral("7"));
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("kept"));
  gui_testing::DoubleClick(List()->viewport());
  QCOMPARE(Fixture().InputText(), QStringLiteral("7"));
}

void MainWindowListsTest::doubleClickReplacesTheInput() {
  Fixture().TypeLine(QStringLiteral("1+2"));
  Fixture().TypeLine(QStringLiteral(" 8/2 "));
  Fixture().SetInput(QStringLiteral("junk"));
  // The click lands on the result column, yet the expression is what reaches the input. It arrives
  // without its outer blanks and without brackets, "8/2", and replaces "junk", whereas the insert
  // button adds "(8/2)" at the caret.
  const QRect cell = List()->visualRect(List()->Model()->index(1, 2));
  // A Qt item view accepts a double-click only on the cell it last saw pressed, so a plain click
  // on the same cell goes first.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QCOMPARE(Fixture().InputText(), QStringLiteral("8/2"));
  QCOMPARE(Fixture().QuickReferenceLines(), (QStringList{"Insert Object:8/2", "Expression list item."}));
  QVERIFY(W().Input()->hasFocus());
}

void MainWindowListsTest::copyButtonCopiesTheRow() {
  Fixture().TypeLine(QStringLiteral("1/0"));
  Fixture().TypeLine(QStringLiteral("2+2"));
  ClickListButton(2);
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("2+2\t4"));
  ClickRow(0);
  ClickListButton(2);
  // A copied row is the expression, a tab and the result column, without the row number. A failed
  // row carries its message with the prefix, just as the list shows it.
  QCOMPARE(toolkit::ClipboardText(), QLatin1String("1/0\tError:") + QLatin1String(kParametersInvalid));
}

void MainWindowListsTest::rowToolTipsShowTheTextAsItStands() {
  Fixture().TypeLine(QStringLiteral("1 ' <b>bold</b> & more"));
  const QModelIndex expression = List()->Model()->index(0, 1);
  QCOMPARE(expression.data(Qt::DisplayRole).toString(), QStringLiteral("1 ' <b>bold</b> & more"));
  // Qt renders a tool tip that looks like HTML as rich text. The tags must therefore be escaped in
  // this role, or "bold" would appear in bold with its tags gone, while the display role keeps the
  // plain text.
  const QString tip = expression.data(Qt::ToolTipRole).toString();
  QVERIFY2(!tip.contains(QLatin1String("<b>")), qPrintable(tip));
  QVERIFY(tip.contains(QLatin1String("&lt;b&gt;bold")));

  Fixture().TypeLine(QStringLiteral("1") + QString(500, QLatin1Char(' ')) + QStringLiteral("+1"));
  QVERIFY(List()->Model()->index(1, 1).data(Qt::ToolTipRole).toString().size() <= 200);
}

void MainWindowListsTest::answerMenuKeepsTheNewestHundred() {
  for (int i = 1; i <= 105; ++i) Evaluate(QString::number(i));
  QCOMPARE(W().Lists().ResultCount(), 105);
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdLastAns")));
  QVERIFY(menu);
  const QStringList texts = gui_testing::MenuTexts(menu);
  // 102 entries are the clear entry, the separator and 100 answers. With 105 evaluated, answers 1
  // to 5 have dropped out and the first one left is (6).
  QCOMPARE(texts.size(), 102);
  QCOMPARE(texts.mid(0, 3), (QStringList{"Clear Result List", "-", "(6)\t6"}));
  QCOMPARE(texts.last(), QStringLiteral("(105)\t105"));
  gui_testing::ClickMenuItem(menu, menu->actions().last());
  QCOMPARE(Fixture().InputText(), QStringLiteral(" 105 "));
  // The numbering goes on counting.
  Evaluate(QStringLiteral("7"));
  QCOMPARE(W().ResultList()->Menu()->Menu()->actions().last()->text(), QStringLiteral("(106)\t7"));
  // The count stays at 102 after one more answer, so adding (106) must have pushed an older entry
  // out.
  QCOMPARE(W().ResultList()->Menu()->Count(), 102);
}

void MainWindowListsTest::answerMenuClears() {
  Fixture().TypeLine(QStringLiteral("1"));
  Fixture().TypeLine(QStringLiteral("2"));
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdLastAns")));
  QVERIFY(menu);
  // The separator cannot be chosen.
  gui_testing::ClickMenuItem(menu, menu->actions().at(1));
  QCOMPARE(Fixture().InputText(), QString());
  // The click on the separator may or may not have closed the menu, so it is opened again only
  // when none is showing.
  if (!gui_testing::OpenMenu())
    menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdLastAns")));
  gui_testing::ClickMenuItem(menu, gui_testing::MenuItem(menu, QStringLiteral("Clear Result List")));
  QCOMPARE(gui_testing::MenuTexts(W().ResultList()->Menu()->Menu()), (QStringList{"Clear Result List", "-"}));
  QCOMPARE(W().Lists().ResultCount(), 0);
  QVERIFY(W().Input()->hasFocus());
  // The list keeps its rows.
  QCOMPARE(List()->RowCount(), 2);
  // Clearing the answers restarts their numbering, so the next one is (1), at position 2 right
  // after the separator. Clearing the expression list does not do this.
  Fixture().TypeLine(QStringLiteral("3"));
  QCOMPARE(W().ResultList()->Menu()->Caption(2), QStringLiteral("(1)\t3"));
}

void MainWindowListsTest::answerMenuFollowsARestore() {
  // The menu was made once; a kept session brought back later takes all of its entries' places,
  // even where its numbers are not newer than those shown.
  for (const char* line : {"1", "2", "3"}) Fixture().TypeLine(QLatin1String(line));
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdLastAns")));
  QVERIFY(menu);
  QCOMPARE(gui_testing::MenuTexts(menu).size(), 5);
  menu->close();
  ui::StoredLists stored;
  // The restored numbers 1 and 2 overlap the 1 to 3 already shown. A menu that just appended
  // numbers above the highest one it holds would go on showing the old answers.
  stored.answers = {{1, QStringLiteral("10")}, {2, QStringLiteral("20")}};
  // The next answer takes its number from this counter: 2 stored, so the line typed below becomes
  // (3).
  stored.resultCount = 2;
  W().Restore(std::move(stored));
  menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdLastAns")));
  QVERIFY(menu);
  QCOMPARE(gui_testing::MenuTexts(menu), (QStringList{"Clear Result List", "-", "(1)\t10", "(2)\t20"}));
  menu->close();
  Fixture().TypeLine(QStringLiteral("4"));
  QCOMPARE(W().ResultList()->Menu()->Caption(4), QStringLiteral("(3)\t4"));
}

void MainWindowListsTest::answerShownInHexIsInsertedInHex() {
  gui_testing::Click(Fixture().Control(QStringLiteral("OptBaseNum_3")));
  Fixture().TypeLine(QStringLiteral("255"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFF"));
  QCOMPARE(List()->Text(0, 2), QStringLiteral("$HFF"));
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdLastAns")));
  QVERIFY(menu);
  QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("(1)\t$HFF"));
  // The helper returns the submenu that a key press opened. An answer has none, so null is the
  // expected outcome, and the entry has been chosen.
  QVERIFY(gui_testing::KeyToMenuItem(menu, menu->actions().at(2)) == nullptr);
  QCOMPARE(Fixture().InputText(), QStringLiteral(" $HFF "));
}

void MainWindowListsTest::restoredListShowsItsLastAnswer_data() {
  QTest::addColumn<QStringList>("results");  // the restored rows' results, oldest first
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("failed");
  QTest::addColumn<QString>("hex");  // the H view of the answer; empty while the base buttons are off
  // The sign stands before the base prefix, "-$H2". The last result decides what is shown, so the
  // 4 above it must not appear.
  QTest::newRow("answer") << QStringList{"4", "-2"} << "-2" << false << "-$H2";
  QTest::newRow("fraction") << QStringList{"0.333333333333333"} << "0.333333333333333" << false << "$H0";
  QTest::newRow("shown in hex, in the decimal view now") << QStringList{"$HFF"} << "255" << false << "$HFF";
  QTest::newRow("failure") << QStringList{"1", QLatin1String("Error:") + kParametersInvalid}
                           << QString::fromLatin1(kParametersInvalid) << true << "";
  QTest::newRow("no rows") << QStringList{} << "0" << false << "$H0";
  // Read as it stands, never evaluated: no variable comes from a row.
  QTest::newRow("not a number") << QStringList{"x=5"} << "x=5" << false << "$H0";
}

void MainWindowListsTest::restoredListShowsItsLastAnswer() {
  QFETCH(QStringList, results);
  QFETCH(QString, shown);
  QFETCH(bool, failed);
  QFETCH(QString, hex);
  ui::StoredLists lists;
  // Each row gets the expression "1" whatever its result is. If the window evaluated the rows
  // again, the display would show 1 and not the stored result.
  for (int i = 0; i < results.size(); ++i) {
    lists.rowIds.push_back(i + 1);
    lists.expressions.Append(u"1");
    lists.results.Append(results[i]);
  }
  lists.expressionCounter = static_cast<int>(results.size());
  W().Restore(std::move(lists));
  QCOMPARE(Fixture().DisplayText(), shown);
  QCOMPARE(W().LastFailed(), failed);
  QVERIFY(Fixture().Engine().Variables().empty());
  auto* hexButton = Fixture().Control<QAbstractButton>(QStringLiteral("OptBaseNum_3"));
  QCOMPARE(hexButton->isEnabled(), !failed);
  // After a failure the base buttons are off, so there is no hexadecimal view left to compare.
  if (failed) return;
  gui_testing::Click(hexButton);
  QCOMPARE(Fixture().DisplayText(), hex);
}

void MainWindowListsTest::saveWritesTheRowsExactly() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list.txt"));
  Fixture().TypeLine(QStringLiteral("1+2"));
  Fixture().TypeLine(QStringLiteral("1/0"));
  Fixture().TypeLine(QStringLiteral(" x = 4 ' four"));
  Dialogs().QueueSaveFileName(path);
  ClickListButton(3);
  QCOMPARE(Dialogs().shown().front().text, QLatin1String(kSaveFilter));
  // One row per line: expression, tab, result, then CR LF, also after the last row. The third line
  // loses its leading blank but keeps the inner ones and its note.
  QCOMPARE(ReadAll(path),
           QByteArray("1+2\t3\r\n1/0\tError:") + kParametersInvalid + QByteArray("\r\nx = 4 ' four\t4\r\n"));

  // An empty list gives an empty file.
  Dialogs().AnswerNextQuestion(true);
  ClickListButton(1);
  Dialogs().QueueSaveFileName(dir.filePath(QStringLiteral("empty.txt")));
  ClickListButton(3);
  QCOMPARE(ReadAll(dir.filePath(QStringLiteral("empty.txt"))), QByteArray());
}

void MainWindowListsTest::saveDialogStartsInTheDocumentsThenTheLastFolder() {
  // Started from a folder of its own, which the dialog must not offer.
  QTemporaryDir started;
  const QString before = QDir::currentPath();
  QVERIFY(QDir::setCurrent(started.path()));
  // A failing check returns at once, so the folder is restored by a guard. It is declared after
  // the temporary folder and is thus destroyed before it: the process has left the folder by the
  // time it is removed.
  const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();

  QTemporaryDir dir;
  Fixture().TypeLine(QStringLiteral("1+2"));
  Dialogs().QueueSaveFileName(dir.filePath(QStringLiteral("result")));
  ClickListButton(3);
  QCOMPARE(Dialogs().Last().initialName, first + QLatin1Char('/'));
  QVERIFY(!Dialogs().Last().initialName.startsWith(started.path()));
  // A name typed without an extension gets ".txt".
  QCOMPARE(ReadAll(dir.filePath(QStringLiteral("result.txt"))), QByteArray("1+2\t3\r\n"));
  QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("result"))));

  // The next save opens where the last one went; a cancelled one changes nothing.
  for (int i = 0; i < 2; ++i) {
    Dialogs().QueueSaveFileName(QString());
    ClickListButton(3);
    QCOMPARE(Dialogs().Last().initialName, dir.path() + QLatin1Char('/'));
  }
}

void MainWindowListsTest::saveCancelledWritesNothing() {
  QTemporaryDir dir;
  Fixture().TypeLine(QStringLiteral("1"));
  Dialogs().QueueSaveFileName(QString());
  ClickListButton(3);
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void MainWindowListsTest::saveAnsweredNoKeepsTheOldFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list.txt"));
  WriteAll(path, "old bytes\r\n");
  Fixture().TypeLine(QStringLiteral("1"));
  Dialogs().QueueSaveFileName(path);
  // An existing file brings a second dialog after the file name, so both are queued before the
  // click.
  Dialogs().AnswerNextQuestion(false);
  ClickListButton(3);
  QVERIFY(Dialogs().Last().text.contains(path));
  QCOMPARE(ReadAll(path), QByteArray("old bytes\r\n"));
}

void MainWindowListsTest::saveReplacesAnOldFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list.txt"));
  // The old content is longer than the 7 bytes of the new row. Writing over it without cutting the
  // file would leave the rest behind.
  WriteAll(path, "a much longer old content that must not leave a tail\r\n");
  Fixture().TypeLine(QStringLiteral("2*3"));
  Dialogs().QueueSaveFileName(path);
  Dialogs().AnswerNextQuestion(true);
  ClickListButton(3);
  QCOMPARE(ReadAll(path), QByteArray("2*3\t6\r\n"));
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"list.txt"});
}

void MainWindowListsTest::saveFailures_data() {
  QTest::addColumn<bool>("folderInPlace");
  QTest::addColumn<int>("rows");
  QTest::newRow("a folder where the file goes") << true << 50;
  // Within the file's write buffer, and beyond it, where the text is written at once.
  QTest::newRow("no room for a short list") << false << 50;
  QTest::newRow("no room for a long list") << false << 2000;
}

void MainWindowListsTest::saveFailures() {
  QFETCH(bool, folderInPlace);
  QFETCH(int, rows);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list.txt"));
  const QByteArray old = "old\r\n";
  if (folderInPlace)
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("list.txt")));
  else
    WriteAll(path, old);
  // A row such as 12345678*49 with 604938222 takes 23 bytes with its tab and line end, so three
  // such rows already exceed the 64 bytes allowed below.
  for (int i = 0; i < rows; ++i) Evaluate(QStringLiteral("12345678*") + QString::number(i));

  Dialogs().QueueSaveFileName(path);
  Dialogs().AnswerNextQuestion(true);
  // Three dialogs follow one click: the file name, the question about the existing name, and the
  // error notice.
  Dialogs().ExpectNotice();
  {
    // The limit holds for the whole process, including test output that goes to a file. The inner
    // block lifts it before the checks run. In the folder case the pointer stays empty and no
    // limit is set.
    std::unique_ptr<FileSizeLimit> limit;
    if (!folderInPlace) limit = std::make_unique<FileSizeLimit>(64);
    ClickListButton(3);
  }
  QCOMPARE(Dialogs().Last().text, QStringLiteral("Unknown error occurred!"));
  QCOMPARE(Dialogs().Last().title, QStringLiteral("Error"));
  QCOMPARE(Dialogs().Last().icon, toolkit::Icon::Information);
  if (folderInPlace)
    QVERIFY(QFileInfo(path).isDir());
  else
    QCOMPARE(ReadAll(path), old);
  // No half-written file is left beside it.
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"list.txt"});
}

QTEST_MAIN(MainWindowListsTest)
#include "main_window_lists_test.moc"
