// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh engine, dialog script and calculator window for each test function, and the moves a
// person makes on it: typing, clicking controls by name, picking from pop-up menus.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "engine/calculator.h"
#include "gui_test_support.h"
#include "ui/main/main_window.h"

namespace gui_testing {

class WindowFixture {
 public:
  // How far the window's start has come: as after its first paint (the program's deferred step
  // has given it the rest), or only shown.
  enum class Start { Finished, BeforeDeferredStep };

  // A fresh engine with the program's error box, the window shown and active.
  explicit WindowFixture(Start start = Start::Finished);
  ~WindowFixture();

  ui::MainWindow& Window() { return *window_; }
  engine::Calculator& Engine() { return *engine_; }
  ScriptedDialogs& Dialogs() { return *dialogs_; }

  // Controls of the window by object name; a missing one fails the test at the first use.
  template <typename T = QWidget>
  T* Control(const QString& name) {
    return Find<T>(window_.get(), name);
  }

  // The input area's text, and its caret.
  QString InputText();
  int Caret();
  // Replaces the input and puts the caret at `caret` (-1: at the end).
  void SetInput(const QString& text, int caret = -1);
  // Types the text into txtIn with real key presses, then presses Return.
  void TypeLine(const QString& text);
  // The result display's text.
  QString DisplayText();
  // The quick reference box's lines.
  QStringList QuickReferenceLines();

 private:
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<engine::Calculator> engine_;
  std::unique_ptr<ui::MainWindow> window_;
};

// A test class whose every test function gets a fresh fixture, and fails when a dialog it did not
// expect appeared or an expected one never came.
class WindowTestCase : public QObject {
  Q_OBJECT

 public:
  explicit WindowTestCase(WindowFixture::Start start = WindowFixture::Start::Finished) : start_(start) {}

 protected:
  WindowFixture& Fixture() { return *fixture_; }
  ui::MainWindow& W() { return fixture_->Window(); }

 private slots:
  void init();
  void cleanup();

 private:
  std::unique_ptr<WindowFixture> fixture_;
  WindowFixture::Start start_;
};

// The pop-up menu that is open now, or nullptr.
QMenu* OpenMenu();
// Clicks the middle of a widget and returns the menu that opened; fails when none did.
QMenu* ClickForMenu(QWidget* button);
// Picks an item of an open menu with a click on its rectangle.
void ClickMenuItem(QMenu* menu, QAction* action);
// Walks to an item with the arrow keys and presses Return on it, or Right when it opens a submenu;
// returns the submenu then, else nullptr.
QMenu* KeyToMenuItem(QMenu* menu, QAction* action);
// The menu's item with this text (as the menu shows it, "&&" for a shown "&").
QAction* MenuItem(QMenu* menu, const QString& text);
// The texts of a menu's items, "-" for separators.
QStringList MenuTexts(QMenu* menu);

}  // namespace gui_testing
