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
  void secondWayOutWhileTheFirstWaitsForTheKeyring_data();
  void secondWayOutWhileTheFirstWaitsForTheKeyring();
};

void ExitKeyringTest::secondWayOutWhileTheFirstWaitsForTheKeyring_data() {
  QTest::addColumn<bool>("exitFirst");
  QTest::newRow("session end during Exit") << true;
  QTest::newRow("Exit during the session end") << false;
}

// Exit and the session end wait for the keyring in an event loop of their own; the other way out
// that arrives meanwhile (the desktop's SIGTERM, the Exit button) ends nothing a second time.
void ExitKeyringTest::secondWayOutWhileTheFirstWaitsForTheKeyring() {
  QFETCH(bool, exitFirst);
  gui_testing::ScriptedDialogs dialogs;
  QTemporaryDir dir;
  QSettings store(dir.filePath(QStringLiteral("Tallymarker.conf")), QSettings::IniFormat);
  store.setValue(QStringLiteral("Option/State"), QStringLiteral("1"));
  store.sync();
  shell::Application app(
      store, {dir.path(), QFile::encodeName(dir.filePath(QStringLiteral("Custom Function"))).toStdString()});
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
  if (exitFirst) {
    QTimer::singleShot(200, &app, [] { std::raise(SIGTERM); });
    QVERIFY(app.ExitTallymarker());
    // The signal reached the program while Exit waited, not after it.
    QCOMPARE(ending.count(), 1);
  } else {
    bool exitAnswered = false;
    QTimer::singleShot(200, &app, [&] {
      QVERIFY(app.ExitTallymarker());
      exitAnswered = true;
    });
    std::raise(SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 10000);
    // Exit came while the session end waited, not after it.
    QVERIFY(exitAnswered);
  }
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
