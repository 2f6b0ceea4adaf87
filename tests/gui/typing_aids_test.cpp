// SPDX-License-Identifier: GPL-3.0-or-later
// The input area's help while typing, with real keys: the engine's colours on lines of every
// kind, the bracket beside the caret and its partner, an input method left to compose, the
// answer before Enter that changes nothing, and the area as it was with every switch off.
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QtTest>

#include "engine/base_view.h"
#include "main_window_fixture.h"
#include "toolkit/contrast.h"
#include "ui/main/completion.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/result_display.h"
#include "ui/main/typing_aids.h"

using engine::TokenClass;

namespace {

// Pixels of the area between the carets at two positions whose colour is near `colour`.
int PixelsNear(ui::InputLine* input, int from, int to, const QColor& colour) {
  // Moving the caret is only a way to measure: the cursor rectangle gives the x of each position.
  // The caret goes back before the grab, because the bracket marks depend on where it stands.
  const int caret = input->cursorPosition();
  input->setCursorPosition(from);
  const int left = input->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  input->setCursorPosition(to);
  const int right = input->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  input->setCursorPosition(caret);
  const QImage image = input->grab().toImage();
  // The cursor rectangles are in logical pixels and the image in device pixels. With a ratio of 2,
  // a left of 10 and a right of 30, the columns scanned are 24 to 55.
  const qreal ratio = image.devicePixelRatio();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Two pixels in from each edge, where the neighbours' marks may reach.
    for (int x = static_cast<int>((left + 2) * ratio);
         x < static_cast<int>((right - 2) * ratio) && x < image.width(); ++x) {
      const QColor seen = image.pixelColor(x, y);
      // The three channel differences are added up, so differences of 8, 8 and 7 give 23 and
      // count, while 8, 8 and 8 give 24 and do not.
      if (std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
              std::abs(seen.blue() - colour.blue()) <
          24)
        ++count;
    }
  }
  return count;
}

// What an evaluation leaves behind, all of it.
QStringList Traces(gui_testing::WindowFixture& f) {
  ui::MainWindow& w = f.Window();
  // Everything is flattened into strings, so that two snapshots taken at different moments compare
  // with one QCOMPARE. A new kind of lasting state has to be added here before
  // theAnswerBeforeEnterChangesNothing can notice it.
  QStringList traces;
  for (const auto& [name, value] : f.Engine().Variables())
    traces << QString::fromStdString(name + "=" + value);
  traces << QStringLiteral("answers %1").arg(w.ResultList()->ResultCount())
         << QStringLiteral("rows %1").arg(w.ExpressionList()->ExpressionCounter())
         << QStringLiteral("history ") + w.History().Evaluated(100).join(u'|')
         << QStringLiteral("last ") + w.LastResultText() << QStringLiteral("display ") + f.DisplayText()
         << QStringLiteral("failed %1").arg(w.LastFailed());
  return traces;
}

}  // namespace

// Each test sends key, mouse or input-method events to a real main window, or calls a ui helper
// directly, and checks the text, the preview, the completion list or the pixels drawn. Slots with
// a _data partner run once for each of its rows.
class TypingAidsTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void eachClassInItsColour_data();
  void eachClassInItsColour();
  void coloursStandOutInBothPalettes();
  void bracketsBesideTheCaret_data();
  void bracketsBesideTheCaret();
  void aCompositionIsLeftAloneAndCommittedWhole();
  void theAnswerBeforeEnterChangesNothing_data();
  void theAnswerBeforeEnterChangesNothing();
  void theAnswerFollowsTheBaseView();
  void everySwitchOffIsThePlainArea();
  void editingWorksAsInAPlainArea();
  void theWordBeforeTheCaret_data();
  void theWordBeforeTheCaret();
  void completionOffersNamesAfterAPause();
  void tabAndAClickTakeTheName();
  void enterEvaluatesTheTypedLine();
  void escapeOnlyClosesTheList();
  void typingOnLosesNoKey();

 private:
  ui::InputLine* Input() { return W().Input(); }
  // Types at the caret and clears nothing first, so a test that uses the area for a second line
  // has to call clear() itself.
  void Type(const QString& text) {
    Input()->setFocus();
    QTest::keyClicks(Input(), text);
  }
  // The list under the input area, or nullptr while it is closed.
  ui::CompletionList* List() {
    // A list that exists but is hidden counts as closed. The search is made anew on each call, so
    // a test sees the state after its latest key.
    auto* list = Input()->findChild<ui::CompletionList*>();
    return list && list->isVisible() ? list : nullptr;
  }
  // Sets only the delay to zero and leaves the other switches at their defaults. The tests still
  // wait with QTRY_VERIFY_WITH_TIMEOUT, which lets the event loop run until the list is there.
  void NoPause() {
    ui::TypingAidSwitches switches;
    switches.completionDelay = 0;
    W().SetTypingAids(switches);
  }
  // An item's text is the name, then a space and the description, so the cut at the first space
  // leaves the name. A closed list gives an empty result, because the loop asks List() again on
  // each pass.
  QStringList Offered() {
    QStringList names;
    for (int i = 0; List() && i < List()->count(); ++i) names << List()->item(i)->text().section(u' ', 0, 0);
    return names;
  }
  // Reads the palette of the area itself, so the expected colour follows whatever theme the test
  // runs under. The array is indexed by the numeric value of the token class.
  QColor ColourOf(TokenClass c) {
    return ui::ColoursFor(Input()->palette()).text[static_cast<std::size_t>(c)];
  }
};

// The stretch runs between two caret positions, so its end is exclusive: 0 to 6 in "$hFFFF*2"
// covers "$hFFFF" and stops before the operator.
void TypingAidsTest::eachClassInItsColour_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("tokenClass");
  // The class travels as an int, so the column needs no metatype declared for the enum; the test
  // casts it back.
  const auto row = [](const char* name, const char* line, int from, int to, TokenClass c) {
    QTest::newRow(name) << QString::fromLatin1(line) << from << to << static_cast<int>(c);
  };
  row("number", "12345+1", 0, 5, TokenClass::Number);
  row("base literal", "$hFFFF*2", 0, 6, TokenClass::Number);
  row("operator", "1<>2", 1, 3, TokenClass::Operator);
  row("operator word", "7 mod 2", 2, 5, TokenClass::OperatorWord);
  row("built-in function", "sqrt(4)", 0, 4, TokenClass::Builtin);
  row("custom function", "twice(3)", 0, 5, TokenClass::Custom);
  row("variable", "rate*2", 0, 4, TokenClass::Variable);
  row("constant", "2*pi", 2, 4, TokenClass::Constant);
  row("bracket", "2*(3)", 2, 3, TokenClass::Bracket);
  row("note", "2 ' WWWW", 2, 8, TokenClass::Note);
}

void TypingAidsTest::eachClassInItsColour() {
  QFETCH(QString, line);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(int, tokenClass);
  // The variable and the custom function must exist before the line is typed, or "rate" and
  // "twice" would not be known names when the line is coloured.
  Fixture().TypeLine(QStringLiteral("rate=5"));
  QVERIFY(Fixture().Engine().DefineFunction("twice", "x", "2*x", "", engine::ErrorBox::Quiet));
  Type(line);
  QCOMPARE(Input()->text(), line);
  const QColor colour = ColourOf(static_cast<TokenClass>(tokenClass));
  QVERIFY2(PixelsNear(Input(), from, to, colour) > 0, "the token is not in its colour");
  // Only the token: the text before it, where there is some, is not in its colour.
  if (from > 0 && static_cast<TokenClass>(tokenClass) != TokenClass::Bracket)
    QCOMPARE(PixelsNear(Input(), 0, 1, colour), 0);
}

// Checks the computed colours alone, without typing: a white base, a dark one, and the default
// palette of the platform the test runs on.
void TypingAidsTest::coloursStandOutInBothPalettes() {
  QPalette light;
  light.setColor(QPalette::Base, Qt::white);
  light.setColor(QPalette::Text, Qt::black);
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  // A colour taken unchanged from this palette entry would miss the ratio asked for below, so the
  // dark case also covers a palette that is itself hard to read.
  dark.setColor(QPalette::Link, QColor(40, 60, 200));  // a link colour too dark for the base
  for (const QPalette& palette : {light, dark, QPalette()}) {
    const ui::TokenColours colours = ui::ColoursFor(palette);
    const QColor base = palette.color(QPalette::Base);
    // The limit holds for the whole text array as well as for the preview and unmatched colours.
    // The failure message carries the name of the colour that fell short.
    for (const QColor& c : colours.text) QVERIFY2(toolkit::Contrast(c, base) >= 4.5, qPrintable(c.name()));
    QVERIFY(toolkit::Contrast(colours.preview, base) >= 4.5);
    QVERIFY(toolkit::Contrast(colours.unmatched, base) >= 4.5);
    // The coloured classes each in a colour of their own.
    QSet<QRgb> distinct;
    // The set drops duplicates, so its size reaches Note + 1 only if no two of these classes share
    // a colour. The loop relies on the enum counting from 0 up to Note without gaps.
    for (int c = 0; c <= static_cast<int>(TokenClass::Note); ++c) distinct.insert(colours.text[c].rgb());
    QCOMPARE(distinct.size(), static_cast<int>(TokenClass::Note) + 1);
  }
}

// The caret is a position between characters. At 7 in "(1+(2))" the bracket to its left is at 6
// and the partner at 0; at 2 in "2*(3)" only the one to its right is a bracket, at 2, with its
// partner at 4.
void TypingAidsTest::bracketsBesideTheCaret_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("caret");
  QTest::addColumn<QList<int>>("matched");  // the brackets shown as a pair
  QTest::addColumn<int>("unmatched");       // the bracket shown unmatched, or -1
  QTest::newRow("after a closing bracket") << "(1+(2))" << 7 << QList<int>{0, 6} << -1;
  QTest::newRow("after an opening bracket") << "(1+(2))" << 4 << QList<int>{3, 5} << -1;
  QTest::newRow("before an opening bracket") << "2*(3)" << 2 << QList<int>{2, 4} << -1;
  QTest::newRow("never closed") << "sin(1" << 4 << QList<int>{} << 3;
  QTest::newRow("never opened") << "1)" << 2 << QList<int>{} << 1;
  QTest::newRow("beside no bracket") << "(12)" << 2 << QList<int>{} << -1;
}

void TypingAidsTest::bracketsBesideTheCaret() {
  QFETCH(QString, line);
  QFETCH(int, caret);
  QFETCH(QList<int>, matched);
  QFETCH(int, unmatched);
  Type(line);
  // The caret walks there with the arrow keys.
  QTest::keyClick(Input(), Qt::Key_Home);
  // One Right key moves one character, so after Home the caret stands at exactly the position the
  // row names.
  for (int i = 0; i < caret; ++i) QTest::keyClick(Input(), Qt::Key_Right);
  const ui::TokenColours colours = ui::ColoursFor(Input()->palette());
  // Every bracket in the line is checked, not just the marked ones. For "(1+(2))" with the caret
  // at 7, those at 0 and 6 must show the matched colour and those at 3 and 5 must not.
  for (int at = 0; at < line.size(); ++at) {
    if (line[at] != u'(' && line[at] != u')') continue;
    const bool pair = matched.contains(at);
    QVERIFY2((PixelsNear(Input(), at, at + 1, colours.matched) > 0) == pair, qPrintable(QString::number(at)));
    QVERIFY2((PixelsNear(Input(), at, at + 1, colours.unmatched) > 0) == (at == unmatched),
             qPrintable(QString::number(at)));
  }
}

void TypingAidsTest::aCompositionIsLeftAloneAndCommittedWhole() {
  Type(QStringLiteral("sin(1)+"));
  // The text being composed is only drawn in the area and is not yet part of text(). The empty
  // attribute list leaves its look to the area.
  QInputMethodEvent compose(QStringLiteral("けいさん"), {});
  QApplication::sendEvent(Input(), &compose);
  const QImage composing = Input()->grab().toImage();
  // What would colour the line again while the input method composes: another base view.
  QTest::mouseClick(Fixture().Control(QStringLiteral("OptBaseNum_3")), Qt::LeftButton);
  // Clicking the option may take the focus away. It is given back before the second picture, so
  // that a focus difference cannot pass for a recoloured line.
  Input()->setFocus();
  QCOMPARE(Input()->grab().toImage(), composing);
  QInputMethodEvent commit;
  // The committed string replaces the composition, so the line ends in the committed characters
  // and keeps nothing of the ones shown while composing.
  commit.setCommitString(QStringLiteral("計算"));
  QApplication::sendEvent(Input(), &commit);
  QCOMPARE(Input()->text(), QStringLiteral("sin(1)+計算"));
  // Once committed the line is coloured again.
  QVERIFY(PixelsNear(Input(), 0, 3, ColourOf(TokenClass::Builtin)) > 0);
}

// An empty preview means that no answer is shown, as for a failing, unbalanced or note-only line.
// The values rest on x=7 and on twice from the test's set-up: twice(x) is 2*7 = 14. A name never
// assigned counts as 0, so fresh*2 gives 0.
void TypingAidsTest::theAnswerBeforeEnterChangesNothing_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("preview");
  QTest::newRow("assignment") << "x=3"
                              << "3";
  QTest::newRow("a new name") << "fresh*2"
                              << "0";
  QTest::newRow("division by zero") << "1/0"
                                    << "";
  QTest::newRow("custom function") << "twice(x)"
                                   << "14";
  QTest::newRow("the last answer inserted") << "(7)*2"
                                            << "14";
  QTest::newRow("unbalanced") << "(1+2"
                              << "";
  QTest::newRow("only a note") << "' a note"
                               << "";
}

void TypingAidsTest::theAnswerBeforeEnterChangesNothing() {
  QFETCH(QString, line);
  QFETCH(QString, preview);
  gui_testing::WindowFixture& f = Fixture();
  f.TypeLine(QStringLiteral("x=7"));
  QVERIFY(f.Engine().DefineFunction("twice", "a", "2*a", "", engine::ErrorBox::Quiet));
  // The snapshot comes after the set-up and before the first key, so any difference later is due
  // to typing and previewing alone. For "x=3" the preview says 3 while the engine must still hold
  // x=7.
  const QStringList before = Traces(f);
  Type(line);
  QCOMPARE(Input()->Preview(), preview);
  QCOMPARE(Traces(f), before);
  // Evaluated for real, the line does what it always did.
  QTest::keyClick(Input(), Qt::Key_Return);
  QCOMPARE(Input()->Preview(), QString());
  // The set-up assigns only x, so the front entry is x. The preview left it at 7, and Enter really
  // sets it to 3.
  if (line == u"x=3") QCOMPARE(f.Engine().Variables().front().second, std::string("3"));
}

// The line stays as typed while the settings change around it, so each new preview must come from
// the setting and not from a key. The same 255 reads $HFF in one base view and 255 in the other.
void TypingAidsTest::theAnswerFollowsTheBaseView() {
  QTest::mouseClick(Fixture().Control(QStringLiteral("OptBaseNum_3")), Qt::LeftButton);
  Type(QStringLiteral("255"));
  QCOMPARE(Input()->Preview(), QStringLiteral("$HFF"));
  QTest::mouseClick(Fixture().Control(QStringLiteral("OptBaseNum_1")), Qt::LeftButton);
  QCOMPARE(Input()->Preview(), QStringLiteral("255"));
  // The rounding and the angle unit, chosen while the line stands, show at once.
  Input()->setText(QStringLiteral("1/3+arcsin(1)"));
  QCOMPARE(Input()->Preview(), QStringLiteral("1.90412966012823"));
  auto* rounding = Fixture().Control<QComboBox>(QStringLiteral("comApproximateBit"));
  rounding->setFocus();
  QTest::keyClick(rounding, Qt::Key_Down);  // 0 places
  QTest::keyClick(rounding, Qt::Key_Down);  // 1 place
  QCOMPARE(Input()->Preview(), QStringLiteral("1.9"));
  // The rounding of one place is still in force: arcsin(1) is now 90 instead of about 1.5708, and
  // 90.333... is shown as 90.3.
  W().SetDegrees(true);
  QCOMPARE(Input()->Preview(), QStringLiteral("90.3"));
  // Too long a line is not previewed.
  Input()->setText(QString(4097, u'1'));
  QCOMPARE(Input()->Preview(), QString());
}

void TypingAidsTest::everySwitchOffIsThePlainArea() {
  // The switches are set before the text is typed, so the whole line is entered under them. The
  // Left key puts the caret between the last "(" and the 2, beside a bracket that is never closed,
  // so that bracket marking has something to draw.
  const auto typed = [this](bool on) {
    ui::TypingAidSwitches switches;
    switches.on.fill(on);
    W().SetTypingAids(switches);
    Input()->clear();
    Type(QStringLiteral("sin(pi)+(2"));
    QTest::keyClick(Input(), Qt::Key_Left);
    return Input()->grab().toImage();
  };
  // The off picture is taken first as the reference. The on picture must differ from it, or the
  // last comparison would prove nothing, and switching off again must leave no trace of the
  // colours.
  const QImage plain = typed(false);
  QCOMPARE(Input()->Preview(), QString());
  QVERIFY(typed(true) != plain);
  // Off again, the area draws exactly as a plain one.
  QCOMPARE(typed(false), plain);
}

// The formats come as input-method events: undo, selection and the caret must not notice them.
void TypingAidsTest::editingWorksAsInAPlainArea() {
  // Runs one editing script and returns everything it can see. Two Shift+Left select ")+" at the
  // end of "sin(2)+", typing "3)*" over it gives "sin(23)*", and Ctrl+Z then undoes.
  const auto edited = [this](bool on) {
    ui::TypingAidSwitches switches;
    switches.on.fill(on);
    W().SetTypingAids(switches);
    Input()->clear();
    Type(QStringLiteral("sin(2)+"));
    QTest::keyClick(Input(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(Input(), Qt::Key_Left, Qt::ShiftModifier);
    const QString selected = Input()->selectedText();
    QTest::keyClicks(Input(), QStringLiteral("3)*"));
    const QString typed = Input()->text();
    QTest::keyClick(Input(), Qt::Key_Z, Qt::ControlModifier);
    return QStringList{selected, typed, Input()->text(), QString::number(Input()->cursorPosition()),
                       QString::number(Input()->isUndoAvailable())};
  };
  const QStringList plain = edited(false);
  // Pins one value of the plain run, so that two runs in which the keys did nothing could not pass
  // as equal. What undo restores is left to the line edit; the coloured run only has to match it.
  QCOMPARE(plain.at(0), QStringLiteral(")+"));
  QCOMPARE(edited(true), plain);
}

// A name counts only if it ends exactly at the caret: "sqrt" at 2 gives -1 because letters follow.
// In "1e" and "$hff" the letters belong to a number, so they begin no name.
void TypingAidsTest::theWordBeforeTheCaret_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("start");  // -1: no name ends at the caret
  QTest::newRow("a name") << "2*sqr" << 5 << 2;
  QTest::newRow("with digits and _") << "x_1" << 3 << 0;
  QTest::newRow("inside a name") << "sqrt" << 2 << -1;
  QTest::newRow("after a bracket") << "sin(" << 4 << -1;
  QTest::newRow("a number") << "12" << 2 << -1;
  QTest::newRow("an exponent") << "1e" << 2 << -1;
  QTest::newRow("a base literal") << "$hff" << 4 << -1;
  QTest::newRow("the start") << "ab" << 0 << -1;
  QTest::newRow("before a space") << "ab c" << 2 << 0;
}

void TypingAidsTest::theWordBeforeTheCaret() {
  QFETCH(QString, text);
  QFETCH(int, caret);
  QFETCH(int, start);
  QCOMPARE(ui::WordStart(text, caret), start);
}

void TypingAidsTest::completionOffersNamesAfterAPause() {
  gui_testing::WindowFixture& f = Fixture();
  f.TypeLine(QStringLiteral("rate=5"));
  QVERIFY(f.Engine().DefineFunction("ratio", "a,b", "a/b", "A over b", engine::ErrorBox::Quiet));
  Type(QStringLiteral("r"));
  // The wait keeps the event loop running, so a list due to open after a pause would have its
  // chance. A plain check straight after the key would pass in any case.
  QTest::qWait(500);
  QVERIFY2(!List(), "one letter opens nothing");
  QTest::keyClicks(Input(), QStringLiteral("a"));
  QVERIFY(!List());  // not before the pause
  QTRY_VERIFY_WITH_TIMEOUT(List() != nullptr, 2000);
  // Built-in names, variables and custom functions share one list, here in alphabetical order. The
  // item indexes used below depend on this order.
  QCOMPARE(Offered(),
           (QStringList{QStringLiteral("radtoang"), QStringLiteral("rate"), QStringLiteral("ratio")}));
  // Each with its description: the catalogue's, the engine's value, the custom function's.
  QVERIFY(List()->item(0)->text().contains(QStringLiteral("Converts radians into angles.")));
  QVERIFY(List()->item(1)->text().contains(QStringLiteral("= 5")));
  // The comparison is case-sensitive: the description defined as "A over b" is expected in the
  // list with a small "a".
  QVERIFY(List()->item(2)->text().contains(QStringLiteral("a over b")));
  // Typing on narrows the list at once; a word nothing begins with closes it.
  QTest::keyClicks(Input(), QStringLiteral("ti"));
  QCOMPARE(Offered(), QStringList{QStringLiteral("ratio")});
  QTest::keyClicks(Input(), QStringLiteral("x"));
  QVERIFY(!List());
  // A key that ends the word closes it too.
  Input()->clear();
  QTest::keyClicks(Input(), QStringLiteral("sq"));
  QTRY_VERIFY_WITH_TIMEOUT(List() != nullptr, 2000);
  QTest::keyClicks(Input(), QStringLiteral("("));
  QVERIFY(!List());
  // Ctrl+Space opens it at once, for any beginning.
  Input()->clear();
  QTest::keyClicks(Input(), QStringLiteral("p"));
  // A single letter is enough here, unlike in the automatic case above. The shortcut must also
  // type no space, which the last comparison of the text checks.
  QTest::keyClick(Input(), Qt::Key_Space, Qt::ControlModifier);
  QVERIFY(List() != nullptr);
  QVERIFY(Offered().contains(QStringLiteral("pi")));
  QVERIFY(Offered().contains(QStringLiteral("perm")));
  QCOMPARE(Input()->text(), QStringLiteral("p"));
}

void TypingAidsTest::tabAndAClickTakeTheName() {
  NoPause();
  Type(QStringLiteral("2*sq"));
  QTRY_VERIFY_WITH_TIMEOUT(List() != nullptr, 2000);
  QCOMPARE(Offered(), (QStringList{QStringLiteral("sqr"), QStringLiteral("sqrt")}));
  // One Down moves from the first row, "sqr", to the second, "sqrt", which Tab then takes.
  QTest::keyClick(Input(), Qt::Key_Down);
  QTest::keyClick(Input(), Qt::Key_Tab);
  // Only the word before the caret is replaced and "2*" stays. A function brings its opening
  // bracket, and the caret lands behind it, at 7, the length of the whole line.
  QCOMPARE(Input()->text(), QStringLiteral("2*sqrt("));
  QCOMPARE(Input()->cursorPosition(), 7);
  QVERIFY(!List());
  QCOMPARE(QApplication::focusWidget(), Input());
  // A variable is taken without a bracket, by a click.
  Input()->clear();
  Fixture().TypeLine(QStringLiteral("total=3"));
  Type(QStringLiteral("1+to"));
  QTRY_VERIFY_WITH_TIMEOUT(List() != nullptr, 2000);
  QCOMPARE(Offered(), QStringList{QStringLiteral("total")});
  // The item's rectangle is in viewport coordinates and the view gets its mouse events through the
  // viewport, so the click goes there and not to the list itself.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(List()->item(0)).center());
  QCOMPARE(Input()->text(), QStringLiteral("1+total"));
}

void TypingAidsTest::enterEvaluatesTheTypedLine() {
  NoPause();
  // The name is chosen so that the whole typed word is a variable and also the beginning of the
  // built-in "abs"; the list therefore stays open with a second row to select.
  Fixture().TypeLine(QStringLiteral("ab=4"));
  Type(QStringLiteral("ab"));
  QTRY_VERIFY_WITH_TIMEOUT(List() != nullptr, 2000);
  QCOMPARE(Offered(), (QStringList{QStringLiteral("ab"), QStringLiteral("abs")}));
  QTest::keyClick(Input(), Qt::Key_Down);  // "abs" selected: still the typed line is evaluated
  QTest::keyClick(Input(), Qt::Key_Return);
  QVERIFY(!List());
  QCOMPARE(Fixture().DisplayText().trimmed(), QStringLiteral("4"));
  QCOMPARE(Input()->text(), QString());
}

void TypingAidsTest::escapeOnlyClosesTheList() {
  NoPause();
  Type(QStringLiteral("si"));
  QTRY_VERIFY_WITH_TIMEOUT(List() != nullptr, 2000);
  QTest::keyClick(Input(), Qt::Key_Escape);
  QVERIFY(!List());
  QCOMPARE(Input()->text(), QStringLiteral("si"));
  // With no list open Escape is what it always was.
  QTest::keyClick(Input(), Qt::Key_Escape);
  // With the list closed, the key reaches the area's own handling, which inserts " Inf " at the
  // caret. The first Escape must therefore be used up by the list.
  QCOMPARE(Input()->text(), QStringLiteral("si Inf "));
}

void TypingAidsTest::typingOnLosesNoKey() {
  // Holds words that begin offered names, and ends them with brackets, operators and spaces, so
  // the list opens and closes many times within one line.
  const QString line = QStringLiteral("sqrt(16)+sinh(1)*rate-abs(-2) mod 3");
  const auto typed = [&](bool completion) {
    ui::TypingAidSwitches switches;
    switches.on[static_cast<std::size_t>(ui::TypingAid::Completion)] = completion;
    switches.completionDelay = 0;
    W().SetTypingAids(switches);
    Input()->clear();
    Input()->setFocus();
    // Key by key, the list given its chance to open after each.
    for (const QChar c : line) {
      QTest::keyClicks(Input(), QString(c));
      QCoreApplication::processEvents();
    }
    return Input()->text();
  };
  // The variable exists before typing, so "rate" can be offered too. The run without completion
  // comes first and shows that the keys alone give the line.
  Fixture().TypeLine(QStringLiteral("rate=2"));
  QCOMPARE(typed(false), line);
  QCOMPARE(typed(true), line);
}

// Supplies main() with a QApplication and runs the slots. The class is declared in a .cpp file, so
// its moc output has to be included below it.
QTEST_MAIN(TypingAidsTest)
#include "typing_aids_test.moc"
