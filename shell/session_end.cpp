// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session_end.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace shell {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end for the handler; -1 while no watcher lives.
std::atomic<int> g_writeFd{-1};
struct sigaction g_previous[std::size(kSignals)];

// Only write(2) here: anything else is not safe in a signal handler.
void OnSignal(int) {
  const int savedErrno = errno;
  const int fd = g_writeFd.load(std::memory_order_relaxed);
  if (fd >= 0) {
    const char byte = 1;
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

SessionEndWatcher::SessionEndWatcher(QObject* parent) : QObject(parent) {
  if (g_writeFd.load() >= 0) {
    qWarning("Tallymarker: a session-end watcher is already installed");
    return;
  }
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) {
    qWarning("Tallymarker: no socket pair for the session-end signals");
    fds_[0] = fds_[1] = -1;
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fds_[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &SessionEndWatcher::Drain);
  g_writeFd.store(fds_[0]);

  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], nullptr, &g_previous[i]);
    // Whoever started the program asked it to ride out a hang-up or an interrupt.
    if (kSignals[i] != SIGTERM && g_previous[i].sa_handler == SIG_IGN) continue;
    ::sigaction(kSignals[i], &action, nullptr);
  }
  installed_ = true;
}

SessionEndWatcher::~SessionEndWatcher() {
  if (installed_) {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_writeFd.store(-1);
  }
  notifier_.reset();
  for (int fd : fds_) {
    if (fd >= 0) ::close(fd);
  }
}

void SessionEndWatcher::Drain() {
  char bytes[64];
  bool any = false;
  for (;;) {
    const ssize_t n = ::read(fds_[1], bytes, sizeof bytes);
    if (n > 0) {
      any = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  if (any) emit SessionEnding();
}

void IgnoreFileSizeSignal() {
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace shell
