// The desktop ends the session (or someone stops the program) with SIGTERM or SIGHUP: the program
// then saves as at Exit instead of dying with unsaved settings.
#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace shell {

// Turns SIGTERM and SIGHUP into SessionEnding() on the event loop. One watcher at a time; the
// handlers that were there before come back when it goes.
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

}  // namespace shell
