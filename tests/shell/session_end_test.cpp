// SIGTERM and SIGHUP reach the event loop as SessionEnding() and do not end the process.
#include <QSignalSpy>
#include <QtTest>
#include <csignal>
#include <memory>

#include "shell/session_end.h"

namespace {

volatile std::sig_atomic_t g_caught = 0;

void RecordSignal(int signal) {
  g_caught = signal;
}

}  // namespace

class SessionEndTest : public QObject {
  Q_OBJECT

 private slots:
  void signalsEndTheSessionOnce_data();
  void signalsEndTheSessionOnce();
  void signalsBeforeTheLoopLooksCountOnce();
  void previousHandlersComeBack();
  void secondWatcherLeavesTheFirstInPlace();
};

void SessionEndTest::signalsEndTheSessionOnce_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
}

void SessionEndTest::signalsEndTheSessionOnce() {
  QFETCH(int, signal);
  shell::SessionEndWatcher watcher;
  QVERIFY(watcher.IsInstalled());
  QSignalSpy ending(&watcher, &shell::SessionEndWatcher::SessionEnding);
  QCOMPARE(std::raise(signal), 0);
  QTRY_COMPARE(ending.count(), 1);
  QTest::qWait(20);
  QCOMPARE(ending.count(), 1);
}

void SessionEndTest::signalsBeforeTheLoopLooksCountOnce() {
  shell::SessionEndWatcher watcher;
  QSignalSpy ending(&watcher, &shell::SessionEndWatcher::SessionEnding);
  QCOMPARE(std::raise(SIGTERM), 0);
  QCOMPARE(std::raise(SIGHUP), 0);
  QCOMPARE(std::raise(SIGTERM), 0);
  QTRY_COMPARE(ending.count(), 1);
  QTest::qWait(20);
  QCOMPARE(ending.count(), 1);
  // A later signal is news again.
  QCOMPARE(std::raise(SIGTERM), 0);
  QTRY_COMPARE(ending.count(), 2);
}

void SessionEndTest::previousHandlersComeBack() {
  struct sigaction record {};
  record.sa_handler = RecordSignal;
  sigemptyset(&record.sa_mask);
  struct sigaction before[2];
  QCOMPARE(::sigaction(SIGTERM, &record, &before[0]), 0);
  QCOMPARE(::sigaction(SIGHUP, &record, &before[1]), 0);
  {
    shell::SessionEndWatcher watcher;
    QSignalSpy ending(&watcher, &shell::SessionEndWatcher::SessionEnding);
    g_caught = 0;
    QCOMPARE(std::raise(SIGHUP), 0);
    QTRY_COMPARE(ending.count(), 1);
    QCOMPARE(g_caught, 0);
  }
  for (int signal : {SIGTERM, SIGHUP}) {
    g_caught = 0;
    QCOMPARE(std::raise(signal), 0);
    QCOMPARE(g_caught, signal);
  }
  ::sigaction(SIGTERM, &before[0], nullptr);
  ::sigaction(SIGHUP, &before[1], nullptr);
}

void SessionEndTest::secondWatcherLeavesTheFirstInPlace() {
  shell::SessionEndWatcher first;
  QSignalSpy ending(&first, &shell::SessionEndWatcher::SessionEnding);
  {
    QTest::ignoreMessage(QtWarningMsg, "Tallymarker: a session-end watcher is already installed");
    shell::SessionEndWatcher second;
    QVERIFY(!second.IsInstalled());
  }
  QCOMPARE(std::raise(SIGTERM), 0);
  QTRY_COMPARE(ending.count(), 1);
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "session_end_test.moc"
