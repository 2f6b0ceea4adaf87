// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace shell {

namespace {

constexpr char kLockName[] = "tallymarker.lock";
constexpr char kSocketName[] = "tallymarker.socket";
constexpr std::string_view kShowRequest = "show\n";
// The primary's answer once its window is shown.
constexpr std::string_view kShowAnswer = "shown\n";
// A request is one short line; anything longer is not from us.
constexpr std::size_t kLongestRequest = 64;
// What the listening socket queues before it is accepted.
constexpr int kBacklog = 50;
// After running out of descriptors the listener rests this long instead of spinning.
constexpr int kAcceptPauseMs = 100;

QByteArray InFolder(const QByteArray& folder, const char* name) {
  if (folder.isEmpty()) return {};
  return folder + '/' + name;
}

// The socket lies in the user's private runtime folder; the peer check keeps out anyone who could
// still reach it.
bool PeerIsThisUser(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == ::geteuid();
}

// The socket address of `path`, or nothing when the path does not fit.
std::optional<sockaddr_un> SocketAddress(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

// The first line of what arrived, cut as a reader of lines of at most kLongestRequest - 1 bytes
// cuts it; nothing while no line is complete.
std::optional<std::string_view> FirstLine(std::string_view received) {
  const auto end = received.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  return received.substr(0, std::min(end + 1, kLongestRequest - 1));
}

// Closes the descriptor when it goes out of scope.
class OwnedFd {
 public:
  explicit OwnedFd(int fd) : fd_(fd) {}
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  ~OwnedFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

int MillisecondsLeft(const QDeadlineTimer& deadline) {
  const qint64 left = deadline.remainingTime();
  if (left < 0) return -1;
  return static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max()));
}

// Waits for `events` on `fd` until the deadline; false when the time ran out or polling failed.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, MillisecondsLeft(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent)
    : SingleInstance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), parent) {}

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : SingleInstance(QFile::encodeName(folder), parent) {}

SingleInstance::SingleInstance(const QByteArray& folder, QObject* parent)
    : QObject(parent), lockPath_(InFolder(folder, kLockName)), socketPath_(InFolder(folder, kSocketName)) {}

QString SingleInstance::LockPath() const {
  return QFile::decodeName(lockPath_);
}

QString SingleInstance::SocketPath() const {
  return QFile::decodeName(socketPath_);
}

SingleInstance::~SingleInstance() {
  if (listenFd_ >= 0) {
    delete listener_;
    ::close(listenFd_);
    // Still holding the lock, so the socket removed is this instance's own.
    ::unlink(socketPath_.constData());
  }
  if (lockFd_ >= 0) {
    // Removed while still held, so no later start can take a lock on a file that is going away.
    ::unlink(lockPath_.constData());
    ::close(lockFd_);
  }
}

bool SingleInstance::TryBecomePrimary() {
  if (primary_) return true;
  if (lockPath_.isEmpty()) {
    qWarning("Tallymarker: no runtime folder; not checking for another instance");
    unchecked_ = true;
    return true;
  }
  // A lock on the file rather than the file itself: what a crashed instance leaves is a file nobody
  // holds, and taking the lock writes nothing to the disk.
  const QByteArray& path = lockPath_;
  for (int attempt = 0; lockFd_ < 0; ++attempt) {
    // Another start keeps making the file anew: it runs.
    if (attempt == 3) return false;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      qWarning("Tallymarker: cannot create %s; not checking for another instance", lockPath_.constData());
      unchecked_ = true;
      return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) return false;
      qWarning("Tallymarker: cannot lock %s; not checking for another instance", lockPath_.constData());
      unchecked_ = true;
      return true;
    }
    // An instance that was ending may have removed the file between the open and the lock; then
    // the lock is on a file nobody else can find, and the new file is the one to lock.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      lockFd_ = fd;
    } else {
      ::close(fd);
    }
  }
  primary_ = true;
  Listen();
  return true;
}

bool SingleInstance::Listen() {
  const QByteArray& path = socketPath_;
  const auto fail = [this](const char* why) {
    qWarning("Tallymarker: cannot listen on %s: %s", socketPath_.constData(), why);
    return false;
  };
  const std::optional<sockaddr_un> address = SocketAddress(path);
  if (!address) return fail("the path is too long");
  // Holding the lock, any socket there was left by an instance that crashed.
  ::unlink(path.constData());
  // Bound in a private folder beside it and made the user's alone before it takes its name, so it
  // is never reachable with wider rights.
  QByteArray folder = path + ".XXXXXX";
  if (!::mkdtemp(folder.data())) return fail(std::strerror(errno));
  const QByteArray bound = folder + "/s";
  const auto removeFolder = [&] {
    ::unlink(bound.constData());
    ::rmdir(folder.constData());
  };
  const std::optional<sockaddr_un> boundAddress = SocketAddress(bound);
  if (!boundAddress) {
    removeFolder();
    return fail("the path is too long");
  }
  OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) {
    const int error = errno;
    removeFolder();
    return fail(std::strerror(error));
  }
  if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*boundAddress), sizeof *boundAddress) != 0 ||
      ::chmod(bound.constData(), S_IRWXU) != 0 || ::listen(fd.get(), kBacklog) != 0 ||
      ::rename(bound.constData(), path.constData()) != 0) {
    const int error = errno;
    removeFolder();
    return fail(std::strerror(error));
  }
  ::rmdir(folder.constData());
  listenFd_ = fd.release();
  listener_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
  connect(listener_, &QSocketNotifier::activated, this, &SingleInstance::AcceptConnections);
  return true;
}

bool SingleInstance::AskPrimaryToShow(int timeoutMs) {
  const std::optional<sockaddr_un> address = SocketAddress(socketPath_);
  if (!address) return false;
  const QDeadlineTimer deadline(timeoutMs);
  OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return false;
  while (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    if (errno == EINTR) continue;
    // A full queue of connections waiting to be accepted: the primary may still get to them.
    if (errno != EAGAIN || deadline.hasExpired()) return false;
    ::poll(nullptr, 0, std::min(10, std::max(0, MillisecondsLeft(deadline))));
  }
  for (std::string_view left = kShowRequest; !left.empty();) {
    const ssize_t sent = ::send(fd.get(), left.data(), left.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
      left.remove_prefix(static_cast<std::size_t>(sent));
    } else if (errno == EAGAIN) {
      if (!WaitFor(fd.get(), POLLOUT, deadline)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  // The kernel takes the request even for a process that never reads it; only the answer tells.
  std::string received;
  while (!FirstLine(received)) {
    if (received.size() > kLongestRequest || !WaitFor(fd.get(), POLLIN, deadline)) return false;
    char bytes[kLongestRequest + 1];
    const ssize_t got = ::recv(fd.get(), bytes, sizeof bytes, 0);
    if (got == 0) return false;
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return false;
    }
    received.append(bytes, static_cast<std::size_t>(got));
  }
  return *FirstLine(received) == kShowAnswer;
}

// One accepted connection; the descriptor closes with it, and it goes with its notifier.
struct SingleInstance::Peer {
  int fd = -1;
  std::string received;
  QSocketNotifier* notifier = nullptr;

  ~Peer() {
    if (fd >= 0) ::close(fd);
  }
};

void SingleInstance::Drop(Peer& peer) {
  if (peer.fd < 0) return;
  peer.notifier->setEnabled(false);
  ::close(std::exchange(peer.fd, -1));
  peer.notifier->deleteLater();
}

void SingleInstance::AcceptConnections() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        // The connection stays queued and the socket readable; try again in a while.
        listener_->setEnabled(false);
        QTimer::singleShot(kAcceptPauseMs, listener_, [notifier = listener_] { notifier->setEnabled(true); });
      }
      return;
    }
    if (!PeerIsThisUser(fd)) {
      ::close(fd);
      continue;
    }
    auto peer = std::make_shared<Peer>();
    peer->fd = fd;
    peer->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    // The notifier keeps the peer; the time limit only looks whether it is still there.
    connect(peer->notifier, &QSocketNotifier::activated, peer->notifier, [this, peer] { ReadRequest(peer); });
    QTimer::singleShot(requestTimeLimitMs_, peer->notifier, [weak = std::weak_ptr<Peer>(peer)] {
      if (const auto held = weak.lock()) Drop(*held);
    });
    // The request may have arrived with the connection.
    ReadRequest(peer);
  }
}

void SingleInstance::ReadRequest(std::shared_ptr<Peer> peer) {
  if (peer->fd < 0) return;
  // Never more than one byte past the longest request: a peer cannot make this instance hold more.
  while (!FirstLine(peer->received) && peer->received.size() <= kLongestRequest) {
    char bytes[kLongestRequest + 1];
    const std::size_t room = kLongestRequest + 1 - peer->received.size();
    const ssize_t got = ::recv(peer->fd, bytes, room, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return;
    if (got <= 0) {
      // Gone, or failed, before a whole line.
      Drop(*peer);
      return;
    }
    peer->received.append(bytes, static_cast<std::size_t>(got));
  }
  const std::optional<std::string_view> line = FirstLine(peer->received);
  if (line && *line == kShowRequest) {
    emit ShowRequested();
    // A few bytes into an empty socket: they fit, and stay readable after the close.
    if (peer->fd >= 0) (void)::send(peer->fd, kShowAnswer.data(), kShowAnswer.size(), MSG_NOSIGNAL);
  }
  Drop(*peer);
}

}  // namespace shell
