// SPDX-License-Identifier: GPL-3.0-or-later
// The notification-area icon: a left click shows or hides the main window, the main menu is its
// context menu. Nothing happens while the options window or any modal window is open.
#pragma once

#include <QObject>
#include <QSystemTrayIcon>

namespace ui {
class MainWindow;
}

namespace shell {

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  explicit TrayIcon(ui::MainWindow& window, QObject* parent = nullptr);

  void AddTrayIcon();
  void RemoveTrayIcon();
  // The window was closed to the tray: the program still runs, and Exit ends it.
  void SayStillRunning();
  // Whether a tray host shows the icon now; tray hosts come and go.
  static bool Available();

  // The icon's notifications; the offscreen platform has no tray, so tests call this directly.
  void Activated(QSystemTrayIcon::ActivationReason reason);
  QSystemTrayIcon& Icon() { return icon_; }

 private:
  bool Guarded() const;

  ui::MainWindow& window_;
  QSystemTrayIcon icon_;
};

}  // namespace shell
