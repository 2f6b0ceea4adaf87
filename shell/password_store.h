// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password in the desktop's Secret Service. The settings file holds only a marker that
// the password is in the keyring, never the password. Where no keyring can be reached the
// password lives for the session only and nothing is written.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QSettings;

namespace QKeychain {
class Job;
}

namespace shell {

class PasswordStore : public QObject {
  Q_OBJECT

 public:
  // Under these names the password sits in the keyring.
  static constexpr char ServiceName[] = "Tallymarker";
  static constexpr char Key[] = "proxy-password";
  // The bus name of a running Secret Service.
  static constexpr char SecretServiceName[] = "org.freedesktop.secrets";
  // A keyring that has not answered by then counts as unavailable.
  static constexpr int DefaultAnswerMs = 5000;

  using ReadCallback = std::function<void(bool ok, const QString& password)>;
  using DoneCallback = std::function<void(bool ok)>;

  // Reaches no keyring: that happens at the first Read, Write or Remove.
  explicit PasswordStore(QObject* parent = nullptr);
  ~PasswordStore() override;

  // ok with the password, or ok with an empty text when none is stored; not ok and empty when
  // the keyring could not be asked. After a failed write the password kept for the session
  // answers without asking the keyring.
  void Read(ReadCallback done);
  // ok once the keyring confirmed the write. Otherwise the password is kept for the session and
  // KeyringUnavailable() turns true.
  void Write(const QString& password, DoneCallback done);
  // ok once the keyring holds no password (also when it held none).
  void Remove(DoneCallback done);

  // True after an attempt failed because no keyring answered (no Secret Service, no session bus,
  // a locked or refused keyring), so the options window can say so once.
  bool KeyringUnavailable() const { return keyringUnavailable_; }
  // Drops the password kept for the session, so Read asks the keyring again.
  void ForgetSessionPassword() { sessionPassword_.reset(); }

  // How long a keyring gets to answer one request (tests).
  void SetAnswerTimeout(int milliseconds) { answerMs_ = milliseconds; }

  int PendingJobs() const { return pending_; }
  // Lets running jobs end, for at most this long (at exit). True when none is left.
  bool WaitForPendingJobs(int milliseconds);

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

// The settings side. Section "Option": "PasswordStorage" = "keyring" marks that the password is in
// the keyring; a plain value under "Password" comes from an older settings file. The QSettings must
// outlive the callback.
inline constexpr char PasswordStorageKey[] = "Option/PasswordStorage";
inline constexpr char PasswordStorageKeyring[] = "keyring";
inline constexpr char PlainPasswordKey[] = "Option/Password";

// At start-up: a plain password in the settings goes into the keyring; only once the keyring has
// confirmed it is the plain value removed and the marker written. When the keyring cannot take
// it the plain value stays where it is and the password is kept for the session. `done` gets
// whether it moved and the password; no plain value: false and an empty text.
void MigratePlainPassword(QSettings& settings, PasswordStore& store,
                          std::function<void(bool migrated, const QString& password)> done);

// The password at start-up: a plain value is migrated first, then the keyring is read where the
// marker says it holds the password. Empty when none is stored or the keyring cannot be reached.
void LoadPassword(QSettings& settings, PasswordStore& store,
                  std::function<void(const QString& password)> done);

// Saves the password: into the keyring and the marker into the settings, or, for an empty
// password, out of the keyring and the marker away. A plain value left by an older version goes
// once the keyring confirmed. When the keyring fails nothing is written and the password is kept
// for the session. `done` gets whether the keyring holds the result.
void StorePassword(QSettings& settings, PasswordStore& store, const QString& password,
                   std::function<void(bool inKeyring)> done);

}  // namespace shell
