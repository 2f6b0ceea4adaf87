// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, as a person first sees it: captions that fit their controls and
// controls that keep clear of each other, with the installed fonts, in each of its states. The
// calculator window has its own, fuller inventory; this covers the others.
#include <QAbstractScrollArea>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/calculator.h"
#include "gui_test_support.h"
#include "shell/engine_error_box.h"
#include "shell/settings.h"
#include "toolkit/dialogs.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/variable_list.h"
#include "window_checks.h"

// Opens each window over a fresh engine and main window, brings it into its states one after
// another and runs the same three checks in each. Qt Test calls init before and cleanup after each
// test slot, so no slot sees what another left behind. The slots build their window as a local
// object, hand it to Check with a word for the state, and let it go before cleanup takes down the
// main window and the engine it refers to.
class WindowsLookTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void functionManager();
  void variableList();
  void optionsWindow();
  void aboutWindow();

 private:
  void Check(QWidget* window, const char* state);

  // Members are destroyed in reverse order, so main window, engine, dialogs: the same order that
  // cleanup follows.
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
  std::unique_ptr<engine::Calculator> engine_;
  std::unique_ptr<ui::MainWindow> main_;
};

void WindowsLookTest::init() {
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  engine_ = std::make_unique<engine::Calculator>(shell::EngineErrorBox());
  main_ = std::make_unique<ui::MainWindow>(*engine_);
  main_->show();
}

// The main window was built on a reference to the engine and has to go first. The dialogs are
// verified after both are gone, so that anything opened during the closing is still counted.
void WindowsLookTest::cleanup() {
  main_.reset();
  engine_.reset();
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  dialogs_.reset();
}

// Runs the caption, overlap and name checks and puts the state in front of their complaints. A
// failed QVERIFY returns from this method only: the calling slot goes on to its next state, and
// the remaining checks of this state are skipped.
void WindowsLookTest::Check(QWidget* window, const char* state) {
  // Sizes and positions are settled once the window is exposed; measured earlier they could be
  // those from before the layout.
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QStringList captions = gui_testing::CaptionProblems(window);
  QVERIFY2(captions.isEmpty(),
           qPrintable(QLatin1String(state) + QLatin1String(": ") + captions.join(QLatin1Char('\n'))));
  const QStringList overlaps = gui_testing::OverlapProblems(window);
  QVERIFY2(overlaps.isEmpty(),
           qPrintable(QLatin1String(state) + QLatin1String(": ") + overlaps.join(QLatin1Char('\n'))));
  // A screen reader says words, not object names.
  const QStringList names = gui_testing::UnreadableNames(window);
  QVERIFY2(names.isEmpty(),
           qPrintable(QLatin1String(state) + QLatin1String(": ") + names.join(QLatin1Char('\n'))));
}

void WindowsLookTest::functionManager() {
  // Declared before the manager, so the folder is removed after the manager that uses it is gone.
  QTemporaryDir folder;
  names::CustomFunctionManager manager(*engine_, QFile::encodeName(folder.path()).toStdString(), main_.get());
  manager.show();
  Check(&manager, "details hidden");
  manager.ShowDetails(1);
  Check(&manager, "details shown");
  gui_testing::Click(gui_testing::Find<QWidget>(&manager, QStringLiteral("cmdNew")));
  Check(&manager, "editing");
}

void WindowsLookTest::variableList() {
  names::VariableListWindow variables(*engine_, main_.get());
  variables.show();
  Check(&variables, "empty");
  variables.SetVariables({{QStringLiteral("rate"), QStringLiteral("0.07")}});
  // Taller by 200 pixels at the same width, so the rows must cope with spare height alone.
  variables.resize(variables.width(), variables.height() + 200);
  Check(&variables, "grown");
  // Short names and values fit the narrow list: it has nothing to scroll sideways.
  auto* list = gui_testing::Find<QAbstractScrollArea>(&variables, QStringLiteral("lvVar"));
  // Leaves the test when the list is not found, before the next line uses the pointer.
  QVERIFY(list);
  QVERIFY(!list->horizontalScrollBar()->isVisible());
}

void WindowsLookTest::optionsWindow() {
  shell::AppSettings settings;
  shell::OptionsWindow options(settings, *main_, true, [](bool) {});
  // The window is announced before Open, so that the scripted dialogs already know it when it
  // appears.
  dialogs_->AllowModal(&options);
  options.Open();
  Check(&options, "proxy off");
  settings.SetValue(shell::SettingKey::State, QStringLiteral("1"));
  options.close();
  // A second window is built after the setting has changed, so it starts from the new value
  // instead of being switched while open.
  shell::OptionsWindow withProxy(settings, *main_, true, [](bool) {});
  dialogs_->AllowModal(&withProxy);
  withProxy.Open();
  Check(&withProxy, "proxy on");
  withProxy.close();
}

void WindowsLookTest::aboutWindow() {
  shell::AppSettings settings;
  shell::AboutWindow about(settings, main_->palette().window().color(), main_.get());
  dialogs_->AllowModal(&about);
  about.Open();
  Check(&about, "shown");
  about.close();
}

QTEST_MAIN(WindowsLookTest)
#include "windows_look_test.moc"
