// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGHUP and SIGINT reach the event loop as SessionEnding() and do not end the process; a
// file size limit makes writes fail instead of ending it.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <memory>

#include "shell/session_end.h"

namespace {

// Signal handlers may store to an object of this type. Zero is no signal's number, so it stands
// for "the handler has not run".
volatile std::sig_atomic_t g_caught = 0;

void RecordSignal(int signal) {
  g_caught = signal;
}

}  // namespace

// The tests raise signals in their own process, so signal dispositions and the file size limit are
// state they share. Watchers are locals whose destructors hand the dispositions back, and a test
// that changes a disposition or the limit itself saves the old value first.
class SessionEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void signalsEndTheSessionOnce_data();
  void signalsEndTheSessionOnce();
  void signalsBeforeTheLoopLooksCountOnce();
  void previousHandlersComeBack();
  void secondWatcherLeavesTheFirstInPlace();
  void ignoredBeforeStaysIgnored_data();
  void ignoredBeforeStaysIgnored();
  void writePastTheSizeLimitFails();
};

// An ignored signal stays ignored in a program started from there, and a watcher leaves an ignored
// SIGHUP or SIGINT alone. Without this reset the tests that expect SessionEnding() for them would
// wait in vain.
void SessionEndTest::initTestCase() {
  // Whatever started the tests (nohup) does not decide them.
  for (int signal : {SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
}

void SessionEndTest::signalsEndTheSessionOnce_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
  QTest::newRow("SIGINT") << SIGINT;
}

void SessionEndTest::signalsEndTheSessionOnce() {
  QFETCH(int, signal);
  shell::SessionEndWatcher watcher;
  QVERIFY(watcher.IsInstalled());
  QSignalSpy ending(&watcher, &shell::SessionEndWatcher::SessionEnding);
  QCOMPARE(std::raise(signal), 0);
  QTRY_COMPARE(ending.count(), 1);
  // QTRY_COMPARE stops at the first match, so the loop runs a little longer to let a second
  // emission show itself.
  QTest::qWait(20);
  QCOMPARE(ending.count(), 1);
}

void SessionEndTest::signalsBeforeTheLoopLooksCountOnce() {
  shell::SessionEndWatcher watcher;
  QSignalSpy ending(&watcher, &shell::SessionEndWatcher::SessionEnding);
  // The event loop does not run between these three calls, so they have to merge into one
  // SessionEnding().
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
    // While the watcher lives its handler stands in for RecordSignal, which must not run as well.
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
    // This has to be in place before the second watcher is built, and the test fails if the
    // warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "Tallymarker: a session-end watcher is already installed");
    shell::SessionEndWatcher second;
    QVERIFY(!second.IsInstalled());
  }
  // The second watcher is destroyed by now. Had its destructor put the old SIGTERM action back,
  // this call would end the test program.
  QCOMPARE(std::raise(SIGTERM), 0);
  QTRY_COMPARE(ending.count(), 1);
}

void SessionEndTest::ignoredBeforeStaysIgnored_data() {
  QTest::addColumn<int>("signal");
  QTest::addColumn<bool>("ends");
  QTest::newRow("SIGHUP under nohup") << SIGHUP << false;
  QTest::newRow("SIGINT in a background job") << SIGINT << false;
  // Only SIGTERM is how a session ends; it is never ridden out.
  QTest::newRow("SIGTERM") << SIGTERM << true;
}

void SessionEndTest::ignoredBeforeStaysIgnored() {
  QFETCH(int, signal);
  QFETCH(bool, ends);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction before {};
  QCOMPARE(::sigaction(signal, &ignore, &before), 0);
  {
    shell::SessionEndWatcher watcher;
    QSignalSpy ending(&watcher, &shell::SessionEndWatcher::SessionEnding);
    QCOMPARE(std::raise(signal), 0);
    if (ends) {
      QTRY_COMPARE(ending.count(), 1);
    } else {
      // An absence cannot be polled for, so the whole wait is spent before counting.
      QTest::qWait(50);
      QCOMPARE(ending.count(), 0);
    }
  }
  struct sigaction after {};
  // One call restores the old action and reads the one the watcher left behind. That must be
  // SIG_IGN again for SIGTERM too, which the watcher did take over.
  QCOMPARE(::sigaction(signal, &before, &after), 0);
  QVERIFY(after.sa_handler == SIG_IGN);
}

void SessionEndTest::writePastTheSizeLimitFails() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // This must come before the limit is lowered, because the default action of SIGXFSZ ends the
  // process.
  shell::IgnoreFileSizeSignal();
  const int fd = ::open(qPrintable(dir.filePath(QStringLiteral("big"))), O_WRONLY | O_CREAT, 0600);
  QVERIFY(fd >= 0);
  rlimit saved{};
  QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // The hard limit stays as it was, so the soft one can be raised again without privileges.
  small.rlim_cur = 1024;
  QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const QByteArray bytes(2048, 'x');
  ssize_t total = 0;
  ssize_t n = 0;
  int error = 0;
  while ((n = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) > 0) total += n;
  // Read before setrlimit and close, which may change errno. The first write is cut short at 1024
  // of 2048 bytes; the second returns -1.
  error = errno;
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::close(fd);
  QCOMPARE(n, ssize_t{-1});
  QCOMPARE(error, EFBIG);
  QCOMPARE(total, ssize_t{1024});
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "session_end_test.moc"
