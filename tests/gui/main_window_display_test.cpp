// SPDX-License-Identifier: GPL-3.0-or-later
// The result display: the base view driven by clicks on the base buttons and on "Format Negative",
// the answer's double-click, tooltips and look, and the rounding list.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "main_window_fixture.h"
#include "toolkit/clipboard.h"
#include "toolkit/fonts.h"
#include "toolkit/report_list.h"
#include "toolkit/twips.h"
#include "ui/main/answer_grouping.h"
#include "ui/main/colours.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/programmer_line.h"
#include "ui/main/result_display.h"

using gui_testing::Click;

// Drives a calculator window through real clicks and keys and compares what the result display
// shows, draws, copies and feeds back into the input area. Most tests type a line, pick a view
// with a base button, then read the display text, the drawn text or the engine's state. Functions
// ending in _data supply the rows that Qt Test feeds one by one to the function of the same name.
// Expectations such as a single list row after one line, or "0" at the start, hold only if each
// row and function begins with a fresh window. A few tests skip the window and check the grouping,
// pattern and fitting functions directly.
class MainWindowDisplayTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void baseView_data();
  void baseView();
  void formatNegativeTogglesBack();
  void evaluatingInAChosenBase();
  void baseButtonsWaitForAGoodEvaluation();
  void selectedBaseClickedAgain();
  void doubleClickInsertsAndCopies();
  void insertedAnswerEvaluatesBack();
  void answerToolTip();
  void groupGaps_data();
  void groupGaps();
  void groupsDrawnButNotCopiedSavedOrInserted();
  void patternsAndReadings_data();
  void patternsAndReadings();
  void programmerLineFlipsBits();
  void startLook();
  void fitShrinksThenCuts_data();
  void fitShrinksThenCuts();
  void longTextsStayReadable_data();
  void longTextsStayReadable();
  void roundingChoice();

 private:
  // Looked up by object name on each call, so no pointer is held from one test's window into the
  // next.
  QLineEdit* Result() { return Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult")); }
  // The index is the suffix of the control's name and also the view's number: 0 binary, 1 decimal,
  // 2 octal, 3 hexadecimal.
  QAbstractButton* Base(int index) {
    return Fixture().Control<QAbstractButton>(QStringLiteral("OptBaseNum_%1").arg(index));
  }
  // The caption is a separate widget from the checkbox, and a click on it has to toggle the box
  // just as a click on the box does.
  QWidget* FormatNegativeLabel() { return Fixture().Control(QStringLiteral("chkFormatNegLbl")); }
  QCheckBox* FormatNegative() { return Fixture().Control<QCheckBox>(QStringLiteral("chkFormatNeg")); }
};

void MainWindowDisplayTest::baseView_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("base");
  QTest::addColumn<bool>("formatNegative");
  QTest::addColumn<QString>("shown");
  // Same numbers as the base button indexes, so a row's value can be passed straight to Base().
  enum { B = 0, D = 1, O = 2, H = 3 };
  // With the box unchecked a negative answer keeps a minus sign before the base prefix; checked,
  // 2^32 is added, so -1 becomes 4294967295, or FFFFFFFF.
  QTest::newRow("-1 H") << "-1" << int(H) << false << "-$H1";
  QTest::newRow("-1 H two's complement") << "-1" << int(H) << true << "$HFFFFFFFF";
  QTest::newRow("-1 B two's complement")
      << "-1" << int(B) << true << QLatin1String("$B") + QString(32, QLatin1Char('1'));
  QTest::newRow("-1 O two's complement") << "-1" << int(O) << true << "$O37777777777";
  // The lowest value that still takes the two's complement form: -2^32 + 2^32 is 0.
  QTest::newRow("-2^32 two's complement") << "-4294967296" << int(H) << true << "$H0";
  // Beyond 2^32 the minus form stays even with the box checked.
  QTest::newRow("below -2^32") << "-4294967297" << int(H) << true << "-$H100000001";
  // The expected text fits adding 2^32 before rounding: 4294967295.7 rounds to 4294967296, which
  // needs nine hex digits. Rounding first would give plain zero.
  QTest::newRow("-0.3 two's complement") << "-0.3" << int(H) << true << "$H100000000";
  // The sign comes from the answer and not from the rounded magnitude, so a zero can carry a minus
  // here.
  QTest::newRow("-0.3 H") << "-0.3" << int(H) << false << "-$H0";
  QTest::newRow("255 H") << "255" << int(H) << false << "$HFF";
  QTest::newRow("255 O") << "255" << int(O) << false << "$O377";
  QTest::newRow("255 B") << "255" << int(B) << false << "$B11111111";
  QTest::newRow("255 H checked") << "255" << int(H) << true << "$HFF";
  // A half goes up in the base views, 2.5 to 3. The 32-bit pattern of the same answer rounds to
  // the even 2 instead; see patternsAndReadings_data.
  QTest::newRow("2.5 B") << "2.5" << int(B) << false << "$B11";
  QTest::newRow("0.4 B") << "0.4" << int(B) << false << "$B0";
  QTest::newRow("pole D") << "tan(pi/2)" << int(D) << false << "Inf";
  QTest::newRow("third D") << "1/3" << int(D) << false << "0.333333333333333";
  // A line that starts with an apostrophe is a note. It still counts as a good evaluation with the
  // value 0, so the base buttons work after it.
  QTest::newRow("note H") << "' nothing" << int(H) << false << "$H0";
}

void MainWindowDisplayTest::baseView() {
  QFETCH(QString, line);
  QFETCH(int, base);
  QFETCH(bool, formatNegative);
  QFETCH(QString, shown);
  Fixture().TypeLine(line);
  // Taken before any view is chosen, as the reference for the return to decimal at the end.
  const QString decimal = Fixture().DisplayText();
  Click(Base(base));
  // The base buttons hand the focus back, so the user can go on typing after a click.
  QVERIFY(W().Input()->hasFocus());
  QVERIFY(Base(base)->isChecked());
  // Only the other views offer the negative form.
  QCOMPARE(FormatNegative()->isEnabled(), base != 1);
  QCOMPARE(FormatNegativeLabel()->isEnabled(), base != 1);
  if (formatNegative) {
    // Goes through the caption, while formatNegativeTogglesBack also clicks the box itself.
    Click(FormatNegativeLabel());
    QVERIFY(FormatNegative()->isChecked());
    QVERIFY(W().Input()->hasFocus());
  }
  QCOMPARE(Fixture().DisplayText(), shown);
  // A view is no evaluation, and the decimal view comes back unchanged.
  QCOMPARE(W().ExpressionList()->List()->RowCount(), 1);
  Click(Base(1));
  // Comparing with the saved text shows that the view is made from the answer and not from the
  // rounded text on show: 2.5 seen as $B11 must come back as 2.5.
  QCOMPARE(Fixture().DisplayText(), decimal);
  QVERIFY(!FormatNegative()->isEnabled());
}

void MainWindowDisplayTest::formatNegativeTogglesBack() {
  Fixture().TypeLine(QStringLiteral("-1"));
  Click(Base(3));
  // Once through the box and then twice through its caption, so both routes are seen to act on the
  // same state.
  Click(FormatNegative());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFFFFFFFF"));
  Click(FormatNegativeLabel());
  QVERIFY(!FormatNegative()->isChecked());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("-$H1"));
  Click(FormatNegativeLabel());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFFFFFFFF"));
  // In the decimal view the caption is off and a click on it changes nothing.
  Click(Base(1));
  Click(FormatNegativeLabel());
  QVERIFY(FormatNegative()->isChecked());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("-1"));
}

void MainWindowDisplayTest::evaluatingInAChosenBase() {
  Fixture().TypeLine(QStringLiteral("1"));
  Click(Base(3));
  Click(FormatNegativeLabel());
  // The chosen view and the checked box carry over to the next evaluation: -2 is shown as 2^32 -
  // 2, or FFFFFFFE, with no further click.
  Fixture().TypeLine(QStringLiteral("-2"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFFFFFFFE"));
  // The row and the answer entry hold what the display showed.
  QCOMPARE(W().ExpressionList()->List()->Text(1, 2), QStringLiteral("$HFFFFFFFE"));
  // The base prefix is also read in lower case. 255 + 1 is 256, shown as $H100 in the view still
  // selected.
  Fixture().TypeLine(QStringLiteral("$hff+1"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$H100"));
  // The stored result text stays decimal whatever the view.
  QCOMPARE(W().LastResultText(), QStringLiteral("256"));
}

void MainWindowDisplayTest::baseButtonsWaitForAGoodEvaluation() {
  Fixture().TypeLine(QStringLiteral("-1"));
  // A good answer comes first, so the buttons are seen to be switched off by the failure and not
  // merely to start that way.
  Fixture().TypeLine(QStringLiteral("1/0"));
  const QString message = Fixture().DisplayText();
  for (int i = 0; i < 4; ++i) QVERIFY(!Base(i)->isEnabled());
  // A click on a disabled button has to leave both the message and the selected view alone.
  Click(Base(3));
  QCOMPARE(Fixture().DisplayText(), message);
  QVERIFY(Base(1)->isChecked());
  // The next good answer makes the buttons usable again.
  Fixture().TypeLine(QStringLiteral("-1"));
  Click(Base(3));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("-$H1"));
}

void MainWindowDisplayTest::selectedBaseClickedAgain() {
  Fixture().TypeLine(QStringLiteral("255"));
  Click(Base(3));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFF"));
  // Clearing the expression list puts "0" in the display; the selected view shows the answer again.
  Fixture().Dialogs().AnswerNextQuestion(true);
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdClearOther")));
  QVERIFY(menu);
  gui_testing::ClickMenuItem(menu, gui_testing::MenuItem(menu, QStringLiteral("Clear Expression List")));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0"));
  // This button is already checked, so its state does not change. The display must follow the
  // click itself and not a change of the checked state.
  Click(Base(3));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFF"));
  QVERIFY(Base(3)->isChecked());
  // A press that ends outside the button is no click.
  Click(Base(1));
  QTest::mousePress(Base(3), Qt::LeftButton);
  QTest::mouseRelease(Base(3), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
  // The view stays decimal: neither the press nor the release outside may switch it.
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("255"));
  QVERIFY(Base(1)->isChecked());
}

void MainWindowDisplayTest::doubleClickInsertsAndCopies() {
  Fixture().TypeLine(QStringLiteral("-1"));
  Click(Base(3));
  Click(FormatNegativeLabel());
  // Text already in the input area shows that the answer is added after it and does not replace
  // it.
  Fixture().SetInput(QStringLiteral("1+"));
  // Emptied first, so that the later comparison cannot pass on text left by an earlier copy.
  toolkit::SetClipboardText(QString());
  gui_testing::DoubleClick(Result());
  // The pattern shown is copied; what goes in is the answer itself, -1, with its sign.
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+(-$H1)"));
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("$HFFFFFFFF"));
  QCOMPARE(Fixture().QuickReferenceLines(), (QStringList{"Insert Object:(-$H1)", "The last answer."}));
  QVERIFY(W().Input()->hasFocus());
  // Typed, the shown form is read as a plain number, not as -1.
  Click(Base(1));
  Fixture().SetInput(QStringLiteral("($HFFFFFFFF)"));
  // With the decimal view selected, FFFFFFFF reads as 4294967295. This is why the inserted text
  // has to carry the sign instead of the pattern.
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("4294967295"));
}

// Whatever the view shows, the text a double-click inserts evaluates to the answer again.
void MainWindowDisplayTest::insertedAnswerEvaluatesBack() {
  // The answers cover both signs, fractions, a value below -2^32 and one in exponent form. The
  // fractions matter most: 2.5 shows as $B11 in binary, so inserting the shown text would give
  // back 3.
  for (const char* answer : {"-5", "255", "2.5", "-2.5", "-4294967297", "0.1", "1E+20"}) {
    for (const int base : {0, 1, 2, 3}) {
      for (const bool formatNegative : {false, true}) {
        // Names the answer, view and box state, since a failure inside three nested loops would
        // otherwise not tell which combination broke.
        const QString trace =
            QStringLiteral("%1 in view %2%3").arg(answer).arg(base).arg(formatNegative ? " FN" : "");
        Fixture().TypeLine(QString::fromLatin1(answer));
        Click(Base(base));
        // The box keeps its state from one round to the next, so it is clicked only when it
        // differs from what is wanted. In the decimal view the caption is off and the step is
        // skipped.
        if (FormatNegativeLabel()->isEnabled() && FormatNegative()->isChecked() != formatNegative)
          Click(FormatNegativeLabel());
        // Emptied so that what is read back is the inserted text alone.
        Fixture().SetInput(QString());
        gui_testing::DoubleClick(Result());
        const QString inserted = Fixture().InputText();
        // Back to decimal before evaluating, because the result is compared with the answer's
        // decimal text. The inserted text stays in the input area meanwhile.
        Click(Base(1));
        QTest::keyClick(W().Input(), Qt::Key_Return);
        QVERIFY2(Fixture().DisplayText() == QString::fromLatin1(answer),
                 qPrintable(trace + " inserted " + inserted));
      }
    }
  }
}

// The view, decimal and bases columns hold the enums' numeric values, cast back in groupGaps(). As
// the rows use them, decimal is 0 off, 1 space, 2 thin space and 3 by locale; bases is 0 off, 1
// nibbles and 2 bytes.
void MainWindowDisplayTest::groupGaps_data() {
  QTest::addColumn<int>("view");
  QTest::addColumn<int>("decimal");
  QTest::addColumn<int>("bases");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("drawn");
  const QString thin(QChar(0x2009));
  QTest::newRow("decimal off") << 1 << 0 << 2 << "en_US"
                               << "1234567"
                               << "1234567";
  // Only the digits before the point are grouped, in threes from the right; the sign and the
  // fraction stay as they are.
  QTest::newRow("decimal space") << 1 << 1 << 0 << "en_US"
                                 << "-1234567.125"
                                 << "-1 234 567.125";
  QTest::newRow("decimal thin") << 1 << 2 << 0 << "en_US"
                                << "1234" << QString(QStringLiteral("1") + thin + "234");
  QTest::newRow("locale comma") << 1 << 3 << 0 << "en_US"
                                << "1234567"
                                << "1,234,567";
  // The German group separator is a point, which would look like the decimal point the display
  // uses, so a thin space takes its place.
  QTest::newRow("locale point is thin") << 1 << 3 << 0 << "de_DE"
                                        << "1234" << QString("1" + thin + "234");
  QTest::newRow("exponent") << 1 << 1 << 0 << "en_US"
                            << "1.5E+20"
                            << "1.5E+20";
  // Groups are counted from the low end, so nine digits leave a single one in front: 1, 1111,
  // 1111.
  QTest::newRow("binary nibbles") << 0 << 1 << 1 << "en_US"
                                  << "$B111111111"
                                  << "$B1 1111 1111";
  QTest::newRow("binary bytes") << 0 << 0 << 2 << "en_US"
                                << "-$B111111111"
                                << "-$B1 11111111";
  QTest::newRow("binary off") << 0 << 1 << 0 << "en_US"
                              << "$B111111111"
                              << "$B111111111";
  // Two hex digits make one byte. The nibble setting also groups in pairs here, as a gap after
  // every hex digit would be the literal meaning of a nibble.
  QTest::newRow("hex in bytes") << 3 << 0 << 1 << "en_US"
                                << "$HFFFFFFFB"
                                << "$HFF FF FF FB";
  // An octal digit stands for three bits, so digit groups cannot line up with nibbles or bytes.
  QTest::newRow("octal never") << 2 << 1 << 2 << "en_US"
                               << "$O37777777777"
                               << "$O37777777777";
}

void MainWindowDisplayTest::groupGaps() {
  QFETCH(int, view);
  QFETCH(int, decimal);
  QFETCH(int, bases);
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(QString, drawn);
  // The grouping depends on the view, the two settings and the locale; the text is passed in only
  // afterwards, so the same gap can serve any answer.
  const ui::GroupGap gap = ui::GroupingFor(
      static_cast<engine::BaseView>(view),
      {static_cast<ui::DecimalGrouping>(decimal), static_cast<ui::BaseGrouping>(bases)}, QLocale(locale));
  QCOMPARE(ui::WithGaps(text, gap), drawn);
}

// The gaps are in what the display draws, never in its text: Ctrl+C, the list, a save and a
// double-click all take the answer without them.
void MainWindowDisplayTest::groupsDrawnButNotCopiedSavedOrInserted() {
  // Only the derived type gives access to Shown(), the text as drawn. DisplayText() gives the text
  // without gaps.
  auto* box = qobject_cast<ui::ResultBox*>(Result());
  QVERIFY(box);
  W().SetGrouping({ui::DecimalGrouping::Space, ui::BaseGrouping::Nibbles});
  Fixture().TypeLine(QStringLiteral("1234567.5"));
  QCOMPARE(box->Shown().shown, QStringLiteral("1 234 567.5"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("1234567.5"));
  // The key goes to the input line, yet the answer is what reaches the clipboard.
  QTest::keyClick(W().Input(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("1234567.5"));
  // Each row is saved as expression, tab, answer and a CR LF line end.
  QCOMPARE(ui::ExpressionListText(*W().ExpressionList()->List()), QByteArray("1234567.5\t1234567.5\r\n"));
  gui_testing::DoubleClick(Result());
  QCOMPARE(Fixture().InputText(), QStringLiteral("(1234567.5)"));
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("1234567.5"));
  Fixture().SetInput(QString());

  Fixture().TypeLine(QStringLiteral("255"));
  Click(Base(0));
  QCOMPARE(box->Shown().shown, QStringLiteral("$B1111 1111"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$B11111111"));
  // A change of grouping redraws the answer shown; a failure has no gaps.
  W().SetGrouping({ui::DecimalGrouping::Space, ui::BaseGrouping::Bytes});
  // Eight digits fill exactly one byte, so the gap that nibbles gave disappears.
  QCOMPARE(box->Shown().shown, QStringLiteral("$B11111111"));
  Click(Base(1));
  Fixture().TypeLine(QStringLiteral("1/0"));
  QCOMPARE(box->Shown().shown, Fixture().DisplayText());
}

// The accepted range joins the signed and the unsigned one, from -2^31 to 2^32 - 1. Values 2^32
// apart share a pattern: -2^31 and 2^31 both give 80000000, and -1 and 2^32 - 1 both give
// FFFFFFFF.
void MainWindowDisplayTest::patternsAndReadings_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<bool>("has");
  QTest::addColumn<QString>("binary");
  QTest::addColumn<QString>("hex");
  QTest::addColumn<QString>("readings");
  QTest::newRow("-2^31") << -2147483648.0 << true << "$B10000000000000000000000000000000"
                         << "$H80000000"
                         << "Signed: -2147483648 Unsigned: 2147483648";
  QTest::newRow("-1") << -1.0 << true << "$B11111111111111111111111111111111"
                      << "$HFFFFFFFF"
                      << "Signed: -1 Unsigned: 4294967295";
  QTest::newRow("0") << 0.0 << true << "$B0"
                     << "$H0"
                     << "Signed: 0 Unsigned: 0";
  // Literals have no leading zeros, so this one has 31 binary digits and not 32.
  QTest::newRow("2^31-1") << 2147483647.0 << true << "$B1111111111111111111111111111111"
                          << "$H7FFFFFFF"
                          << "Signed: 2147483647 Unsigned: 2147483647";
  QTest::newRow("2^31") << 2147483648.0 << true << "$B10000000000000000000000000000000"
                        << "$H80000000"
                        << "Signed: -2147483648 Unsigned: 2147483648";
  QTest::newRow("2^32-1") << 4294967295.0 << true << "$B11111111111111111111111111111111"
                          << "$HFFFFFFFF"
                          << "Signed: -1 Unsigned: 4294967295";
  // Ties go to the even neighbour, so 2.5 becomes 2.
  QTest::newRow("half to even") << 2.5 << true << "$B10"
                                << "$H2"
                                << "Signed: 2 Unsigned: 2";
  // The first whole number past the top of the range; the next row is the first one below the
  // bottom.
  QTest::newRow("2^32") << 4294967296.0 << false << ""
                        << ""
                        << "";
  QTest::newRow("-2^31-1") << -2147483649.0 << false << ""
                           << ""
                           << "";
  QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false << ""
                       << ""
                       << "";
}

void MainWindowDisplayTest::patternsAndReadings() {
  QFETCH(double, value);
  QFETCH(bool, has);
  QFETCH(QString, binary);
  QFETCH(QString, hex);
  QFETCH(QString, readings);
  const std::optional<std::uint32_t> pattern = ui::AnswerPattern(value);
  QCOMPARE(pattern.has_value(), has);
  // The text columns are empty for values without a pattern, and reading the optional would be
  // invalid.
  if (!pattern) return;
  QCOMPARE(ui::PatternLiteral(*pattern, engine::BaseView::Binary), binary);
  QCOMPARE(ui::PatternLiteral(*pattern, engine::BaseView::Hexadecimal), hex);
  // There is no octal literal of its own: the octal view gets the hexadecimal one.
  QCOMPARE(ui::PatternLiteral(*pattern, engine::BaseView::Octal), hex);
  QCOMPARE(ui::SignedReading(*pattern) + QLatin1Char(' ') + ui::UnsignedReading(*pattern), readings);
}

// Off at start and not built; on, it shows under the display in the B, O and H views only, the
// control strip and what is below it moving down; a bit clicked puts the flipped pattern into the
// input area.
void MainWindowDisplayTest::programmerLineFlipsBits() {
  QWidget* strip = Fixture().Control(QStringLiteral("ControlPanel"));
  // Position and height are taken before the line exists, as the base for every later comparison.
  const int stripTop = strip->y();
  const int ownHeight = W().height();
  Fixture().TypeLine(QStringLiteral("0-5"));
  Click(Base(3));
  // The hexadecimal view alone does not create the panel; it has to be turned on first.
  QVERIFY(!W().ProgrammerLinePanel());
  W().SetProgrammerLine(true);
  ui::ProgrammerLine* line = W().ProgrammerLinePanel();
  QVERIFY(line);
  QVERIFY(line->isVisible());
  // The height is given in twips, so it is converted the same way before it is compared with pixel
  // positions.
  const int lineHeight = toolkit::TwipsToPixels(ui::ProgrammerLineHeight);
  QCOMPARE(strip->y(), stripTop + lineHeight);
  QCOMPARE(W().height(), ownHeight + lineHeight);
  // Between the display and the control strip.
  QVERIFY(line->y() > Fixture().Control(QStringLiteral("LEDBox"))->geometry().bottom());
  QVERIFY(line->geometry().bottom() < strip->y());
  auto reading = [this](const char* name) { return Fixture().Control<QLabel>(QLatin1String(name))->text(); };
  QCOMPARE(reading("lblSigned"), QStringLiteral("Signed: -5"));
  // -5 + 2^32 is 4294967291, the same 32 bits read without a sign.
  QCOMPARE(reading("lblUnsigned"), QStringLiteral("Unsigned: 4294967291"));
  for (int position = 0; position < 32; ++position) {
    QToolButton* bit = line->Bit(position);
    // Bit 0 is the lowest. Only bit 2, worth 4, is clear in FFFFFFFB.
    const bool on = position != 2;  // -5 is ...11111011
    QCOMPARE(bit->isChecked(), on);
    QCOMPARE(bit->text(), on ? QStringLiteral("1") : QStringLiteral("0"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bit);
    QVERIFY(face);
    // The button's own text is just 0 or 1, so the accessible name has to tell which bit it is.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Bit %1").arg(position));
  }
  QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
           QStringLiteral("Programmer's line"));
  QCOMPARE(QAccessible::queryAccessibleInterface(Fixture().Control(QStringLiteral("lblByte_3")))
               ->text(QAccessible::Name),
           QStringLiteral("Bits 31 to 24"));

  // Bit 31 flipped: the H view's literal; the line still shows the answer until the next one.
  Fixture().SetInput(QString());
  Click(line->Bit(31));
  QCOMPARE(Fixture().InputText(), QStringLiteral("$H7FFFFFFB"));
  // The click must not leave the button toggled: its state belongs to the answer, and only the
  // input area gets the flipped value.
  QVERIFY(line->Bit(31)->isChecked());
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$H7FFFFFFB"));
  // With bit 31 clear both readings agree: 7FFFFFFB is 2147483643.
  QCOMPARE(reading("lblSigned"), QStringLiteral("Signed: 2147483643"));
  QCOMPARE(reading("lblUnsigned"), QStringLiteral("Unsigned: 2147483643"));
  // In the B view the literal is binary, and it goes in at the caret.
  Click(Base(0));
  Fixture().SetInput(QStringLiteral("1 and "));
  // The answer is now 7FFFFFFB, so clearing bit 0 gives 7FFFFFFA, written with 31 binary digits.
  Click(line->Bit(0));
  QCOMPARE(Fixture().InputText(), QStringLiteral("1 and $B1111111111111111111111111111010"));
  Fixture().SetInput(QString());

  // An answer with no 32-bit pattern leaves the bits disabled and the readings empty.
  Fixture().TypeLine(QStringLiteral("2^40"));
  QVERIFY(!line->Bit(0)->isEnabled());
  QCOMPARE(reading("lblSigned"), QString());
  // The decimal view has no line, and the window its own height again.
  Click(Base(1));
  QVERIFY(!line->isVisible());
  QCOMPARE(strip->y(), stripTop);
  QCOMPARE(W().height(), ownHeight);
  Click(Base(2));
  QVERIFY(line->isVisible());
  // Turned off while the octal view is still selected, so here the setting alone hides the line
  // and gives the height back.
  W().SetProgrammerLine(false);
  QVERIFY(!line->isVisible());
  QCOMPARE(W().height(), ownHeight);
}

void MainWindowDisplayTest::answerToolTip() {
  Fixture().TypeLine(QStringLiteral("6/4"));
  QTest::mouseMove(Result(), Result()->rect().center());
  QCOMPARE(Result()->toolTip(), QStringLiteral("The last answer - [1.5]"));
  Click(Base(0));
  // Two pixels from the first position, so the pointer really moves again. The tooltip follows the
  // view: 1.5 rounds to 2, which is $B10.
  QTest::mouseMove(Result(), Result()->rect().center() + QPoint(2, 0));
  QCOMPARE(Result()->toolTip(), QStringLiteral("The last answer - [$B10]"));
}

// The box width is derived from the text itself at a given pixel size, so the expected size does
// not depend on the font's exact metrics. A width of 0 stands for a fixed 60 pixels, too narrow
// for the text even at 9 pixels.
void MainWindowDisplayTest::fitShrinksThenCuts_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("widthAtPixels");  // the box is as wide as the text at this size; 0: 60 pixels
  QTest::addColumn<bool>("message");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<QString>("start");  // what the shown text starts with
  QTest::addColumn<QString>("end");    // and ends with
  const QString digits = QStringLiteral("1011001110001111");
  const QString ellipsis(QChar(0x2026));
  QTest::newRow("fits as it is") << digits << 16 << false << 16 << digits << digits;
  QTest::newRow("one pixel smaller") << digits << 15 << false << 15 << digits << digits;
  QTest::newRow("at the least size") << digits << 9 << false << 9 << digits << digits;
  // A number keeps its sign, base prefix and low digits, and loses the middle. Without sign or
  // prefix, as in the next row, the ellipsis comes first.
  QTest::newRow("number cut") << "-$B" + digits + digits << 0 << false << 9 << "-$B" + ellipsis << "1111";
  QTest::newRow("decimal cut") << "123456789012345678901234567890" << 0 << false << 9 << ellipsis << "7890";
  QTest::newRow("message cut") << "Undefined functions or the identifiers of the variables are invalid!" << 0
                               << true << 9 << "Undef" << ellipsis;
}

void MainWindowDisplayTest::fitShrinksThenCuts() {
  QFETCH(QString, text);
  QFETCH(int, widthAtPixels);
  QFETCH(bool, message);
  QFETCH(int, pixels);
  QFETCH(QString, start);
  QFETCH(QString, end);
  QFont font = toolkit::ClassicFont(toolkit::Face::SansSerif, 12, true);
  QFont measure = font;
  measure.setPixelSize(widthAtPixels);
  // Rounded up, because a width cut to whole pixels could be a fraction too small for the very
  // text it was measured from.
  const int width = widthAtPixels > 0 ? int(std::ceil(QFontMetricsF(measure).horizontalAdvance(text))) : 60;
  // The 9 is the smallest pixel size allowed; the text is cut only once that size is still too
  // wide.
  const ui::DisplayFit fit =
      ui::FitDisplayText(text, font, 9, width, message ? ui::TextKind::Message : ui::TextKind::Number);
  QCOMPARE(fit.font.pixelSize(), pixels);
  QVERIFY(fit.font.bold());
  QVERIFY2(fit.shown.startsWith(start) && fit.shown.endsWith(end), qPrintable(fit.shown));
  QVERIFY(QFontMetricsF(fit.font).horizontalAdvance(fit.shown) <= width);
  // A cut keeps as much as fits: one character more would not.
  if (fit.shown != text && !message) {
    // Builds the same cut with one more low digit. If 10 characters are shown and the start takes
    // 4, the last 7 of the text are tried instead of 6. Messages are left out, as they are cut at
    // the other end.
    const QString more = fit.shown.left(start.size()) + text.right(fit.shown.size() - start.size() + 1);
    QVERIFY2(QFontMetricsF(fit.font).horizontalAdvance(more) > width, qPrintable(more));
  }
}

void MainWindowDisplayTest::longTextsStayReadable_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("base");
  QTest::addColumn<bool>("formatNegative");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");  // empty: the whole text
  enum { B = 0, D = 1, H = 3 };
  // Followed by 011 this gives the 32 digits of -5 in two's complement.
  const QString ones = QString(29, QLatin1Char('1'));
  QTest::newRow("longest two's complement") << "0-5" << int(B) << true << "$B" + ones + "011"
                                            << "";
  // 2^32 + 1 takes 33 binary digits, and with the minus sign it is the longest text here that must
  // still be shown whole.
  QTest::newRow("longest below -2^32")
      << "-4294967297" << int(B) << true << "-$B1" + QString(31, QLatin1Char('0')) + "1"
      << "";
  QTest::newRow("short answer") << "255" << int(H) << false << "$HFF"
                                << "";
  QTest::newRow("longest decimal") << "-1.23456789012345e300" << int(D) << false << "-1.23456789012345E+300"
                                   << "";
  // Too long for any readable size: the sign, the base and the low digits stay.
  // 2^200 goes through its 15 significant digits first.
  QTest::newRow("2^200 in B") << "-(2^200)" << int(B) << false
                              << "-$B" + QString(52, QLatin1Char('1')) + QString(148, QLatin1Char('0'))
                              << "-$B\u2026";
  // A message keeps its start.
  QTest::newRow("longest message") << "12abc" << int(D) << false
                                   << "Undefined functions or the identifiers of the variables are invalid!"
                                   << "Undefined functions or";
}

void MainWindowDisplayTest::longTextsStayReadable() {
  QFETCH(QString, line);
  QFETCH(int, base);
  QFETCH(bool, formatNegative);
  QFETCH(QString, text);
  QFETCH(QString, shown);
  // The view and the box are set on a plain answer first, so that the line under test is evaluated
  // with both already in force.
  if (base != 1) {
    Fixture().TypeLine(QStringLiteral("1"));
    Click(Base(base));
    if (formatNegative) Click(FormatNegative());
  }
  Fixture().TypeLine(line);
  auto* box = qobject_cast<ui::ResultBox*>(Result());
  QVERIFY(box);
  QCOMPARE(box->text(), text);
  const ui::DisplayFit fit = box->Shown();
  // What is drawn fits the box, and never below the smallest readable size.
  QVERIFY2(QFontMetricsF(fit.font).horizontalAdvance(fit.shown) <= box->TextArea().width(),
           qPrintable(fit.shown));
  // The limit is defined in points, while the fitted font is compared in pixels, so it is
  // converted through the same font function.
  const int smallest = toolkit::ClassicFont(toolkit::Face::SansSerif, ui::MinimumAnswerPoints).pixelSize();
  QVERIFY(fit.font.pixelSize() >= smallest);
  QCOMPARE(fit.font.bold(), true);
  if (shown.isEmpty()) {
    QCOMPARE(fit.shown, text);
  } else {
    // A cut is allowed only after shrinking has gone all the way down.
    QCOMPARE(fit.font.pixelSize(), smallest);
    QVERIFY2(fit.shown.startsWith(shown), qPrintable(fit.shown));
    QVERIFY(fit.shown.contains(QChar(0x2026)));
    // A number ends in its low digits, a message in an ellipsis.
    if (!shown.endsWith(QChar(0x2026)))
      QVERIFY2(fit.shown.endsWith(QChar(0x2026)), qPrintable(fit.shown));
    else
      QVERIFY2(text.endsWith(fit.shown.mid(shown.size())), qPrintable(fit.shown));
  }
  // The font the box reports stays as it was: 12 points for an answer, 8 for a message.
  QCOMPARE(box->font().pixelSize(), text.startsWith(QLatin1String("Undefined")) ? 11 : 16);
  // The tooltip keeps the whole text.
  QTest::mouseMove(box, box->rect().center());
  // Long tooltips are broken into lines. The breaks are added to the text and replace no
  // character, so removing them has to give the text back.
  QVERIFY2(box->toolTip().remove(QLatin1Char('\n')).contains(text), qPrintable(box->toolTip()));
}

void MainWindowDisplayTest::startLook() {
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0"));
  QCOMPARE(W().LastValue(), 0.0);
  QCOMPARE(W().LastResultText(), QString());
  // The engine as the window left it at load: no rounding, and no box for a failing line.
  QCOMPARE(Fixture().Engine().Rounding(), -1);
  // Calls the engine directly, past the window, so the counters and the history checked next must
  // still be untouched.
  QVERIFY(Fixture().Engine().Evaluate("1/0", engine::BaseView::Decimal, false).Texts.Failed);
  QCOMPARE(W().ExpressionList()->ExpressionCounter(), 0);
  QCOMPARE(W().ResultList()->ResultCount(), 0);
  // An unused history holds one empty line, not none, and the index points to it.
  QCOMPARE(W().History().Lines(), QStringList{QString()});
  QCOMPARE(W().History().Index(), 0);
  QCOMPARE(Fixture().QuickReferenceLines(), (QStringList{"Quick Reference", ""}));
  // The display is the only place engine errors go.
  Fixture().TypeLine(QStringLiteral("1/0"));
  QCOMPARE(Fixture().Dialogs().shown().size(), std::size_t{0});
}

void MainWindowDisplayTest::roundingChoice() {
  auto* rounding = Fixture().Control<QComboBox>(QStringLiteral("comApproximateBit"));
  QCOMPARE(rounding->currentText(), QStringLiteral("Off"));
  Fixture().TypeLine(QStringLiteral("1/3"));

  // Open the list and walk down to "2".
  Click(rounding);
  QAbstractItemView* popup = rounding->view();
  // Keys sent before the popup is on screen could be lost, so the test waits for it.
  QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
  // The entries run "Off", "0", "1", "2", so three steps down from "Off" reach "2".
  for (int i = 0; i < 3; ++i) QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Return);
  QCOMPARE(rounding->currentText(), QStringLiteral("2"));
  QCOMPARE(Fixture().Engine().Rounding(), 2);
  QVERIFY(W().Input()->hasFocus());
  QCOMPARE(rounding->toolTip(),
           QStringLiteral("Auto Round Operation according to the appointed bits - [2]\n"
                          "Rounds the result of every operator and function to this many decimal places."));
  // The answer shown stays until the next evaluation.
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0.333333333333333"));
  Fixture().TypeLine(QStringLiteral("1/3"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0.33"));

  // Back to "Off" with the keys.
  rounding->setFocus();
  // "Off" is the first entry, so Home selects it without opening the list.
  QTest::keyClick(rounding, Qt::Key_Home);
  QCOMPARE(rounding->currentText(), QStringLiteral("Off"));
  QCOMPARE(Fixture().Engine().Rounding(), -1);
  // Only the start is compared, as the explanation goes on after these words.
  QVERIFY(rounding->toolTip().startsWith(
      QStringLiteral("Auto Round Operation according to the appointed bits - [Off]\nRounds nothing. ")));
  Fixture().TypeLine(QStringLiteral("1/3"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0.333333333333333"));

  // "0" rounds to whole numbers, ties to the even neighbour.
  rounding->setFocus();
  // One step down from "Off" is "0", a real setting that must not be taken for off.
  QTest::keyClick(rounding, Qt::Key_Down);
  QCOMPARE(Fixture().Engine().Rounding(), 0);
  Fixture().TypeLine(QStringLiteral("5/2"));
  // 2.5 lies halfway between 2 and 3, and 2 is the even one.
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("2"));
}

// Supplies main() with an application object and runs the slots. The moc output has to be included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(MainWindowDisplayTest)
#include "main_window_display_test.moc"
