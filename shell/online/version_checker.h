// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check New" command: the version document fetched through the online backend, and what it
// says told in a box. Whoever shows the command listens to Running.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "shell/online/online_backend.h"

class QWidget;

namespace shell {

class AppSettings;
class DesktopLinks;

class VersionChecker : public QObject {
  Q_OBJECT

 public:
  // The backend when a check needs it; null when it cannot be had.
  using BackendOf = std::function<OnlineBackend*()>;
  // The boxes open over `boxesOver`; `settings` gives the addresses and `links` says what goes
  // wrong and opens the download page. All three outlive the checker.
  VersionChecker(QWidget& boxesOver, AppSettings& settings, DesktopLinks& links, BackendOf backend,
                 QObject* parent = nullptr);

  // A check with the proxy options in use, unless one runs or Stop has been called: a version
  // base address that is no web address, or a proxy without a port, is said instead.
  void Check(const ProxyOptions& proxy);
  bool IsRunning() const;
  // Exit: a running check ends without a word, and none starts from now on.
  void Stop();

 signals:
  // A check started or ended (Stop ends one too).
  void Running(bool running);

 private:
  void Fetched(const FetchResult& result);

  QWidget& boxesOver_;
  AppSettings& settings_;
  DesktopLinks& links_;
  BackendOf backend_;
  // The backend of the last check, asked whether its fetch still runs.
  OnlineBackend* fetcher_ = nullptr;
  // A check that cannot run without the backend fails from the event loop, as a fetch does.
  QTimer failed_;
  bool stopped_ = false;
};

}  // namespace shell
