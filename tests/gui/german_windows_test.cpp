// SPDX-License-Identifier: GPL-3.0-or-later
// The tool windows, the options window and About with the German catalogue the program is built
// with: their captions, tips, column headers and questions come out in German, not in the English
// of the sources.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "shell/settings.h"
#include "shell/translations.h"
#include "tool_windows_rig.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/options_window.h"
#include "window_checks.h"

using gui_testing::Find;

// Runs two table-driven tests over windows built while a German catalogue is installed: texts()
// reads one caption, tip, header or menu item per row, and boxes() makes one gesture per row and
// compares the dialog it raises. The catalogue is installed once for the run, while init() and
// cleanup() give each row its own folder, dialog script, rig and settings. Both tests get their
// window from Window(), which picks one of the rig's or builds one into dialog_. A dialog has to
// be scripted in dialogs_ before the click that raises it.
class GermanWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row added
  // there, with init() and cleanup() around each row.
  void texts_data();
  void texts();
  void boxes_data();
  void boxes();

 private:
  // The window a row names, made for the row and shown.
  QWidget* Window(const QString& name);

  // Made once and kept for the whole run; the members below are made anew for each row.
  std::unique_ptr<shell::Translations> german_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
  std::unique_ptr<gui_testing::ToolWindowsRig> rig_;
  std::unique_ptr<shell::AppSettings> settings_;
  // The options or About window of the current row, empty for rows on the rig's own windows. Both
  // are built from settings_ and the rig's main window, so cleanup() destroys this one before
  // either.
  std::unique_ptr<QWidget> dialog_;
};

void GermanWindowsTest::initTestCase() {
  german_ = std::make_unique<shell::Translations>(QStringLiteral("de"), QStringLiteral(CATALOGUE_FOLDER));
  // A failure here makes Qt Test skip the test functions, so a catalogue that cannot be loaded
  // shows up once and not as a wrong text in row after row.
  QVERIFY(german_->Loaded());
  // Has to come before init() builds the first window, as a caption translated during construction
  // would otherwise be taken in English.
  german_->Install();
}

void GermanWindowsTest::init() {
  // One function, so that the manager has a row to edit and delete.
  folder_ = std::make_unique<QTemporaryDir>();
  // The gestures work on this copy in a temporary folder, so the fixture itself stays as it is.
  // The copy is there before the rig is given the folder's path.
  QVERIFY(QFile::copy(QStringLiteral(TEST_FIXTURES "/manager/area.cfd"),
                      folder_->filePath(QStringLiteral("area.cfd"))));
  // In place before the rig, so that a dialog raised while the windows are being built is recorded
  // too.
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  rig_ = std::make_unique<gui_testing::ToolWindowsRig>(folder_->path());
  settings_ = std::make_unique<shell::AppSettings>();
}

void GermanWindowsTest::cleanup() {
  // Windows go first, then the settings they were built from; the dialog script and the folder
  // outlast them all.
  dialog_.reset();
  rig_.reset();
  settings_.reset();
  // Checked once the windows are gone, so a dialog raised while they close counts as well. An
  // expected dialog that never came fails the row here, even when its own comparisons passed.
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  dialogs_.reset();
  folder_.reset();
}

// Gives null for a name it does not know and for a window that is not exposed in time, which is
// why the tests check the result with QVERIFY. The window stays owned by the rig or by dialog_,
// not by the caller.
QWidget* GermanWindowsTest::Window(const QString& name) {
  QWidget* window = nullptr;
  if (name == u"manager") {
    window = &rig_->manager;
  } else if (name == u"variables") {
    window = &rig_->variables;
  } else if (name == u"options") {
    // The callback does nothing, as no row looks at what it is told.
    auto* options = new shell::OptionsWindow(*settings_, rig_->main, true, [](bool) {});
    dialog_.reset(options);
    // Has to be said before Open(): the guard in ScriptedDialogs looks every 50 ms and would close
    // the window as a stray modal one.
    dialogs_->AllowModal(options);
    options->Open();
    window = options;
  } else if (name == u"about") {
    auto* about = new shell::AboutWindow(*settings_, rig_->main.palette().window().color(), &rig_->main);
    dialog_.reset(about);
    dialogs_->AllowModal(about);
    about->Open();
    window = about;
  }
  if (!window) return nullptr;
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) return nullptr;
  return window;
}

void GermanWindowsTest::texts_data() {
  QTest::addColumn<QString>("window");
  // The control's object name; none for the window itself.
  QTest::addColumn<QString>("control");
  // "text" (a button's, a label's, a group's title), "title", "tip", "name" (the accessible name),
  // "header N" or "menu N" (the Nth item of the manager's function menu).
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("german");

  const auto row = [](const char* window, const char* control, const char* what, const char* german) {
    // An empty control is written as "window" in the row's tag, so the first row is called
    // "manager window title". The German goes through fromUtf8 because Latin-1 would garble its
    // umlauts.
    QTest::addRow("%s %s %s", window, *control ? control : "window", what)
        << QString::fromLatin1(window) << QString::fromLatin1(control) << QString::fromLatin1(what)
        << QString::fromUtf8(german);
  };
  row("manager", "", "title", "Verwaltung der benutzerdefinierten Funktionen");
  row("manager", "cmdNew", "text", "Neu");
  row("manager", "cmdEdit", "text", "Ändern");
  row("manager", "cmdDelete", "text", "Löschen");
  row("manager", "cmdDelete", "tip", "Die gewählte benutzerdefinierte Funktion löschen");
  row("manager", "cmdInsert", "text", "In die Eingabe einfügen");
  row("manager", "cmdClose", "name", "Schließen");
  // The picture buttons of the toolkit's pair say what they do in the tip only.
  row("manager", "cmdLedBtn_1", "tip", "Details einblenden");
  row("manager", "cmdLedBtn_0", "name", "Details ausblenden");
  row("manager", "lvCustomFunction", "header 0", "Funktionsname");
  row("manager", "lvCustomFunction", "header 1", "Beschreibung");
  // The control stays empty because texts() asks the manager for its menu and does not use the
  // widget here.
  row("manager", "", "menu 0", "Neu hinzufügen …");
  row("variables", "", "title", "Variablenliste");
  row("variables", "cmdBtn_0", "text", "Einfügen");
  row("variables", "cmdBtn_1", "tip", "Die Variablenliste leeren");
  row("variables", "lvVar", "header 1", "Wert");
  row("variables", "lvVar", "tip", "Ein Doppelklick fügt die gewählte Variable in das Eingabefeld ein");
  row("options", "", "title", "Einstellungen");
  row("options", "chkProxy", "text", "Proxy verwenden");
  row("options", "chkDegrees", "tip",
      "sin, cos, tan, cot, sec, csc und ihre Umkehrfunktionen nehmen und geben Grad statt Bogenmaß");
  row("options", "frameproxy", "text", "Proxy-Einstellungen");
  row("options", "lblUserName", "text", "Benutzer:");
  // The accessible name has no colon, unlike the label's "Benutzer:" in the row above.
  row("options", "txtUserName", "name", "Benutzer");
  row("options", "cmdDefault", "text", "Standard");
  row("options", "cmdCancel", "text", "Abbrechen");
  row("options", "chkKeepSession", "text", "Sitzung zwischen den Starts behalten");
  row("about", "", "title", "Über Tallymarker");
  row("about", "lblTagline", "text", "Der erweiterte Ausdrucksrechner – Arbeit leicht gemacht");
  row("about", "lblMakerCaption", "text", "Entwickelt von:");
  row("about", "lblBugMailCaption", "text", "Fehlerbericht:");
  row("about", "imgWelcome", "tip", "Willkommen bei PembrookSoft :>");
  row("about", "lblNotice", "text",
      "Tallymarker ist freie Software unter der GNU GPL, Version 3 oder neuer.");
}

void GermanWindowsTest::texts() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, what);
  QFETCH(QString, german);
  QWidget* shown = Window(window);
  QVERIFY(shown);
  QWidget* widget = control.isEmpty() ? shown : Find<QWidget>(shown, control);
  QString text;
  if (what == u"title") {
    text = widget->windowTitle();
  } else if (what == u"tip") {
    text = widget->toolTip();
  } else if (what == u"name") {
    text = widget->accessibleName();
  } else if (what.startsWith(u"header ")) {
    auto* list = qobject_cast<toolkit::ReportList*>(widget);
    QVERIFY(list);
    // The number follows the seven characters of "header ", so "header 1" asks for section 1, the
    // second column.
    text = list->model()->headerData(what.mid(7).toInt(), Qt::Horizontal).toString();
  } else if (what.startsWith(u"menu ")) {
    // Here the prefix "menu " is five characters long, so "menu 0" gives item 0.
    text = rig_->manager.FunctionMenu()->Caption(what.mid(5).toInt());
  } else {
    // As the caption reads, without the '&' that marks its Alt+letter.
    text = gui_testing::Caption(widget);
  }
  QCOMPARE(text, german);
}

void GermanWindowsTest::boxes_data() {
  // What the person does, by clicks and keys.
  QTest::addColumn<QString>("gesture");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("text");
  QTest::newRow("delete a function") << QStringLiteral("delete") << QStringLiteral("Information")
                                     << QStringLiteral(
                                            "Die gewählte benutzerdefinierte Funktion area wirklich "
                                            "entfernen?");
  QTest::newRow("cancel a new function")
      << QStringLiteral("cancel") << QStringLiteral("Information")
      << QStringLiteral("Die geänderten Angaben wirklich nicht speichern?");
  // The gesture presses OK right after New, with nothing typed in.
  QTest::newRow("save a function without a name")
      << QStringLiteral("save empty") << QStringLiteral("Information")
      << QStringLiteral("Funktionsname und Ausdrucksliste dürfen nicht leer sein!");
  // A name whose document the folder would hide.
  QTest::newRow("save a function named .x")
      << QStringLiteral("save hidden") << QStringLiteral("Fehlerinformation")
      << QStringLiteral("Beim Speichern der benutzerdefinierten Funktion sind Fehler aufgetreten!");
  QTest::newRow("clear the variables") << QStringLiteral("clear") << QStringLiteral("Information")
                                       << QStringLiteral("Die Variablenliste wirklich leeren?");
  QTest::newRow("a port out of range") << QStringLiteral("port") << QStringLiteral("Information")
                                       << QStringLiteral("Der Port muss eine Zahl von 0 bis 65535 sein!");
}

void GermanWindowsTest::boxes() {
  QFETCH(QString, gesture);
  QFETCH(QString, title);
  QFETCH(QString, text);
  if (gesture == u"delete" || gesture == u"cancel" || gesture.startsWith(u"save")) {
    QWidget* manager = Window(QStringLiteral("manager"));
    QVERIFY(manager);
    if (gesture == u"delete") {
      // Answered No, so the function stays: the row is about the wording of the question, not
      // about deleting.
      dialogs_->AnswerNextQuestion(false);
    } else {
      gui_testing::Click(Find<QWidget>(manager, QStringLiteral("cmdNew")));
      if (gesture == u"save hidden") {
        // Name and expression are both filled in, so the save gets past the notice about empty
        // fields and fails on the name.
        QTest::keyClicks(Find<QLineEdit>(manager, QStringLiteral("txtName")), QStringLiteral(".x"));
        QTest::keyClicks(Find<QWidget>(manager, QStringLiteral("txtExpression")), QStringLiteral("1"));
      }
      // The kind has to match what comes, a question for cancel and a notice for both saves; a
      // dialog of the other kind would be recorded as unexpected.
      gesture == u"cancel" ? dialogs_->AnswerNextQuestion(false) : dialogs_->ExpectNotice();
    }
    const char* button = gesture == u"delete" ? "cmdDelete" : gesture == u"cancel" ? "cmdCancel" : "cmdOK";
    gui_testing::Click(Find<QWidget>(manager, QString::fromLatin1(button)));
  } else if (gesture == u"clear") {
    rig_->variables.SetVariables({{QStringLiteral("rate"), QStringLiteral("7")}});
    QWidget* variables = Window(QStringLiteral("variables"));
    QVERIFY(variables);
    dialogs_->AnswerNextQuestion(false);
    gui_testing::Click(Find<QWidget>(variables, QStringLiteral("cmdBtn_1")));
  } else if (gesture == u"port") {
    // Set before Window() builds the options window from these settings.
    settings_->SetValue(shell::SettingKey::State, QStringLiteral("1"));
    QWidget* options = Window(QStringLiteral("options"));
    QVERIFY(options);
    auto* port = Find<QLineEdit>(options, QStringLiteral("txtPort"));
    // Emptied first, so that the field holds just the typed 70000, which lies above the limit of
    // 65535.
    port->clear();
    QTest::keyClicks(port, QStringLiteral("70000"));
    dialogs_->ExpectNotice();
    gui_testing::Click(Find<QWidget>(options, QStringLiteral("cmdOK")));
  }
  // Checked before Last() is read, which has only a blank notice to give when nothing was shown.
  // The braces make the 1 the same type as size(), as QCOMPARE needs.
  QCOMPARE(dialogs_->shown().size(), std::size_t{1});
  QCOMPARE(dialogs_->Last().title, title);
  QCOMPARE(dialogs_->Last().text, text);
}

QTEST_MAIN(GermanWindowsTest)
#include "german_windows_test.moc"
