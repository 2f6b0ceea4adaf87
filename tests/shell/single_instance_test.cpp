// SPDX-License-Identifier: GPL-3.0-or-later
// One instance per user: the lock, show requests, a crashed instance, strangers on the socket.
#include <QDateTime>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <future>
#include <memory>
#include <vector>

#include "shell/single_instance.h"

namespace {

// The helper playing another instance in `folder`; its first line says whether it became primary.
class OtherInstance {
 public:
  // Returns without waiting for the helper. Read the first NextLine() before relying on it: once
  // that line has arrived, its try for the lock is over.
  explicit OtherInstance(const QString& folder) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(SINGLE_INSTANCE_HELPER), {folder});
  }
  // A failed QVERIFY or QCOMPARE leaves the test at once, so the helper may still be running here,
  // or even be stopped by SIGSTOP. kill() ends it in both cases.
  ~OtherInstance() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

  // An empty result means no full line came: the helper ended or stayed silent for 5 s. It matches
  // none of the expected words, so the caller's comparison fails. The 5 s start again whenever
  // some output arrives.
  QByteArray NextLine() {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(5000)) return {};
    }
    return process_.readLine().trimmed();
  }
  // Closes its input, which ends it normally.
  bool Quit() {
    // The helper's read() then returns 0, which makes it quit its event loop and return 0 from
    // main.
    process_.closeWriteChannel();
    return process_.waitForFinished(5000) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
  }
  qint64 Pid() const { return process_.processId(); }
  bool Crash() {
    // SIGKILL gives the helper no chance to run destructors, so its lock and socket files stay
    // behind. Qt reports such an end as CrashExit, unlike the normal exit Quit() demands.
    process_.kill();
    return process_.waitForFinished(5000) && process_.exitStatus() == QProcess::CrashExit;
  }

 private:
  QProcess process_;
};

// Asks as a later start does, from a thread of its own, while this thread's event loop lets a
// primary here answer. The ask has its own deadline.
bool AskFromAnotherStart(const QString& folder, int timeoutMs = 2000) {
  // The ask blocks its thread, so asking a primary of this thread directly would keep it from
  // answering. The asking instance is built and destroyed in the new thread, and the folder is
  // captured by copy.
  auto asked = std::async(std::launch::async, [folder, timeoutMs] {
    return shell::SingleInstance(folder).AskPrimaryToShow(timeoutMs);
  });
  while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(5);
  return asked.get();
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void init();

  void oneInstanceAtATime();
  void showRequestReachesThePrimary();
  void noPrimaryNoDelivery();
  void otherProcessHoldsTheLock();
  void crashedInstanceLeavesNoStuckLock();
  void strangeRequestsIgnored();
  void stoppedPrimaryGivesNoAnswer();
  void idlePeersDropped();
  void unusableFolderStillStarts();
  void userRuntimeFolder();

 private:
  // Replaced before each test, which deletes the folder of the test before. It outlives the
  // instances local to a test, so they are destroyed while the folder still exists.
  std::unique_ptr<QTemporaryDir> dir_;
};

void SingleInstanceTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
}

void SingleInstanceTest::oneInstanceAtATime() {
  auto first = std::make_unique<shell::SingleInstance>(dir_->path());
  QVERIFY(first->TryBecomePrimary());
  QVERIFY(first->IsPrimary());
  QSignalSpy shown(first.get(), &shell::SingleInstance::ShowRequested);
  {
    // A second start the user let run anyway works beside the first without taking anything from it.
    shell::SingleInstance second(dir_->path());
    QVERIFY(!second.TryBecomePrimary());
    QVERIFY(!second.IsPrimary());
  }
  // The second instance is gone by now: its destructor must have left the files of the first
  // alone, and the request below shows that the socket still answers.
  QVERIFY(QFile::exists(first->LockPath()));
  QVERIFY(QFile::exists(first->SocketPath()));
  QVERIFY(AskFromAnotherStart(dir_->path()));
  QTRY_COMPARE(shown.count(), 1);

  first.reset();
  QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("tallymarker.lock"))));
  shell::SingleInstance third(dir_->path());
  QVERIFY(third.TryBecomePrimary());
  QVERIFY(third.IsPrimary());
}

void SingleInstanceTest::showRequestReachesThePrimary() {
  shell::SingleInstance primary(dir_->path());
  QVERIFY(primary.TryBecomePrimary());
  QSignalSpy shown(&primary, &shell::SingleInstance::ShowRequested);
  QVERIFY(AskFromAnotherStart(dir_->path()));
  QVERIFY(AskFromAnotherStart(dir_->path()));
  QTRY_COMPARE(shown.count(), 2);
  // QTRY_COMPARE stops at the first moment the count is 2. The extra 20 ms let a surplus signal
  // arrive, which the second comparison would catch.
  QTest::qWait(20);
  QCOMPARE(shown.count(), 2);
}

void SingleInstanceTest::noPrimaryNoDelivery() {
  shell::SingleInstance lonely(dir_->path());
  QVERIFY(!lonely.AskPrimaryToShow(200));
}

void SingleInstanceTest::otherProcessHoldsTheLock() {
  OtherInstance other(dir_->path());
  QCOMPARE(other.NextLine(), QByteArray("primary"));

  // However old the lock, it is not stale while its process runs.
  QFile lock(dir_->filePath(QStringLiteral("tallymarker.lock")));
  QVERIFY(lock.open(QIODevice::ReadWrite));
  QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
  lock.close();

  shell::SingleInstance here(dir_->path());
  QVERIFY(!here.TryBecomePrimary());
  // Asked from this thread directly: the primary is another process with an event loop of its own.
  QVERIFY(here.AskPrimaryToShow());
  QCOMPARE(other.NextLine(), QByteArray("show"));

  QVERIFY(other.Quit());
  // The same object may try again after a refusal, and succeeds once the holder has gone.
  QVERIFY(here.TryBecomePrimary());
  QVERIFY(here.IsPrimary());
}

void SingleInstanceTest::crashedInstanceLeavesNoStuckLock() {
  OtherInstance other(dir_->path());
  QCOMPARE(other.NextLine(), QByteArray("primary"));
  QVERIFY(other.Crash());
  // What a crash leaves behind.
  QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("tallymarker.lock"))));
  QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("tallymarker.socket"))));

  shell::SingleInstance here(dir_->path());
  // Both leftovers must be overcome: the lock of a dead process here, and the old socket file for
  // the request below to arrive.
  QVERIFY(here.TryBecomePrimary());
  QVERIFY(here.IsPrimary());
  QSignalSpy shown(&here, &shell::SingleInstance::ShowRequested);
  OtherInstance later(dir_->path());
  QCOMPARE(later.NextLine(), QByteArray("secondary"));
  QVERIFY(AskFromAnotherStart(dir_->path()));
  QTRY_COMPARE(shown.count(), 1);
}

void SingleInstanceTest::strangeRequestsIgnored() {
  shell::SingleInstance primary(dir_->path());
  QVERIFY(primary.TryBecomePrimary());
  QSignalSpy shown(&primary, &shell::SingleInstance::ShowRequested);

  QLocalSocket wrongWord;
  wrongWord.connectToServer(primary.SocketPath());
  QVERIFY(wrongWord.waitForConnected(2000));
  wrongWord.write("quit\n");
  QLocalSocket endless;
  endless.connectToServer(primary.SocketPath());
  QVERIFY(endless.waitForConnected(2000));
  endless.write(QByteArray(200, 's'));
  QLocalSocket noLineEnd;
  noLineEnd.connectToServer(primary.SocketPath());
  QVERIFY(noLineEnd.waitForConnected(2000));
  noLineEnd.write("show");

  // The primary hangs up on each; none of them is a show request.
  QTRY_COMPARE(wrongWord.state(), QLocalSocket::UnconnectedState);
  QTRY_COMPARE(endless.state(), QLocalSocket::UnconnectedState);
  // This peer hangs up by itself: the right word was sent, but without its line end. The real
  // request that follows must be the only one counted.
  noLineEnd.disconnectFromServer();
  QVERIFY(AskFromAnotherStart(dir_->path()));
  QTRY_COMPARE(shown.count(), 1);
  QTest::qWait(20);
  QCOMPARE(shown.count(), 1);
}

void SingleInstanceTest::stoppedPrimaryGivesNoAnswer() {
  OtherInstance other(dir_->path());
  QCOMPARE(other.NextLine(), QByteArray("primary"));
  // Stopped, the helper still exists and keeps its lock, but runs no code until SIGCONT.
  QCOMPARE(::kill(static_cast<pid_t>(other.Pid()), SIGSTOP), 0);
  // The kernel takes the request; nobody shows a window.
  shell::SingleInstance here(dir_->path());
  QVERIFY(!here.TryBecomePrimary());
  QVERIFY(!here.AskPrimaryToShow(300));
  QCOMPARE(::kill(static_cast<pid_t>(other.Pid()), SIGCONT), 0);
  QVERIFY(here.AskPrimaryToShow());
  QVERIFY(other.Quit());
}

void SingleInstanceTest::idlePeersDropped() {
  shell::SingleInstance primary(dir_->path());
  primary.SetRequestTimeLimit(200);
  QVERIFY(primary.TryBecomePrimary());
  QSignalSpy shown(&primary, &shell::SingleInstance::ShowRequested);
  // Silent peers, and one that never finishes its line.
  std::vector<std::unique_ptr<QLocalSocket>> peers;
  for (int i = 0; i < 40; ++i) {
    peers.push_back(std::make_unique<QLocalSocket>());
    peers.back()->connectToServer(primary.SocketPath());
    QVERIFY(peers.back()->waitForConnected(2000));
  }
  peers.back()->write("sho");
  for (const auto& peer : peers)
    QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QLocalSocket::UnconnectedState, 5000);
  QCOMPARE(shown.count(), 0);
  // A request made in time is still answered.
  QVERIFY(AskFromAnotherStart(dir_->path()));
  // No QTRY here: the event loop ran only until the answer was back, so the signal has to be out
  // by then.
  QCOMPARE(shown.count(), 1);
}

void SingleInstanceTest::unusableFolderStillStarts() {
  const QString missing = dir_->filePath(QStringLiteral("missing"));
  // Has to stand before the instance is made; the test also fails if the warning never comes.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create .*tallymarker.lock")));
  shell::SingleInstance instance(missing);
  // True here means only that the program may go on starting; it is not the primary, which
  // IsPrimary() tells. A caller that needs to know asks both, as the helper does.
  QVERIFY(instance.TryBecomePrimary());
  QVERIFY(!instance.IsPrimary());
  QVERIFY(!instance.AskPrimaryToShow(200));
}

void SingleInstanceTest::userRuntimeFolder() {
  shell::SingleInstance instance;
  QCOMPARE(instance.LockPath(),
           qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tallymarker.lock"));
  QCOMPARE(instance.SocketPath(),
           qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tallymarker.socket"));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
