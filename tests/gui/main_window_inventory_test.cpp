// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator window shows before anyone touches it: every control where the layout puts it, with its
// caption, tooltip, font and colours; the catalogues item by item; captions that fit and controls that keep
// clear of each other at any scale.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "catalogue_table.h"
#include "main_window_fixture.h"
#include "toolkit/popup_menu.h"
#include "toolkit/twips.h"
#include "ui/main/control_strip.h"
#include "ui/main/expression_list.h"
#include "ui/main/wrap_button.h"
#include "window_checks.h"

using gui_testing::Caption;
using gui_testing::CaptionProblem;
using gui_testing::IsControl;
using gui_testing::NamedWidgets;
using gui_testing::WindowFixture;

namespace {

// Unchecked switches off the whole font check in controls(), size and weight included, because
// those two are compared only inside the test on the face.
enum class Face { Unchecked, Sans, Serif };

// What a row expects of a control's font. The size is in points here and is turned into pixels by
// PixelSize() before it is compared.
struct Font {
  Face face;
  double points;  // 0: size not checked
  // Compared only when points is above 0. The row for cmdClearTxtIn has a size of 0, so its family
  // alone is checked and this value is ignored.
  bool bold;
};

constexpr Font kUnchecked{Face::Unchecked, 0, false};
// The font of a control that sets none of its own.
constexpr Font kDefault{Face::Sans, 8, false};

// Twips inside the parent. A width of 0 is an automatic size: only the top-left corner is fixed.
// A left of -1: the place is not fixed.
struct Place {
  // controls() looks at this field alone to decide whether the place is checked at all; with a
  // negative value the other three are never read.
  int left;
  int top;
  // With 0 here the height is ignored too, since only the top-left corners are compared.
  int width;
  int height;
};
// For controls whose place the layout decides. Those of the strip are covered by
// controlStripInOrder(), which checks their order and limits instead of exact positions.
constexpr Place kFree{-1, -1, -1, -1};

// One expected control. The name serves both as the object name to look up and as the tag of the
// data row, so a failure names the control.
struct Row {
  const char* name;
  const char* parent;
  Place place;
  // An empty string is not the same as nullptr: it demands that the control has no caption, as for
  // the buttons that show only a picture.
  const char* caption;  // nullptr: not checked
  const char* toolTip;  // nullptr: not checked
  Font font;
};

// Shared by the rows of chkFormatNeg and chkFormatNegLbl, so that the box and the label beside it
// are held to the same words.
constexpr char kFormatNegativeTip[] =
    "Format the negative in Binary, Octal and HEXadecimal mode, in order to delete the minus (Ctrl+F9)";

// The panels as they stand with everything shown; the rest inside their containers.
const Row kControls[] = {
    {"pBoxForm", "frmMain", {0, 8, 4740, 6248}, nullptr, nullptr, kUnchecked},
    {"pBoxState", "frmMain", {0, 6306, 4740, 400}, nullptr, nullptr, kUnchecked},
    {"pBoxExpressionList", "pBoxForm", {0, 8, 4740, 1425}, nullptr, nullptr, kUnchecked},
    {"pBoxCalculator", "pBoxForm", {0, 1448, 4740, 1380}, nullptr, nullptr, kUnchecked},
    {"pBoxInputPanel", "pBoxForm", {0, 2828, 4740, 3360}, nullptr, nullptr, kUnchecked},

    {"lvOutput",
     "pBoxExpressionList",
     {0, 0, 4335, 1395},
     nullptr,
     "Double Click will copy the selected expression to Input Area",
     kUnchecked},
    {"cmdlvOutput_1", "pBoxExpressionList", {4395, 0, 330, 330}, "", "Clear the Expression List", kUnchecked},
    {"cmdlvOutput_2",
     "pBoxExpressionList",
     {4395, 360, 330, 330},
     "",
     "Copy the selected item to clipboard",
     kUnchecked},
    {"cmdlvOutput_3",
     "pBoxExpressionList",
     {4395, 720, 330, 330},
     "",
     "Save the Expression List to file... (Ctrl+S)",
     kUnchecked},
    {"cmdlvOutput_0",
     "pBoxExpressionList",
     {4395, 1080, 330, 330},
     "",
     "Insert the selected expression to Input Area",
     kUnchecked},

    {"txtIn",
     "pBoxCalculator",
     {0, 0, 4335, 345},
     "",
     "Input Area - Please input expression here",
     {Face::Sans, 12, false}},
    {"cmdEvaluate", "pBoxCalculator", {4395, 0, 330, 330}, "", "Evaluate the expression", kUnchecked},
    {"LEDBox", "pBoxCalculator", {0, 360, 4740, 555}, nullptr, nullptr, kUnchecked},
    {"pBoxControl", "pBoxCalculator", {45, 960, 0, 0}, nullptr, nullptr, kUnchecked},

    {"OptBaseNum_0", "LEDBox", {0, 10, 210, 225}, "B", "Binary (F8)", kDefault},
    {"OptBaseNum_1", "LEDBox", {0, 250, 210, 225}, "D", "Decimal (F6)", kDefault},
    {"OptBaseNum_2", "LEDBox", {220, 10, 210, 225}, "O", "Octal (F7)", kDefault},
    {"OptBaseNum_3", "LEDBox", {220, 250, 210, 225}, "H", "HEXadecimal (F5)", kDefault},
    {"txtLEDResult", "LEDBox", {480, 240, 4095, 250}, "0", nullptr, {Face::Sans, 9.75, true}},
    {"chkFormatNeg", "LEDBox", {480, 22, 195, 200}, "", kFormatNegativeTip, kUnchecked},
    {"chkFormatNegLbl", "LEDBox", {720, 30, 0, 0}, "Format Negative", kFormatNegativeTip, kDefault},
    {"Label1", "LEDBox", {3960, 15, 0, 0}, "Last Ans", "The last answer", kDefault},
    {"imgCopyToClipboard",
     "LEDBox",
     {3240, 0, 240, 240},
     nullptr,
     "Copy the result to Clipboard",
     kUnchecked},
    {"imgPasteFromClipboard", "LEDBox", {3600, 7, 240, 240}, nullptr, "Paste from Clipboard", kUnchecked},

    {"chkOpt_0", "pBoxControl", kFree, "", "Expression List", kUnchecked},
    {"chkOpt_1", "pBoxControl", kFree, "", "Variable List", kUnchecked},
    {"chkOpt_2", "pBoxControl", kFree, "", "Custom Function Manager", kUnchecked},
    {"chkOpt_3", "pBoxControl", kFree, "", "Input Panel", kUnchecked},
    {"chkOpt_4", "pBoxControl", kFree, "", "Stay on top", kUnchecked},
    {"comApproximateBit",
     "pBoxControl",
     {1845, 45, 615, 315},
     "Off",
     "Auto Round Operation according to the appointed bits - [Off]\nRounds nothing. A choice of 0 to 22 "
     "rounds "
     "the result of every operator and function to that many decimal places.",
     kDefault},
    {"cmdClearTxtIn", "pBoxControl", kFree, "C", "Clear Input Expression", {Face::Sans, 0, false}},
    {"cmdClearOther", "pBoxControl", kFree, "", "Clear others...", kUnchecked},
    {"cmdOption", "pBoxControl", kFree, "", "Options...", kUnchecked},
    {"cmdAbout", "pBoxControl", kFree, "", "Information...", kUnchecked},
    {"cmdHelp", "pBoxControl", kFree, "", "Help for Tallymarker (F1)", kUnchecked},
    {"cmdExit", "pBoxControl", kFree, "", "Close Tallymarker (Ctrl+Q)", kUnchecked},

    {"pBoxFunction", "pBoxInputPanel", {45, 60, 0, 0}, nullptr, nullptr, kUnchecked},
    {"pBoxNum", "pBoxInputPanel", {45, 1080, 0, 0}, nullptr, nullptr, kUnchecked},
    {"pBoxOperator", "pBoxInputPanel", {1155, 1080, 0, 0}, nullptr, nullptr, kUnchecked},
    {"FrameConst", "pBoxInputPanel", {3840, 1060, 870, 1095}, " Consts ", nullptr, kDefault},
    {"cmdBIFun", "pBoxFunction", {3810, 0, 840, 450}, "Built-In Functions", nullptr, kDefault},
    {"cmdCusFun", "pBoxFunction", {3810, 450, 840, 450}, "Custom Functions", nullptr, kDefault},
    {"cmdConstants_0", "FrameConst", kFree, "Pi", nullptr, kDefault},
    {"cmdConstants_1", "FrameConst", kFree, "E", nullptr, kDefault},
    {"cmdConstants_2", "FrameConst", kFree, "Inf", nullptr, kDefault},
    {"cmdConstants_3", "FrameConst", kFree, "Eps", nullptr, kDefault},
    {"cmdConst", "FrameConst", kFree, "More>>", nullptr, kDefault},
    {"cmdLastAns", "pBoxInputPanel", {3840, 2220, 555, 270}, "Ans", "Result List", kDefault},
    {"cmdLedBtn_0", "pBoxInputPanel", {4440, 2220, 0, 0}, "", "Hide Quick Reference", kUnchecked},
    {"cmdLedBtn_1", "pBoxInputPanel", {4440, 2220, 0, 0}, "", "Show Quick Reference", kUnchecked},
    {"txtQRef", "pBoxInputPanel", {45, 2580, 4650, 735}, "Quick Reference\n", nullptr, kUnchecked},

    {"imgBanner", "pBoxState", kFree, nullptr, "PembrookSoft Tallymarker", kUnchecked},
    {"imgState", "pBoxState", kFree, nullptr, nullptr, kUnchecked},
};

// The keypad: control array, index, caption, twips inside the array's panel.
struct Key {
  const char* array;
  // Joined to the array name with an underscore to give the object name: "cmdNum" and 10 make
  // "cmdNum_10", the "." key. The indexes do not follow the positions; "not" is 16 but stands
  // right after 5.
  int index;
  const char* caption;
  // Relative to the panel that KeyPanel() returns, not to the window. In the first row of
  // functions "not" starts at 2880 and is 910 wide, so it ends at 3790, just before cmdBIFun at
  // 3810 in the same panel.
  int left;
  int top;
  int width;
  int height;
};

// Written row by row as the keys appear, so that neighbours can be compared by eye. The order has
// no effect on the test, because every entry is looked up by name.
const Key kKeys[] = {
    {"cmdFunction", 0, "sin", 0, 0, 465, 300},
    {"cmdFunction", 1, "cos", 480, 0, 465, 300},
    {"cmdFunction", 2, "tan", 960, 0, 465, 300},
    {"cmdFunction", 3, "cot", 1440, 0, 465, 300},
    {"cmdFunction", 4, "sec", 1920, 0, 465, 300},
    {"cmdFunction", 5, "csc", 2400, 0, 465, 300},
    {"cmdFunction", 16, "not", 2880, 0, 910, 300},
    {"cmdFunction", 9, "ator", 0, 300, 465, 300},
    {"cmdFunction", 10, "rtoa", 480, 300, 465, 300},
    {"cmdFunction", 6, "ln", 960, 300, 465, 300},
    {"cmdFunction", 7, "log", 1440, 300, 465, 300},
    {"cmdFunction", 12, "exp", 1920, 300, 465, 300},
    {"cmdFunction", 18, "sqr", 2400, 300, 465, 300},
    {"cmdFunction", 14, "sqrt", 2880, 300, 465, 300},
    {"cmdFunction", 8, "rnd", 3360, 300, 435, 300},
    {"cmdFunction", 11, "abs", 0, 600, 465, 300},
    {"cmdFunction", 15, "int", 480, 600, 465, 300},
    {"cmdFunction", 13, "sgn", 960, 600, 465, 300},
    {"cmdFunction", 20, "short", 1440, 600, 585, 300},
    {"cmdFunction", 21, "sum", 2040, 600, 465, 300},
    {"cmdFunction", 19, "mean", 2520, 600, 585, 300},
    {"cmdFunction", 17, "iif", 3120, 600, 670, 300},
    {"cmdNum", 7, "7", 0, 0, 330, 330},
    {"cmdNum", 8, "8", 360, 0, 330, 330},
    {"cmdNum", 9, "9", 720, 0, 330, 330},
    {"cmdNum", 4, "4", 0, 360, 330, 330},
    {"cmdNum", 5, "5", 360, 360, 330, 330},
    {"cmdNum", 6, "6", 720, 360, 330, 330},
    {"cmdNum", 1, "1", 0, 720, 330, 330},
    {"cmdNum", 2, "2", 360, 720, 330, 330},
    {"cmdNum", 3, "3", 720, 720, 330, 330},
    {"cmdNum", 0, "0", 0, 1080, 330, 330},
    {"cmdNum", 10, ".", 360, 1080, 330, 330},
    {"cmdNum", 11, "e", 720, 1080, 330, 330},
    {"cmdOperator", 1, "+", 0, 0, 330, 330},
    {"cmdOperator", 2, "-", 360, 0, 330, 330},
    {"cmdOperator", 3, "*", 720, 0, 330, 330},
    {"cmdOperator", 4, "/", 1080, 0, 330, 330},
    {"cmdOperator", 5, "^", 1440, 0, 330, 330},
    {"cmdOperator", 14, "div", 1800, 0, 360, 330},
    {"cmdOperator", 15, "mod", 2170, 0, 455, 330},
    {"cmdOperator", 16, "and", 0, 360, 450, 330},
    {"cmdOperator", 17, "or", 480, 360, 450, 330},
    {"cmdOperator", 18, "xor", 960, 360, 450, 330},
    {"cmdOperator", 19, "imp", 1440, 360, 585, 330},
    {"cmdOperator", 21, "eqv", 2040, 360, 585, 330},
    {"cmdOperator", 9, ">", 0, 720, 330, 330},
    {"cmdOperator", 10, ">=", 360, 720, 330, 330},
    {"cmdOperator", 11, "<", 720, 720, 330, 330},
    {"cmdOperator", 12, "<=", 1080, 720, 330, 330},
    {"cmdOperator", 13, "<>", 1440, 720, 585, 330},
    {"cmdOperator", 8, "==", 2040, 720, 585, 330},
    {"cmdOperator", 6, "%", 0, 1080, 330, 330},
    {"cmdOperator", 0, ",", 360, 1080, 330, 330},
    {"cmdBracket", 0, "(", 720, 1080, 465, 330},
    {"cmdBracket", 1, ")", 1200, 1080, 465, 330},
    {"cmdOperator", 7, "=", 1680, 1080, 465, 330},
    {"cmdOperator", 20, "'", 2160, 1080, 465, 330},
};

// The panel that must be the parent of a key. cmdOperator and cmdBracket both reach the last line,
// as the brackets stand among the operators. A new array with a panel of its own needs a line
// here, or its keys would be expected in pBoxOperator.
const char* KeyPanel(const Key& key) {
  // Wrapped so that == compares the characters; on two plain char pointers it would compare
  // addresses.
  const QLatin1String array(key.array);
  if (array == QLatin1String("cmdFunction")) return "pBoxFunction";
  if (array == QLatin1String("cmdNum")) return "pBoxNum";
  return "pBoxOperator";
}

// Number keys are bold and larger than the rest. Index 11 is the "e" key, which has the sans face
// at 9.75 points (13 pixels), while the digits and the "." have the serif face at 14.25 points (19
// pixels).
Font KeyFont(const Key& key) {
  if (QLatin1String(key.array) != QLatin1String("cmdNum")) return kDefault;
  return key.index == 11 ? Font{Face::Sans, 9.75, true} : Font{Face::Serif, 14.25, true};
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", so controls_data() and keypad_data() must keep their names in step with their
// tests. The remaining slots take no rows and ask the window directly.
class MainWindowInventoryTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void controls_data();
  void controls();
  void keypad_data();
  void keypad();
  void windowFrame();
  void stayOnTopSaysWhereItCannotWork();
  void sunkenPanelsStandBehindTheirGroups();
  void displayColours();
  void controlStripInOrder();
  void functionCatalogue();
  void constantCatalogue();
  void otherMenus();
  void bannerOpensHomePage();
  void captionsFitTheirControls();
  void siblingsKeepClearOfEachOther();
  void everyControlHasAReadableName();
  void everyPartHasWordsForAName();
  void everyTextIsInAnInstalledLiberationFace();
};

namespace {

// Adds one data row. The values are streamed by position, so their order and types must match the
// columns of AddColumns() exactly. A missing caption or tooltip becomes the marker "\x01": a null
// QString would compare equal to an empty one, and "not checked" could no longer be told from
// "must be empty".
void AddRow(const QString& tag, const QString& name, const QString& parent, Place place, const char* caption,
            const char* toolTip, Font font) {
  QTest::newRow(qPrintable(tag)) << name << parent << place.left << place.top << place.width << place.height
                                 << QString::fromLatin1(caption ? caption : "\x01")
                                 << QString::fromLatin1(toolTip ? toolTip : "\x01")
                                 << static_cast<int>(font.face) << font.points << font.bold;
}

// Has to run before the first AddRow(), since a row can only be filled once its columns exist. The
// names and types here are also the ones that QFETCH asks for in controls().
void AddColumns() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("toolTip");
  // The face travels as an int, a type Qt already knows, so Face needs no registration as a meta
  // type; controls() casts the enum values to compare.
  QTest::addColumn<int>("face");
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("bold");
}

// Points to whole pixels at 96 per inch, rounded to the nearest: 8 points are 10.67 and give 11,
// 12 give 16, 14.25 give 19. The scale factor plays no part, because Qt counts font pixels before
// scaling.
int PixelSize(double points) {
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace

void MainWindowInventoryTest::controls_data() {
  AddColumns();
  for (const Row& row : kControls)
    AddRow(QLatin1String(row.name), QLatin1String(row.name), QLatin1String(row.parent), row.place,
           row.caption, row.toolTip, row.font);
}

// Turns the compact key table into the same columns that controls() reads. Tooltips are passed as
// nullptr, so the keypad test says nothing about them.
void MainWindowInventoryTest::keypad_data() {
  AddColumns();
  for (const Key& key : kKeys) {
    const QString name = QLatin1String(key.array) + QLatin1Char('_') + QString::number(key.index);
    AddRow(name, name, QLatin1String(KeyPanel(key)), {key.left, key.top, key.width, key.height}, key.caption,
           nullptr, KeyFont(key));
  }
}

// Checks one row, for both tables. The checks run from the general to the particular, and the
// first that fails ends the row, so a wrong parent is reported before a wrong place.
void MainWindowInventoryTest::controls() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(int, left);
  QFETCH(int, top);
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(QString, caption);
  QFETCH(QString, toolTip);
  QFETCH(int, face);
  QFETCH(double, points);
  QFETCH(bool, bold);

  QWidget* w = Fixture().Control(name);
  // QVERIFY returns from the function when it fails, so the lines below may use the pointer
  // freely.
  QVERIFY(w);
  // Comes before the geometry, which is measured from the parent: the right numbers inside the
  // wrong parent would mean another place in the window.
  QCOMPARE(w->parentWidget()->objectName(), parent);
  if (left >= 0) {
    // At 96 pixels to the inch a pixel is 15 twips. The button cmdEvaluate at 4395, 0 with a size
    // of 330 by 330 is thus expected at 293, 0 with 22 by 22 pixels.
    const QRect expected = toolkit::TwipsRect(left, top, width, height);
    if (width > 0)
      QCOMPARE(w->geometry(), expected);
    else
      QCOMPARE(w->geometry().topLeft(), expected.topLeft());
  }
  // Only the marker skips the comparison. An empty expected caption goes through and fails if the
  // control shows any text.
  if (caption != QLatin1String("\x01")) QCOMPARE(Caption(w), caption);
  if (toolTip != QLatin1String("\x01")) QCOMPARE(w->toolTip(), toolTip);
  if (face != static_cast<int>(Face::Unchecked)) {
    // QFontInfo tells which font is really used, while font() alone gives what was asked for. A
    // missing family that the system replaced by another is therefore caught here.
    const QFontInfo info(w->font());
    QCOMPARE(info.family(), face == static_cast<int>(Face::Serif) ? QStringLiteral("Liberation Serif")
                                                                  : QStringLiteral("Liberation Sans"));
    if (points > 0) {
      QCOMPARE(info.pixelSize(), PixelSize(points));
      QCOMPARE(info.bold(), bold);
    }
  }
}

// QFETCH reads the row of the test that is running, so calling controls() from here checks the
// rows of keypad_data(). A failure inside it is recorded against this test.
void MainWindowInventoryTest::keypad() {
  controls();
}

void MainWindowInventoryTest::windowFrame() {
  const Qt::WindowFlags flags = W().windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(W().windowTitle(), QStringLiteral("Tallymarker"));
  QCOMPARE(W().objectName(), QStringLiteral("frmMain"));
  // The width and the height start at their least; only the user makes the window wider or taller.
  QCOMPARE(W().minimumWidth(), 316);
  // Qt's default for a widget without an upper limit, so this fails as soon as anything fixes the
  // width.
  QCOMPARE(W().maximumWidth(), QWIDGETSIZE_MAX);
  QCOMPARE(W().height(), W().minimumHeight());
  // The same 316 pixels as the 4740 twips of the widest panels in kControls; a change to one has
  // to be made to the other.
  QCOMPARE(W().width(), 316);
  // The second run of this program really is at twice the scale.
  QCOMPARE(W().devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

// The platform name is passed in as an argument, so the words for Wayland can be checked while the
// test itself runs on another platform.
void MainWindowInventoryTest::stayOnTopSaysWhereItCannotWork() {
  QCOMPARE(ui::ControlStrip::StayOnTopToolTip(QStringLiteral("xcb")), QStringLiteral("Stay on top"));
  QCOMPARE(ui::ControlStrip::StayOnTopToolTip(QStringLiteral("offscreen")), QStringLiteral("Stay on top"));
  // Both names are tried because Qt has more than one Wayland plugin, and a comparison with
  // "wayland" alone would miss the second.
  for (const char* wayland : {"wayland", "wayland-egl"}) {
    const QString tip = ui::ControlStrip::StayOnTopToolTip(QLatin1String(wayland));
    QVERIFY(tip.startsWith(QLatin1String("Stay on top (")));
    QVERIFY(tip.contains(QLatin1String("no window on top")));
  }
}

void MainWindowInventoryTest::sunkenPanelsStandBehindTheirGroups() {
  const std::pair<const char*, const char*> pairs[] = {
      {"PanelFun", "pBoxFunction"}, {"PanelNum", "pBoxNum"},         {"PanelOpt", "pBoxOperator"},
      {"PanelQR", "txtQRef"},       {"ControlPanel", "pBoxControl"},
  };
  for (const auto& [panelName, groupName] : pairs) {
    auto* panel = Fixture().Control<QFrame>(QLatin1String(panelName));
    QWidget* group = Fixture().Control(QLatin1String(groupName));
    QVERIFY(panel && group);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    // Needed for the two checks below: rectangles can be compared only inside the same parent, and
    // the stacking order is one between siblings.
    QCOMPARE(panel->parentWidget(), group->parentWidget());
    QVERIFY2(panel->geometry().contains(group->geometry()), panelName);
    // The group is drawn over its background, not under it.
    QWidget* top = panel->parentWidget()->childAt(group->geometry().center());
    // childAt() goes down to the innermost child, so it may return a key inside the group and not
    // the group itself. That is why the check asks only for something other than the panel.
    QVERIFY2(top && top != panel, panelName);
  }
}

void MainWindowInventoryTest::displayColours() {
  QWidget* led = Fixture().Control(QStringLiteral("LEDBox"));
  // The palette check below would mean little without this: a child widget does not paint its
  // Window colour unless it fills its background.
  QVERIFY(led->autoFillBackground());
  QCOMPARE(led->palette().color(QPalette::Window), QColor(0, 0, 0));

  auto* result = Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult"));
  QCOMPARE(result->palette().color(QPalette::Text), QColor(255, 255, 192));
  QCOMPARE(result->palette().color(QPalette::Base), QColor(0, 0, 0));
  QVERIFY(!result->hasFrame());
  QVERIFY(result->isReadOnly());
  // The alignment also carries vertical bits, which the mask removes; without it a vertically
  // centred field would not equal AlignRight.
  QCOMPARE(result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // A line edit normally shows the text cursor. The arrow tells the user that this field is for
  // reading only.
  QCOMPARE(result->cursor().shape(), Qt::ArrowCursor);

  auto* label = Fixture().Control<QLabel>(QStringLiteral("chkFormatNegLbl"));
  // The label is disabled, and a palette asked without a group would answer with the disabled
  // colour. Naming the Active group gets the colour that shows once the label is enabled.
  QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(192, 255, 255));
  // Left unfilled so that the black of LEDBox shows behind the words.
  QVERIFY(!label->autoFillBackground());
  QVERIFY(!label->isEnabled());
  auto* box = Fixture().Control<QCheckBox>(QStringLiteral("chkFormatNeg"));
  // In step with the base at start: decimal is chosen, and the option concerns the binary, octal
  // and hexadecimal views, as its tooltip says.
  QVERIFY(!box->isEnabled());
  QVERIFY(!box->isChecked());
  QVERIFY(!box->autoFillBackground());

  auto* last = Fixture().Control<QLabel>(QStringLiteral("Label1"));
  QCOMPARE(last->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 255, 0));
  QCOMPARE(last->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

  // Only the decimal view is chosen at start.
  for (int i = 0; i < 4; ++i) {
    auto* base = Fixture().Control<QAbstractButton>(QStringLiteral("OptBaseNum_%1").arg(i));
    QVERIFY(base->isCheckable());
    // Index 1 is the button captioned "D" in kControls.
    QCOMPARE(base->isChecked(), i == 1);
    QVERIFY(base->isEnabled());
  }
  QCOMPARE(Fixture().Control<QWidget>(QStringLiteral("imgCopyToClipboard"))->cursor().shape(),
           Qt::PointingHandCursor);
  QCOMPARE(Fixture().Control<QWidget>(QStringLiteral("imgPasteFromClipboard"))->cursor().shape(),
           Qt::PointingHandCursor);
}

void MainWindowInventoryTest::controlStripInOrder() {
  const QStringList order = {
      QStringLiteral("chkOpt_0"),      QStringLiteral("chkOpt_1"),      QStringLiteral("chkOpt_2"),
      QStringLiteral("chkOpt_3"),      QStringLiteral("chkOpt_4"),      QStringLiteral("comApproximateBit"),
      QStringLiteral("cmdClearTxtIn"), QStringLiteral("cmdClearOther"), QStringLiteral("cmdOption"),
      QStringLiteral("cmdAbout"),      QStringLiteral("cmdHelp"),       QStringLiteral("cmdExit")};
  QWidget* strip = Fixture().Control(QStringLiteral("pBoxControl"));
  // The first pixel column that is still free. Each control must start here or further right,
  // which proves both the order and that none overlaps the one before.
  int right = 0;
  for (const QString& name : order) {
    QWidget* w = Fixture().Control(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), strip);
    QVERIFY2(w->geometry().left() >= right, qPrintable(name));
    // A child's geometry is given in the coordinates of its parent, the same ones as
    // strip->rect(), so the two can be compared without mapping. This holds only because the
    // parent was checked above.
    QVERIFY2(strip->rect().contains(w->geometry()), qPrintable(name));
    // QRect::right() is the last column inside the rectangle: a control at 0 that is 22 wide has a
    // right() of 21, and the next may start at 22.
    right = w->geometry().right() + 1;
  }
  // The expression list and the input panel start shown, the rest off.
  for (int i = 0; i < 5; ++i) {
    auto* toggle = Fixture().Control<QAbstractButton>(QStringLiteral("chkOpt_%1").arg(i));
    QVERIFY(toggle->isCheckable());
    QCOMPARE(toggle->isChecked(), i == 0 || i == 3);
  }
  auto* rounding = Fixture().Control<QComboBox>(QStringLiteral("comApproximateBit"));
  QStringList items;
  for (int i = 0; i < rounding->count(); ++i) items << rounding->itemText(i);
  // "Off" takes index 0, so a number of places n stands at index n + 1, and 22 is the last of 24
  // items.
  QStringList expected = {QStringLiteral("Off")};
  for (int places = 0; places <= 22; ++places) expected << QString::number(places);
  QCOMPARE(items, expected);
  // Nobody can type a value that is not in the list.
  QVERIFY(!rounding->isEditable());
}

// Checks the menu against the table in both directions: each table row must be found at its place,
// and the sizes at the end show that the menu holds nothing more.
void MainWindowInventoryTest::functionCatalogue() {
  toolkit::PopupMenu* menu = Fixture().Window().FunctionsMenu();
  QCOMPARE(menu->Menu()->objectName(), QStringLiteral("mnuBIFunctions"));
  QCOMPARE(menu->Menu()->title(), QStringLiteral("BIFunctions"));
  QCOMPARE(menu->Count(), 4);
  for (int c = 0; c < 4; ++c) {
    QCOMPARE(menu->Menu()->actions().at(c)->text(), QLatin1String(gui_testing::FunctionCategories[c]));
    QCOMPARE(menu->Tag(c), QLatin1String(gui_testing::FunctionCategories[c]));
  }
  int counts[4] = {};
  for (const gui_testing::FunctionItem& item : gui_testing::FunctionItems) {
    // Separators are counted as well, because this stands before the continue; they take up a
    // place in the submenu like any other item.
    ++counts[item.category];
    toolkit::PopupMenu* sub = menu->Submenu(item.category);
    QVERIFY(sub);
    // value() gives a null pointer for a position past the end, so a submenu that is too short
    // fails at the next check and does not stop the whole program.
    QAction* action = sub->Menu()->actions().value(item.item);
    QVERIFY(action);
    const QString where = QStringLiteral("%1/%2").arg(item.category).arg(item.item);
    if (QLatin1String(item.caption) == QLatin1String("-")) {
      QVERIFY2(action->isSeparator(), qPrintable(where));
      // A separator carries "-" as its tag too, which keeps the tags lined up with the positions
      // of the actions.
      QCOMPARE(sub->Tag(item.item), QStringLiteral("-"));
      continue;
    }
    QCOMPARE(action->text(), QLatin1String(item.caption));
    // The tag holds the help text of the function in two parts, split by a carriage return and a
    // line feed. The match is exact, so a bare line feed or a space after a colon would fail.
    QCOMPARE(sub->Tag(item.item), QLatin1String("Function:") + QLatin1String(item.signature) +
                                      QLatin1String("\r\nDescription:") + QLatin1String(item.description));
  }
  // Fixed numbers, separators included. They are compared with the table as well as with the menu,
  // so a row lost from both at once is still noticed.
  const int sizes[4] = {20, 15, 7, 6};
  for (int c = 0; c < 4; ++c) {
    QCOMPARE(counts[c], sizes[c]);
    QCOMPARE(menu->Submenu(c)->Menu()->actions().size(), sizes[c]);
  }
}

void MainWindowInventoryTest::constantCatalogue() {
  toolkit::PopupMenu* menu = Fixture().Window().ConstantsMenu();
  QCOMPARE(menu->Menu()->objectName(), QStringLiteral("mnuConstants"));
  QCOMPARE(menu->Menu()->title(), QStringLiteral("Constants"));
  QCOMPARE(menu->Count(), 4);
  int counts[4] = {};
  for (int c = 0; c < 4; ++c)
    QCOMPARE(menu->Menu()->actions().at(c)->text(),
             QLatin1String(gui_testing::ConstantCategories[c].caption));
  for (const gui_testing::ConstantItem& item : gui_testing::ConstantItems) {
    ++counts[item.category];
    toolkit::PopupMenu* sub = menu->Submenu(item.category);
    QAction* action = sub->Menu()->actions().value(item.item);
    QVERIFY(action);
    if (QLatin1String(item.label) == QLatin1String("-")) {
      QVERIFY(action->isSeparator());
      continue;
    }
    // "&" would underline the next letter; none of these captions holds one, but "'" and "/" stay.
    QCOMPARE(action->text(), QLatin1String(item.label));
    // For a constant the tag is compared with the inserted text, a column of its own in the table,
    // and not with the label shown in the menu.
    QCOMPARE(sub->Tag(item.item), QLatin1String(item.inserted));
  }
  // Catches entries that the menu has beyond the table; the loop above visits only what the table
  // lists.
  for (int c = 0; c < 4; ++c) QCOMPARE(menu->Submenu(c)->Menu()->actions().size(), counts[c]);
}

void MainWindowInventoryTest::otherMenus() {
  ui::MainWindow& w = Fixture().Window();
  // The expected lists write a separator as "-", so the grouping of the entries is checked along
  // with their order and words.
  QCOMPARE(
      gui_testing::MenuTexts(w.ClearOthersMenu()->Menu()),
      (QStringList{QStringLiteral("Clear Expression List"), QStringLiteral("Clear Variables List"),
                   QStringLiteral("Clear History List"), QStringLiteral("-"), QStringLiteral("Clear All")}));
  QCOMPARE(w.ClearOthersMenu()->Menu()->objectName(), QStringLiteral("mnuCO"));
  for (int i = 0; i < w.ClearOthersMenu()->Count(); ++i)
    QCOMPARE(w.ClearOthersMenu()->Tag(i), w.ClearOthersMenu()->Caption(i));
  QCOMPARE(gui_testing::MenuTexts(w.MainMenu()->Menu()),
           (QStringList{QStringLiteral("Show/Hide Tallymarker"), QStringLiteral("-"),
                        QStringLiteral("Variable List"), QStringLiteral("Custom Function Manager"),
                        QStringLiteral("Plot..."), QStringLiteral("-"), QStringLiteral("Options..."),
                        QStringLiteral("About"), QStringLiteral("-"), QStringLiteral("Exit")}));
  QCOMPARE(w.MainMenu()->Menu()->objectName(), QStringLiteral("mnuMainSub"));
  // Positions count the separator at 1, so 2 is "Variable List" and 3 is "Custom Function
  // Manager". Both are unticked, in agreement with chkOpt_1 and chkOpt_2 in controlStripInOrder().
  QVERIFY(!w.MainMenu()->IsChecked(2));
  QVERIFY(!w.MainMenu()->IsChecked(3));
  // No result has been calculated yet, so the menu holds only its fixed head: the command that
  // clears it and the separator under it.
  QCOMPARE(gui_testing::MenuTexts(w.ResultList()->Menu()->Menu()),
           (QStringList{QStringLiteral("Clear Result List"), QStringLiteral("-")}));
  QCOMPARE(w.ResultList()->Menu()->Menu()->objectName(), QStringLiteral("mnuResultList"));
  QCOMPARE(gui_testing::MenuTexts(w.InformationMenu()->Menu()),
           (QStringList{QStringLiteral("Readme"), QStringLiteral("Changes"), QStringLiteral("-"),
                        QStringLiteral("Bug report"), QStringLiteral("Suggest a feature"),
                        QStringLiteral("-"), QStringLiteral("Tallymarker Home Page"),
                        QStringLiteral("Check New"), QStringLiteral("-"), QStringLiteral("About")}));
}

void MainWindowInventoryTest::bannerOpensHomePage() {
  // A spy records from the moment it is made, so it has to exist before the first click.
  QSignalSpy home(&Fixture().Window(), &ui::MainWindow::HomePageRequested);
  QWidget* banner = Fixture().Control(QStringLiteral("imgBanner"));
  QCOMPARE(banner->cursor().shape(), Qt::PointingHandCursor);
  gui_testing::Click(banner);
  QCOMPARE(home.count(), 1);
  // The small icon beside it is only a picture.
  gui_testing::Click(Fixture().Control(QStringLiteral("imgState")));
  // Still 1 and not 2: the count is never reset, so any signal sent by the icon would show up
  // here.
  QCOMPARE(home.count(), 1);
}

// First proves that the measure can fail, using two buttons that are too small, and only then
// trusts its silence about the real window.
void MainWindowInventoryTest::captionsFitTheirControls() {
  // The measure itself sees a caption that is cut.
  QPushButton tooSmall(QStringLiteral("More>>"));
  // The font of a real button in the window, so the sample is measured under the same conditions
  // as the controls it stands for.
  tooSmall.setFont(Fixture().Control(QStringLiteral("cmdConst"))->font());
  tooSmall.resize(30, 17);
  QVERIFY(!CaptionProblem(&tooSmall).isEmpty());
  ui::WrapButton twoLines(QStringLiteral("Built-In Functions"));
  twoLines.setFont(tooSmall.font());
  // 56 pixels are the 840 twips of cmdBIFun, but that button is 30 pixels high. Two lines of an 11
  // pixel font need at least 22, so 20 must be reported as too low.
  twoLines.resize(56, 20);
  QVERIFY(!CaptionProblem(&twoLines).isEmpty());

  // The quick reference shown and hidden shows different toggles; both must fit, with "DEG" too.
  Fixture().Window().SetDegrees(true);
  for (ui::Visibility shown : {ui::Visibility::Shown, ui::Visibility::Hidden}) {
    Fixture().Window().ToggleQuickReference(shown);
    // All problems are collected and joined into one message, so a single run shows every caption
    // that is cut and not just the first.
    const QStringList problems = gui_testing::CaptionProblems(&Fixture().Window());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
}

void MainWindowInventoryTest::siblingsKeepClearOfEachOther() {
  Fixture().Window().SetDegrees(true);
  // cmdLedBtn_0 and cmdLedBtn_1 have the same corner in kControls, so the window is examined in
  // both states.
  for (bool quickReference : {true, false}) {
    Fixture().Window().ToggleQuickReference(quickReference ? ui::Visibility::Shown : ui::Visibility::Hidden);
    const QStringList problems =
        gui_testing::OverlapProblems(&Fixture().Window(), gui_testing::MainWindowBackgrounds());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
}

// Works in two passes. The first makes sure that each interactive widget has an object name; the
// second can then go through the named widgets and ask what a screen reader would say.
void MainWindowInventoryTest::everyControlHasAReadableName() {
  for (QWidget* w : Fixture().Window().findChildren<QWidget*>()) {
    const bool interactive = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w);
    // The inner parts of a list or a drop-down list are the toolkit's.
    bool inner = false;
    // The climb starts at the parent, so a combo box does not count as its own inner part:
    // comApproximateBit must have a name, while the view that drops down from it need not.
    for (QWidget* p = w->parentWidget(); p && !inner; p = p->parentWidget())
      inner = qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p);
    if (inner) continue;
    // The class name goes into the message, since a widget that fails here has no object name to
    // print.
    if (interactive) QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
  }
  for (QWidget* w : NamedWidgets(&Fixture().Window())) {
    if (!IsControl(w)) continue;
    const QString name = w->accessibleName();
    QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
    // A person hears the caption or the tooltip, never the object name.
    QVERIFY2(name != w->objectName() || name == Caption(w), qPrintable(w->objectName()));
    // Trimmed because a caption may be padded for its looks, as in " Consts " on FrameConst.
    const QString caption = Caption(w).trimmed();
    // The test for an empty caption is needed because each string contains the empty one, and a
    // button without a caption would pass with any name.
    const bool fromCaption = !caption.isEmpty() && name.contains(caption);
    // The other way round from the caption: the name may be only a part of the tooltip. The tip of
    // comApproximateBit, for one, runs over two lines, too long to be read out as a name.
    const bool fromTip = !w->toolTip().isEmpty() && w->toolTip().contains(name);
    auto* label = qobject_cast<QLabel*>(w);
    const bool picture = label && label->text().isEmpty();
    // Fields, tables and check boxes pass with any name that got this far, because their words may
    // stand beside them or be their contents. A picture has no text to compare with.
    QVERIFY2(fromCaption || fromTip || picture || qobject_cast<QLineEdit*>(w) ||
                 qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTableView*>(w) ||
                 qobject_cast<QCheckBox*>(w),
             qPrintable(w->objectName() + QLatin1String(": ") + name));
  }
}

void MainWindowInventoryTest::everyPartHasWordsForAName() {
  const QStringList problems = gui_testing::UnreadableNames(&Fixture().Window());
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void MainWindowInventoryTest::everyTextIsInAnInstalledLiberationFace() {
  QList<QWidget*> texts = NamedWidgets(&Fixture().Window());
  auto* list = Fixture().Control<QTableView>(QStringLiteral("lvOutput"));
  // These two inner widgets of the table have fonts of their own and draw its headings and its
  // cells, so a check of the table alone would miss them.
  texts << list->horizontalHeader() << list->viewport();
  for (QWidget* w : texts) {
    // The header and the viewport are let through by pointer, whatever IsControl() makes of them.
    if (!IsControl(w) && w != list->horizontalHeader() && w != list->viewport()) continue;
    const QString family = QFontInfo(w->font()).family();
    QVERIFY2(family == QLatin1String("Liberation Sans") || family == QLatin1String("Liberation Serif"),
             qPrintable(w->objectName() + QLatin1String(": ") + family));
  }
}

// Creates the QApplication that widgets need before any of them is made, then runs the slots. The
// include after it brings in the meta-object code, which is required here because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(MainWindowInventoryTest)
#include "main_window_inventory_test.moc"
