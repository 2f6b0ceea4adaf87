// SPDX-License-Identifier: GPL-3.0-or-later
// The paste of the X11 primary selection with the middle button. The offscreen platform has no
// selection, so this program runs against an X server of its own.
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "main_window_fixture.h"
#include "toolkit/clipboard.h"
#include "ui/main/input_line.h"

class MainWindowSelectionTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(QGuiApplication::clipboard()->supportsSelection()); }
  void middleClickPastesTheSelection_data();
  void middleClickPastesTheSelection();
  void middleClickCutsABigSelection();
  void otherPastesOnARealClipboard();
};

void MainWindowSelectionTest::middleClickPastesTheSelection_data() {
  QTest::addColumn<QString>("selection");
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("answer");
  // A line selected in a terminal ends in a lone line feed, which is left out.
  QTest::newRow("terminal line") << "4\n"
                                 << "5*4"
                                 << "20";
  // Two lines are evaluated each on its own: 5*4, then +1.
  QTest::newRow("two lines") << "4\n+1"
                             << ""
                             << "1";
  QTest::newRow("plain") << "6"
                         << "5*6"
                         << "30";
}

void MainWindowSelectionTest::middleClickPastesTheSelection() {
  QFETCH(QString, selection);
  QFETCH(QString, line);
  QFETCH(QString, answer);
  QGuiApplication::clipboard()->setText(QStringLiteral("not this"), QClipboard::Clipboard);
  QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
  Fixture().SetInput(QStringLiteral("5*"), 0);
  ui::InputLine* input = W().Input();
  // Right of the text: the caret goes to its end, where the selection lands.
  const QPoint end(input->width() - 8, input->height() / 2);
  QTest::mouseClick(input, Qt::MiddleButton, Qt::NoModifier, end);
  QTRY_COMPARE(input->text(), line);
  QTest::keyClick(input, Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), answer);
}

void MainWindowSelectionTest::middleClickCutsABigSelection() {
  const QString big(10 * 1024 * 1024, QLatin1Char('9'));
  QGuiApplication::clipboard()->setText(big, QClipboard::Selection);
  Fixture().SetInput(QStringLiteral("5*"), 0);
  Fixture().Dialogs().ExpectNotice();
  ui::InputLine* input = W().Input();
  QTest::mouseClick(input, Qt::MiddleButton, Qt::NoModifier, QPoint(input->width() - 8, input->height() / 2));
  QCOMPARE(input->text(), QLatin1String("5*") + big.left(ui::InputLine::MaxLength - 2));
  QTRY_COMPARE(Fixture().Dialogs().shown().size(), std::size_t{1});
}

void MainWindowSelectionTest::otherPastesOnARealClipboard() {
  toolkit::SetClipboardText(QStringLiteral("7\n"));
  gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
  QCOMPARE(Fixture().InputText(), QStringLiteral("7"));
  toolkit::SetClipboardText(QStringLiteral("+1\n"));
  QTest::keyClick(W().Input(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Fixture().InputText(), QStringLiteral("7+1"));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("8"));
}

int main(int argc, char** argv) {
  return gui_testing::RunOnOwnXServer(argc, argv, [](int count, char** arguments) {
    MainWindowSelectionTest test;
    return QTest::qExec(&test, count, arguments);
  });
}

#include "main_window_selection_test.moc"
