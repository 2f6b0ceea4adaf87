// SPDX-License-Identifier: GPL-3.0-or-later
// The network and keyring side behind OnlineBackend: a network manager with its proxy, the version
// fetch on it and the password store. Built into the online module; tests link it directly.
#pragma once

#include <QNetworkAccessManager>

#include "shell/online/online_backend.h"
#include "shell/online/password_store.h"
#include "shell/online/web_client.h"

namespace shell {

class WebBackend final : public OnlineBackend {
 public:
  WebBackend();
  ~WebBackend() override;

  void UseProxy(const ProxyOptions& options) override;
  bool StartVersionFetch(const QString& baseAddress, int deadlineMs, FetchDone done) override;
  void AbortFetch() override;
  bool FetchRunning() const override { return fetch_.IsRunning(); }
  PasswordAccess& Passwords() override { return passwords_; }

  QNetworkAccessManager& Network() { return network_; }
  PasswordStore& Store() { return passwords_; }

 private:
  QNetworkAccessManager network_;
  VersionFetch fetch_;
  PasswordStore passwords_;
  FetchDone done_;
};

}  // namespace shell
