// SPDX-License-Identifier: GPL-3.0-or-later
// Where the proxy password is kept, as the settings file says: the marker that it is in the
// keyring, or a plain value from an older version, which moves into the keyring.
#pragma once

#include <QString>
#include <functional>

class QSettings;

namespace shell {

class PasswordAccess;

// The settings side: SettingKey::PasswordStorage holding kPasswordInKeyring marks that the password
// is in the keyring; a plain value under SettingKey::Password comes from an older settings file. The
// QSettings must outlive the callback.

// At start-up: a plain password in the settings goes into the keyring; only once the keyring has
// confirmed it is the plain value removed and the marker written. When the keyring cannot take
// it the plain value stays where it is and the password is kept for the session. `done` gets
// whether it moved and the password; no plain value: false and an empty text.
void MigratePlainPassword(QSettings& settings, PasswordAccess& store,
                          std::function<void(bool migrated, const QString& password)> done);

// The password at start-up: a plain value is migrated first, then the keyring is read where the
// marker says it holds the password. Empty when none is stored or the keyring cannot be reached.
void LoadPassword(QSettings& settings, PasswordAccess& store,
                  std::function<void(const QString& password)> done);

// Saves the password: into the keyring and the marker into the settings, or, for an empty
// password, out of the keyring and the marker away. A plain value left by an older version goes
// once the keyring confirmed. When the keyring fails nothing is written and the password is kept
// for the session. `done` gets whether the keyring holds the result.
void StorePassword(QSettings& settings, PasswordAccess& store, const QString& password,
                   std::function<void(bool inKeyring)> done);

}  // namespace shell
