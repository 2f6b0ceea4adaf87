// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password through one session: read at start, given by the options window, written to
// the keyring, and offered to it once more at exit when it refused. Qt Core only.
#pragma once

#include <QObject>
#include <QString>

class QSettings;

namespace shell {

class AppSettings;
class PasswordAccess;

enum class PasswordState {
  // The start-up read has not answered yet.
  Unread,
  // The keyring that holds it could not be asked: the password is not known.
  Unreachable,
  // What the start-up read found (maybe nothing).
  Read,
  // The user gave one this session; the keyring has not answered its write yet.
  Given,
  // The user's password is in the keyring.
  InKeyring,
  // The keyring refused the user's password: it is kept until the program ends.
  SessionOnly,
};

class ProxyPassword : public QObject {
  Q_OBJECT

 public:
  // The password lives in `settings` (SettingKey::Password) while the program runs; `store` holds
  // where it is kept and `keyring` the password itself. All three outlive this object.
  ProxyPassword(AppSettings& settings, QSettings& store, PasswordAccess& keyring, QObject* parent = nullptr);

  PasswordState State() const { return state_; }
  // Read, or given this session; false until the read answers and when the keyring was out of reach.
  bool Known() const;

  // Start-up: a plain value is moved into the keyring, else the keyring is read where the store
  // says it holds the password.
  void Load();
  // OK or Default with the password field: the settings hold the new value, which goes to the
  // keyring. From here on it is the one that counts, whatever the start-up read answers later.
  void Give();
  // Exit and the end of the session: nothing more is said, and a password the keyring refused is
  // offered once more (unless a write is still on its way).
  void PrepareForExit();
  bool WritePending() const { return pendingWrites_ > 0; }

 signals:
  // The start-up read answered before the user gave a password; the settings hold it already.
  void Loaded(const QString& password);
  // The start-up read answered, whatever it found.
  void ReadEnded();
  // The latest write was answered.
  void Stored(bool inKeyring);
  // The first password of the session that the keyring refused (never an empty one, never at exit).
  void KeptForSessionOnly();

 private:
  void Write();

  AppSettings& settings_;
  QSettings& store_;
  PasswordAccess& keyring_;
  PasswordState state_ = PasswordState::Unread;
  // Writes not answered yet, and the number of the latest: only its answer says where it is.
  int pendingWrites_ = 0;
  int generation_ = 0;
  bool exiting_ = false;
  bool refusalTold_ = false;
};

}  // namespace shell
