// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password in the desktop's Secret Service. The settings file holds only a marker that
// the password is in the keyring, never the password. Where no keyring can be reached the
// password lives for the session only and nothing is written.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "shell/online/online_backend.h"
#include "shell/online/password_settings.h"

namespace QKeychain {
class Job;
}

namespace shell {

class PasswordStore : public QObject, public PasswordAccess {
  Q_OBJECT

 public:
  // Under these names the password sits in the keyring.
  static constexpr char ServiceName[] = "Tallymarker";
  static constexpr char Key[] = "proxy-password";
  // The bus name of a running Secret Service.
  static constexpr char SecretServiceName[] = "org.freedesktop.secrets";
  // A keyring that has not answered by then counts as unavailable.
  static constexpr int DefaultAnswerMs = 5000;

  // Reaches no keyring: that happens at the first Read, Write or Remove.
  explicit PasswordStore(QObject* parent = nullptr);
  ~PasswordStore() override;

  // ok with the password, or ok with an empty text when none is stored; not ok and empty when
  // the keyring could not be asked. After a failed write the password kept for the session
  // answers without asking the keyring.
  void Read(ReadCallback done) override;
  // ok once the keyring confirmed the write. Otherwise the password is kept for the session and
  // KeyringUnavailable() turns true.
  void Write(const QString& password, DoneCallback done) override;
  // ok once the keyring holds no password (also when it held none).
  void Remove(DoneCallback done) override;

  // True after an attempt failed because no keyring answered (no Secret Service, no session bus,
  // a locked or refused keyring), so the options window can say so once.
  bool KeyringUnavailable() const override { return keyringUnavailable_; }
  // Drops the password kept for the session, so Read asks the keyring again.
  void ForgetSessionPassword() override { sessionPassword_.reset(); }

  // How long a keyring gets to answer one request (tests).
  void SetAnswerTimeout(int milliseconds) { answerMs_ = milliseconds; }

  int PendingJobs() const { return pending_; }
  // Lets running jobs end, for at most this long (at exit). True when none is left.
  bool WaitForPendingJobs(int milliseconds) override;
  void Soon(std::function<void()> answer) override;

 signals:
  void JobsDone();

 private:
  // Runs the answer from the event loop, as the keyring's answers come, so callers see one order.
  void AnswerSoon(std::function<void()> answer);
  // Starts `job` (not yet started) only when a Secret Service already runs on the session bus:
  // asking for one that does not run would have the bus start one, which may then hold the
  // whole screen with its own prompt. `finished` gets the job's error and, for a read, the text;
  // OtherError when no keyring runs or none answered within answerMs_. A later answer is
  // dropped.
  using Answer = std::function<void(int error, const QString& text)>;
  void Run(QKeychain::Job* job, Answer finished);
  void Begin() { ++pending_; }
  void End();

  int pending_ = 0;
  int answerMs_ = DefaultAnswerMs;
  bool keyringUnavailable_ = false;
  std::optional<QString> sessionPassword_;
  // What the keyring is known to hold after a confirmed read or write; spares a write of the same
  // password at every exit.
  std::optional<QString> keyringCopy_;
};

}  // namespace shell
