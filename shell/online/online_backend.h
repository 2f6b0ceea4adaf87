// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of the network and the keyring. The implementation lives in a module of
// its own, loaded the first time a version check or the keyring is needed, so that a start loads
// neither Qt Network nor QtKeychain. Qt Core and the standard library only: no signals, no types of
// the module cross this edge.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace shell {

// The five "Option" values as the settings store holds them.
struct ProxyOptions {
  QString state;
  QString proxy;
  QString remotePort;
  QString userName;
  QString password;
};

struct FetchResult {
  bool ok = false;
  // The document as received (at most MaxDocumentBytes); empty on failure.
  QByteArray body;
  // The document as text, trimmed of spaces at both ends; empty on failure.
  QString text;
  // Why the fetch failed, for the log; the user sees the fixed connection message.
  QString error;
};

inline constexpr int DefaultTransferTimeoutMs = 15000;
// However slowly a server answers, the whole fetch ends within this.
inline constexpr int DefaultFetchDeadlineMs = 30000;

// The proxy password in the desktop's Secret Service, as the settings side uses it.
class PasswordAccess {
 public:
  using ReadCallback = std::function<void(bool ok, const QString& password)>;
  using DoneCallback = std::function<void(bool ok)>;

  // ok with the password, or ok with an empty text when none is stored; not ok and empty when the
  // keyring could not be asked. After a failed write the password kept for the session answers.
  virtual void Read(ReadCallback done) = 0;
  // ok once the keyring confirmed the write; otherwise the password is kept for the session.
  virtual void Write(const QString& password, DoneCallback done) = 0;
  // ok once the keyring holds no password (also when it held none).
  virtual void Remove(DoneCallback done) = 0;
  // True after an attempt failed because no keyring answered.
  virtual bool KeyringUnavailable() const = 0;
  // Drops the password kept for the session, so Read asks the keyring again.
  virtual void ForgetSessionPassword() = 0;
  // Lets running requests end, for at most this long (at exit). True when none is left.
  virtual bool WaitForPendingJobs(int milliseconds) = 0;
  // Runs `answer` from the event loop, unless the store is gone by then.
  virtual void Soon(std::function<void()> answer) = 0;

 protected:
  ~PasswordAccess() = default;
};

class OnlineBackend {
 public:
  using FetchDone = std::function<void(const FetchResult& result)>;

  virtual ~OnlineBackend() = default;

  // The proxy of the fetches from now on: trimmed State "0" is the system's configuration,
  // anything else an HTTP proxy at Proxy on Remoteport with the user name and password; a port
  // outside 0..65535 fails every fetch without connecting anywhere.
  virtual void UseProxy(const ProxyOptions& options) = 0;
  // Fetches the version document under `baseAddress`; `done` comes once, from the event loop,
  // unless the fetch is aborted, and at the latest after `deadlineMs`. False, and nothing
  // started, while a fetch runs.
  virtual bool StartVersionFetch(const QString& baseAddress, int deadlineMs, FetchDone done) = 0;
  // Stops the running fetch; its `done` is dropped.
  virtual void AbortFetch() = 0;
  virtual bool FetchRunning() const = 0;
  // The keyring; it lives as long as the backend.
  virtual PasswordAccess& Passwords() = 0;
};

// The module's one exported function: a new backend, or null when the program expects another
// version of this interface. Raised whenever anything above changes.
inline constexpr int OnlineBackendInterface = 1;
inline constexpr char OnlineBackendFactoryName[] = "tallymarker_online_backend";
using OnlineBackendFactory = OnlineBackend* (*)(int interfaceVersion);

}  // namespace shell
