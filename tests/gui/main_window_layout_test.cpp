// SPDX-License-Identifier: GPL-3.0-or-later
// How the panels stack, as plain arithmetic in twips: no window needed.
#include <QtTest>
#include <cmath>
#include <limits>

#include "toolkit/twips.h"
#include "ui/main/layout.h"

// Checks the functions that turn the choice of panels and any extra height or width into positions
// and sizes, and those that work back from a client size, or a stored extra, to the extra that may
// be used. Panel positions and extras are in twips, 15 to the pixel, while client and screen sizes
// are in pixels, so many rows cross between the two. The extras and the screen limits are bounded
// at zero, which the rows with negative or too small values hold in place. The placing of tool
// windows is tested last, on plain rectangles.
class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void stacking_data();
  void stacking();
  void panelsChangeTheHeightByTheirOwnHeights();
  void extraHeightGoesToTheListAlone();
  void extraHeightFromTheClientHeight_data();
  void extraHeightFromTheClientHeight();
  void storedExtraHeightBounded_data();
  void storedExtraHeightBounded();
  void programmerLineMovesWhatIsBelowIt();
  void extraWidthGoesToWhatWidens();
  void extraWidthFromTheClientWidth_data();
  void extraWidthFromTheClientWidth();
  void storedExtraWidthBounded_data();
  void storedExtraWidthBounded();
  void toolWindowsAppearBesideTheMainWindow_data();
  void toolWindowsAppearBesideTheMainWindow();
};

void MainWindowLayoutTest::stacking_data() {
  QTest::addColumn<bool>("expressionList");
  QTest::addColumn<bool>("inputPanel");
  QTest::addColumn<int>("inputPanelHeight");
  QTest::addColumn<int>("calculatorTop");
  QTest::addColumn<int>("inputPanelTop");
  QTest::addColumn<int>("formHeight");
  QTest::addColumn<int>("stateTop");
  QTest::addColumn<int>("windowHeight");
  QTest::addColumn<int>("clientHeight");
  // From the top: 8, plus 1440 of list is 1448, plus 1380 of calculator is 2828, plus 3360 of
  // input panel and 60 below it is 6248. The state strip starts 58 lower, at 6306, and its 400 end
  // the client area at 6706. The window height is 8 + 6248 + 400 + 520 = 7176.
  QTest::newRow("everything") << true << true << 3360 << 1448 << 2828 << 6248 << 6306 << 7176 << 6706;
  // The input panel is 3360 high with the quick reference and 2530 without, so the values below
  // the panel's top drop by 830.
  QTest::newRow("no quick reference") << true << true << 2530 << 1448 << 2828 << 5418 << 5476 << 6346 << 5876;
  QTest::newRow("no expression list") << false << true << 3360 << 8 << 1388 << 4808 << 4866 << 5736 << 5266;
  // A hidden input panel keeps its top at 2828; only its height leaves the sums.
  QTest::newRow("no input panel") << true << false << 3360 << 1448 << 2828 << 2888 << 2946 << 3816 << 3346;
  // 8 + 1380 + 60, and 8 + 1448 + 400 + 520; the quick reference no longer counts.
  QTest::newRow("calculator alone") << false << false << 3360 << 8 << 1388 << 1448 << 1506 << 2376 << 1906;
  QTest::newRow("calculator alone, no quick reference")
      << false << false << 2530 << 8 << 1388 << 1448 << 1506 << 2376 << 1906;
}

void MainWindowLayoutTest::stacking() {
  QFETCH(bool, expressionList);
  QFETCH(bool, inputPanel);
  QFETCH(int, inputPanelHeight);
  QFETCH(int, calculatorTop);
  QFETCH(int, inputPanelTop);
  QFETCH(int, formHeight);
  QFETCH(int, stateTop);
  QFETCH(int, windowHeight);
  QFETCH(int, clientHeight);
  const ui::PanelLayout l = ui::StackPanels(expressionList, inputPanel, inputPanelHeight);
  // These two tops are 8 in all rows, even with the list hidden, so they have no column.
  QCOMPARE(l.expressionListTop, 8);
  QCOMPARE(l.formTop, 8);
  QCOMPARE(l.calculatorTop, calculatorTop);
  QCOMPARE(l.inputPanelTop, inputPanelTop);
  QCOMPARE(l.formHeight, formHeight);
  QCOMPARE(l.stateTop, stateTop);
  QCOMPARE(l.windowHeight, windowHeight);
  QCOMPARE(l.clientHeight, clientHeight);
  // The state strip ends where the client area does.
  QCOMPARE(l.stateTop + ui::StateStripHeight, l.clientHeight);
}

// Compares differences rather than totals, so a changed margin leaves this test alone while a
// panel that counts for the wrong height fails it.
void MainWindowLayoutTest::panelsChangeTheHeightByTheirOwnHeights() {
  const int full = ui::StackPanels(true, true, 3360).windowHeight;
  QCOMPARE(full - ui::StackPanels(false, true, 3360).windowHeight, 1440);
  QCOMPARE(full - ui::StackPanels(true, true, 2530).windowHeight, 830);
  QCOMPARE(full - ui::StackPanels(true, false, 3360).windowHeight, 3360);
}

void MainWindowLayoutTest::extraHeightGoesToTheListAlone() {
  for (bool inputPanel : {true, false}) {
    const ui::PanelLayout own = ui::StackPanels(true, inputPanel, 3360);
    const ui::PanelLayout tall = ui::StackPanels(true, inputPanel, 3360, 1500);
    QCOMPARE(tall.expressionListTop, own.expressionListTop);
    // The list grows by the whole 1500 and what lies below it moves down by the same amount, so no
    // gap opens and nothing else stretches.
    QCOMPARE(tall.expressionListHeight, ui::ExpressionListHeight + 1500);
    QCOMPARE(tall.calculatorTop, own.calculatorTop + 1500);
    QCOMPARE(tall.inputPanelTop, own.inputPanelTop + 1500);
    QCOMPARE(tall.stateTop, own.stateTop + 1500);
    QCOMPARE(tall.clientHeight, own.clientHeight + 1500);
  }
  // A hidden list takes nothing; a negative extra is none.
  QCOMPARE(ui::StackPanels(false, true, 3360, 1500).clientHeight,
           ui::StackPanels(false, true, 3360).clientHeight);
  QCOMPARE(ui::StackPanels(true, true, 3360, -300).clientHeight,
           ui::StackPanels(true, true, 3360).clientHeight);
}

void MainWindowLayoutTest::extraHeightFromTheClientHeight_data() {
  QTest::addColumn<bool>("list");
  QTest::addColumn<bool>("inputPanel");
  QTest::addColumn<int>("quickReference");
  QTest::addColumn<int>("clientPixels");
  QTest::addColumn<int>("extra");  // -1: none, the list is hidden
  // 6706 twips are 447 pixels, 3346 twips 223, 5876 twips 392.
  QTest::newRow("own height") << true << true << 3360 << 447 << 0;
  QTest::newRow("taller") << true << true << 3360 << 547 << 1500;
  QTest::newRow("one pixel") << true << true << 3360 << 448 << 15;
  QTest::newRow("smaller than the panels") << true << true << 3360 << 300 << 0;
  QTest::newRow("no input panel") << true << false << 3360 << 323 << 1500;
  // 5876 / 15 is 391.7, which rounds up to 392; 402 - 392 = 10 pixels, or 150 twips.
  QTest::newRow("no quick reference") << true << true << 2530 << 402 << 150;
  QTest::newRow("list hidden") << false << true << 3360 << 600 << -1;
}

void MainWindowLayoutTest::extraHeightFromTheClientHeight() {
  QFETCH(bool, list);
  QFETCH(bool, inputPanel);
  QFETCH(int, quickReference);
  QFETCH(int, clientPixels);
  QFETCH(int, extra);
  // An empty result means the list is hidden, which differs from 0, a list shown at its own
  // height. The value is therefore compared only when there is one.
  const std::optional<int> got = ui::ListExtraForClientHeight(list, inputPanel, quickReference, clientPixels);
  QCOMPARE(got.has_value(), extra >= 0);
  if (got) QCOMPARE(*got, extra);
}

void MainWindowLayoutTest::programmerLineMovesWhatIsBelowIt() {
  for (const bool inputPanel : {true, false}) {
    // Both layouts carry 300 of list extra, so the comparison shows that the line's 1140 is added
    // to it and doesn't replace it.
    const ui::PanelLayout plain = ui::StackPanels(true, inputPanel, 3360, 300);
    const ui::PanelLayout line = ui::StackPanels(true, inputPanel, 3360, 300, 1140);
    QCOMPARE(line.calculatorTop, plain.calculatorTop);
    QCOMPARE(line.inputPanelTop, plain.inputPanelTop + 1140);
    QCOMPARE(line.stateTop, plain.stateTop + 1140);
    QCOMPARE(line.clientHeight, plain.clientHeight + 1140);
  }
  // The line is no extra height of the list's.
  const int own = toolkit::TwipsToPixels(ui::StackPanels(true, true, 3360, 0, 1140).clientHeight);
  // 6706 + 1140 = 7846 twips are 523 pixels. Were the line's height left out of the call, 523 -
  // 447 = 76 pixels would be taken for 1140 of extra list height.
  QCOMPARE(ui::ListExtraForClientHeight(true, true, 3360, own, 1140), 0);
  QCOMPARE(ui::ListExtraForClientHeight(true, true, 3360, own + 10, 1140), 150);
  QCOMPARE(ui::BoundListExtra(1e30, true, 3360, own + 10, 1140), 150);
}

// The evaluate button moves right by as much as the input line widens, which keeps the space
// between them unchanged.
void MainWindowLayoutTest::extraWidthGoesToWhatWidens() {
  const ui::WidthLayout own = ui::WidenPanels(0);
  QCOMPARE(own.clientWidth, ui::ClientWidth);
  QCOMPARE(own.widePanelWidth, ui::PanelWidth);
  QCOMPARE(own.inputWidth, ui::InputLineWidth);
  QCOMPARE(own.evaluateLeft, ui::EvaluateButtonLeft);
  const ui::WidthLayout wide = ui::WidenPanels(1500);
  QCOMPARE(wide.clientWidth, ui::ClientWidth + 1500);
  QCOMPARE(wide.widePanelWidth, ui::PanelWidth + 1500);
  QCOMPARE(wide.inputWidth, ui::InputLineWidth + 1500);
  QCOMPARE(wide.evaluateLeft, ui::EvaluateButtonLeft + 1500);
  // Never narrower than its own width.
  QCOMPARE(ui::WidenPanels(-300).clientWidth, ui::ClientWidth);
}

void MainWindowLayoutTest::extraWidthFromTheClientWidth_data() {
  QTest::addColumn<int>("clientPixels");
  QTest::addColumn<int>("extra");
  // The window's own client width is 316 pixels, so 416 leaves 100 pixels, or 1500 twips. Anything
  // narrower gives 0, never a negative extra.
  QTest::newRow("own width") << 316 << 0;
  QTest::newRow("wider") << 416 << 1500;
  QTest::newRow("narrower") << 200 << 0;
  QTest::newRow("none") << 0 << 0;
}

void MainWindowLayoutTest::extraWidthFromTheClientWidth() {
  QFETCH(int, clientPixels);
  QFETCH(int, extra);
  QCOMPARE(ui::ListWidthExtraForClientWidth(clientPixels), extra);
}

void MainWindowLayoutTest::storedExtraWidthBounded_data() {
  QTest::addColumn<double>("stored");
  QTest::addColumn<int>("screenPixels");
  QTest::addColumn<int>("extra");
  QTest::newRow("fits") << 1500.0 << 1000 << 1500;
  // 1514 / 15 is 100.9, and only the 100 whole pixels count. Rounding to the nearest would give
  // 1515.
  QTest::newRow("part of a pixel") << 1514.0 << 1000 << 1500;
  QTest::newRow("none") << 0.0 << 1000 << 0;
  QTest::newRow("negative") << -600.0 << 1000 << 0;
  // A NaN is false in every ordered comparison, so a plain test for a value below zero lets it
  // through; it has to end up as 0 all the same.
  QTest::newRow("not a number") << std::nan("") << 1000 << 0;
  // The room left on the screen is 684 pixels, or 10260 twips. 1e30 doesn't fit an int, so the
  // limit has to be applied while the value is still a double.
  QTest::newRow("wider than the screen") << 1e30 << 1000 << (1000 - 316) * 15;
  QTest::newRow("screen narrower than the window") << 1500.0 << 200 << 0;
}

void MainWindowLayoutTest::storedExtraWidthBounded() {
  QFETCH(double, stored);
  QFETCH(int, screenPixels);
  QFETCH(int, extra);
  QCOMPARE(ui::BoundListWidthExtra(stored, screenPixels), extra);
}

void MainWindowLayoutTest::storedExtraHeightBounded_data() {
  QTest::addColumn<double>("stored");
  QTest::addColumn<int>("screenPixels");
  QTest::addColumn<int>("extra");
  QTest::newRow("fits") << 1500.0 << 1000 << 1500;
  QTest::newRow("part of a pixel") << 1514.0 << 1000 << 1500;
  QTest::newRow("none") << 0.0 << 1000 << 0;
  QTest::newRow("negative") << -45.0 << 1000 << 0;
  QTest::newRow("not a number") << std::nan("") << 1000 << 0;
  // 447 pixels of panels on a screen of 547 leave 100.
  QTest::newRow("taller than the screen") << 9000.0 << 547 << 1500;
  // Infinity is treated as a value that is too large and gets the room there is, unlike NaN, which
  // gives 0.
  QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 547 << 1500;
  QTest::newRow("screen smaller than the panels") << 1500.0 << 300 << 0;
}

void MainWindowLayoutTest::storedExtraHeightBounded() {
  QFETCH(double, stored);
  QFETCH(int, screenPixels);
  QFETCH(int, extra);
  // The true and 3360 stand for an input panel with its quick reference, which makes the panels'
  // own height the 447 pixels the rows reckon with.
  QCOMPARE(ui::BoundListExtra(stored, true, 3360, screenPixels), extra);
}

void MainWindowLayoutTest::toolWindowsAppearBesideTheMainWindow_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<int>("below");
  QTest::addColumn<QPoint>("at");
  // A tool window of 200 x 300 beside a main window of 320 x 480 on a 1280 x 1024 screen.
  QTest::newRow("right, at the top") << QRect(400, 100, 320, 480) << 0 << QPoint(728, 100);
  // The offset is added to the main window's top: 100 + 320 = 420.
  QTest::newRow("right, below the other") << QRect(400, 100, 320, 480) << 320 << QPoint(728, 420);
  // On the right it would end at 900 + 320 + 8 + 200 = 1428, past 1280, so it goes to the left:
  // 900 - 8 - 200 = 692.
  QTest::newRow("no room on the right") << QRect(900, 100, 320, 480) << 0 << QPoint(692, 100);
  // From 900 it would reach down to 1200, so it is moved up to 1024 - 300 = 724.
  QTest::newRow("kept on the screen") << QRect(400, 900, 320, 480) << 0 << QPoint(728, 724);
  // Over the main window at the screen's left edge rather than off the screen.
  QTest::newRow("no room either side") << QRect(0, 0, 1280, 480) << 0 << QPoint(0, 0);
}

void MainWindowLayoutTest::toolWindowsAppearBesideTheMainWindow() {
  QFETCH(QRect, main);
  QFETCH(int, below);
  QFETCH(QPoint, at);
  // In the last row the right side would start at 1288 and the left at -208; neither fits, and the
  // left position is raised to 0.
  QCOMPARE(ui::PlaceBeside(main, QSize(200, 300), QRect(0, 0, 1280, 1024), below), at);
}

// Runs without an application object, which is enough for plain arithmetic and rectangles; a test
// here that made a widget would need QTEST_MAIN instead.
QTEST_APPLESS_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
