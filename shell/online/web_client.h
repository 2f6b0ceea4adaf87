// SPDX-License-Identifier: GPL-3.0-or-later
// The web side of the version check: the proxy of the network manager, the fetch of the version
// document and the reading of its text. No widgets; the information menu and the options window
// sit on top of this.
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "shell/online/online_backend.h"
#include "shell/online/version_check.h"

class QNetworkAccessManager;

namespace shell {

// The system's proxy configuration, as the manager starts before any options are applied.
void UseSystemProxy(QNetworkAccessManager& manager);

// Trimmed State "0": the system's proxy configuration. Anything else: an HTTP proxy at Proxy, on
// the port read from Remoteport, with the user name and password, which Qt gives to the proxy
// only. Returns false when Remoteport is outside 0..65535: the user asked for a proxy that cannot
// be reached, so every request of the manager then fails without connecting anywhere.
bool ApplyProxySettings(QNetworkAccessManager& manager, const ProxyOptions& options);

// One fetch at a time on a network manager that belongs to someone else. The fetch runs on the
// event loop (no nested loop), so the window stays responsive and nothing re-enters it.
class VersionFetch : public QObject {
  Q_OBJECT

 public:
  explicit VersionFetch(QNetworkAccessManager& manager, QObject* parent = nullptr);
  ~VersionFetch() override;

  // Fetches baseAddress followed by path trimmed of spaces. Only http and https addresses are
  // fetched; any other address fails (Finished comes from the event loop, never from inside
  // Start). Returns false and starts nothing while a fetch is running.
  bool Start(const QString& baseAddress, const QString& path);
  // The version document under the base address.
  bool GetLatestVersion(const QString& baseAddress);
  // Stops the running fetch; Finished is not emitted for it.
  void Abort();
  bool IsRunning() const;

  // Milliseconds without any progress before the fetch gives up.
  void SetTransferTimeout(int milliseconds) { transferTimeout_ = milliseconds; }
  // Milliseconds from the start after which the fetch gives up, however much is still coming.
  void SetDeadline(int milliseconds) { deadline_.setInterval(milliseconds); }

 signals:
  // Exactly once per started fetch unless it was aborted.
  void Finished(const shell::FetchResult& result);

 private:
  void OnMetaDataChanged();
  void OnReadyRead();
  void OnReplyFinished();
  // Detaches and drops the reply, then reports.
  void Finish(const FetchResult& result);
  void Fail(const QString& error);
  void DropReply();

  QNetworkAccessManager& manager_;
  // Guarded: the manager deletes its replies when it goes first.
  QPointer<QNetworkReply> reply_;
  QByteArray body_;
  int transferTimeout_ = DefaultTransferTimeoutMs;
  QTimer deadline_;
  // Carries the failure of an address that is not fetched to the event loop.
  QTimer refused_;
  QString refusedError_;
};

}  // namespace shell
