// SPDX-License-Identifier: GPL-3.0-or-later
// One instance per user: a lock file says whether one runs, a local socket lets a later start ask
// it to show its window.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace shell {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // In the user's runtime folder.
  explicit SingleInstance(QObject* parent = nullptr);
  // In `folder` (tests).
  explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True unless another instance holds the lock. The winner listens for show requests; a lock left
  // by a crashed instance is taken over. When the folder cannot be used at all, the program starts
  // (true) without becoming primary.
  bool TryBecomePrimary();
  bool IsPrimary() const { return primary_; }
  // Sends "show" to the running instance; whether it answered within the time. A running instance
  // that is stopped or stuck takes the request but never answers.
  bool AskPrimaryToShow(int timeoutMs = 2000);
  // In the primary: a connection that has not made its request within this time is dropped, so
  // idle peers cannot pile up.
  void SetRequestTimeLimit(int milliseconds) { requestTimeLimitMs_ = milliseconds; }

  QString LockPath() const { return lockPath_; }
  QString SocketPath() const { return socketPath_; }

 signals:
  // In the primary: a later start asked for the window.
  void ShowRequested();

 private:
  void AcceptConnections();
  void ReadRequest(QLocalSocket* socket);

  QString lockPath_;
  QString socketPath_;
  QLockFile lock_;
  QLocalServer server_;
  bool primary_ = false;
  int requestTimeLimitMs_ = 3000;
};

}  // namespace shell
