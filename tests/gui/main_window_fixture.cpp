// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QScreen>

#include "shell/engine_error_box.h"
#include "toolkit/dialogs.h"
#include "ui/main/input_line.h"
#include "ui/main/input_panel.h"
#include "ui/main/result_display.h"

namespace gui_testing {

// Builds a shown calculator window around its own engine and a script for the dialogs, and drives
// it with simulated mouse and key events. The window works on a reference to the engine, so
// construction runs dialogs, engine, window, and destruction the other way round. init() puts a
// new fixture in place before a test and cleanup() judges its dialog script afterwards. The menu
// functions at the end work on the pop-up Qt reports as active or on a menu handed to them.
WindowFixture::WindowFixture(Start start) {
  dialogs_ = std::make_unique<ScriptedDialogs>();
  engine_ = std::make_unique<engine::Calculator>(shell::EngineErrorBox());
  window_ = std::make_unique<ui::MainWindow>(*engine_);
  // Away from the screen's corner, with the pointer outside, so a menu opened at the pointer and
  // one opened under its button are told apart.
  window_->move(200, 150);
  QCursor::setPos(QPoint(5, 5));
  window_->show();
  window_->activateWindow();
  if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the window did not become active");
  // Runs the deferred work at once instead of waiting for it; with BeforeDeferredStep it is left
  // pending.
  if (start == Start::Finished) window_->Later().RunAll();
}

WindowFixture::~WindowFixture() {
  // Menus left open would belong to the next test's window otherwise.
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  window_.reset();
  engine_.reset();
  dialogs_.reset();
}

void WindowTestCase::init() {
  // A fixture left over by a failed cleanup must not outlive the new one's dialog script.
  fixture_.reset();
  // Qt Test calls init() before each data row as well, so rows share no window, input or history.
  fixture_ = std::make_unique<WindowFixture>(start_);
}

void WindowTestCase::cleanup() {
  // Verdict and report are taken while the fixture exists; QVERIFY2 returns on failure, so it
  // comes last, after the window is gone.
  const bool expected = fixture_->Dialogs().Verify();
  const QString report = fixture_->Dialogs().Report();
  fixture_.reset();
  QVERIFY2(expected, qPrintable(report));
}

QString WindowFixture::InputText() {
  return window_->Input()->text();
}

int WindowFixture::Caret() {
  return window_->Input()->cursorPosition();
}

void WindowFixture::SetInput(const QString& text, int caret) {
  ui::InputLine* input = window_->Input();
  input->setText(text);
  input->setCursorPosition(caret < 0 ? static_cast<int>(text.size()) : caret);
  input->setFocus();
}

void WindowFixture::TypeLine(const QString& text) {
  ui::InputLine* input = window_->Input();
  input->setFocus();
  QTest::keyClicks(input, text);
  QTest::keyClick(input, Qt::Key_Return);
}

QString WindowFixture::DisplayText() {
  return window_->Display()->Text();
}

QStringList WindowFixture::QuickReferenceLines() {
  return Lines(window_->QuickReference());
}

QMenu* OpenMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QMenu* ClickForMenu(QWidget* button) {
  Click(button);
  QMenu* menu = nullptr;
  // The lambda stores the menu at each poll, so a wait that runs out after 2 seconds leaves
  // nullptr for the caller to test.
  if (!QTest::qWaitFor([&menu] { return (menu = OpenMenu()) != nullptr; }, 2000))
    qWarning("no menu opened from %s", qPrintable(button->objectName()));
  return menu;
}

void ClickMenuItem(QMenu* menu, QAction* action) {
  const QPoint at = menu->actionGeometry(action).center();
  QTest::mouseMove(menu, at);
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
}

QMenu* KeyToMenuItem(QMenu* menu, QAction* action) {
  // At most one press more than the menu has actions, five for four, so an item the keys cannot
  // land on still ends the loop.
  for (qsizetype step = 0; menu->activeAction() != action && step <= menu->actions().size(); ++step)
    QTest::keyClick(menu, Qt::Key_Down);
  if (menu->activeAction() != action) {
    qWarning("the arrow keys never reached %s", qPrintable(action->text()));
    return nullptr;
  }
  if (QMenu* sub = action->menu()) {
    QTest::keyClick(menu, Qt::Key_Right);
    if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000)) qWarning("the submenu did not open");
    return sub;
  }
  QTest::keyClick(menu, Qt::Key_Return);
  return nullptr;
}

QAction* MenuItem(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    // Texts are compared whole, mnemonic mark included, so Paste is found as "&Paste"; the first
    // match wins.
    if (action->text() == text) return action;
  }
  qWarning("no menu item %s", qPrintable(text));
  return nullptr;
}

QStringList MenuTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions())
    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

}  // namespace gui_testing
