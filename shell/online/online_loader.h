// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the online module, and a password store that reaches it only when the keyring
// is first needed.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "shell/online/online_backend.h"

namespace shell {

inline constexpr char OnlineModuleName[] = "tallymarker-online.so";

// Installed (the program folder is PREFIX/bin and the module folder under PREFIX's library
// folder exists): the module there. Anywhere else, as in the build tree or a copy of the program
// with its module: beside the program. Never from the current folder or a search path.
QString OnlineModulePath(const QString& programFolder);

// The backend from the module at `path`; null, with a line on stderr, when it cannot be loaded or
// is of another version. The module stays loaded for the rest of the process.
std::unique_ptr<OnlineBackend> LoadOnlineBackend(const QString& path);
// From the place OnlineModulePath gives for this program.
std::unique_ptr<OnlineBackend> LoadOnlineBackend();

// Hands every request to the store `open` gives the first time one needs the keyring. When it
// gives none, the store behaves as one that finds no keyring: every request fails, a written
// password is kept for the session. Until then nothing has failed and nothing is pending.
class KeyringOnDemand final : public QObject, public PasswordAccess {
 public:
  explicit KeyringOnDemand(std::function<PasswordAccess*()> open, QObject* parent = nullptr);
  ~KeyringOnDemand() override;

  void Read(ReadCallback done) override;
  void Write(const QString& password, DoneCallback done) override;
  void Remove(DoneCallback done) override;
  bool KeyringUnavailable() const override;
  void ForgetSessionPassword() override;
  bool WaitForPendingJobs(int milliseconds) override;
  void Soon(std::function<void()> answer) override;

  // Whether a request has needed the keyring yet.
  bool Opened() const { return target_ != nullptr; }

 private:
  class NoKeyring;

  PasswordAccess& Target();

  std::function<PasswordAccess*()> open_;
  PasswordAccess* target_ = nullptr;
  std::unique_ptr<NoKeyring> fallback_;
};

}  // namespace shell
