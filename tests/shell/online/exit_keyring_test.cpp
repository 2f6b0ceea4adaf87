// SPDX-License-Identifier: GPL-3.0-or-later
// The roads out of the program while the keyring keeps a password write waiting: a Secret Service
// that holds its name on a session bus of the test's own and never answers
// (tests/web/with-silent-keyring).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "gui_test_support.h"
#include "shell/application.h"
#include "shell/online/online_services.h"
#include "shell/online/web_backend.h"
#include "shell/session_end.h"
#include "ui/main/main_window.h"

using gui_testing::Click;
using gui_testing::Find;

class ExitKeyringTest : public QObject {
  Q_OBJECT

 private slots:
  void sessionEndWhileExitWaitsForTheKeyring();
};

// Exit waits for the keyring in an event loop of its own; the desktop's SIGTERM that arrives
// meanwhile ends nothing a second time.
void ExitKeyringTest::sessionEndWhileExitWaitsForTheKeyring() {
  gui_testing::ScriptedDialogs dialogs;
  QTemporaryDir dir;
  QSettings store(dir.filePath(QStringLiteral("Tallymarker.conf")), QSettings::IniFormat);
  store.setValue(QStringLiteral("Option/State"), QStringLiteral("1"));
  store.sync();
  shell::Application app(store, {dir.path(), dir.filePath(QStringLiteral("Custom Function"))});
  int quits = 0;
  app.SetQuit([&quits] { ++quits; });
  app.StartApplication();
  app.StartServices();
  shell::OnlineServices& online = app.Online();
  QVERIFY(!online.BackendMade());
  online.SetBackendSource([] { return std::make_unique<shell::WebBackend>(); });

  // OK with a new password hands it to the keyring, which keeps the write waiting.
  online.OpenOptions();
  auto* field = Find<QLineEdit>(online.Options(), QStringLiteral("txtPassword"));
  QTest::keyClicks(field, QStringLiteral("Kx7waiting"));
  Click(Find<QPushButton>(online.Options(), QStringLiteral("cmdOK")));
  QVERIFY(online.BackendMade());

  shell::SessionEndWatcher watcher;
  QVERIFY(watcher.IsInstalled());
  QObject::connect(&watcher, &shell::SessionEndWatcher::SessionEnding, &app, &shell::Application::EndSession);
  QSignalSpy ending(&watcher, &shell::SessionEndWatcher::SessionEnding);
  QTimer::singleShot(200, &app, [] { std::raise(SIGTERM); });
  QVERIFY(app.ExitTallymarker());
  // The signal reached the program while Exit waited, not after it.
  QCOMPARE(ending.count(), 1);
  QCOMPARE(quits, 1);
  QVERIFY(!app.Window().isVisible());
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ExitKeyringTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "exit_keyring_test.moc"
