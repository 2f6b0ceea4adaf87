// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/proxy_password.h"

#include "shell/online_backend.h"
#include "shell/password_settings.h"
#include "shell/settings.h"

namespace shell {

// Keeps the proxy password's state in step with the settings and the keyring, whose answers arrive
// through callbacks. Load fills the settings only while the state is still Unread, so a password
// given first wins. Give and the retry at exit share Write, which numbers its requests so that a
// late answer cannot change the state.
ProxyPassword::ProxyPassword(AppSettings& settings, QSettings& store, PasswordAccess& keyring,
                             QObject* parent)
    : QObject(parent), settings_(settings), store_(store), keyring_(keyring) {}

bool ProxyPassword::Known() const {
  return state_ != PasswordState::Unread && state_ != PasswordState::Unreachable;
}

void ProxyPassword::Load() {
  // A plain value read from the settings is the password even when the keyring cannot take it.
  const bool plain = !settings_.Value(SettingKey::Password).isEmpty();
  LoadPassword(store_, keyring_, [this, plain](const QString& password) {
    if (state_ == PasswordState::Unread) {
      state_ = plain || !keyring_.KeyringUnavailable() ? PasswordState::Read : PasswordState::Unreachable;
      settings_.SetValue(SettingKey::Password, password);
      emit Loaded(password);
    }
    emit ReadEnded();
  });
}

void ProxyPassword::Give() {
  Write();
}

void ProxyPassword::PrepareForExit() {
  // Set before the retry, so that a second refusal emits no KeptForSessionOnly.
  exiting_ = true;
  if (state_ == PasswordState::SessionOnly && pendingWrites_ == 0) Write();
}

void ProxyPassword::Write() {
  const int generation = ++generation_;
  ++pendingWrites_;
  state_ = PasswordState::Given;
  const QString password = settings_.Value(SettingKey::Password);
  StorePassword(store_, keyring_, password, [this, generation, password](bool inKeyring) {
    --pendingWrites_;
    // With two writes out, the answer to number 1 finds generation_ at 2: it lowers the pending
    // count but emits no Stored.
    if (generation != generation_) return;
    state_ = inKeyring ? PasswordState::InKeyring : PasswordState::SessionOnly;
    if (!inKeyring && !password.isEmpty() && !refusalTold_ && !exiting_) {
      refusalTold_ = true;
      emit KeptForSessionOnly();
    }
    emit Stored(inKeyring);
  });
}

}  // namespace shell
