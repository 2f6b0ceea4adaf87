// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online/online_loader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <utility>

namespace shell {

QString OnlineModulePath(const QString& programFolder) {
  const QString name = QString::fromLatin1(OnlineModuleName);
  if (QDir(programFolder).dirName() == u"bin") {
    // The library folder as seen from the program folder, from the install layout.
    const QString installed =
        QDir::cleanPath(programFolder + u'/' + QStringLiteral(TALLYMARKER_MODULE_FROM_BINDIR));
    // A build folder may also be called "bin"; without this check the module beside the program
    // would be missed there.
    if (QFileInfo(installed).isDir()) return installed + u'/' + name;
  }
  return QDir::cleanPath(programFolder) + u'/' + name;
}

std::unique_ptr<OnlineBackend> LoadOnlineBackend(const QString& path) {
  const auto fail = [&path](const QString& why) {
    qWarning("Tallymarker: no version check and no keyring: cannot load %s: %s", qPrintable(path),
             qPrintable(why));
    return nullptr;
  };
  // Never unloaded: its objects' code must outlive anything they left queued.
  QLibrary library(path);
  if (!library.load()) return fail(library.errorString());
  const auto factory = reinterpret_cast<OnlineBackendFactory>(library.resolve(OnlineBackendFactoryName));
  if (!factory) return fail(library.errorString());
  // The factory compares this number with the one it was built with and returns null on a
  // mismatch, before any virtual call could go through a differing class layout.
  std::unique_ptr<OnlineBackend> backend(factory(OnlineBackendInterface));
  if (!backend) return fail(QStringLiteral("the module is of another version"));
  return backend;
}

std::unique_ptr<OnlineBackend> LoadOnlineBackend() {
  return LoadOnlineBackend(OnlineModulePath(QCoreApplication::applicationDirPath()));
}

// What the password store does when no keyring answers, from the event loop as it answers.
class KeyringOnDemand::NoKeyring final : public QObject, public PasswordAccess {
 public:
  void Read(ReadCallback done) override {
    Answer([this, done = std::move(done)] {
      // After Write("x") a Read answers ok with "x"; after ForgetSessionPassword it answers not ok
      // with an empty text and marks the keyring unavailable.
      if (!sessionPassword_) unavailable_ = true;
      if (done) done(sessionPassword_.has_value(), sessionPassword_.value_or(QString()));
    });
  }
  void Write(const QString& password, DoneCallback done) override {
    Answer([this, password, done = std::move(done)] {
      sessionPassword_ = password;
      unavailable_ = true;
      if (done) done(false);
    });
  }
  void Remove(DoneCallback done) override {
    Answer([this, done = std::move(done)] {
      // An empty text, not a reset: the next Read then answers ok with no password instead of
      // failing.
      sessionPassword_ = QString();
      unavailable_ = true;
      if (done) done(false);
    });
  }
  bool KeyringUnavailable() const override { return unavailable_; }
  void ForgetSessionPassword() override { sessionPassword_.reset(); }
  bool WaitForPendingJobs(int milliseconds) override {
    const QDeadlineTimer deadline(milliseconds);
    while (pending_ > 0 && !deadline.hasExpired()) {
      // User input stays queued, so no click or key press is handled during the wait. The time is
      // kept at 1 ms or more in case the deadline passes just after the loop's test.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                                      static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    return pending_ == 0;
  }
  void Soon(std::function<void()> answer) override { QTimer::singleShot(0, this, std::move(answer)); }

 private:
  void Answer(std::function<void()> answer) {
    // Counted at once and released only after the callback has run, so a wait covers the callback
    // too, and a request made inside it is counted before this one is dropped.
    ++pending_;
    QTimer::singleShot(0, this, [this, answer = std::move(answer)] {
      answer();
      --pending_;
    });
  }

  int pending_ = 0;
  bool unavailable_ = false;
  std::optional<QString> sessionPassword_;
};

KeyringOnDemand::KeyringOnDemand(std::function<PasswordAccess*()> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

// Defined here because deleting fallback_ needs the complete NoKeyring, which the header only
// declares.
KeyringOnDemand::~KeyringOnDemand() = default;

PasswordAccess& KeyringOnDemand::Target() {
  // open_ runs at most once: a null result installs the fallback, so a failed load is not tried
  // again with each request.
  if (!target_) {
    target_ = open_ ? open_() : nullptr;
    if (!target_) {
      fallback_ = std::make_unique<NoKeyring>();
      target_ = fallback_.get();
    }
  }
  return *target_;
}

void KeyringOnDemand::Read(ReadCallback done) {
  Target().Read(std::move(done));
}

void KeyringOnDemand::Write(const QString& password, DoneCallback done) {
  Target().Write(password, std::move(done));
}

void KeyringOnDemand::Remove(DoneCallback done) {
  Target().Remove(std::move(done));
}

bool KeyringOnDemand::KeyringUnavailable() const {
  // Asks target_ directly, since going through Target() would load the module just to answer a
  // question about its state.
  return target_ && target_->KeyringUnavailable();
}

void KeyringOnDemand::ForgetSessionPassword() {
  if (target_) target_->ForgetSessionPassword();
}

bool KeyringOnDemand::WaitForPendingJobs(int milliseconds) {
  return !target_ || target_->WaitForPendingJobs(milliseconds);
}

void KeyringOnDemand::Soon(std::function<void()> answer) {
  // Queued on this object rather than on the target, so a deferred answer alone does not open the
  // keyring.
  QTimer::singleShot(0, this, std::move(answer));
}

}  // namespace shell
