// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online/password_store.h"

#include <qt6keychain/keychain.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <memory>
#include <utility>

namespace shell {

namespace {

// Every job asks the keyring itself; the insecure fallback (a plain settings file of QtKeychain's
// own) stays off.
template <typename JobType>
JobType* NewJob() {
  auto* job = new JobType(QString::fromLatin1(PasswordStore::ServiceName));
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  job->setKey(QString::fromLatin1(PasswordStore::Key));
  return job;
}

}  // namespace

PasswordStore::PasswordStore(QObject* parent) : QObject(parent) {}

// Running jobs delete themselves; their answers go nowhere once the store is gone.
PasswordStore::~PasswordStore() = default;

// A Begin here is matched by one End in whichever branch answers, so pending_ counts requests not
// yet answered. The callback comes from the event loop and not from inside Read.
void PasswordStore::Read(ReadCallback done) {
  Begin();
  // The test is whether a session password is set, not whether it has text: the empty one a failed
  // Remove leaves behind also answers here.
  if (sessionPassword_) {
    AnswerSoon([this, done = std::move(done)] {
      if (done) done(true, *sessionPassword_);
    });
    return;
  }
  Run(NewJob<QKeychain::ReadPasswordJob>(), [this, done = std::move(done)](int error, const QString& text) {
    bool ok = true;
    QString password;
    switch (error) {
      case QKeychain::NoError:
        password = text;
        keyringCopy_ = password;
        keyringUnavailable_ = false;
        break;
      // A keyring that answers but has no entry is a success with an empty text. Resetting
      // keyringCopy_ makes the next Write really write.
      case QKeychain::EntryNotFound:
        keyringCopy_.reset();
        keyringUnavailable_ = false;
        break;
      default:
        ok = false;
        keyringUnavailable_ = true;
        break;
    }
    // The callback runs before End, so a request it starts is counted first: pending_ goes 1, 2, 1
    // and JobsDone waits for the second one too.
    if (done) done(ok, password);
    End();
  });
}

void PasswordStore::Write(const QString& password, DoneCallback done) {
  Begin();
  // An unset keyringCopy_ equals no password, not even an empty one, so the write is skipped only
  // after a confirmed read or write of the same text.
  if (!sessionPassword_ && keyringCopy_ == password) {
    AnswerSoon([done = std::move(done)] {
      if (done) done(true);
    });
    return;
  }
  auto* job = NewJob<QKeychain::WritePasswordJob>();
  job->setTextData(password);
  Run(job, [this, password, done = std::move(done)](int error, const QString&) {
    const bool ok = error == QKeychain::NoError;
    if (ok) {
      keyringCopy_ = password;
      sessionPassword_.reset();
      keyringUnavailable_ = false;
    } else {
      // What the keyring holds is no longer known; this session uses the new password.
      keyringCopy_.reset();
      sessionPassword_ = password;
      keyringUnavailable_ = true;
    }
    if (done) done(ok);
    End();
  });
}

void PasswordStore::Remove(DoneCallback done) {
  Begin();
  Run(NewJob<QKeychain::DeletePasswordJob>(), [this, done = std::move(done)](int error, const QString&) {
    // An entry that was not there is as good as a deleted one.
    const bool ok = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
    keyringCopy_.reset();
    if (ok) {
      sessionPassword_.reset();
      keyringUnavailable_ = false;
    } else {
      // Set but empty, so later reads answer with no password instead of bringing back the one the
      // keyring may still hold.
      sessionPassword_ = QString();
      keyringUnavailable_ = true;
    }
    if (done) done(ok);
    End();
  });
}

void PasswordStore::Run(QKeychain::Job* job, Answer finished) {
  // One answer: from the job, from the bus saying no keyring runs, or from the deadline.
  auto answer = std::make_shared<Answer>(std::move(finished));
  auto tell = [answer](int error, const QString& text) {
    if (!*answer) return;
    // Emptied before the call, so an answer arriving while the callback runs finds nothing left to
    // call.
    const Answer once = std::exchange(*answer, nullptr);
    once(error, text);
  };
  // Guarded because settle may run after the deadline has fired and its timer is deleted, when a
  // job finishes late.
  QPointer<QTimer> deadline = new QTimer(this);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, this, [tell, deadline] {
    tell(QKeychain::OtherError, QString());
    deadline->deleteLater();
  });
  auto settle = [tell, deadline](int error, const QString& text) {
    if (deadline) deadline->deleteLater();
    tell(error, text);
  };
  // Started before the bus is asked, so one limit covers both steps: with 5000 ms, a bus answer
  // after 1000 ms leaves the job 4000 ms.
  deadline->start(answerMs_);

  // A started job deletes itself once it has finished; one never started is deleted here.
  connect(job, &QKeychain::Job::finished, this, [settle, job] {
    // The cast gives null for write and delete jobs, which then answer with an empty text.
    const auto* read = qobject_cast<const QKeychain::ReadPasswordJob*>(job);
    settle(job->error(), read ? read->textData() : QString());
  });
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    delete job;
    // Answered from the event loop, so the caller's callback never runs inside its own call.
    QTimer::singleShot(0, this, [settle] { settle(QKeychain::NoBackendAvailable, QString()); });
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
  call << QString::fromLatin1(SecretServiceName);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, answerMs_), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [settle, answer, job, watcher] {
    watcher->deleteLater();
    const QDBusPendingReply<bool> running = *watcher;
    // The deadline has already reported a failure, so the job must not start: a write now would
    // change the keyring after its caller was told it failed.
    if (!*answer) {
      delete job;
    } else if (running.isError() || !running.value()) {
      delete job;
      settle(QKeychain::NoBackendAvailable, QString());
    } else {
      job->start();
    }
  });
}

bool PasswordStore::WaitForPendingJobs(int milliseconds) {
  if (pending_ == 0) return true;
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  connect(this, &PasswordStore::JobsDone, &loop, &QEventLoop::quit);
  deadline.start(milliseconds);
  // Answers and their callbacks run inside this loop, while clicks and keys wait until it ends.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return pending_ == 0;
}

// Not counted in pending_, so WaitForPendingJobs does not wait for it. With the store as context,
// the call is dropped once the store is gone.
void PasswordStore::Soon(std::function<void()> answer) {
  QTimer::singleShot(0, this, std::move(answer));
}

// Unlike Soon, this ends a counted request, so the caller must have called Begin.
void PasswordStore::AnswerSoon(std::function<void()> answer) {
  QTimer::singleShot(0, this, [this, answer = std::move(answer)] {
    answer();
    End();
  });
}

void PasswordStore::End() {
  if (--pending_ == 0) emit JobsDone();
}

}  // namespace shell
