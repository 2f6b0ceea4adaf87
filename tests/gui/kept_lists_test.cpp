// SPDX-License-Identifier: GPL-3.0-or-later
// The kept lists on their own, with no window: what an evaluation, a clear and a restore leave,
// and what a watcher sees when it is told.
#include <QSignalSpy>
#include <QtTest>

#include "ui/main/kept_lists.h"

using ui::ClearedList;
using ui::KeptLists;

// Feeds evaluations, clears and stored lists into a KeptLists object and compares its rows,
// answers, history and two counters afterwards. Evaluate3() gives the common start of three
// evaluations, and Stored() builds the input for Restore(). Spies and a connected lambda check the
// signals as well as the state left behind. The declaration here lets the enum travel in a
// QVariant, which the test table and the spy on Cleared both need.
Q_DECLARE_METATYPE(ui::ClearedList)

namespace {

// Three evaluations: "1+1" = 2, "2*3" = 6, "7" = 7.
void Evaluate3(KeptLists& lists) {
  lists.AddEvaluation(QStringLiteral("1+1"), QStringLiteral("2"), QStringLiteral("1+1"), QStringLiteral("2"));
  // The leading blank tells the arguments apart: the history keeps the first one, " 2*3", while
  // the row shows the third, "2*3".
  lists.AddEvaluation(QStringLiteral(" 2*3"), QStringLiteral("6"), QStringLiteral("2*3"),
                      QStringLiteral("6"));
  lists.AddEvaluation(QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7"));
}

// Row ids start at 41, so they cannot be mistaken for positions: five rows have the ids 41 to 45
// and leave the counter at 45. Answers are numbered from 1, and the history is as long as the
// rows.
ui::StoredLists Stored(int rows, int answers) {
  ui::StoredLists stored;
  for (int i = 1; i <= rows; ++i) {
    stored.rowIds.push_back(40 + i);
    stored.expressions.Append(QStringLiteral("e%1").arg(i));
    stored.results.Append(QStringLiteral("r%1").arg(i));
    stored.history.Append(QStringLiteral("h%1").arg(i));
  }
  stored.expressionCounter = 40 + rows;
  for (int i = 1; i <= answers; ++i) stored.answers.push_back({i, QStringLiteral("a%1").arg(i)});
  stored.resultCount = answers;
  return stored;
}

}  // namespace

class KeptListsTest : public QObject {
  Q_OBJECT

 private slots:
  void anEvaluationIsWholeWhenItIsTold();
  void answersKeepTheNewestAndCountOn();
  void aClearEmptiesOneList_data();
  void aClearEmptiesOneList();
  void aRestoreTakesTheStoredLists();
  void rowsThatDoNotMatchAreLeftOut();
};

void KeptListsTest::anEvaluationIsWholeWhenItIsTold() {
  // A watcher reads the newest of each list when told: all three must be in by then.
  KeptLists lists;
  QStringList seen;
  // The lambda runs inside AddEvaluation(), while the signal is sent, so it sees what any watcher
  // would see at that moment.
  connect(&lists, &KeptLists::Evaluated, this, [&] {
    const toolkit::PackedTexts& history = lists.History();
    seen << history.At(history.Size() - 1) + QLatin1Char('|') + lists.Answers().back().text +
                QLatin1Char('|') + QString::number(lists.Answers().back().number) + QLatin1Char('|') +
                lists.RowText(lists.RowCount() - 1, KeptLists::Id) + QLatin1Char('|') +
                lists.RowText(lists.RowCount() - 1, KeptLists::Expression);
  });
  QSignalSpy inserted(lists.Rows(), &QAbstractItemModel::rowsInserted);
  Evaluate3(lists);
  // Each entry reads history, answer, answer number, row id, expression.
  QCOMPARE(seen, (QStringList{"1+1|2|1|1|1+1", " 2*3|6|2|2|2*3", "7|7|3|3|7"}));
  // One insertion per evaluation, so a view is told of each row by itself.
  QCOMPARE(inserted.count(), 3);
  QCOMPARE(lists.ExpressionCounter(), 3);
  QCOMPARE(lists.ResultCount(), 3);
  QCOMPARE(lists.RowText(1, KeptLists::Result), QStringLiteral("6"));
}

void KeptListsTest::answersKeepTheNewestAndCountOn() {
  KeptLists lists;
  // Five more than fit: answers 1 to 5 drop out and number 6 becomes the oldest.
  for (int i = 1; i <= KeptLists::MaxAnswers + 5; ++i) {
    const QString n = QString::number(i);
    lists.AddEvaluation(n, n, n, n);
  }
  QCOMPARE(lists.Answers().size(), std::size_t{KeptLists::MaxAnswers});
  QCOMPARE(lists.Answers().front().number, 6);
  QCOMPARE(lists.Answers().front().text, QStringLiteral("6"));
  QCOMPARE(lists.Answers().back().number, KeptLists::MaxAnswers + 5);
  // The counter goes on past the limit; it is not the number of answers kept.
  QCOMPARE(lists.ResultCount(), KeptLists::MaxAnswers + 5);
  // Only the answers drop out.
  QCOMPARE(lists.RowCount(), KeptLists::MaxAnswers + 5);
  QCOMPARE(lists.History().Size(), KeptLists::MaxAnswers + 5);
}

void KeptListsTest::aClearEmptiesOneList_data() {
  QTest::addColumn<ClearedList>("list");
  QTest::addColumn<int>("rows");
  QTest::addColumn<qint64>("expressionCounter");
  QTest::addColumn<int>("answers");
  QTest::addColumn<qint64>("resultCount");
  QTest::addColumn<int>("history");
  // Clearing the rows also sets their counter to 0, and clearing the answers does the same for
  // theirs; the history has no counter.
  QTest::newRow("rows") << ClearedList::Rows << 0 << qint64{0} << 3 << qint64{3} << 3;
  QTest::newRow("answers") << ClearedList::Answers << 3 << qint64{3} << 0 << qint64{0} << 3;
  QTest::newRow("history") << ClearedList::History << 3 << qint64{3} << 3 << qint64{3} << 0;
}

void KeptListsTest::aClearEmptiesOneList() {
  QFETCH(ClearedList, list);
  KeptLists lists;
  Evaluate3(lists);
  QSignalSpy cleared(&lists, &KeptLists::Cleared);
  lists.Clear(list);
  QCOMPARE(cleared.count(), 1);
  QCOMPARE(cleared.first().first().value<ClearedList>(), list);
  // QTEST compares with the column of that name in the current row. The types have to agree, hence
  // the conversions below.
  QTEST(lists.RowCount(), "rows");
  QTEST(qint64{lists.ExpressionCounter()}, "expressionCounter");
  QTEST(static_cast<int>(lists.Answers().size()), "answers");
  QTEST(qint64{lists.ResultCount()}, "resultCount");
  QTEST(lists.History().Size(), "history");
  // The numbering starts again from one.
  lists.AddEvaluation(QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"));
  // Only the cleared list starts again at 1, the other goes on with 4; after clearing the history
  // both go on with 4.
  QCOMPARE(lists.RowText(lists.RowCount() - 1, KeptLists::Id), list == ClearedList::Rows ? "1" : "4");
  QCOMPARE(lists.Answers().back().number, list == ClearedList::Answers ? 1 : 4);
}

void KeptListsTest::aRestoreTakesTheStoredLists() {
  KeptLists lists;
  // Filled first, to show that a restore replaces and does not add: 5 rows afterwards, not 8.
  Evaluate3(lists);
  QSignalSpy restored(&lists, &KeptLists::Restored);
  lists.Restore(Stored(5, KeptLists::MaxAnswers + 2));
  QCOMPARE(restored.count(), 1);
  QCOMPARE(lists.RowCount(), 5);
  QCOMPARE(lists.RowText(0, KeptLists::Id), QStringLiteral("41"));
  QCOMPARE(lists.RowText(4, KeptLists::Expression), QStringLiteral("e5"));
  QCOMPARE(lists.ExpressionCounter(), 45);
  // The newest answers stay, with the numbers they were stored with.
  QCOMPARE(lists.Answers().size(), std::size_t{KeptLists::MaxAnswers});
  // Two answers too many were stored, so 1 and 2 are dropped and 3 is the oldest.
  QCOMPARE(lists.Answers().front().number, 3);
  QCOMPARE(lists.Answers().back().text, QStringLiteral("a%1").arg(KeptLists::MaxAnswers + 2));
  QCOMPARE(lists.ResultCount(), KeptLists::MaxAnswers + 2);
  QCOMPARE(lists.History().Size(), 5);
  // The next evaluation numbers on from what was stored.
  lists.AddEvaluation(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
  // The stored counter was 45, so the new row gets 46 although it is only the sixth.
  QCOMPARE(lists.RowText(5, KeptLists::Id), QStringLiteral("46"));
  QCOMPARE(lists.Answers().back().number, KeptLists::MaxAnswers + 3);
}

void KeptListsTest::rowsThatDoNotMatchAreLeftOut() {
  // One result short: no row is shown rather than rows beside the wrong results.
  KeptLists lists;
  // These three rows have to go as well, so a count of 0 below shows that the old rows did not
  // stay in place of the refused ones.
  Evaluate3(lists);
  ui::StoredLists stored = Stored(4, 2);
  stored.results = toolkit::PackedTexts();
  // Three results against four ids and expressions.
  for (int i = 0; i < 3; ++i) stored.results.Append(QStringLiteral("r"));
  lists.Restore(std::move(stored));
  QCOMPARE(lists.RowCount(), 0);
  // Only the rows are refused; answers and history are still taken from the same stored lists.
  QCOMPARE(lists.Answers().size(), std::size_t{2});
  QCOMPARE(lists.History().Size(), 4);
}

// Runs with a core application only, so this test needs no display.
QTEST_GUILESS_MAIN(KeptListsTest)
#include "kept_lists_test.moc"
