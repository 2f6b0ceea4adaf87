// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window: panel toggles and the window's size, the quick reference, the catalogue
// picks, "Clear others" and "Clear All", the main menu with its tool windows, stay on top, closing,
// and the buttons that hand over to other windows.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QWindow>
#include <QtTest>

#include "catalogue_table.h"
#include "main_window_fixture.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/twips.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/input_panel.h"
#include "ui/main/result_display.h"

using gui_testing::Click;
using gui_testing::ClickForMenu;
using gui_testing::ClickMenuItem;
using gui_testing::KeyToMenuItem;
using gui_testing::MenuItem;

namespace {

// Layout values in these tests are twips, checked against pixels through the same conversion. The
// tests on the user's height show the scale: 100 pixels make 1500 twips, so 15 twips are one
// pixel.
int Pixels(int twips) {
  return toolkit::TwipsToPixels(twips);
}

}  // namespace

// The tests work on one window through its named controls and compare geometry, text, focus and
// signals. What belongs to other windows is checked at the signal the main window sends, with a
// QSignalSpy in the receiver's place. Sizes are given in twips and converted, while drags and
// resizes are in pixels. Dialog answers must be queued before the entry that asks is chosen.
class MainWindowPanelsTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void panelTogglesResizeTheWindow_data();
  void panelTogglesResizeTheWindow();
  void wideningMovesOnlyWhatItShould();
  void maximiseWidensTheWindow();
  void quickReferenceToggle();
  void windowIconInTheSizesADesktopAsksFor();
  void userHeightGoesToTheListAlone();
  void togglesWorkOnTopOfTheUsersHeight();
  void aSizeFromOutsideIsTakenAsItComes();
  void noticeBarLeavesTheKeyboardToTheInput();

  void functionPicks_data();
  void functionPicks();
  void constantPicks_data();
  void constantPicks();
  void constantPicksEvaluate_data();
  void constantPicksEvaluate();
  void picksReplaceTheSelection();
  void categoriesAndSeparatorsInsertNothing();
  void menusOpenUnderTheirButtonFromTheKeyboard();

  void clearAllAnsweredYes();
  void clearAllAnsweredNo();
  void clearOthersEntries();

  void mainMenuToolWindows();
  void mainMenuHandsOver_data();
  void mainMenuHandsOver();
  void stripButtonsHandOver();
  void stayOnTopKeepsThePlace();
  void closeHidesWithATray();
  void closeMinimisesWithoutATray();
  void closeDuringExitCloses();

 private:
  QAbstractButton* Button(const QString& name) { return Fixture().Control<QAbstractButton>(name); }
  // A failed QVERIFY leaves this helper but not the test that called it, so the checks after the
  // call run regardless.
  void ClearOthers(const QString& entry) {
    QMenu* menu = ClickForMenu(Fixture().Control(QStringLiteral("cmdClearOther")));
    QVERIFY(menu);
    ClickMenuItem(menu, MenuItem(menu, entry));
  }
  // The main menu opens from the notification-area icon, which lives elsewhere.
  void MainMenu(const QString& entry) {
    // The menu is popped up at a fixed screen position, independent of the main window. That also
    // lets it serve while the main window is hidden or minimised. It has to be exposed before a
    // click can reach an entry.
    QMenu* menu = W().MainMenu()->Menu();
    menu->popup(QPoint(300, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    ClickMenuItem(menu, MenuItem(menu, entry));
  }
};

void MainWindowPanelsTest::panelTogglesResizeTheWindow_data() {
  QTest::addColumn<bool>("expressionList");
  QTest::addColumn<bool>("inputPanel");
  QTest::addColumn<int>("clientHeight");
  QTest::addColumn<int>("calculatorTop");
  // The heights add up: the expression list accounts for 6706 - 5266 = 1440 twips and the input
  // panel for 6706 - 3346 = 3360, which leaves 1906 for the calculator alone. The calculator's top
  // moves by the same 1440, from 1448 to 8.
  QTest::newRow("both") << true << true << 6706 << 1448;
  QTest::newRow("no expression list") << false << true << 5266 << 8;
  QTest::newRow("no input panel") << true << false << 3346 << 1448;
  QTest::newRow("calculator alone") << false << false << 1906 << 8;
}

// Wider, the window gives every extra pixel to the expression list (its Expression and Result
// columns sharing it), the input line and the display; the keypad, the control strip and what
// stands at the left keep their size and place; what stands at the right moves along.
void MainWindowPanelsTest::wideningMovesOnlyWhatItShould() {
  constexpr int extra = 150;
  const QStringList widening = {"pBoxExpressionList", "lvOutput", "txtIn", "LEDBox", "txtLEDResult"};
  const QStringList moving = {"cmdlvOutput_0", "cmdlvOutput_3",      "cmdEvaluate",
                              "Label1",        "imgCopyToClipboard", "imgPasteFromClipboard"};
  const QStringList staying = {"pBoxInputPanel", "ControlPanel", "chkOpt_0",     "comApproximateBit",
                               "cmdOption",      "OptBaseNum_0", "chkFormatNeg", "cmdClearTxtIn"};
  auto place = [this](const QString& name) {
    // The controls sit in different panels, so their own geometry would hide a move of the parent.
    // Mapping the top left corner to the window makes the positions comparable.
    QWidget* w = Fixture().Control(name);
    return QRect(w->mapTo(&W(), QPoint(0, 0)), w->size());
  };
  QMap<QString, QRect> before;
  for (const QStringList* names : {&widening, &moving, &staying})
    for (const QString& name : *names) before[name] = place(name);
  auto* list = Fixture().Control<QTableView>(QStringLiteral("lvOutput"));
  const int expressionColumn = list->columnWidth(1), resultColumn = list->columnWidth(2);
  const QSize own = W().size();

  W().resize(own.width() + extra, own.height());
  // The window system may apply a resize later, so the width is awaited. The checks after it read
  // geometry that holds only once the new size has arrived.
  QTRY_COMPARE(W().width(), own.width() + extra);
  QCOMPARE(W().height(), own.height());
  for (const QString& name : widening) {
    // The left edge stays and the right edge moves out by the full 150 pixels; the top and the
    // height must not change.
    QCOMPARE(place(name), before[name].adjusted(0, 0, extra, 0));
  }
  for (const QString& name : moving) QCOMPARE(place(name), before[name].translated(extra, 0));
  for (const QString& name : staying) QCOMPARE(place(name), before[name]);
  // Halving rounds down, so the result column gets what is left over and no pixel is lost with an
  // odd extra: 151 would split into 75 and 76. Here both columns gain 75.
  QCOMPARE(list->columnWidth(1), expressionColumn + extra / 2);
  QCOMPARE(list->columnWidth(2), resultColumn + extra - extra / 2);
  // The window keeps the user's extra width in twips, here 150 pixels or 2250 twips, and it falls
  // back to 0 once the window is at its own width again.
  QCOMPARE(W().ListWidthExtra(), toolkit::PixelsToTwips(extra));

  // Narrower than its own width it cannot be; back there everything is where it was.
  W().resize(own.width() - 50, own.height());
  // The request for 50 pixels less ends at the minimum width, so the own width is what has to come
  // back.
  QTRY_COMPARE(W().width(), own.width());
  for (const QStringList* names : {&widening, &moving, &staying})
    for (const QString& name : *names) QCOMPARE(place(name), before[name]);
  QCOMPARE(W().ListWidthExtra(), 0);
}

void MainWindowPanelsTest::maximiseWidensTheWindow() {
  const QSize own = W().size();
  W().showMaximized();
  // How large a maximised window gets depends on the desktop, so the test waits for growth and
  // then derives the expected widths from the size it finds.
  QTRY_VERIFY(W().width() > own.width());
  QTRY_VERIFY(W().height() > own.height());
  // At the window's own width the input line is 4335 twips wide. It takes all the pixels gained,
  // whereas the input panel keeps its width, the window's own.
  QCOMPARE(Fixture().Control(QStringLiteral("txtIn"))->width(),
           toolkit::TwipsToPixels(4335) + W().width() - own.width());
  QCOMPARE(Fixture().Control(QStringLiteral("pBoxInputPanel"))->width(), own.width());
  W().showNormal();
}

void MainWindowPanelsTest::panelTogglesResizeTheWindow() {
  QFETCH(bool, expressionList);
  QFETCH(bool, inputPanel);
  QFETCH(int, clientHeight);
  QFETCH(int, calculatorTop);
  // Both panels start out visible, so one click switches a panel off. The box, the panel's
  // visibility and the window's size must then agree.
  if (!expressionList) Click(Button(QStringLiteral("chkOpt_0")));
  if (!inputPanel) Click(Button(QStringLiteral("chkOpt_3")));
  QCOMPARE(Button(QStringLiteral("chkOpt_0"))->isChecked(), expressionList);
  QCOMPARE(Button(QStringLiteral("chkOpt_3"))->isChecked(), inputPanel);
  QCOMPARE(Fixture().Control(QStringLiteral("pBoxExpressionList"))->isVisible(), expressionList);
  QCOMPARE(Fixture().Control(QStringLiteral("pBoxInputPanel"))->isVisible(), inputPanel);
  // The panels' heights are the least height; only the list can take more.
  QCOMPARE(W().minimumSize(), QSize(Pixels(4740), Pixels(clientHeight)));
  QCOMPARE(W().maximumWidth(), QWIDGETSIZE_MAX);  // any extra width goes to the list, input and display
  // With the list hidden, minimum and maximum height are equal and the height is fixed. With it
  // shown there is no upper bound.
  QCOMPARE(W().maximumHeight(), expressionList ? QWIDGETSIZE_MAX : Pixels(clientHeight));
  QCOMPARE(W().size(), W().minimumSize());
  QCOMPARE(Fixture().Control(QStringLiteral("pBoxCalculator"))->y(), Pixels(calculatorTop));
  // QRect::bottom() is the last row inside the rectangle, top + height - 1. Adding 1 gives the
  // edge, which must meet the bottom of the window without a gap.
  QCOMPARE(Fixture().Control(QStringLiteral("pBoxState"))->geometry().bottom() + 1, W().height());
  QVERIFY(W().Input()->hasFocus());
  // And back.
  if (!expressionList) Click(Button(QStringLiteral("chkOpt_0")));
  if (!inputPanel) Click(Button(QStringLiteral("chkOpt_3")));
  QCOMPARE(W().size(), QSize(Pixels(4740), Pixels(6706)));
}

void MainWindowPanelsTest::windowIconInTheSizesADesktopAsksFor() {
  // The window system is handed every size the icon has, each decoded at start-up; three serve a
  // title bar, a task bar and a task switcher.
  const QIcon icon = W().windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  QCOMPARE(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
  // A size in the list does not prove that its picture could be decoded. A pixel in the middle
  // that is not fully transparent shows that there is something to draw.
  for (const QSize& size : sizes) {
    const QImage image = icon.pixmap(size).toImage();
    QCOMPARE(image.size(), size);
    QVERIFY(image.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0);
  }
}

void MainWindowPanelsTest::userHeightGoesToTheListAlone() {
  const QStringList moved = {QStringLiteral("pBoxCalculator"), QStringLiteral("pBoxInputPanel"),
                             QStringLiteral("pBoxState")};
  // These controls keep their geometry relative to their parent, and some of them sit in panels
  // that do move. That is why plain geometry() is compared here and not a position mapped to the
  // window.
  const QStringList still = {
      QStringLiteral("cmdlvOutput_0"), QStringLiteral("cmdlvOutput_1"), QStringLiteral("cmdlvOutput_2"),
      QStringLiteral("cmdlvOutput_3"), QStringLiteral("txtIn"),         QStringLiteral("LEDBox"),
      QStringLiteral("pBoxControl"),   QStringLiteral("txtQRef"),       QStringLiteral("cmdNum_7")};
  QHash<QString, QRect> before;
  for (const QString& name : moved + still) before[name] = Fixture().Control(name)->geometry();
  const QRect list = Fixture().Control(QStringLiteral("lvOutput"))->geometry();
  const QSize size = W().size();

  // The user drags the bottom edge 100 pixels down.
  W().resize(size.width(), size.height() + 100);
  QTRY_COMPARE(W().height(), size.height() + 100);
  QCOMPARE(W().width(), size.width());
  // Just the bottom edge of the list moves down by the 100 pixels. The panels below it shift by
  // the same amount and keep their size.
  QCOMPARE(Fixture().Control(QStringLiteral("lvOutput"))->geometry(), list.adjusted(0, 0, 0, 100));
  for (const QString& name : moved)
    QCOMPARE(Fixture().Control(name)->geometry(), before[name].translated(0, 100));
  for (const QString& name : still) QCOMPARE(Fixture().Control(name)->geometry(), before[name]);
  QCOMPARE(Fixture().Control(QStringLiteral("pBoxState"))->geometry().bottom() + 1, W().height());
  // The extra height is stored in twips: 100 pixels times 15. Shrinking the window to its minimum
  // brings it back to 0.
  QCOMPARE(W().ListExtra(), 1500);

  // Smaller than the panels it cannot go.
  W().resize(size.width(), size.height() - 50);
  QTRY_COMPARE(W().height(), size.height());
  QCOMPARE(W().ListExtra(), 0);
  QCOMPARE(Fixture().Control(QStringLiteral("lvOutput"))->geometry(), list);
}

void MainWindowPanelsTest::togglesWorkOnTopOfTheUsersHeight() {
  W().resize(W().width(), W().height() + 60);
  // The 60 pixels are added after the conversion, since they come from a resize in pixels and not
  // from the layout in twips.
  QTRY_COMPARE(W().height(), Pixels(6706) + 60);
  struct Step {
    const char* button;
    int height;       // pixels, without the user's 60
    bool extraShown;  // whether the user's 60 is in the window
  };
  // The steps build on each other, each starting from the state the last one left. The first hides
  // the input panel, the second brings it back, the third hides the list, and so on. After the
  // fourth both panels are hidden, and the fifth shows the list again with the 60 extra pixels.
  const Step steps[] = {
      {"chkOpt_3", Pixels(3346), true},          {"chkOpt_3", Pixels(6706), true},
      {"chkOpt_0", Pixels(5266), false},         {"chkOpt_3", Pixels(1906), false},
      {"chkOpt_0", Pixels(3346), true},          {"chkOpt_3", Pixels(6706), true},
      {"cmdLedBtn_0", Pixels(6706 - 830), true}, {"cmdLedBtn_1", Pixels(6706), true},
  };
  for (const Step& step : steps) {
    Click(Button(QLatin1String(step.button)));
    const int expected = step.height + (step.extraShown ? 60 : 0);
    QTRY_COMPARE(W().height(), expected);
    // The least height follows the visible panels alone. The user's part is not in it, otherwise
    // the window could not be dragged back to the plain size.
    QCOMPARE(W().minimumHeight(), step.height);
    // Without the list nothing can take more height.
    QCOMPARE(W().maximumHeight(), step.extraShown ? QWIDGETSIZE_MAX : step.height);
    // The extra, 60 pixels or 900 twips, is kept even while the list is hidden and the window does
    // not show it. This is what lets the list return at the height the user gave it.
    QCOMPARE(W().ListExtra(), 900);
    QCOMPARE(Fixture().Control(QStringLiteral("pBoxState"))->geometry().bottom() + 1, W().height());
  }
  // The list itself is 1395 twips high without the extra, and it has got all 60 pixels.
  QCOMPARE(Fixture().Control(QStringLiteral("lvOutput"))->height(), Pixels(1395) + 60);
}

namespace {

// Counts the resize events a widget receives.
class ResizeCounter : public QObject {
 public:
  int count = 0;

 protected:
  // Returning false lets the event go on to the window, so counting does not disturb the resize
  // that is being observed.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) ++count;
    return false;
  }
};

}  // namespace

void MainWindowPanelsTest::aSizeFromOutsideIsTakenAsItComes() {
  // A tiling window manager gives the window a size of its own: the window takes it in one resize
  // and asks for no other, whatever it is.
  ResizeCounter counter;
  W().installEventFilter(&counter);
  // Three heights that grow, shrink and grow again, none equal to the one before, so each must
  // cause a resize event of its own.
  for (int height : {Pixels(6706) + 333, Pixels(6706) + 1, Pixels(6706) + 20}) {
    counter.count = 0;
    // The resize goes to the native window handle and not to the widget, which is the way a size
    // set from outside reaches the window.
    W().windowHandle()->resize(W().width(), height);
    QTRY_COMPARE(W().height(), height);
    // Reaching the height is not enough: a correction by the window would come afterwards. The
    // pause gives such a second resize time to arrive and be counted.
    QTest::qWait(50);
    QCOMPARE(counter.count, 1);
    QCOMPARE(W().height(), height);
    QCOMPARE(Fixture().Control(QStringLiteral("pBoxState"))->geometry().bottom() + 1, height);
  }
  W().removeEventFilter(&counter);
}

void MainWindowPanelsTest::quickReferenceToggle() {
  QWidget* hide = Fixture().Control(QStringLiteral("cmdLedBtn_0"));
  QWidget* show = Fixture().Control(QStringLiteral("cmdLedBtn_1"));
  // Of the two buttons exactly one is visible at a time. Each click swaps them together with the
  // reference text and its panel.
  QVERIFY(hide->isVisible());
  QVERIFY(!show->isVisible());
  QVERIFY(W().QuickRefShow());
  Click(hide);
  QVERIFY(!W().QuickRefShow());
  QVERIFY(!hide->isVisible());
  QVERIFY(show->isVisible());
  QVERIFY(!Fixture().Control(QStringLiteral("txtQRef"))->isVisible());
  QVERIFY(!Fixture().Control(QStringLiteral("PanelQR"))->isVisible());
  // The height is the difference of two converted edges, not one converted length. At 15 twips a
  // pixel, 5358, 2828 and 2530 twips are 357.2, 188.5 and 168.7 pixels, so converting 2530 alone
  // can differ by a pixel from what the edges give.
  QCOMPARE(Fixture().Control(QStringLiteral("pBoxInputPanel"))->height(), Pixels(2828 + 2530) - Pixels(2828));
  // Hiding the reference takes 830 twips from the input panel, 3360 - 2530, and the window shrinks
  // by the same amount.
  QCOMPARE(W().height(), Pixels(6706 - 830));
  QVERIFY(W().Input()->hasFocus());
  Click(show);
  QVERIFY(W().QuickRefShow());
  QVERIFY(hide->isVisible());
  QVERIFY(Fixture().Control(QStringLiteral("txtQRef"))->isVisible());
  QVERIFY(Fixture().Control(QStringLiteral("PanelQR"))->isVisible());
  QCOMPARE(W().height(), Pixels(6706));
}

void MainWindowPanelsTest::noticeBarLeavesTheKeyboardToTheInput() {
  ui::MainWindow& w = W();
  // The list gets extra height before the notice appears. The later checks can thus tell growth
  // caused by the bar from height that belongs to the user, which has to stay at 900 twips.
  W().SetListExtra(900);
  const int height = w.height();
  QWidget* input = w.Input();
  const QPoint inputAt = input->mapTo(&w, QPoint(0, 0));
  // The expression is typed in two halves around the notice. The display shows 42 only if the bar
  // neither cleared the "6*" nor took the focus before the "7".
  QTest::keyClicks(input, QStringLiteral("6*"));
  const QString first = QStringLiteral("The session cannot be kept in /x: Not a directory.");
  w.ShowNotice(first);
  auto* bar = Fixture().Control(QStringLiteral("barNotice"));
  QVERIFY(bar->isVisible());
  QCOMPARE(bar->geometry().topLeft(), QPoint(0, 0));
  QCOMPARE(bar->width(), w.width());
  // The window grows by the bar; everything else keeps its place below it and its size.
  QVERIFY(bar->height() > 0);
  QCOMPARE(w.height(), height + bar->height());
  QCOMPARE(input->mapTo(&w, QPoint(0, 0)), inputAt + QPoint(0, bar->height()));
  QCOMPARE(w.ListExtra(), 900);
  // The typing goes on: the line is evaluated, and the bar stays.
  QVERIFY(input->hasFocus());
  QTest::keyClicks(input, QStringLiteral("7"));
  QTest::keyClick(input, Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("42"));
  QVERIFY(bar->isVisible());
  // A second notice joins the first, once.
  const QString second = QStringLiteral("Something else.");
  w.ShowNotice(second);
  // The first text is sent a second time and must not be added again. The bar then holds each of
  // the two notices once, in order of arrival, with an empty line between them.
  w.ShowNotice(first);
  QCOMPARE(w.NoticeText(), first + QStringLiteral("\n\n") + second);
  // The bar's height is read again here because a second notice may change it. The window has to
  // follow whatever it has become.
  QCOMPARE(w.height(), height + bar->height());
  // Only its close button ends it; the window is as before.
  Click(Fixture().Control(QStringLiteral("cmdCloseNotice")));
  QVERIFY(!bar->isVisible());
  QCOMPARE(w.NoticeText(), QString());
  QCOMPARE(w.height(), height);
  QCOMPARE(input->mapTo(&w, QPoint(0, 0)), inputAt);
  QCOMPARE(w.ListExtra(), 900);
  QVERIFY(input->hasFocus());
}

void MainWindowPanelsTest::functionPicks_data() {
  QTest::addColumn<int>("category");
  QTest::addColumn<int>("item");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QStringList>("quickReference");
  // One row for each function in the catalogue table, named category/caption. Separators are
  // skipped, but they still take up a position in the menu, so the item number can be used
  // directly as an index into its actions.
  for (const gui_testing::FunctionItem& f : gui_testing::FunctionItems) {
    if (QLatin1String(f.caption) == QLatin1String("-")) continue;
    QTest::addRow("%s/%s", gui_testing::FunctionCategories[f.category], f.caption)
        << f.category << f.item << QString::fromLatin1(f.caption)
        << QStringList{QLatin1String("Function:") + QLatin1String(f.signature),
                       QLatin1String("Description:") + QLatin1String(f.description)};
  }
}

void MainWindowPanelsTest::functionPicks() {
  QFETCH(int, category);
  QFETCH(int, item);
  QFETCH(QString, caption);
  QFETCH(QStringList, quickReference);
  Fixture().SetInput(QStringLiteral("1+2"));
  QMenu* menu = ClickForMenu(Fixture().Control(QStringLiteral("cmdBIFun")));
  QVERIFY(menu);
  // Choosing a category by key opens its submenu, which the helper returns. Choosing a function
  // yields null, as nothing further opens.
  QMenu* sub = KeyToMenuItem(menu, menu->actions().at(category));
  QVERIFY(sub);
  QVERIFY(!KeyToMenuItem(sub, sub->actions().at(item)));
  QCOMPARE(Fixture().InputText(), QLatin1String("1+2") + caption + QLatin1String("()"));
  // The caret belongs between the brackets: 3 characters of "1+2", the name, and 1 for the opening
  // bracket. With "max" that is 7.
  QCOMPARE(Fixture().Caret(), 3 + static_cast<int>(caption.size()) + 1);
  QCOMPARE(Fixture().QuickReferenceLines(), quickReference);
  QVERIFY(W().Input()->hasFocus());
  // Both the submenu and the menu it came from have to be closed after the pick, or the next key
  // press would go to a menu.
  QVERIFY(!gui_testing::OpenMenu());
}

void MainWindowPanelsTest::constantPicks_data() {
  QTest::addColumn<int>("category");
  QTest::addColumn<int>("item");
  QTest::addColumn<QString>("inserted");
  QTest::addColumn<QStringList>("quickReference");
  // The text that goes into the input differs from the label in the menu, so the table carries
  // both. The second reference line joins them as label=inserted.
  for (const gui_testing::ConstantItem& c : gui_testing::ConstantItems) {
    if (QLatin1String(c.label) == QLatin1String("-")) continue;
    QTest::addRow("%s/%s", gui_testing::ConstantCategories[c.category].caption, c.label)
        << c.category << c.item << QString::fromLatin1(c.inserted)
        << QStringList{QLatin1String(gui_testing::ConstantCategories[c.category].heading),
                       QLatin1String(c.label) + QLatin1Char('=') + QLatin1String(c.inserted)};
  }
}

void MainWindowPanelsTest::constantPicks() {
  QFETCH(int, category);
  QFETCH(int, item);
  QFETCH(QString, inserted);
  QFETCH(QStringList, quickReference);
  Fixture().SetInput(QStringLiteral("2*"));
  QMenu* menu = ClickForMenu(Fixture().Control(QStringLiteral("cmdConst")));
  QVERIFY(menu);
  QMenu* sub = KeyToMenuItem(menu, menu->actions().at(category));
  QVERIFY(sub);
  QVERIFY(!KeyToMenuItem(sub, sub->actions().at(item)));
  // A constant is set between blanks, which keeps it apart from the text around it, and the caret
  // goes behind the closing blank. With "2*" the line reads "2* ", the constant and a blank.
  QCOMPARE(Fixture().InputText(), QLatin1String("2* ") + inserted + QLatin1Char(' '));
  QCOMPARE(Fixture().Caret(), static_cast<int>(Fixture().InputText().size()));
  QCOMPARE(Fixture().QuickReferenceLines(), quickReference);
  QVERIFY(W().Input()->hasFocus());
}

void MainWindowPanelsTest::constantPicksEvaluate_data() {
  QTest::addColumn<int>("category");
  QTest::addColumn<int>("item");
  QTest::addColumn<QString>("answer");
  // The numbers are positions: category in the menu, then item in the submenu, separators counted.
  // The answers are the displayed text, so they depend on how results are formatted; Pi has 15
  // significant digits.
  QTest::newRow("radians / degree") << 0 << 0 << "0.0174532925199433";
  QTest::newRow("Pi") << 1 << 0 << "3.14159265358979";
  QTest::newRow("True") << 1 << 4 << "-1";
  QTest::newRow("Speed of Light") << 2 << 1 << "299792458";
  QTest::newRow("Eps") << 3 << 1 << "0";
}

void MainWindowPanelsTest::constantPicksEvaluate() {
  QFETCH(int, category);
  QFETCH(int, item);
  QFETCH(QString, answer);
  QMenu* menu = ClickForMenu(Fixture().Control(QStringLiteral("cmdConst")));
  QVERIFY(menu);
  QMenu* sub = KeyToMenuItem(menu, menu->actions().at(category));
  QVERIFY(sub);
  // This time with a click on the item.
  ClickMenuItem(sub, sub->actions().at(item));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), answer);
}

void MainWindowPanelsTest::picksReplaceTheSelection() {
  Fixture().SetInput(QStringLiteral("1+abc+2"));
  // The selection starts at position 2 and covers the 3 characters of "abc". The pick takes their
  // place, and the caret ends up at 2 + 3 + 1 = 6, inside the new brackets.
  W().Input()->setSelection(2, 3);
  QMenu* menu = ClickForMenu(Fixture().Control(QStringLiteral("cmdBIFun")));
  QVERIFY(menu);
  QMenu* sub = KeyToMenuItem(menu, menu->actions().at(1));
  QVERIFY(sub);
  KeyToMenuItem(sub, MenuItem(sub, QStringLiteral("max")));
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+max()+2"));
  QCOMPARE(Fixture().Caret(), 6);
}

void MainWindowPanelsTest::categoriesAndSeparatorsInsertNothing() {
  Fixture().SetInput(QStringLiteral("5"));
  // The reference text is noted as well as the input, since a pick would change both.
  const QString before = W().QuickReference();
  QMenu* menu = ClickForMenu(Fixture().Control(QStringLiteral("cmdBIFun")));
  QVERIFY(menu);
  // A click on a category opens its items.
  QAction* trigonometric = menu->actions().at(0);
  ClickMenuItem(menu, trigonometric);
  // The submenu may open with a delay, so the test polls for up to two seconds rather than
  // checking right after the click.
  QVERIFY(QTest::qWaitFor([trigonometric] { return trigonometric->menu()->isVisible(); }, 2000));
  QCOMPARE(Fixture().InputText(), QStringLiteral("5"));
  // The line between "arccot" and "sh" is no item.
  QMenu* sub = trigonometric->menu();
  ClickMenuItem(sub, sub->actions().at(8));
  QVERIFY(sub->actions().at(8)->isSeparator());
  QCOMPARE(Fixture().InputText(), QStringLiteral("5"));
  QCOMPARE(W().QuickReference(), before);
}

void MainWindowPanelsTest::menusOpenUnderTheirButtonFromTheKeyboard() {
  for (const char* name : {"cmdBIFun", "cmdClearOther"}) {
    auto* button = Button(QLatin1String(name));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QMenu* menu = nullptr;
    // The condition stores the open menu as it tests for one, so the pointer is valid once the
    // wait succeeds.
    QVERIFY(QTest::qWaitFor([&menu] { return (menu = gui_testing::OpenMenu()) != nullptr; }, 2000));
    // From the keyboard the menu's top left corner goes to the button's bottom left corner,
    // wherever the pointer happens to be.
    QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
    // An open menu would be found by the next round's wait in place of the new one, so it is
    // closed first.
    menu->close();
  }
  // From the mouse it opens at the pointer.
  auto* button = Button(QStringLiteral("cmdConst"));
  const QPoint pointer = button->mapToGlobal(button->rect().center());
  // The cursor is moved to the button's centre and the click is aimed at the same point, so a
  // single position serves as the expected place of the menu.
  QCursor::setPos(pointer);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->mapFromGlobal(pointer));
  QMenu* menu = nullptr;
  QVERIFY(QTest::qWaitFor([&menu] { return (menu = gui_testing::OpenMenu()) != nullptr; }, 2000));
  QCOMPARE(menu->pos(), pointer);
}

void MainWindowPanelsTest::clearAllAnsweredYes() {
  // An assignment, then a failure, then a line left unfinished: this fills the list, the history
  // and the input, and leaves the display in its failure style. Both evaluated lines, the failing
  // one included, count as answers in the last check.
  Fixture().TypeLine(QStringLiteral("x=3"));
  Fixture().TypeLine(QStringLiteral("1/0"));
  QTest::keyClicks(W().Input(), QStringLiteral("5+"));
  QSignalSpy variables(&W(), &ui::MainWindow::ClearVariablesRequested);
  // What the earlier steps have left when the variable list is asked to clear.
  bool inOrder = false;
  // The slot runs while the signal is being sent, so it sees the window in the middle of the
  // clearing. By then the flag must be set and the input, the rows and the history must be gone.
  // Checks after the click could not show this order, as the flag is off again by then.
  connect(&W(), &ui::MainWindow::ClearVariablesRequested, this, [this, &inOrder] {
    inOrder = W().ClearAllFlag() && Fixture().InputText().isEmpty() &&
              W().ExpressionList()->List()->RowCount() == 0 &&
              W().History().Lines() == QStringList{QString()};
  });
  Fixture().Dialogs().AnswerNextQuestion(true);
  ClearOthers(QStringLiteral("Clear All"));

  const gui_testing::ScriptedDialogs::Shown question = Fixture().Dialogs().Last();
  QCOMPARE(question.title, QStringLiteral("Clear All"));
  QCOMPARE(question.text, QStringLiteral("Really clear all the information, including Input Area, Expression "
                                         "List, Variable List and Input History?"));
  // One question only: the expression list is cleared without its own.
  QCOMPARE(Fixture().Dialogs().shown().size(), std::size_t{1});
  QCOMPARE(variables.count(), 1);
  // The argument tells the receiver that this is part of "Clear All", where the question has
  // already been answered. "Clear Variables List" sends false.
  QCOMPARE(variables.at(0).at(0).toBool(), true);
  QVERIFY(inOrder);
  QVERIFY(!W().ClearAllFlag());
  QCOMPARE(Fixture().InputText(), QString());
  // Nothing of the cleared line comes back.
  QTest::keyClick(W().Input(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Fixture().InputText(), QString());
  QCOMPARE(W().ExpressionList()->ExpressionCounter(), 0);
  // A cleared history still holds one empty line, the one being typed, so its index is 0 and not a
  // value for none.
  QCOMPARE(W().History().Index(), 0);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0"));
  // The last evaluation failed, so colour, size and font show that the display has gone back to
  // its normal style and not just to the text "0".
  auto* result = Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult"));
  QCOMPARE(result->palette().color(QPalette::Text), QColor(255, 255, 192));
  QCOMPARE(result->font().pixelSize(), 16);
  QVERIFY(result->font().bold());
  QVERIFY(!result->font().italic());
  // The base buttons are off while a failure is displayed and have to come back with the "0".
  for (int i = 0; i < 4; ++i) QVERIFY(Button(QStringLiteral("OptBaseNum_%1").arg(i))->isEnabled());
  // The answers stay.
  QCOMPARE(W().ResultList()->ResultCount(), 2);
}

void MainWindowPanelsTest::clearAllAnsweredNo() {
  Fixture().TypeLine(QStringLiteral("7"));
  QTest::keyClicks(W().Input(), QStringLiteral("5+"));
  QSignalSpy variables(&W(), &ui::MainWindow::ClearVariablesRequested);
  Fixture().Dialogs().AnswerNextQuestion(false);
  ClearOthers(QStringLiteral("Clear All"));
  // After a no the flag has to be off, or later steps would take themselves for a part of "Clear
  // All". The variable list must not have been asked either.
  QVERIFY(!W().ClearAllFlag());
  QCOMPARE(variables.count(), 0);
  QCOMPARE(Fixture().InputText(), QStringLiteral("5+"));
  QCOMPARE(W().ExpressionList()->List()->RowCount(), 1);
  // The history ends with the unfinished line, so it holds two entries although one line was
  // evaluated.
  QCOMPARE(W().History().Lines(), (QStringList{"7", "5+"}));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("7"));
}

void MainWindowPanelsTest::clearOthersEntries() {
  Fixture().TypeLine(QStringLiteral("1"));
  Fixture().TypeLine(QStringLiteral("2"));
  QSignalSpy variables(&W(), &ui::MainWindow::ClearVariablesRequested);

  // Asked for by itself, the list puts its own question each time. The no leaves both rows, the
  // yes removes them and sets the display to 0.
  Fixture().Dialogs().AnswerNextQuestion(false);
  ClearOthers(QStringLiteral("Clear Expression List"));
  QCOMPARE(Fixture().Dialogs().Last().text, QStringLiteral("Really clear the expression list?"));
  QCOMPARE(W().ExpressionList()->List()->RowCount(), 2);
  Fixture().Dialogs().AnswerNextQuestion(true);
  ClearOthers(QStringLiteral("Clear Expression List"));
  QCOMPARE(W().ExpressionList()->List()->RowCount(), 0);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0"));

  // The variable list asks its own question.
  ClearOthers(QStringLiteral("Clear Variables List"));
  QCOMPARE(variables.count(), 1);
  QCOMPARE(variables.at(0).at(0).toBool(), false);

  // The history goes without a question; the line being typed stays in the input area.
  QTest::keyClicks(W().Input(), QStringLiteral("3+"));
  ClearOthers(QStringLiteral("Clear History List"));
  // The history is down to its one empty entry while "3+" is still in the input. The Up key finds
  // nothing older, so the typed text must not be replaced.
  QCOMPARE(W().History().Lines(), QStringList{QString()});
  QCOMPARE(Fixture().InputText(), QStringLiteral("3+"));
  QTest::keyClick(W().Input(), Qt::Key_Up);
  QCOMPARE(Fixture().InputText(), QStringLiteral("3+"));
  // The two questions are those for the expression list. Neither the variable entry nor the
  // history entry has opened a dialog here.
  QCOMPARE(Fixture().Dialogs().shown().size(), std::size_t{2});
}

void MainWindowPanelsTest::mainMenuToolWindows() {
  // Plain widgets serve as tool windows, as the main window just has to show and hide them. Their
  // state shows in three places that must agree: the widget's visibility, the check mark in the
  // main menu and the box in the strip.
  QWidget variables;
  QWidget manager;
  W().SetToolWindows(&variables, &manager);
  toolkit::PopupMenu* menu = W().MainMenu();

  MainMenu(QStringLiteral("Variable List"));
  QVERIFY(variables.isVisible());
  // Positions in the main menu: 2 is the variable list and 3 the function manager.
  QVERIFY(menu->IsChecked(2));
  QVERIFY(Button(QStringLiteral("chkOpt_1"))->isChecked());
  MainMenu(QStringLiteral("Custom Function Manager"));
  QVERIFY(manager.isVisible());
  QVERIFY(menu->IsChecked(3));
  QVERIFY(Button(QStringLiteral("chkOpt_2"))->isChecked());

  // The strip's toggles do the same.
  Click(Button(QStringLiteral("chkOpt_1")));
  QVERIFY(!variables.isVisible());
  QVERIFY(!menu->IsChecked(2));
  Click(Button(QStringLiteral("chkOpt_1")));
  QVERIFY(variables.isVisible());
  QVERIFY(menu->IsChecked(2));

  MainMenu(QStringLiteral("Custom Function Manager"));
  QVERIFY(!manager.isVisible());
  QVERIFY(!menu->IsChecked(3));
  QVERIFY(!Button(QStringLiteral("chkOpt_2"))->isChecked());
  // A tool window that closes itself unchecks its box.
  W().SetOption(ui::PanelOption::VariableList, false);
  QVERIFY(!variables.isVisible());
  QVERIFY(!menu->IsChecked(2));
  // The main window stays as it was.
  QVERIFY(W().isVisible());
  QCOMPARE(W().height(), Pixels(6706));
}

void MainWindowPanelsTest::mainMenuHandsOver_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("signal");
  QTest::newRow("Options") << "Options..."
                           << "OptionsRequested";
  QTest::newRow("About") << "About"
                         << "AboutRequested";
  QTest::newRow("Exit") << "Exit"
                        << "ExitRequested";
}

void MainWindowPanelsTest::mainMenuHandsOver() {
  QFETCH(QString, entry);
  QFETCH(QString, signal);
  QSignalSpy options(&W(), &ui::MainWindow::OptionsRequested);
  QSignalSpy about(&W(), &ui::MainWindow::AboutRequested);
  QSignalSpy exit(&W(), &ui::MainWindow::ExitRequested);
  MainMenu(entry);
  // All three signals are watched for each entry, so a row also fails when the right signal comes
  // together with a wrong one.
  QCOMPARE(options.count(), signal == QLatin1String("OptionsRequested") ? 1 : 0);
  QCOMPARE(about.count(), signal == QLatin1String("AboutRequested") ? 1 : 0);
  QCOMPARE(exit.count(), signal == QLatin1String("ExitRequested") ? 1 : 0);
  QVERIFY(W().isVisible());
}

void MainWindowPanelsTest::stripButtonsHandOver() {
  QSignalSpy options(&W(), &ui::MainWindow::OptionsRequested);
  QSignalSpy help(&W(), &ui::MainWindow::HelpRequested);
  QSignalSpy exit(&W(), &ui::MainWindow::ExitRequested);
  QSignalSpy information(&W(), &ui::MainWindow::InformationPicked);
  QSignalSpy custom(&W(), &ui::MainWindow::CustomFunctionsMenuRequested);
  Click(Button(QStringLiteral("cmdOption")));
  Click(Button(QStringLiteral("cmdHelp")));
  Click(Button(QStringLiteral("cmdExit")));
  QCOMPARE(options.count(), 1);
  QCOMPARE(help.count(), 1);
  QCOMPARE(exit.count(), 1);
  // This button opens no menu by itself. It sends a signal that carries the button as its
  // argument, which the receiver can use to tell where the request came from.
  Click(Button(QStringLiteral("cmdCusFun")));
  QCOMPARE(custom.count(), 1);
  QCOMPARE(custom.at(0).at(0).value<QWidget*>(), Fixture().Control(QStringLiteral("cmdCusFun")));

  // The button opens the information menu, and an entry in it is passed on as an enumeration
  // value, not as its caption.
  QMenu* menu = ClickForMenu(Fixture().Control(QStringLiteral("cmdAbout")));
  QVERIFY(menu);
  QCOMPARE(menu->objectName(), QStringLiteral("mnuInformation"));
  ClickMenuItem(menu, MenuItem(menu, QStringLiteral("Check New")));
  QCOMPARE(information.count(), 1);
  QCOMPARE(information.at(0).at(0).value<ui::InformationEntry>(), ui::InformationEntry::CheckNew);
}

void MainWindowPanelsTest::stayOnTopKeepsThePlace() {
  // The position is one chosen by the test, so a window put back at a default place would be
  // noticed.
  W().move(123, 134);
  QTRY_COMPARE(W().pos(), QPoint(123, 134));
  Click(Button(QStringLiteral("chkOpt_4")));
  QVERIFY(W().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The widget's flags and those of the native window are checked separately. Qt hides a visible
  // widget when its window flags are set through it, so the window also has to be visible again,
  // at its old place.
  QVERIFY(W().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  QVERIFY(W().isVisible());
  QCOMPARE(W().pos(), QPoint(123, 134));
  // Still the active window: the caret shows and Escape still reaches the "Inf" button.
  QVERIFY(W().isActiveWindow());
  QVERIFY(W().Input()->hasFocus());
  // The key press shows that the shortcut still works after the flag has changed, and it leaves "
  // Inf " in the input.
  QTest::keyClick(W().Input(), Qt::Key_Escape);
  QCOMPARE(Fixture().InputText(), QStringLiteral(" Inf "));
  Click(Button(QStringLiteral("chkOpt_4")));
  QVERIFY(!W().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QVERIFY(W().isVisible());
  QCOMPARE(W().pos(), QPoint(123, 134));
  // A hidden window stays hidden.
  W().hide();
  W().SetOption(ui::PanelOption::StayOnTop, true);
  QVERIFY(W().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QVERIFY(!W().isVisible());
  W().show();
  QVERIFY(W().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

  // The settings switch it on before the window was ever shown.
  ui::MainWindow loading(Fixture().Engine());
  // Before the first show there may be no native window yet, so the option has to be kept in the
  // widget's flags. Setting it must not make the window appear; the handle is checked after
  // show().
  loading.SetOption(ui::PanelOption::StayOnTop, true);
  QVERIFY(!loading.isVisible());
  loading.show();
  QVERIFY(loading.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

void MainWindowPanelsTest::closeHidesWithATray() {
  // The window asks this function whether a tray icon is there. The answer decides between hiding
  // and minimising when the window is closed.
  W().SetTrayAvailable([] { return true; });
  W().move(150, 160);
  Fixture().TypeLine(QStringLiteral("5*5"));
  QTest::keyClicks(W().Input(), QStringLiteral("2+"));
  // Closing just hides the window here. The position, the half-typed "2+" and the displayed 25
  // must all still be there when the menu brings it back.
  W().close();
  QVERIFY(!W().isVisible());
  QCOMPARE(W().WindowShown(), ui::Visibility::Hidden);
  MainMenu(QStringLiteral("Show/Hide Tallymarker"));
  QVERIFY(W().isVisible());
  QCOMPARE(W().WindowShown(), ui::Visibility::Shown);
  QCOMPARE(W().pos(), QPoint(150, 160));
  QCOMPARE(Fixture().InputText(), QStringLiteral("2+"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("25"));
  // The same entry hides it again.
  MainMenu(QStringLiteral("Show/Hide Tallymarker"));
  QVERIFY(!W().isVisible());
}

void MainWindowPanelsTest::closeMinimisesWithoutATray() {
  W().SetTrayAvailable([] { return false; });
  W().close();
  // Hidden without a tray icon it could never come back.
  QVERIFY(W().isVisible());
  QVERIFY(W().isMinimized());
  // A minimised window counts as hidden in this state although Qt reports it as visible. The
  // show/hide entry therefore restores it at the first pick and does not hide it.
  QCOMPARE(W().WindowShown(), ui::Visibility::Hidden);
  MainMenu(QStringLiteral("Show/Hide Tallymarker"));
  QVERIFY(!W().isMinimized());
  QCOMPARE(W().WindowShown(), ui::Visibility::Shown);
}

void MainWindowPanelsTest::closeDuringExitCloses() {
  W().SetTrayAvailable([] { return true; });
  // Without this call the close with a tray would just hide the window. After it the close event
  // has to be accepted, which close() reports by returning true.
  W().PrepareForExit();
  QVERIFY(W().close());
  QVERIFY(!W().isVisible());
}

// The macro supplies main() with a QApplication and runs the private slots as tests. A slot whose
// name ends in _data delivers the rows for the test of the same name. The moc file is included
// after it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(MainWindowPanelsTest)
#include "main_window_panels_test.moc"
