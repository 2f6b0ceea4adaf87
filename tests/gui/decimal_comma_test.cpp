// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal comma with real keys: what is typed and shown uses "," and ";", what is kept and
// saved "." and ","; and, with it off, the word about "," the quick reference gives once.
#include <QAbstractButton>
#include <QMenu>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QtTest>

#include "main_window_fixture.h"
#include "toolkit/clipboard.h"
#include "toolkit/report_list.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/result_display.h"

namespace {

constexpr char kHint[] = "\",\" separates the items of a list, and the value is the last item.";

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class DecimalCommaTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void typedAndShownWithACommaKeptWithAPoint();
  void listCellsAnswersAndHistoryShowTheCommaForm();
  void insertedAnswersAndTheAnswerBeforeEnter();
  void localeGroupsStayApartFromTheComma_data();
  void localeGroupsStayApartFromTheComma();
  void commaListHintComesOnceForPlainNumbers();
  void commaListHintNamesTheOptionWhereItIsOffered();

 private:
  toolkit::ReportList* List() { return W().ExpressionList()->List(); }
  // A cell as the list draws it.
  QString Drawn(int row, int column) {
    const QModelIndex cell = List()->model()->index(row, column);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(List()->itemDelegateForIndex(cell));
    return delegate ? delegate->displayText(cell.data(), QLocale()) : cell.data().toString();
  }
};

void DecimalCommaTest::typedAndShownWithACommaKeptWithAPoint() {
  QVERIFY(Fixture().Engine().DefineFunction("hyp", "a,b", "sqrt(a^2+b^2)", "", engine::ErrorBox::Quiet));
  W().SetDecimalComma(true);
  Fixture().TypeLine(QStringLiteral("1,5+1"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("2,5"));
  Fixture().TypeLine(QStringLiteral("hyp(3;4)"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("5"));
  Fixture().TypeLine(QStringLiteral("max(1,25; 0,5) ' a note, with 1.5"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("1,25"));
  Fixture().TypeLine(QStringLiteral("1,5E-7"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("1,5E-07"));
  // The rows, the history and the saved list keep the language's own form.
  QCOMPARE(W().Lists().RowText(0, ui::KeptLists::Expression), QStringLiteral("1.5+1"));
  QCOMPARE(W().Lists().RowText(0, ui::KeptLists::Result), QStringLiteral("2.5"));
  QCOMPARE(W().Lists().History().At(1), QStringLiteral("hyp(3,4)"));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list.txt"));
  Fixture().Dialogs().QueueSaveFileName(path);
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdlvOutput_3")));
  QCOMPARE(ReadAll(path),
           QByteArray("1.5+1\t2.5\r\nhyp(3,4)\t5\r\nmax(1.25, 0.5) ' a note, with 1.5\t1.25\r\n"
                      "1.5E-7\t1.5E-07\r\n"));
  // Off again, the same rows read as they are kept.
  W().SetDecimalComma(false);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("1.5E-07"));
  QCOMPARE(Drawn(0, 1), QStringLiteral("1.5+1"));
}

void DecimalCommaTest::listCellsAnswersAndHistoryShowTheCommaForm() {
  W().SetDecimalComma(true);
  Fixture().TypeLine(QStringLiteral("1,5+1"));
  Fixture().TypeLine(QStringLiteral("1/0"));
  QCOMPARE(Drawn(0, 1), QStringLiteral("1,5+1"));
  QCOMPARE(Drawn(0, 2), QStringLiteral("2,5"));
  // A failed row's message is no expression.
  QVERIFY(Drawn(1, 2).startsWith(QLatin1String("Error:")));
  List()->SelectRow(0);
  gui_testing::Click(Fixture().Control(QStringLiteral("cmdlvOutput_2")));
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("1,5+1\t2,5"));

  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdLastAns")));
  QVERIFY(menu);
  QCOMPARE(gui_testing::MenuTexts(menu).at(2), QStringLiteral("(1)\t2,5"));
  gui_testing::ClickMenuItem(menu, menu->actions().at(2));
  QCOMPARE(Fixture().InputText(), QStringLiteral(" 2,5 "));

  // The pending line comes back as it was typed, the evaluated ones in the comma form.
  Fixture().SetInput(QStringLiteral("2;3.5"));
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QCOMPARE(Fixture().InputText(), QStringLiteral("1,5+1"));
  QTest::keyClick(W().Input(), Qt::Key_Down);
  QTest::keyClick(W().Input(), Qt::Key_Down);
  QCOMPARE(Fixture().InputText(), QStringLiteral("2;3.5"));
  // A recalled line entered again is kept as it was the first time.
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(W().Lists().RowText(2, ui::KeptLists::Expression), QStringLiteral("1.5+1"));
}

void DecimalCommaTest::insertedAnswersAndTheAnswerBeforeEnter() {
  W().SetDecimalComma(true);
  Fixture().TypeLine(QStringLiteral("2/8"));
  QTest::keyClick(W().Input(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("0,25"));
  QTest::keyClick(W().Input(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("0,25"));
  gui_testing::DoubleClick(Fixture().Control(QStringLiteral("txtLEDResult")));
  QCOMPARE(Fixture().InputText(), QStringLiteral("(0,25)"));
  QTest::keyClicks(W().Input(), QStringLiteral("*4;1,5"));
  QCOMPARE(W().Input()->Preview(), QStringLiteral("1,5"));
  // The keypad's point and comma keys show and type the comma form.
  Fixture().SetInput(QString());
  auto* point = Fixture().Control<QAbstractButton>(QStringLiteral("cmdNum_10"));
  auto* comma = Fixture().Control<QAbstractButton>(QStringLiteral("cmdOperator_0"));
  QCOMPARE(point->text(), QStringLiteral(","));
  QCOMPARE(comma->text(), QStringLiteral(";"));
  gui_testing::Click(point);
  gui_testing::Click(comma);
  QCOMPARE(Fixture().InputText(), QStringLiteral(",;"));
  // and the quick reference tells what the key is in the language.
  QVERIFY2(W().QuickReference().startsWith(QLatin1String("Insert Object:;")) &&
               W().QuickReference().contains(QLatin1String("The comma operator")),
           qPrintable(W().QuickReference()));
  W().SetDecimalComma(false);
  QCOMPARE(point->text(), QStringLiteral("."));
  QCOMPARE(comma->text(), QStringLiteral(","));
}

void DecimalCommaTest::localeGroupsStayApartFromTheComma_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("drawn");
  // German groups with ".", which no longer reads as the decimal point.
  QTest::newRow("German") << "de_DE"
                          << "1.234.567,5";
  // English groups with ",", the decimal comma now: a thin space takes its place.
  QTest::newRow("English") << "en_US" << QStringLiteral("1\u2009234\u2009567,5");
}

void DecimalCommaTest::localeGroupsStayApartFromTheComma() {
  QFETCH(QString, locale);
  QFETCH(QString, drawn);
  const QLocale before;
  QLocale::setDefault(QLocale(locale));
  const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
  W().SetDecimalComma(true);
  W().SetGrouping({ui::DecimalGrouping::Locale, ui::BaseGrouping::Off});
  Fixture().TypeLine(QStringLiteral("1234567,5"));
  auto* box = qobject_cast<ui::ResultBox*>(Fixture().Control(QStringLiteral("txtLEDResult")));
  QVERIFY(box);
  QCOMPARE(box->Shown().shown, drawn);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("1234567,5"));
}

void DecimalCommaTest::commaListHintComesOnceForPlainNumbers() {
  W().SetQuickReference(QStringLiteral("before"));
  for (const char* line : {"max(1,5)", "x=1,y=2", "1.5+1"}) {
    Fixture().TypeLine(QLatin1String(line));
    QCOMPARE(W().QuickReference(), QStringLiteral("before"));
  }
  Fixture().TypeLine(QStringLiteral("1,5+1"));
  // The answer is the list's, as always.
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("6"));
  QCOMPARE(W().QuickReference(), QLatin1String(kHint));
  W().SetQuickReference(QStringLiteral("after"));
  Fixture().TypeLine(QStringLiteral("1,234.5+10"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("244.5"));
  QCOMPARE(W().QuickReference(), QStringLiteral("after"));
}

void DecimalCommaTest::commaListHintNamesTheOptionWhereItIsOffered() {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
  Fixture().TypeLine(QStringLiteral("1,234.5+10"));
  QCOMPARE(W().QuickReference(),
           QLatin1String(kHint) + QLatin1String(" For a decimal comma: Options > Decimal comma."));
  // With the option on, ";" separates and there is nothing to say.
  W().SetQuickReference(QString());
  W().SetDecimalComma(true);
  Fixture().TypeLine(QStringLiteral("1;5+1"));
  QCOMPARE(W().QuickReference(), QString());
}

QTEST_MAIN(DecimalCommaTest)
#include "decimal_comma_test.moc"
