// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online/web_backend.h"

#include <utility>

namespace shell {

// Puts the network manager, its proxy, the version fetch and the password store behind one
// backend, with done_ holding the caller's callback until the fetch finishes or is aborted.
WebBackend::WebBackend() : fetch_(network_) {
  UseSystemProxy(network_);
  QObject::connect(&fetch_, &VersionFetch::Finished, &fetch_, [this](const FetchResult& result) {
    // Taken first: the answer may start the next fetch.
    if (const FetchDone done = std::exchange(done_, nullptr)) done(result);
  });
}

WebBackend::~WebBackend() {
  done_ = nullptr;
  fetch_.Abort();
}

void WebBackend::UseProxy(const ProxyOptions& options) {
  ApplyProxySettings(network_, options);
}

bool WebBackend::StartVersionFetch(const QString& baseAddress, int deadlineMs, FetchDone done) {
  if (fetch_.IsRunning()) return false;
  fetch_.SetDeadline(deadlineMs);
  // Replaced only after the running test, so a refused call leaves the current fetch its callback.
  done_ = std::move(done);
  return fetch_.GetLatestVersion(baseAddress);
}

void WebBackend::AbortFetch() {
  fetch_.Abort();
  done_ = nullptr;
}

}  // namespace shell
