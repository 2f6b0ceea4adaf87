// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/password_store.h"

#include <qt6keychain/keychain.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <memory>
#include <utility>

#include "shell/settings.h"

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

// A hand-edited file may hold a password with a comma, which QSettings reads as a list.
QString PlainPassword(const QSettings& settings) {
  const QVariant value = settings.value(QString::fromLatin1(PlainPasswordKey));
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

bool MarkedInKeyring(const QSettings& settings) {
  return settings.value(QString::fromLatin1(PasswordStorageKey)).toString() ==
         QLatin1String(PasswordStorageKeyring);
}

}  // namespace

PasswordStore::PasswordStore(QObject* parent) : QObject(parent) {}

// Running jobs delete themselves; their answers go nowhere once the store is gone.
PasswordStore::~PasswordStore() = default;

void PasswordStore::Read(ReadCallback done) {
  Begin();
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
      case QKeychain::EntryNotFound:
        keyringCopy_.reset();
        keyringUnavailable_ = false;
        break;
      default:
        ok = false;
        keyringUnavailable_ = true;
        break;
    }
    if (done) done(ok, password);
    End();
  });
}

void PasswordStore::Write(const QString& password, DoneCallback done) {
  Begin();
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
    const bool ok = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
    keyringCopy_.reset();
    if (ok) {
      sessionPassword_.reset();
      keyringUnavailable_ = false;
    } else {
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
    const Answer once = std::exchange(*answer, nullptr);
    once(error, text);
  };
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
  deadline->start(answerMs_);

  // A started job deletes itself once it has finished; one never started is deleted here.
  connect(job, &QKeychain::Job::finished, this, [settle, job] {
    const auto* read = qobject_cast<const QKeychain::ReadPasswordJob*>(job);
    settle(job->error(), read ? read->textData() : QString());
  });
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    delete job;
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
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return pending_ == 0;
}

void PasswordStore::AnswerSoon(std::function<void()> answer) {
  QTimer::singleShot(0, this, [this, answer = std::move(answer)] {
    answer();
    End();
  });
}

void PasswordStore::End() {
  if (--pending_ == 0) emit JobsDone();
}

namespace {

// The keyring has the password; a settings file someone else holds keeps what it says until the
// next write, rather than the program waiting for it without end.
bool SettingsFileFree(const QSettings& settings) {
  QString why;
  if (WaitForStoreLock(settings, 2000, &why)) return true;
  qWarning("Tallymarker: where the password is could not be written to %s: %s",
           qPrintable(settings.fileName()), qPrintable(why));
  return false;
}

}  // namespace

void MigratePlainPassword(QSettings& settings, PasswordStore& store,
                          std::function<void(bool migrated, const QString& password)> done) {
  const QString plain = PlainPassword(settings);
  if (plain.isEmpty()) {
    QTimer::singleShot(0, &store, [done = std::move(done)] {
      if (done) done(false, QString());
    });
    return;
  }
  store.Write(plain, [&settings, plain, done = std::move(done)](bool ok) {
    // Only a confirmed copy in the keyring lets the plain one go; until then it is the only copy.
    if (ok && SettingsFileFree(settings)) {
      if (PlainPassword(settings) == plain) settings.remove(QString::fromLatin1(PlainPasswordKey));
      settings.setValue(QString::fromLatin1(PasswordStorageKey), QString::fromLatin1(PasswordStorageKeyring));
      settings.sync();
    }
    if (done) done(ok, plain);
  });
}

void LoadPassword(QSettings& settings, PasswordStore& store,
                  std::function<void(const QString& password)> done) {
  if (!PlainPassword(settings).isEmpty()) {
    MigratePlainPassword(settings, store, [done = std::move(done)](bool, const QString& password) {
      if (done) done(password);
    });
    return;
  }
  if (MarkedInKeyring(settings)) {
    store.Read([done = std::move(done)](bool ok, const QString& password) {
      if (done) done(ok ? password : QString());
    });
    return;
  }
  QTimer::singleShot(0, &store, [done = std::move(done)] {
    if (done) done(QString());
  });
}

void StorePassword(QSettings& settings, PasswordStore& store, const QString& password,
                   std::function<void(bool inKeyring)> done) {
  auto written = [&settings, password, done = std::move(done)](bool ok) {
    if (ok && SettingsFileFree(settings)) {
      // The new password replaces whatever an older version left in plain text.
      settings.remove(QString::fromLatin1(PlainPasswordKey));
      if (password.isEmpty()) {
        settings.remove(QString::fromLatin1(PasswordStorageKey));
      } else {
        settings.setValue(QString::fromLatin1(PasswordStorageKey),
                          QString::fromLatin1(PasswordStorageKeyring));
      }
      settings.sync();
    }
    if (done) done(ok);
  };
  if (password.isEmpty() && !MarkedInKeyring(settings) && PlainPassword(settings).isEmpty()) {
    // Nothing stored anywhere: no reason to wake the keyring.
    store.ForgetSessionPassword();
    QTimer::singleShot(0, &store, [written = std::move(written)]() mutable { written(true); });
  } else if (password.isEmpty()) {
    store.Remove(std::move(written));
  } else {
    store.Write(password, std::move(written));
  }
}

}  // namespace shell
