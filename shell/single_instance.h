// SPDX-License-Identifier: GPL-3.0-or-later
// One instance per user: a lock held on a file says whether one runs (the system lets go of it
// when the process ends, however it ends), a local socket lets a later start ask it to show its
// window.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace shell {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // In the user's runtime folder.
  explicit SingleInstance(QObject* parent = nullptr);
  // In `folder` (tests).
  explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
  // In the folder named by these bytes, as the file system has them.
  explicit SingleInstance(const QByteArray& folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True unless another instance holds the lock. The winner listens for show requests; a lock left
  // by a crashed instance is taken over. When the folder cannot be used at all, the program starts
  // (true) without becoming primary, and Unchecked() says so.
  bool TryBecomePrimary();
  bool IsPrimary() const { return primary_; }
  bool Unchecked() const { return unchecked_; }
  // Sends "show" to the running instance; whether it answered within the time. A running instance
  // that is stopped or stuck takes the request but never answers.
  bool AskPrimaryToShow(int timeoutMs = 2000);
  // In the primary: a connection that has not made its request within this time is dropped, so
  // idle peers cannot pile up.
  void SetRequestTimeLimit(int milliseconds) { requestTimeLimitMs_ = milliseconds; }

  QString LockPath() const;
  QString SocketPath() const;

 signals:
  // In the primary: a later start asked for the window.
  void ShowRequested();

 private:
  struct Peer;

  bool Listen();
  void AcceptConnections();
  void ReadRequest(std::shared_ptr<Peer> peer);
  static void Drop(Peer& peer);

  // Bytes, as the file system names them: a name need not be UTF-8.
  QByteArray lockPath_;
  QByteArray socketPath_;
  // The open lock file while this instance holds its lock, else -1.
  int lockFd_ = -1;
  // The listening socket while this instance listens, else -1.
  int listenFd_ = -1;
  QSocketNotifier* listener_ = nullptr;
  bool primary_ = false;
  bool unchecked_ = false;
  int requestTimeLimitMs_ = 3000;
};

}  // namespace shell
