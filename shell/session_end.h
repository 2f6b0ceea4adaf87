// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop ends the session (or someone stops the program) with SIGTERM, SIGHUP or SIGINT (Ctrl+C
// in the starting terminal): the program then saves as at Exit instead of dying with unsaved
// settings.
#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace shell {

// Turns SIGTERM, SIGHUP and SIGINT into SessionEnding() on the event loop. A SIGHUP or SIGINT that
// was ignored when the watcher came (nohup, a background job of a script) stays ignored. One
// watcher at a time; the handlers that were there before come back when it goes.
class SessionEndWatcher : public QObject {
  Q_OBJECT

 public:
  explicit SessionEndWatcher(QObject* parent = nullptr);
  ~SessionEndWatcher() override;

  // False when the handlers could not be installed (another watcher lives, or no socket pair).
  bool IsInstalled() const { return installed_; }

 signals:
  // Once for the signals that arrived since the event loop last looked.
  void SessionEnding();

 private:
  void Drain();

  int fds_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  bool installed_ = false;
};

// A write past the file size limit (ulimit -f) then fails with EFBIG, and the writers keep the
// old file, instead of SIGXFSZ ending the program.
void IgnoreFileSizeSignal();

}  // namespace shell
