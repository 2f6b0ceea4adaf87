// SPDX-License-Identifier: GPL-3.0-or-later
// Every toggle of every window does what a click on it does, whether it is clicked, pressed with
// Space, toggled by an assistive tool through the accessibility interface or set from code; the
// main menu's marked entries likewise, picked with the mouse, the keys or an assistive tool.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "shell/settings.h"
#include "tool_windows_rig.h"
#include "toolkit/dialogs.h"
#include "toolkit/popup_menu.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/catalogue.h"
#include "ui/main/input_line.h"
#include "ui/main/result_display.h"

using gui_testing::Find;

namespace {

// Compares two freshly built sets of windows: one where the toggle is clicked and one where
// another gesture makes the same change, both of which must end in the same visible and stored
// state. A row of kToggles names the button and the steps that lead to its starting state. Desk
// builds the windows, Prepare takes those steps, Perform makes the gesture and Seen writes the
// state down as strings that can be compared. The menu test follows the same plan for entries with
// a mark, and the last test compares both tables with the checkable controls it finds in the
// windows.
enum class Gesture { Click, Space, Accessible, Code };

struct ToggleCase {
  const char* row;
  const char* name;    // the toggle's object name
  bool inOptions;      // in the options window, else in the calculator window
  // The test compares this with the button's real focus policy, so the column cannot drift from
  // the window. Where it is false, the table gets no Space row.
  bool takesFocus;     // reachable with Tab, so Space works on it
  const char* line;    // evaluated first, or nullptr
  // The names are clicked from left to right in the same window as the toggle itself, so their
  // order matters: "OptBaseNum_3 chkFormatNeg" changes the number base first and then flips the
  // format box.
  const char* clicks;  // controls clicked first, space-separated, or nullptr
};

// Each toggle in each direction that does something, from the state that lets it.
const ToggleCase kToggles[] = {
    {"expression list hidden", "chkOpt_0", false, true, nullptr, nullptr},
    {"expression list shown", "chkOpt_0", false, true, nullptr, "chkOpt_0"},
    {"variable list shown", "chkOpt_1", false, true, "a=1", nullptr},
    {"variable list hidden", "chkOpt_1", false, true, "a=1", "chkOpt_1"},
    {"manager shown", "chkOpt_2", false, true, nullptr, nullptr},
    {"manager hidden", "chkOpt_2", false, true, nullptr, "chkOpt_2"},
    {"input panel hidden", "chkOpt_3", false, true, nullptr, nullptr},
    {"input panel shown", "chkOpt_3", false, true, nullptr, "chkOpt_3"},
    {"on top", "chkOpt_4", false, true, nullptr, nullptr},
    {"not on top", "chkOpt_4", false, true, nullptr, "chkOpt_4"},
    {"binary view", "OptBaseNum_0", false, false, "255", nullptr},
    {"decimal view", "OptBaseNum_1", false, false, "255", "OptBaseNum_3"},
    {"octal view", "OptBaseNum_2", false, false, "255", nullptr},
    {"hexadecimal view", "OptBaseNum_3", false, false, "255", nullptr},
    {"negative formatted", "chkFormatNeg", false, true, "-1", "OptBaseNum_3"},
    {"negative with a minus", "chkFormatNeg", false, true, "-1", "OptBaseNum_3 chkFormatNeg"},
    {"proxy on", "chkProxy", true, true, nullptr, nullptr},
    {"proxy off", "chkProxy", true, true, nullptr, "chkProxy"},
    {"degrees on", "chkDegrees", true, true, nullptr, nullptr},
    {"degrees off", "chkDegrees", true, true, nullptr, "chkDegrees"},
    {"session not kept", "chkKeepSession", true, true, nullptr, nullptr},
    {"session kept", "chkKeepSession", true, true, nullptr, "chkKeepSession"},
    {"input not coloured", "chkInputColours", true, true, nullptr, nullptr},
    {"input coloured", "chkInputColours", true, true, nullptr, "chkInputColours"},
    {"brackets not matched", "chkMatchBrackets", true, true, nullptr, nullptr},
    {"brackets matched", "chkMatchBrackets", true, true, nullptr, "chkMatchBrackets"},
    {"names not completed", "chkCompletion", true, true, nullptr, nullptr},
    {"names completed", "chkCompletion", true, true, nullptr, "chkCompletion"},
    {"no answer before Enter", "chkAnswerPreview", true, true, nullptr, nullptr},
    {"answer before Enter", "chkAnswerPreview", true, true, nullptr, "chkAnswerPreview"},
    {"tiny results kept", "chkZeroThreshold", true, true, nullptr, nullptr},
    {"tiny results as 0", "chkZeroThreshold", true, true, nullptr, "chkZeroThreshold"},
    {"programmer's line on", "chkProgrammerLine", true, true, nullptr, nullptr},
    {"programmer's line off", "chkProgrammerLine", true, true, nullptr, "chkProgrammerLine"},
    {"answers not spoken", "chkSpeakAnswers", true, true, nullptr, nullptr},
    {"answers spoken", "chkSpeakAnswers", true, true, nullptr, "chkSpeakAnswers"},
    {"decimal comma on", "chkDecimalComma", true, true, "1.5", nullptr},
    {"decimal comma off", "chkDecimalComma", true, true, "1.5", "chkDecimalComma"},
};

// The main menu's entries that carry a mark, and the toggle the mark follows.
const char* const kMarkedEntries[] = {"Variable List", "Custom Function Manager"};

// Seen joins several of these words without a gap, and they can still be told apart: "yesno" means
// that the first is true and the second false.
QString YesNo(bool value) {
  return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// The windows the program makes at start-up, connected as it connects them, with an options
// window on request.
class Desk {
 public:
  // Builds the main window with its tool windows first, because the options window takes the main
  // window by reference. The main window is made active since Seen also records which widget has
  // the focus.
  explicit Desk(bool withOptions) {
    windows_.emplace(functions_.path());
    ui::MainWindow& main = windows_->main;
    main.move(200, 150);
    main.activateWindow();
    // A window that does not become active is reported as a warning and the test goes on; the
    // later comparison of states decides the result.
    if (!QTest::qWaitForWindowActive(&main)) qWarning("the window did not become active");
    if (withOptions) {
      options_ = std::make_unique<shell::OptionsWindow>(settings_, main, true, [](bool) {});
      dialogs_.AllowModal(options_.get());
      options_->Open();
      if (!QTest::qWaitForWindowExposed(options_.get())) qWarning("the options window did not show");
    }
  }

  // Closes the pop-ups from the innermost outwards: closing the active one makes the one beneath
  // it active, until none is left. The options window goes before the main window that it refers
  // to.
  ~Desk() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    options_.reset();
    windows_.reset();
  }

  ui::MainWindow& Main() { return windows_->main; }
  // Null when the desk was made without an options window.
  shell::OptionsWindow* Options() { return options_.get(); }
  gui_testing::ToolWindowsRig& Windows() { return *windows_; }
  gui_testing::ScriptedDialogs& Dialogs() { return dialogs_; }

  QAbstractButton* Button(const QString& name, bool inOptions) {
    // The cast gives both arms of the choice one pointer type. Asking for a button in the options
    // window needs a desk that was made with one.
    QWidget* home = inOptions ? static_cast<QWidget*>(options_.get()) : &Main();
    return Find<QAbstractButton>(home, name);
  }

  // Types the line key by key and ends it with Return, so it takes the way of a person's input and
  // not that of a text set from code.
  void Evaluate(const QString& line) {
    QTest::keyClicks(Main().Input(), line);
    QTest::keyClick(Main().Input(), Qt::Key_Return);
  }

  // Everything a person can see of the windows and the settings the toggles write.
  QStringList Seen() {
    // Handles what the last gesture left in the event queue, so that the state is read after
    // queued changes have arrived.
    QCoreApplication::processEvents();
    ui::MainWindow& main = Main();
    // isVisible is false for a widget whose parent is hidden too, so this tells what is really on
    // the screen and not just the widget's own flag.
    auto shown = [&main](const char* name) {
      return YesNo(Find<QWidget>(&main, QLatin1String(name))->isVisible());
    };
    // The order is fixed, and two desks made with the same options flag give lists of the same
    // build, so a failed comparison points at the one entry that differs. The label in front of
    // each value says what it is.
    QStringList seen = {
        QLatin1String("display ") + main.Display()->Text(),
        QStringLiteral("size %1x%2").arg(main.width()).arg(main.height()),
        QLatin1String("expression list ") + shown("pBoxExpressionList"),
        QLatin1String("input panel ") + shown("pBoxInputPanel"),
        QLatin1String("variable window ") + YesNo(windows_->variables.isVisible()),
        QLatin1String("manager ") + YesNo(windows_->manager.isVisible()),
        QLatin1String("menu marks ") +
            YesNo(main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::VariableList))) +
            YesNo(main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::FunctionManager))),
        QLatin1String("on top ") + YesNo(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint)),
        QLatin1String("focus ") + (main.focusWidget() ? main.focusWidget()->objectName() : QString()),
        QLatin1String("degrees ") + YesNo(main.Degrees()) + shown("lblDegrees"),
        QLatin1String("typing aids ") + YesNo(main.TypingAids().on[0]) + YesNo(main.TypingAids().on[1]) +
            YesNo(main.TypingAids().on[2]) + YesNo(main.TypingAids().on[3]),
        QLatin1String("zero threshold ") + YesNo(main.ZeroThreshold()),
        QLatin1String("programmer's line ") + YesNo(main.ProgrammerLineOn()),
        QLatin1String("speak answers ") + YesNo(main.SpeakAnswers()),
    };
    // Holds the mark and the enabled state of the main window's checkable buttons, so a gesture
    // that sets the right mark but leaves a neighbouring button wrongly enabled is noticed.
    for (QAbstractButton* button : main.findChildren<QAbstractButton*>()) {
      if (button->isCheckable())
        seen << button->objectName() + QLatin1Char(' ') + YesNo(button->isChecked()) +
                    YesNo(button->isEnabled());
    }
    // Reads the stored values as well as the boxes, since a box can be marked without its setting
    // being written. The remaining boxes of the options window show through the main window's
    // values above.
    if (options_) {
      seen << QLatin1String("State ") + settings_.Value(shell::SettingKey::State)
           << QLatin1String("proxy fields ") +
                  YesNo(Find<QGroupBox>(options_.get(), QStringLiteral("frameproxy"))->isEnabled())
           << QLatin1String("proxy box ") +
                  YesNo(Find<QCheckBox>(options_.get(), QStringLiteral("chkProxy"))->isChecked())
           << QLatin1String("KeepSession ") + settings_.Value(shell::SettingKey::KeepSession)
           << QLatin1String("session box ") +
                  YesNo(Find<QCheckBox>(options_.get(), QStringLiteral("chkKeepSession"))->isChecked());
    }
    return seen;
  }

  // Where a test case starts: its line evaluated, its controls clicked.
  void Prepare(const ToggleCase& c) {
    // The line comes before the clicks because some controls need its result: "variable list
    // hidden" evaluates a=1 first, then clicks chkOpt_1 to show the list that the test will hide.
    if (c.line) Evaluate(QLatin1String(c.line));
    if (!c.clicks) return;
    for (const QString& name : QString::fromLatin1(c.clicks).split(QLatin1Char(' ')))
      gui_testing::Click(Button(name, c.inOptions));
  }

 private:
  // Members are destroyed in reverse order, so the scripted dialogs, the function folder and the
  // settings outlive the windows that use them. The windows are optional because they are made in
  // the constructor's body, from the folder's path.
  gui_testing::ScriptedDialogs dialogs_;
  QTemporaryDir functions_;
  shell::AppSettings settings_;
  std::optional<gui_testing::ToolWindowsRig> windows_;
  std::unique_ptr<shell::OptionsWindow> options_;
};

// The checks in here return from Perform alone. The failure is recorded, but the calling test
// carries on with its next line.
void Perform(QAbstractButton* button, Gesture gesture) {
  switch (gesture) {
    case Gesture::Click:
      gui_testing::Click(button);
      break;
    case Gesture::Space:
      // Gives the button the focus as reaching it with Tab would. Seen records the focus too, so
      // the key has to leave it where a click leaves it.
      button->setFocus();
      QTest::keyClick(button, Qt::Key_Space);
      break;
    case Gesture::Accessible: {
      // What a screen reader offers for a toggle, and what it calls.
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
      QVERIFY(face);
      QAccessibleActionInterface* actions = face->actionInterface();
      QVERIFY(actions);
      QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()),
               qPrintable(actions->actionNames().join(QLatin1Char(','))));
      actions->doAction(QAccessibleActionInterface::toggleAction());
      break;
    }
    case Gesture::Code:
      // setChecked emits toggled but not clicked, so a handler connected to clicked alone would
      // make this row differ from the click.
      button->setChecked(!button->isChecked());
      break;
  }
}

// The accessible child of an open menu for one of its actions.
QAccessibleInterface* AccessibleItem(QMenu* menu, QAction* action) {
  // Relies on a menu's accessible children standing in the order of its actions, separators
  // included. The result is null when the menu has no accessible interface or the action is not in
  // it.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
  if (!face) return nullptr;
  const int index = static_cast<int>(menu->actions().indexOf(action));
  return index >= 0 ? face->child(index) : nullptr;
}

}  // namespace

class TogglesTest : public QObject {
  Q_OBJECT

 private slots:
  // The numbers in a locale with a decimal comma, where the options window offers it.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  void everyGestureActsAsAClick_data();
  void everyGestureActsAsAClick();
  void markedMenuEntries_data();
  void markedMenuEntries();
  void everyToggleIsCovered();
};

// Click is not among the gestures, since it is what the others are measured against. A row carries
// the toggle's index in kToggles, and its tag joins both names, as in "on top, Space".
void TogglesTest::everyGestureActsAsAClick_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("gesture");
  const std::pair<Gesture, const char*> gestures[] = {{Gesture::Space, "Space"},
                                                      {Gesture::Accessible, "accessible toggle"},
                                                      {Gesture::Code, "set from code"}};
  for (std::size_t i = 0; i < std::size(kToggles); ++i) {
    for (const auto& [gesture, label] : gestures) {
      // A button that Tab does not reach has no Space row, so the four number base buttons are
      // tested with two gestures and the others with three.
      if (gesture == Gesture::Space && !kToggles[i].takesFocus) continue;
      QTest::addRow("%s, %s", kToggles[i].row, label) << static_cast<int>(i) << static_cast<int>(gesture);
    }
  }
}

void TogglesTest::everyGestureActsAsAClick() {
  QFETCH(int, index);
  QFETCH(int, gesture);
  const ToggleCase& c = kToggles[index];
  const QString name = QLatin1String(c.name);

  QStringList before;
  QStringList clicked;
  {
    // The block ends this desk before the second one is made, so the two sets of windows never
    // exist side by side. The two lists live outside it and carry the result over.
    Desk desk(c.inOptions);
    desk.Prepare(c);
    before = desk.Seen();
    QAbstractButton* button = desk.Button(name, c.inOptions);
    QVERIFY(button);
    QCOMPARE(bool(button->focusPolicy() & Qt::TabFocus), c.takesFocus);
    Perform(button, Gesture::Click);
    clicked = desk.Seen();
    // Has to be asked inside the block, because the scripted dialogs go with the desk.
    QVERIFY2(desk.Dialogs().Verify(), qPrintable(desk.Dialogs().Report()));
  }
  // A row must change something. Otherwise a gesture that does nothing at all would pass the
  // comparison below.
  QVERIFY(clicked != before);

  Desk desk(c.inOptions);
  desk.Prepare(c);
  // Shows that the second desk starts from the same state as the first, so a difference found
  // afterwards comes from the gesture and not from the preparation.
  QCOMPARE(desk.Seen(), before);
  Perform(desk.Button(name, c.inOptions), static_cast<Gesture>(gesture));
  QCOMPARE(desk.Seen(), clicked);
  QVERIFY2(desk.Dialogs().Verify(), qPrintable(desk.Dialogs().Report()));
}

void TogglesTest::markedMenuEntries_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("shown");  // the entry's window shown first
  QTest::addColumn<QString>("gesture");
  for (const char* entry : kMarkedEntries) {
    for (bool shown : {false, true}) {
      for (const char* gesture : {"keys", "accessible press"}) {
        QTest::addRow("%s, %s, %s", entry, shown ? "hiding" : "showing", gesture)
            << QString::fromLatin1(entry) << shown << QString::fromLatin1(gesture);
      }
    }
  }
}

void TogglesTest::markedMenuEntries() {
  QFETCH(QString, entry);
  QFETCH(bool, shown);
  QFETCH(QString, gesture);
  // The main menu opens from the notification-area icon, which lives elsewhere.
  auto pick = [&entry](Desk& desk, const QString& how) {
    // A failed check returns from the lambda but not from the test, so later picks stop here once
    // something has failed.
    if (QTest::currentTestFailed()) return;
    QMenu* menu = desk.Main().MainMenu()->Menu();
    menu->popup(QPoint(300, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction* action = gui_testing::MenuItem(menu, entry);
    QVERIFY(action);
    if (how == u"click") {
      gui_testing::ClickMenuItem(menu, action);
    } else if (how == u"keys") {
      gui_testing::KeyToMenuItem(menu, action);
    } else {
      QAccessibleInterface* item = AccessibleItem(menu, action);
      QVERIFY(item && item->actionInterface());
      // The child was found by its position, so its name is compared with the entry to prove that
      // it is the right one before it is pressed.
      QCOMPARE(item->text(QAccessible::Name), entry);
      item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      // Closed by hand after the press, so that no pop-up is still open when the state is read.
      menu->close();
    }
  };

  QStringList clicked;
  {
    Desk desk(false);
    // For the hiding rows the window is first shown with the mouse, here and on the second desk
    // alike, so the two runs differ in the last pick alone.
    if (shown) pick(desk, QStringLiteral("click"));
    const QStringList before = desk.Seen();
    pick(desk, QStringLiteral("click"));
    clicked = desk.Seen();
    QVERIFY(clicked != before);
  }
  Desk desk(false);
  if (shown) pick(desk, QStringLiteral("click"));
  pick(desk, gesture);
  QCOMPARE(desk.Seen(), clicked);
}

void TogglesTest::everyToggleIsCovered() {
  Desk desk(true);
  shell::AppSettings settings;
  // Declared after the desk and so destroyed before it: the window has left its parent by the time
  // the main window goes.
  shell::AboutWindow about(settings, Qt::white, &desk.Main());
  const QList<QWidget*> windows = {&desk.Main(), &desk.Windows().variables, &desk.Windows().manager,
                                   desk.Options(), &about};
  // Sets, because one button can be reached twice when its window is also a child of the main
  // window, and because a toggle can have a row for each direction.
  QSet<QString> found;
  QSet<QString> marked;
  for (QWidget* window : windows) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->isCheckable()) found << button->objectName();
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
      for (QAction* action : menu->actions()) {
        if (action->isCheckable()) marked << action->text();
      }
    }
  }
  QSet<QString> listed;
  for (const ToggleCase& c : kToggles) listed << QLatin1String(c.name);
  // Equality works both ways: a new toggle without a row fails here, and so does a row whose
  // toggle is gone.
  QCOMPARE(found, listed);
  QSet<QString> entries;
  for (const char* entry : kMarkedEntries) entries << QLatin1String(entry);
  QCOMPARE(marked, entries);
}

QTEST_MAIN(TogglesTest)
#include "toggles_test.moc"
