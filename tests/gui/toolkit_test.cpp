// SPDX-License-Identifier: GPL-3.0-or-later
// The window services: twips, menus, list views, dialogs and texts from the user.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "engine/calculator.h"
#include "gui_test_support.h"
#include "shell/engine_error_box.h"
#include "toolkit/clipboard.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/mnemonics.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/spaces.h"
#include "toolkit/start_plan.h"
#include "toolkit/text.h"
#include "toolkit/twips.h"

// Tests the toolkit's helpers one at a time. Text functions run through tables of input and
// expected output, widgets are built small and read back, and dialogs are answered either by
// ScriptedDialogs or by WithBox, which presses a button in a real modal box. The tests keep no
// state in the class, so their order does not matter. The two report list tests share one table of
// layouts, so a layout added there is tried both with rows added singly and with rows adopted as a
// whole.
class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void twipsRoundEachEdge_data();
  void twipsRoundEachEdge();
  void trimmingTakesSpacesOnly_data();
  void trimmingTakesSpacesOnly();
  void colourHoldsInEveryStateButDisabled();
  void menuSeparatorsAndRuntimeItems();
  void menuCaptionsShowAmpersands();
  void captionMarks_data();
  void captionMarks();
  void mnemonicsKeepMarksAndSeatEveryCaption();
  void menusWithSubmenusDieWithTheirOwner();
  void reportListSelectsFirstRowUntilPicked();
  void reportListKeepsEveryTextInEveryLayout_data();
  void reportListKeepsEveryTextInEveryLayout();
  void adoptedRowsActAsRowsAddedOneByOne_data();
  void adoptedRowsActAsRowsAddedOneByOne();
  void adoptionOfTheWrongShapeChangesNothing();
  void packedUtf8ReadsAsQStringDoes();
  void pastedLineFeedsCountAsLineBreaks_data();
  void pastedLineFeedsCountAsLineBreaks();
  void pastedTextsSplitIntoLines_data();
  void pastedTextsSplitIntoLines();
  void pasteFitsTheRoomLeft_data();
  void pasteFitsTheRoomLeft();
  void toolTipsShowTextAsItStands();
  void wholeToolTipsBreakOnlyLongRuns_data();
  void wholeToolTipsBreakOnlyLongRuns();
  void saveDialogAsksBeforeReplacing();
  void saveDialogFilterNamesItsPatternOnce_data();
  void saveDialogFilterNamesItsPatternOnce();
  void saveDialogAddsTheDefaultSuffix_data();
  void saveDialogAddsTheDefaultSuffix();
  void unexpectedDialogFailsVerify();
  void startPlanMakesEachPartOnce();
  void questionBoxesGoOnOnlyOnYes_data();
  void questionBoxesGoOnOnlyOnYes();
  void engineErrorBoxIsModalAndPlain();
  void classicFontsShowTheFaceTheirCandidatesGive();
};

namespace {

// Runs `inspect` on the first modal message box that opens while `open` runs, then presses
// `press` on it (or Escape when it is NoButton).
template <typename Open, typename Inspect>
void WithBox(Open open, Inspect inspect, QMessageBox::StandardButton press) {
  // Serves twice: it keeps a later tick from pressing again while the box is closing, and at the
  // end it proves that a box did open.
  bool seen = false;
  // The call to open blocks in the box's own event loop, so the box can be reached only from
  // something that runs inside that loop. The timer is declared after the flag it captures and so
  // is gone before it.
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen) return;
    seen = true;
    inspect(box);
    if (press == QMessageBox::NoButton)
      QTest::keyClick(box, Qt::Key_Escape);
    else
      box->button(press)->click();
  });
  // Must start before open, which does not return until the box has been answered.
  poll.start();
  open();
  QVERIFY(seen);
}

}  // namespace

namespace {
// The number of steps matches the size 3 given to the plan below.
enum class Step { First, Second, Third };
}

void ToolkitTest::startPlanMakesEachPartOnce() {
  // The makers append to one list, so the list shows both how often a part was made and in what
  // order.
  toolkit::StartPlan<Step, 3> plan;
  QStringList made;
  plan.Set(Step::First, [&] { made << QStringLiteral("first"); });
  // A part that forces another while it is made, and itself.
  plan.Set(Step::Third, [&] {
    plan.Ensure(Step::First);
    plan.Ensure(Step::Third);
    made << QStringLiteral("third");
  });
  // Runs the third maker, which has the first part made before it adds its own name. Its request
  // for itself returns without a second run, so the list reads first, third.
  plan.Ensure(Step::Third);
  QCOMPARE(made, (QStringList{"first", "third"}));
  QVERIFY(plan.Made(Step::First) && plan.Made(Step::Third));
  // A part without a maker is not made, by a force or by the whole plan.
  plan.Ensure(Step::Second);
  QVERIFY(!plan.Made(Step::Second));
  plan.RunAll();
  QCOMPARE(made, (QStringList{"first", "third"}));
  // A maker given later is used; one given for a part made already is not.
  plan.Set(Step::Second, [&] { made << QStringLiteral("second"); });
  plan.Set(Step::First, [&] { made << QStringLiteral("first again"); });
  // The first call makes the second part, which has a maker by now. The repeated call finds
  // nothing left to do, so the list stays at three names.
  plan.RunAll();
  plan.RunAll();
  QCOMPARE(made, (QStringList{"first", "third", "second"}));
}

void ToolkitTest::questionBoxesGoOnOnlyOnYes_data() {
  QTest::addColumn<int>("press");
  QTest::addColumn<bool>("yes");
  QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
  QTest::newRow("No") << int(QMessageBox::No) << false;
  QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
  // NoButton is what makes WithBox press Escape instead of a button.
  QTest::newRow("Escape") << int(QMessageBox::NoButton) << false;
}

void ToolkitTest::questionBoxesGoOnOnlyOnYes() {
  QFETCH(int, press);
  QFETCH(bool, yes);
  // Starts as the opposite of what is expected, so a question that never gives an answer fails the
  // test.
  bool answer = !yes;
  WithBox(
      [&] {
        // The text carries markup and a Windows line break on purpose: the tags must appear as
        // characters, and the break must reach the box as a single line feed.
        answer = toolkit::Ask(nullptr, QStringLiteral("Clear <b>all</b>?\r\nReally?"),
                              QStringLiteral("Clear All"));
      },
      [](QMessageBox* box) {
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), QStringLiteral("Clear <b>all</b>?\nReally?"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Clear All"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      },
      static_cast<QMessageBox::StandardButton>(press));
  QCOMPARE(answer, yes);
}

void ToolkitTest::engineErrorBoxIsModalAndPlain() {
  engine::Calculator calculator(shell::EngineErrorBox());
  int boxes = 0;
  // Starts as true, so the check at the end shows that the call really returned false.
  bool defined = true;
  // A definition that asks for the box and fails shows one.
  WithBox([&] { defined = calculator.DefineFunction("sin", "x", "1/0+1/0", "", engine::ErrorBox::Shown); },
          [&boxes](QMessageBox* box) {
            ++boxes;
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->windowTitle(), QStringLiteral("Tallymarker Error Information"));
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            QCOMPARE(box->text(), QStringLiteral("ErrNum:9\nErrInformation:Redefine the custom functions!"));
          },
          QMessageBox::Ok);
  QCOMPARE(boxes, 1);
  QVERIFY(!defined);
}

void ToolkitTest::twipsRoundEachEdge_data() {
  QTest::addColumn<QList<int>>("twips");
  QTest::addColumn<QRect>("pixels");
  // There are 15 twips to a pixel: 4335 / 15 = 289 and 345 / 15 = 23, with nothing to round.
  QTest::newRow("exact") << QList<int>{0, 0, 4335, 345} << QRect(0, 0, 289, 23);
  // 4395 / 15 = 293, (4395 + 330) / 15 = 315: the width follows from the rounded edges.
  QTest::newRow("evaluate button") << QList<int>{4395, 0, 330, 330} << QRect(293, 0, 22, 22);
  // 2170 / 15 = 144.67 rounds to 145, (2170 + 455) / 15 = 175: width 30, not round(30.33).
  QTest::newRow("mod button") << QList<int>{2170, 0, 455, 330} << QRect(145, 0, 30, 22);
  // Half a pixel rounds away from zero at both edges.
  QTest::newRow("halves") << QList<int>{7, 7, 15, 15} << QRect(0, 0, 1, 1);
  // 8 / 15 = 0.53 rounds to 1 and (8 + 15) / 15 = 1.53 rounds to 2, so the size is 2 - 1 = 1. One
  // twip less at the start, as in the row above, moves the whole square by a pixel.
  QTest::newRow("half up") << QList<int>{8, 8, 15, 15} << QRect(1, 1, 1, 1);
}

void ToolkitTest::twipsRoundEachEdge() {
  QFETCH(QList<int>, twips);
  QFETCH(QRect, pixels);
  QCOMPARE(toolkit::TwipsRect(twips[0], twips[1], twips[2], twips[3]), pixels);
}

// QString::trimmed would also take tabs, line breaks and no-break spaces, so the last two rows are
// the ones that tell the two functions apart.
void ToolkitTest::trimmingTakesSpacesOnly_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("trimmed");
  QTest::newRow("empty") << QString() << QString();
  QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
  QTest::newRow("both ends") << QStringLiteral("  a b  ") << QStringLiteral("a b");
  // A stored text keeps its tabs and line breaks; only the spaces around them go.
  QTest::newRow("tab and line break stay") << QStringLiteral(" \ta\r\n ") << QStringLiteral("\ta\r\n");
  QTest::newRow("no-break space stays") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0");
}

void ToolkitTest::trimmingTakesSpacesOnly() {
  QFETCH(QString, text);
  QFETCH(QString, trimmed);
  QCOMPARE(toolkit::TrimSpaces(text), trimmed);
}

void ToolkitTest::colourHoldsInEveryStateButDisabled() {
  QWidget box;
  const QColor navy(0, 0, 128);
  toolkit::SetColour(&box, QPalette::Text, navy);
  // No disabled colour was given, so navy holds in the disabled group as well.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    QCOMPARE(box.palette().color(group, QPalette::Text), navy);
  // A second role leaves the first as it was; a disabled colour of its own is kept apart.
  toolkit::SetColour(&box, QPalette::WindowText, Qt::yellow, QColor(Qt::darkYellow));
  QCOMPARE(box.palette().color(QPalette::Inactive, QPalette::Text), navy);
  QCOMPARE(box.palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::yellow));
  QCOMPARE(box.palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::yellow));
  QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::darkYellow));
}

// Follows one menu through adding, picking and removing. The index of an entry is its identity
// here: the signal reports it, and tags and actions are looked up by it.
void ToolkitTest::menuSeparatorsAndRuntimeItems() {
  QWidget owner;
  toolkit::PopupMenu menu(QStringLiteral("Results"), &owner);
  menu.AddItem(QStringLiteral("Clear Result List"));
  // A lone "-" becomes a separator but still takes an index, so the entry after it has index 2 and
  // not 1.
  menu.AddItem(QStringLiteral("-"));
  menu.AddItem(QStringLiteral("(1)\t3"), QStringLiteral("3"));
  QSignalSpy picked(&menu, &toolkit::PopupMenu::Picked);

  QVERIFY(menu.IsSeparator(1));
  QVERIFY(menu.Action(1)->isSeparator());
  QCOMPARE(menu.Tag(2), QStringLiteral("3"));
  menu.Action(2)->trigger();
  QCOMPARE(picked.count(), 1);
  // takeFirst also removes the record, so the same call further down reads the second pick and not
  // this one again.
  QCOMPARE(picked.takeFirst().at(0).toInt(), 2);

  // Removes index 2 and what follows it. The count and the Qt menu's own list of actions must
  // shrink together.
  menu.RemoveItemsFrom(2);
  QCOMPARE(menu.Count(), 2);
  QCOMPARE(menu.Menu()->actions().size(), 2);
  // Indices go on from where the list now ends.
  QCOMPARE(menu.AddItem(QStringLiteral("(2)\t4"), QStringLiteral("4")), 2);
  // The new entry has taken over the index of the removed one, and its signal must carry that
  // index, neither the next free number nor one left from before.
  menu.Action(2)->trigger();
  QCOMPARE(picked.takeFirst().at(0).toInt(), 2);

  // A submenu takes an index like an entry, here 3, and is removed through that index as well.
  toolkit::PopupMenu* sub = menu.AddSubmenu(QStringLiteral("Trigonometric"));
  sub->AddItem(QStringLiteral("sin"), QStringLiteral("Function:sin(N)"));
  QCOMPARE(menu.Action(3)->menu(), sub->Menu());
  menu.RemoveItemsFrom(3);
  QCOMPARE(menu.Count(), 3);
}

// Qt reads a single '&' in an action's text as the mark of a mnemonic, so it is doubled on the way
// in, and Caption turns it back into the text that was given.
void ToolkitTest::menuCaptionsShowAmpersands() {
  QWidget owner;
  toolkit::PopupMenu menu(QStringLiteral("Functions"), &owner);
  menu.AddItem(QStringLiteral("a&b"));
  QCOMPARE(menu.Action(0)->text(), QStringLiteral("a&&b"));
  QCOMPARE(menu.Caption(0), QStringLiteral("a&b"));
}

void ToolkitTest::captionMarks_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QChar>("letter");
  QTest::addColumn<QString>("marked");
  QTest::addColumn<QString>("plain");
  QTest::addColumn<QChar>("markedLetter");
  struct Row {
    const char* tag;
    const char* text;
    // Null for a caption to be left without a mark. The test then skips the marking and reads the
    // caption as it stands.
    char letter;  // '\0': none to mark
    const char* marked;
    const char* plain;
    char markedLetter;
  };
  // The last column is the letter that ends up marked, which need not be the one asked for:
  // "&Notation:" is asked to mark x but keeps n. For "R&&D" and d the mark goes in front of the D,
  // which gives three ampersands: two for the literal one and one for the mark.
  constexpr Row rows[] = {
      // The letter where it starts a word, else where it first appears.
      {"plain word", "Cancel", 'c', "&Cancel", "Cancel", 'c'},
      {"inside a word", "Cancel", 'n', "Ca&ncel", "Cancel", 'n'},
      {"a later word's start", "Use Proxy", 'p', "Use &Proxy", "Use Proxy", 'p'},
      {"before a trailing ellipsis", "Save Table...", 't', "Save &Table...", "Save Table...", 't'},
      // "&&" is a literal '&': neither marked nor a place for the mark.
      {"literal ampersand", "R&&D", 'd', "R&&&D", "R&D", 'd'},
      {"literal ampersand, first", "R&&D", 'r', "&R&&D", "R&D", 'r'},
      {"trailing ampersand", "A &", 'a', "&A &", "A &", 'a'},
      // A caption that marks its letter keeps it.
      {"already marked", "&Notation:", 'x', "&Notation:", "Notation:", 'n'},
      {"marked after a literal", "Tom && &Jerry", 't', "Tom && &Jerry", "Tom & Jerry", 'j'},
      {"translated, marked", "コピー(&C)", 'x', "コピー(&C)", "コピー(C)", 'c'},
      // No Latin letter: "(&X)" after the words, before what ends the caption.
      {"CJK", "コピー", 'c', "コピー(&C)", "コピー(C)", 'c'},
      {"CJK with dots", "保存...", 's', "保存(&S)...", "保存(S)...", 's'},
      {"CJK with an ellipsis", "保存\u2026", 's', "保存(&S)\u2026", "保存(S)\u2026", 's'},
      {"CJK with a colon", "ポート:", 'p', "ポート(&P):", "ポート(P):", 'p'},
      {"CJK with a wide colon", "名前\uFF1A", 'n', "名前(&N)\uFF1A", "名前(N)\uFF1A", 'n'},
      {"unmarked", "Close", '\0', "Close", "Close", '\0'},
  };
  // The captions are read as UTF-8 because some are Japanese. The letters are plain Latin, so one
  // byte is enough for them.
  for (const Row& row : rows) {
    QTest::newRow(row.tag) << QString::fromUtf8(row.text) << QChar::fromLatin1(row.letter)
                           << QString::fromUtf8(row.marked) << QString::fromUtf8(row.plain)
                           << QChar::fromLatin1(row.markedLetter);
  }
}

void ToolkitTest::captionMarks() {
  QFETCH(QString, text);
  QFETCH(QChar, letter);
  QFETCH(QString, marked);
  QFETCH(QString, plain);
  QFETCH(QChar, markedLetter);
  if (!letter.isNull()) QCOMPARE(toolkit::MarkLetter(text, letter), marked);
  QCOMPARE(toolkit::PlainCaption(marked), plain);
  QCOMPARE(toolkit::MarkedLetter(marked), markedLetter);
  // The toolkit binds the same letter and names the control with the same plain caption.
  QCOMPARE(QKeySequence::mnemonic(marked),
           markedLetter.isNull() ? QKeySequence()
                                 : QKeySequence(Qt::AltModifier | Qt::Key(markedLetter.toUpper().unicode())));
  // A real button shows that an assistive tool reads the caption without its mark.
  QPushButton button(marked);
  QCOMPARE(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name), plain);
}

void ToolkitTest::mnemonicsKeepMarksAndSeatEveryCaption() {
  QWidget window;
  auto add = [&window](QAbstractButton* button, const char* name) {
    button->setParent(&window);
    button->setObjectName(QLatin1String(name));
    return button;
  };
  auto* name = new QLabel(QStringLiteral("&Name:"), &window);
  // The buddy is what makes the '&' in the label a mark, so its N is taken before the buttons get
  // their letters.
  name->setBuddy(new QLineEdit(&window));
  QAbstractButton* next = add(new QPushButton(QStringLiteral("Next")), "cmdNext");
  // "OK" would take the only letter of the longer caption; it takes its other one.
  QAbstractButton* ok = add(new QPushButton(QStringLiteral("OK")), "cmdOK");
  QAbstractButton* ooo = add(new QCheckBox(QStringLiteral("Ooo")), "chkOoo");
  QAbstractButton* copy = add(new QCheckBox(QStringLiteral("コピー")), "chkCopy");
  // As wide as its caption, as the windows place their check boxes.
  copy->resize(copy->sizeHint());
  // Kept so that the test can show that the box grew when "(&C)" was added to its caption.
  const int copyWidth = copy->width();
  // Room for its caption and no more: "(&X)" would be cut off, so it goes without.
  QAbstractButton* close = add(new QPushButton(QStringLiteral("閉じる")), "cmdClose");
  // Leaves 16 pixels beside the caption, which is too little for an added letter in brackets.
  close->resize(close->fontMetrics().horizontalAdvance(close->text()) + 16, 24);
  QAbstractButton* save = add(new QPushButton(QStringLiteral("保存(&S)...")), "cmdSave");
  QAbstractButton* digit = add(new QPushButton(QStringLiteral("1")), "cmdOne");
  QAbstractButton* key = add(new QPushButton(QStringLiteral("sin")), "cmdSin");
  // A button that cannot take the focus is expected to get no letter, although "sin" has three to
  // offer.
  key->setFocusPolicy(Qt::NoFocus);
  // Without a field a caption's '&' is a literal one.
  auto* plain = new QLabel(QStringLiteral("R&D"), &window);

  toolkit::GiveMnemonics(&window);
  // N belongs to the label, so "Next" moves on to its e. "Ooo" has no letter but o, so "OK" has to
  // be content with its K. The captions that are marked already stay as they are, and the digit
  // gets no mark.
  const QStringList expected = {"&Name:", "N&ext",       "O&K", "&Ooo", "コピー(&C)",
                                "閉じる", "保存(&S)...", "1",   "sin",  "R&D"};
  auto captions = [&] {
    return QStringList{name->text(),  next->text(), ok->text(),    ooo->text(), copy->text(),
                       close->text(), save->text(), digit->text(), key->text(), plain->text()};
  };
  QCOMPARE(captions(), expected);
  QVERIFY(copy->width() > copyWidth);
  // The width becomes just what the longer caption needs, and no more.
  QCOMPARE(copy->width(), copy->sizeHint().width());
  QCOMPARE(toolkit::Mnemonic(name), QChar(u'n'));
  QCOMPARE(toolkit::Mnemonic(plain), QChar());
  QCOMPARE(toolkit::Mnemonic(key), QChar());
  // Again, with nothing new: nothing changes.
  toolkit::GiveMnemonics(&window);
  // Marks given in the first run count as the captions' own in the second, so the function can be
  // called again after controls have been added.
  QCOMPARE(captions(), expected);
}

void ToolkitTest::menusWithSubmenusDieWithTheirOwner() {
  // Either the owner or the menu may go first; neither may delete a menu twice.
  {
    auto owner = std::make_unique<QWidget>();
    auto* menu = new toolkit::PopupMenu(QStringLiteral("Functions"), owner.get());
    menu->AddSubmenu(QStringLiteral("Trigonometric"))->AddItem(QStringLiteral("sin"));
    menu->AddSubmenu(QStringLiteral("Other"))->AddSubmenu(QStringLiteral("deeper"));
    // A QPointer becomes null when its object is destroyed, so it can be asked about a menu that
    // may be gone, where a plain pointer would dangle.
    QPointer<QMenu> sub = menu->Submenu(0)->Menu();
    owner.reset();
    QVERIFY(sub.isNull());
  }
  {
    QWidget owner;
    auto* menu = new toolkit::PopupMenu(QStringLiteral("Functions"), &owner);
    menu->AddSubmenu(QStringLiteral("Trigonometric"))->AddItem(QStringLiteral("sin"));
    QPointer<QMenu> top = menu->Menu();
    // Here the menu goes first, and its owner is destroyed at the end of the block. The owner must
    // no longer hold the menu by then, or it would be deleted a second time.
    delete menu;
    QVERIFY(top.isNull());
  }
}

void ToolkitTest::reportListSelectsFirstRowUntilPicked() {
  toolkit::ReportList list({QStringLiteral("ID"), QStringLiteral("Expression")});
  QCOMPARE(list.SelectedRow(), -1);
  list.AddRow({QStringLiteral("1"), QStringLiteral("1+2")});
  list.AddRow({QStringLiteral("2"), QStringLiteral("3*4")});
  // The first row was selected when it came, and the second one did not move the selection.
  QCOMPARE(list.SelectedRow(), 0);
  list.SelectRow(1);
  list.AddRow({QStringLiteral("3"), QStringLiteral("5")});
  // A row picked by the caller stays selected when more rows arrive.
  QCOMPARE(list.SelectedRow(), 1);
  QCOMPARE(list.Text(1, 1), QStringLiteral("3*4"));
  // A row past the end reads as an empty text and not as an error.
  QCOMPARE(list.Text(7, 1), QString());
  list.Clear();
  // Clearing forgets the pick as well, so the next row to arrive is selected as in a new list.
  QCOMPARE(list.SelectedRow(), -1);
  list.AddRow({QStringLiteral("1"), QStringLiteral("x")});
  QCOMPARE(list.SelectedRow(), 0);
}

// A layout says how the cells are stored and not what they show: numbered keeps the first column
// as integers, and packed lists the columns whose texts are held as PackedTexts. The rows range
// from all texts as given to none left as given.
void ToolkitTest::reportListKeepsEveryTextInEveryLayout_data() {
  QTest::addColumn<bool>("numbered");
  QTest::addColumn<std::vector<int>>("packed");
  QTest::newRow("texts as given") << false << std::vector<int>{};
  QTest::newRow("numbered") << true << std::vector<int>{};
  QTest::newRow("one column packed") << false << std::vector<int>{1};
  QTest::newRow("numbered, the rest packed") << true << std::vector<int>{1, 2};
  QTest::newRow("every column packed") << false << std::vector<int>{0, 1, 2};
}

void ToolkitTest::reportListKeepsEveryTextInEveryLayout() {
  QFETCH(bool, numbered);
  QFETCH(std::vector<int>, packed);
  // The list and the plain vector below are changed side by side, so the vector is always what the
  // list should show.
  toolkit::ReportList list({QStringLiteral("ID"), QStringLiteral("Expression"), QStringLiteral("Result")},
                           toolkit::ReportLayout{numbered, packed});
  // What the list must show, changed alongside it. The first column holds numbers, as the
  // expression list's ID does, so every layout shows the same.
  std::vector<QStringList> shown;
  // Compares the row count and each cell, both through Text and through the model that the view
  // draws from. It also asks for one row past the end, which must be empty.
  auto check = [&] {
    QCOMPARE(list.RowCount(), static_cast<int>(shown.size()));
    for (int row = 0; row < list.RowCount(); ++row) {
      for (int column = 0; column < 3; ++column) {
        const QString expected = shown[static_cast<std::size_t>(row)][column];
        QCOMPARE(list.Text(row, column), expected);
        QCOMPARE(list.model()->index(row, column).data().toString(), expected);
      }
    }
    QCOMPARE(list.Text(list.RowCount(), 1), QString());
  };
  // Chosen for the edges of the storage: an empty text, the largest 32-bit number, a character
  // that takes two UTF-16 units, and a text of 300 characters.
  const std::vector<QStringList> rows = {
      {QStringLiteral("1"), QStringLiteral("1+2"), QStringLiteral("3")},
      {QStringLiteral("2"), QString(), QStringLiteral("Error: 1/0")},
      {QStringLiteral("2147483647"), QString::fromUtf8("2*\U0001D70B \u00e9"), QString(300, u'9')},
  };
  for (const QStringList& row : rows) {
    list.AddRow(row);
    shown.push_back(row);
  }
  check();
  // Missing texts are empty, extra ones dropped.
  list.AddRow({QStringLiteral("-4")});
  shown.push_back({QStringLiteral("-4"), QString(), QString()});
  list.AddRow({QStringLiteral("5"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
  shown.push_back({QStringLiteral("5"), QStringLiteral("x"), QStringLiteral("y")});
  check();
  // Replaces texts in the middle of the list with longer ones and then removes the row before
  // them, so texts stored one after another have to move without mixing.
  list.SetRow(1, {QStringLiteral("20"), QStringLiteral("longer than it was"), QStringLiteral("!")});
  shown[1] = {QStringLiteral("20"), QStringLiteral("longer than it was"), QStringLiteral("!")};
  list.RemoveRow(0);
  shown.erase(shown.begin());
  // Four rows are left, so there is no row 9. The call must change nothing, which is why the
  // vector is not touched.
  list.RemoveRow(9);
  check();
  list.Clear();
  shown.clear();
  check();
  list.AddRows(rows);
  shown = rows;
  check();
  // Numbered rows given as numbers and views go after the rows there; a count that does not match
  // the columns, or a list without numbers, adds nothing.
  const std::vector<std::int64_t> numbers = {7, 2147483647};
  // The texts run row by row, two for each number because the numbers fill the first column. The
  // views point into the rows above, which outlive both calls.
  const std::vector<QStringView> texts = {rows[0][1], rows[0][2], rows[2][1], rows[2][2]};
  // Two numbers with two further columns need four texts. Three do not fit, so no row is added,
  // not even the one that would be complete.
  list.AddNumberedRows(numbers, std::span(texts).first(3));
  check();
  list.AddNumberedRows(numbers, texts);
  // In a list without numbers the same call adds nothing, so what is expected changes for the
  // numbered layouts alone.
  if (numbered) {
    shown.push_back({QStringLiteral("7"), rows[0][1], rows[0][2]});
    // The second number and its two texts are the same as in the third row, so that row is
    // expected as a whole.
    shown.push_back(rows[2]);
  }
  check();
}

void ToolkitTest::adoptedRowsActAsRowsAddedOneByOne_data() {
  reportListKeepsEveryTextInEveryLayout_data();
}

// Builds one list row by row and hands the same rows to another in one piece, then compares the
// two. After that both go through the same edits, since adopted storage has to remain open to
// change.
void ToolkitTest::adoptedRowsActAsRowsAddedOneByOne() {
  QFETCH(bool, numbered);
  QFETCH(std::vector<int>, packed);
  const QStringList headers = {QStringLiteral("ID"), QStringLiteral("Expression"), QStringLiteral("Result")};
  const toolkit::ReportLayout layout{numbered, packed};
  // Texts of one, two (a surrogate pair) and no UTF-16 units a character, from every UTF-8 length.
  const std::vector<QStringList> rows = {
      {QStringLiteral("1"), QStringLiteral("1+2"), QStringLiteral("3")},
      {QStringLiteral("2"), QString::fromUtf8("\u00e9\u20ac"), QString::fromUtf8("\U0001F600x")},
      {QStringLiteral("30"), QString(), QStringLiteral("Error: 1/0")},
  };
  for (const bool emptyAtFirst : {true, false}) {
    toolkit::ReportList byRow(headers, layout);
    toolkit::ReportList adopted(headers, layout);
    // This row must be gone afterwards: adopting replaces what the list holds and does not add to
    // it.
    if (!emptyAtFirst) adopted.AddRow({QStringLiteral("9"), QStringLiteral("gone"), QStringLiteral("soon")});
    for (const QStringList& row : rows) byRow.AddRow(row);
    toolkit::ReportRows storage;
    // One store for each packed column, even if it stays empty, because the shape of the storage
    // has to match the layout.
    storage.packed.resize(packed.size());
    for (const QStringList& row : rows) {
      for (int column = 0; column < 3; ++column) {
        const QString& text = row[column];
        // A packed column's store is found by its position in the layout's list and not by its
        // column number. With numbers and {1, 2}, the row 1, 1+2, 3 puts 1 into the numbers, 1+2
        // into store 0 and 3 into store 1, and leaves nothing for the shared texts.
        const auto at = std::find(packed.begin(), packed.end(), column);
        if (column == 0 && numbered)
          storage.numbers.push_back(text.toInt());
        else if (at != packed.end())
          storage.packed[static_cast<std::size_t>(at - packed.begin())].AppendUtf8(text.toUtf8());
        else
          storage.shared.push_back(text);
      }
    }
    // The spies start after the row above was added, so they count the signals of the adoption
    // alone.
    QSignalSpy inserted(adopted.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(adopted.model(), &QAbstractItemModel::modelReset);
    QVERIFY(adopted.Adopt(std::move(storage)));
    // One insertion into an empty list, one reset of a list that had rows.
    QCOMPARE(inserted.size(), emptyAtFirst ? 1 : 0);
    QCOMPARE(reset.size(), emptyAtFirst ? 0 : 1);
    auto same = [&] {
      QCOMPARE(adopted.RowCount(), byRow.RowCount());
      QCOMPARE(adopted.SelectedRow(), byRow.SelectedRow());
      // Runs one row past the end on purpose, so that both lists also agree on what lies outside
      // them.
      for (int row = 0; row <= byRow.RowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
          QCOMPARE(adopted.Text(row, column), byRow.Text(row, column));
          QCOMPARE(adopted.model()->index(row, column).data(), byRow.model()->index(row, column).data());
        }
      }
    };
    same();
    // Both lists get the same edits: a row added at the end, a selected row overwritten with a
    // longer text, and the row before it removed.
    for (toolkit::ReportList* list : {&byRow, &adopted}) {
      list->AddRow({QStringLiteral("31"), QStringLiteral("after"), QStringLiteral("4")});
      list->SelectRow(1);
      list->SetRow(1, {QStringLiteral("2"), QStringLiteral("longer than it was"), QStringLiteral("5")});
      list->RemoveRow(0);
    }
    same();
    // An empty adoption empties the list.
    QVERIFY(adopted.Adopt(toolkit::ReportRows{{}, std::vector<toolkit::PackedTexts>(packed.size()), {}}));
    QCOMPARE(adopted.RowCount(), 0);
    QCOMPARE(adopted.SelectedRow(), -1);
    // The emptied list works like a new one: it takes a row and selects it.
    adopted.AddRow({QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("y")});
    QCOMPARE(adopted.Text(0, 1), QStringLiteral("x"));
    QCOMPARE(adopted.SelectedRow(), 0);
  }
}

void ToolkitTest::adoptionOfTheWrongShapeChangesNothing() {
  toolkit::ReportList list({QStringLiteral("ID"), QStringLiteral("Expression"), QStringLiteral("Result")},
                           toolkit::ReportLayout{true, {1, 2}});
  list.AddRow({QStringLiteral("1"), QStringLiteral("kept"), QStringLiteral("2")});
  struct Case {
    const char* name;
    std::vector<std::int64_t> numbers;
    std::vector<std::vector<const char*>> packed;
    std::vector<QString> shared;
  };
  // Each case has one mismatch. In the second one, two numbers call for two texts in each packed
  // column, but the column with "c" has a single one. In the last one all columns are filled
  // already, so the shared text has no place to go.
  const std::vector<Case> cases = {
      {"one packed column missing", {1}, {{"a"}}, {}},
      {"a packed column too short", {1, 2}, {{"a", "b"}, {"c"}}, {}},
      {"a number missing", {1}, {{"a", "b"}, {"c", "d"}}, {}},
      {"texts for no such column", {1}, {{"a"}, {"b"}}, {QStringLiteral("x")}},
  };
  for (const Case& c : cases) {
    toolkit::ReportRows rows;
    rows.numbers = c.numbers;
    for (const auto& column : c.packed) {
      rows.packed.emplace_back();
      for (const char* text : column) rows.packed.back().AppendUtf8(text);
    }
    rows.shared = c.shared;
    // The case's name is the message of a failure, because the cases share one loop and no data
    // row would tell which of them it was.
    QVERIFY2(!list.Adopt(std::move(rows)), c.name);
    // A refused adoption leaves the row that was there, so the shape has to be checked before
    // anything is replaced.
    QCOMPARE(list.RowCount(), 1);
    QCOMPARE(list.Text(0, 1), QStringLiteral("kept"));
  }
  // A list without numbers takes none.
  toolkit::ReportList plain({QStringLiteral("A")});
  QVERIFY(!plain.Adopt(toolkit::ReportRows{{1}, {}, {QStringLiteral("a")}}));
  QVERIFY(plain.Adopt(toolkit::ReportRows{{}, {}, {QStringLiteral("a"), QStringLiteral("b")}}));
  QCOMPARE(plain.Text(1, 0), QStringLiteral("b"));
}

void ToolkitTest::packedUtf8ReadsAsQStringDoes() {
  // Every UTF-8 length, bad and cut sequences, a byte order mark at the start and inside.
  const std::vector<QByteArray> texts = {
      "",
      "1+2",
      "\xC3\xA9",
      "\xE2\x82\xAC",
      "\xF0\x9F\x98\x80",
      // One text, split so that the b is not read as a hex digit.
      "a\xF0\x9F\x98\x80"  // NOLINT(bugprone-suspicious-missing-comma)
      "b\xC3\xA9",
      "\xFF",
      "\xE2\x82",
      "x\xC3",
      "\xEF\xBB\xBF"
      "1+2",
      "1\xEF\xBB\xBF"
      "2",
      "\xED\xA0\x80",
  };
  toolkit::PackedTexts packed;
  // All texts go into one store one after another, so a cut sequence stands right before the next
  // text and must not run on into it.
  for (const QByteArray& text : texts) packed.AppendUtf8(text);
  QCOMPARE(packed.Size(), static_cast<int>(texts.size()));
  // Qt's own conversion gives the expected text, so bad bytes and byte order marks must come out
  // as Qt reads them, whatever that is.
  for (std::size_t i = 0; i < texts.size(); ++i)
    QCOMPARE(packed.At(static_cast<int>(i)), QString::fromStdString(texts[i].toStdString()));
}

// A lone line feed becomes a pair, while an existing pair is not doubled and a lone carriage
// return is left as it is.
void ToolkitTest::pastedLineFeedsCountAsLineBreaks_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("line");
  QTest::newRow("terminal line") << "1+2\n"
                                 << "1+2\r\n";
  QTest::newRow("windows line") << "1+2\r\n"
                                << "1+2\r\n";
  QTest::newRow("two lines") << "1\n2"
                             << "1\r\n2";
  QTest::newRow("leading feed") << "\n5"
                                << "\r\n5";
  QTest::newRow("lone return") << "1\r2"
                               << "1\r2";
}

void ToolkitTest::pastedLineFeedsCountAsLineBreaks() {
  QFETCH(QString, pasted);
  QFETCH(QString, line);
  QCOMPARE(toolkit::PastedLine(pasted), line);
}

void ToolkitTest::pastedTextsSplitIntoLines_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("one line") << "1+2" << QStringList{"1+2"};
  QTest::newRow("its break left out") << "1+2\n" << QStringList{"1+2"};
  QTest::newRow("windows breaks") << "1\r\n2\r\n" << QStringList{"1", "2"};
  QTest::newRow("mixed breaks") << "1\n2\r\n3" << QStringList{"1", "2", "3"};
  // A break ends a line and does not start another: three breaks make the lines "", "1" and "",
  // and no fourth one after the last break.
  QTest::newRow("blank lines kept") << "\n1\n\n" << QStringList{"", "1", ""};
  QTest::newRow("a break alone") << "\n" << QStringList{""};
  // An empty text is still one empty line, so a caller gets at least one line.
  QTest::newRow("nothing") << "" << QStringList{""};
  QTest::newRow("lone return is no break") << "1\r2" << QStringList{"1\r2"};
}

void ToolkitTest::pastedTextsSplitIntoLines() {
  QFETCH(QString, pasted);
  QFETCH(QStringList, lines);
  QCOMPARE(toolkit::PastedLines(pasted), lines);
}

void ToolkitTest::wholeToolTipsBreakOnlyLongRuns_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("lineLength");
  QTest::addColumn<QString>("tip");
  QTest::newRow("short") << "The last answer - [42]" << 64 << "The last answer - [42]";
  const QString message = QStringLiteral(
      "Error occurred! - [Undefined functions or the identifiers of the variables are invalid!]");
  // The message is longer than 64 characters, but none of its words is. It can wrap at its spaces,
  // so no break is put in.
  QTest::newRow("words") << message << 64 << message;
  QTest::newRow("exactly one line") << QString(8, QLatin1Char('1')) << 8 << QString(8, QLatin1Char('1'));
  // The run without spaces counts its brackets too: "[" and 7 digits fill the first 8 characters,
  // 8 more digits the second line, and the last 2 digits with "]" the third.
  QTest::newRow("digits") << "x [" + QString(17, QLatin1Char('1')) + "]" << 8 << "x [1111111\n11111111\n11]";
  // The length is counted before the markup is escaped: "<b>" and 5 zeros make 8 characters and
  // the other 4 zeros follow. Since the tip is rich text now, the break is a tag and not a line
  // feed.
  QTest::newRow("markup") << "<b>" + QString(9, QLatin1Char('0')) << 8 << "<qt>&lt;b&gt;00000<br>0000</qt>";
  const QString answer =
      QLatin1String("The last answer - [$B") + QString(1024, QLatin1Char('1')) + QLatin1Char(']');
  // "[$B" takes 3 of the first 64 characters, which leaves 61 digits. Fifteen full lines hold 960
  // more, so 1024 - 61 - 960 = 3 digits remain for the last line with "]".
  QTest::newRow("longest answer")
      << answer << 64
      << "The last answer - [$B" + QString(61, QLatin1Char('1')) + "\n" +
             QStringList(15, QString(64, QLatin1Char('1'))).join(QLatin1Char('\n')) + "\n" +
             QString(1024 - 61 - 15 * 64, QLatin1Char('1')) + "]";
}

void ToolkitTest::wholeToolTipsBreakOnlyLongRuns() {
  QFETCH(QString, text);
  QFETCH(int, lineLength);
  QFETCH(QString, tip);
  QCOMPARE(toolkit::WholeToolTip(text, lineLength), tip);
}

// The room is measured in UTF-16 units after line feeds have become pairs, so a text that fits as
// it was pasted can still be too long.
void ToolkitTest::pasteFitsTheRoomLeft_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<int>("room");
  QTest::addColumn<QString>("line");
  QTest::addColumn<bool>("cut");
  QTest::newRow("fits") << "1+2" << 10 << "1+2" << false;
  QTest::newRow("exactly") << "123" << 3 << "123" << false;
  QTest::newRow("too long") << "12345" << 3 << "123" << true;
  QTest::newRow("feed fits as a pair") << "1\n" << 3 << "1\r\n" << false;
  // The pair a line feed becomes is kept whole or left out.
  QTest::newRow("feed grows past") << "12\n" << 3 << "12" << true;
  // Two digits and the pair need four units. Cutting at three would leave a carriage return alone,
  // so the whole pair goes.
  QTest::newRow("pair at the edge") << "12\r\n3" << 3 << "12" << true;
  QTest::newRow("lone return kept") << "1\r2" << 3 << "1\r2" << false;
  // The character takes two units and only one is left after the 1. Half of it would be an invalid
  // text, so it is left out.
  QTest::newRow("surrogate pair at the edge") << QStringLiteral("1\U0001F600") << 2 << "1" << true;
  QTest::newRow("surrogate pair fits")
      << QStringLiteral("1\U0001F600") << 3 << QStringLiteral("1\U0001F600") << false;
  QTest::newRow("no room") << "5" << 0 << "" << true;
  // A room below zero counts as none.
  QTest::newRow("less than none") << "5" << -3 << "" << true;
  // Nothing is lost when nothing was pasted, so this is not reported as cut, although there is no
  // room.
  QTest::newRow("nothing pasted") << "" << 0 << "" << false;
}

void ToolkitTest::pasteFitsTheRoomLeft() {
  QFETCH(QString, pasted);
  QFETCH(int, room);
  QFETCH(QString, line);
  QFETCH(bool, cut);
  const toolkit::FittedPaste paste = toolkit::FitPaste(pasted, room);
  QCOMPARE(paste.line, line);
  QCOMPARE(paste.cut, cut);
}

void ToolkitTest::toolTipsShowTextAsItStands() {
  // Text without markup passes unchanged and gets no wrapper.
  QCOMPARE(toolkit::PlainToolTip(QStringLiteral("1+2")), QStringLiteral("1+2"));
  const QString markup = QStringLiteral("<b>x</b>");
  // Qt would show the tags as formatting. Escaped inside <qt>, they appear as the characters they
  // are.
  QCOMPARE(toolkit::PlainToolTip(markup), QStringLiteral("<qt>&lt;b&gt;x&lt;/b&gt;</qt>"));
  const QString tip = toolkit::PlainToolTip(QString(5000, QLatin1Char('1')));
  // A tip that is too long comes out at exactly the greatest length.
  QCOMPARE(tip.size(), toolkit::MaxToolTipLength);
}

void ToolkitTest::saveDialogAsksBeforeReplacing() {
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("list.txt"));
  QFile file(existing);
  // Opening the file for writing creates it, and its presence is what brings up the question about
  // replacing it.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();

  gui_testing::ScriptedDialogs dialogs;
  dialogs.QueueSaveFileName(existing);
  dialogs.AnswerNextQuestion(false);
  // Refusing to replace gives an empty name, the same result as cancelling, so a caller has one
  // case to handle.
  QCOMPARE(toolkit::GetSaveFileName(nullptr, QStringLiteral("Text(*.txt)|*.txt")), QString());
  QCOMPARE(dialogs.Last().text, toolkit::ReplaceFileQuestion(existing));

  dialogs.QueueSaveFileName(existing);
  dialogs.AnswerNextQuestion(true);
  QCOMPARE(toolkit::GetSaveFileName(nullptr, QStringLiteral("Text(*.txt)|*.txt")), existing);

  const QString fresh = dir.filePath(QStringLiteral("new.txt"));
  // No answer is queued for a question, because a file that does not exist yet must not bring one
  // up. An unexpected question would make Verify fail at the end.
  dialogs.QueueSaveFileName(fresh);
  QCOMPARE(toolkit::GetSaveFileName(nullptr, QStringLiteral("Text(*.txt)|*.txt")), fresh);
  // A cancelled dialog returns nothing and asks nothing.
  dialogs.QueueSaveFileName(QStringLiteral("  "));
  QCOMPARE(toolkit::GetSaveFileName(nullptr, QStringLiteral("Text(*.txt)|*.txt")), QString());
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

// The input alternates descriptions and patterns between bars. Qt wants the pattern in brackets
// after the description and ";;" between the entries.
void ToolkitTest::saveDialogFilterNamesItsPatternOnce_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("shown");
  QTest::newRow("pattern in the description") << "Tallymarker Expression Text(*.txt)|*.txt"
                                              << "Tallymarker Expression Text (*.txt)";
  QTest::newRow("with a space") << "Text (*.txt)|*.txt"
                                << "Text (*.txt)";
  QTest::newRow("description alone") << "Text files|*.txt"
                                     << "Text files (*.txt)";
  // The brackets hold a different pattern from the one that counts, so they are left as part of
  // the description and the real pattern is added.
  QTest::newRow("another pattern in it") << "Text(*.log)|*.txt"
                                         << "Text(*.log) (*.txt)";
  QTest::newRow("two entries") << "Text(*.txt)|*.txt|All files|*"
                               << "Text (*.txt);;All files (*)";
}

void ToolkitTest::saveDialogFilterNamesItsPatternOnce() {
  QFETCH(QString, filter);
  QFETCH(QString, shown);
  QCOMPARE(toolkit::FileDialogFilter(filter), shown);
}

void ToolkitTest::saveDialogAddsTheDefaultSuffix_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("chosen");
  QTest::newRow("no extension") << "list"
                                << "list.txt";
  QTest::newRow("its own extension") << "list.csv"
                                     << "list.csv";
  // Anything after a point in the file's name counts as its extension, so no second one is added.
  QTest::newRow("a point inside") << "my.list"
                                  << "my.list";
  // The point belongs to the folder and not to the file's name, so the suffix is still added.
  QTest::newRow("a point in the folder only") << "dir.d/list"
                                              << "dir.d/list.txt";
}

void ToolkitTest::saveDialogAddsTheDefaultSuffix() {
  QFETCH(QString, typed);
  QFETCH(QString, chosen);
  QTemporaryDir dir;
  // Needed for the row whose name lies in a subfolder, because the file is really created further
  // down.
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dir.d")));
  gui_testing::ScriptedDialogs dialogs;
  dialogs.QueueSaveFileName(dir.filePath(typed));
  QCOMPARE(toolkit::GetSaveFileName(nullptr, QStringLiteral("Text(*.txt)|*.txt"),
                                    dir.path() + QLatin1Char('/'), QStringLiteral("txt")),
           dir.filePath(chosen));
  QCOMPARE(dialogs.Last().initialName, dir.path() + QLatin1Char('/'));
  // The question about a file that is there names the file that would be written.
  QFile existing(dir.filePath(chosen));
  QVERIFY(existing.open(QIODevice::WriteOnly));
  existing.close();
  // The typed name goes in once more without its suffix, now that the completed name exists. The
  // suffix therefore has to be added before the file is looked for.
  dialogs.QueueSaveFileName(dir.filePath(typed));
  dialogs.AnswerNextQuestion(false);
  QCOMPARE(toolkit::GetSaveFileName(nullptr, QStringLiteral("Text(*.txt)|*.txt"), {}, QStringLiteral("txt")),
           QString());
  QCOMPARE(dialogs.Last().text, toolkit::ReplaceFileQuestion(dir.filePath(chosen)));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

// Tests the test helper itself: the other tests rely on Verify to notice a dialog too many or one
// too few.
void ToolkitTest::unexpectedDialogFailsVerify() {
  gui_testing::ScriptedDialogs dialogs;
  // Nobody queued an answer, so the question comes back as not agreed to, and its text is kept for
  // the report.
  QVERIFY(!toolkit::Ask(nullptr, QStringLiteral("Really?"), QStringLiteral("Information")));
  QVERIFY(!dialogs.Verify());
  QVERIFY(dialogs.Report().contains(QStringLiteral("Really?")));

  gui_testing::ScriptedDialogs fresh;
  // An expected notice that has not been shown counts as an error until it appears. Verify can be
  // asked again, and its answer changes once the notice has come.
  fresh.ExpectNotice();
  QVERIFY(!fresh.Verify());
  toolkit::ShowNotice(nullptr, QStringLiteral("Done"), QStringLiteral("Information"));
  QVERIFY(fresh.Verify());
}

// One family is given, and the face drawn is the one the whole list of candidates gave Qt.
void ToolkitTest::classicFontsShowTheFaceTheirCandidatesGive() {
  struct Case {
    toolkit::Face face;
    QStringList candidates;
  };
  const Case cases[] = {
      {toolkit::Face::SansSerif, {"Liberation Sans", "Arial", "DejaVu Sans"}},
      {toolkit::Face::Serif, {"Liberation Serif", "Times New Roman", "DejaVu Serif"}},
  };
  for (const Case& c : cases) {
    QCOMPARE(toolkit::ClassicFamilies(c.face).size(), 1);
    for (const bool bold : {false, true}) {
      const QFont font = toolkit::ClassicFont(c.face, 9.75, bold);
      // The copy differs in its list of families alone, so a different family in the comparison
      // can come only from the choice between candidates.
      QFont listed = font;
      listed.setFamilies(c.candidates);
      // QFontInfo tells which font is really used and not which was asked for, so the test holds
      // on machines that have different fonts installed.
      QCOMPARE(QFontInfo(font).family(), QFontInfo(listed).family());
      QCOMPARE(QFontInfo(font).bold(), bold);
      // At 96 dots to the inch, 9.75 points are 9.75 * 96 / 72 = 13 pixels, so the test expects a
      // screen of that resolution.
      QCOMPARE(QFontInfo(font).pixelSize(), 13);
    }
  }
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
