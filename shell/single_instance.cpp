// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/single_instance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace shell {

namespace {

constexpr char kLockName[] = "tallymarker.lock";
constexpr char kSocketName[] = "tallymarker.socket";
constexpr QByteArrayView kShowRequest = "show\n";
// The primary's answer once its window is shown.
constexpr QByteArrayView kShowAnswer = "shown\n";
// A request is one short line; anything longer is not from us.
constexpr qsizetype kLongestRequest = 64;

QString InFolder(const QString& folder, const char* name) {
  if (folder.isEmpty()) return {};
  return folder + u'/' + QString::fromLatin1(name);
}

// The socket lies in the user's private runtime folder; the peer check keeps out anyone who could
// still reach it.
bool PeerIsThisUser(const QLocalSocket& socket) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  const auto fd = static_cast<int>(socket.socketDescriptor());
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == ::geteuid();
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent)
    : SingleInstance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), parent) {}

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      lockPath_(InFolder(folder, kLockName)),
      socketPath_(InFolder(folder, kSocketName)),
      lock_(lockPath_) {
  // Only a lock whose process is gone is stale, however old it is.
  lock_.setStaleLockTime(0);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
}

SingleInstance::~SingleInstance() {
  server_.close();
  if (primary_) lock_.unlock();
}

bool SingleInstance::TryBecomePrimary() {
  if (primary_) return true;
  if (lockPath_.isEmpty()) {
    qWarning("Tallymarker: no runtime folder; not checking for another instance");
    return true;
  }
  if (!lock_.tryLock(0)) {
    if (lock_.error() == QLockFile::LockFailedError) return false;
    qWarning("Tallymarker: cannot create %s; not checking for another instance", qPrintable(lockPath_));
    return true;
  }
  primary_ = true;
  // Holding the lock, any socket there was left by an instance that crashed.
  QLocalServer::removeServer(socketPath_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(socketPath_)) {
    qWarning("Tallymarker: cannot listen on %s: %s", qPrintable(socketPath_),
             qPrintable(server_.errorString()));
  }
  return true;
}

bool SingleInstance::AskPrimaryToShow(int timeoutMs) {
  if (socketPath_.isEmpty()) return false;
  const QDeadlineTimer deadline(timeoutMs);
  const auto left = [&] { return static_cast<int>(deadline.remainingTime()); };
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(left())) return false;
  if (socket.write(kShowRequest.data(), kShowRequest.size()) != kShowRequest.size()) return false;
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(left())) return false;
  }
  // The kernel takes the request even for a process that never reads it; only the answer tells.
  while (!socket.canReadLine()) {
    if (socket.bytesAvailable() > kLongestRequest || !socket.waitForReadyRead(left())) return false;
  }
  const bool answered = socket.readLine(kLongestRequest) == kShowAnswer;
  socket.disconnectFromServer();
  return answered;
}

void SingleInstance::AcceptConnections() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsThisUser(*socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
    // Goes with the socket.
    QTimer::singleShot(requestTimeLimitMs_, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    // The request may have arrived with the connection.
    if (socket->bytesAvailable() > 0) ReadRequest(socket);
  }
}

void SingleInstance::ReadRequest(QLocalSocket* socket) {
  if (!socket->canReadLine()) {
    if (socket->bytesAvailable() > kLongestRequest) {
      socket->abort();
      socket->deleteLater();
    }
    return;
  }
  const QByteArray line = socket->readLine(kLongestRequest);
  if (line == kShowRequest) {
    emit ShowRequested();
    socket->write(kShowAnswer.data(), kShowAnswer.size());
  }
  socket->disconnectFromServer();
}

}  // namespace shell
