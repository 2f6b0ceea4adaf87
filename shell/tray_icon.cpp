// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tray_icon.h"

#include <QApplication>
#include <QMenu>

#include "toolkit/controls.h"
#include "toolkit/popup_menu.h"
#include "ui/main/catalogue.h"
#include "ui/main/main_window.h"

namespace shell {

TrayIcon::TrayIcon(ui::MainWindow& window, QObject* parent) : QObject(parent), window_(window) {
  icon_.setIcon(toolkit::Picture(QStringLiteral("tallymarker")));
  icon_.setToolTip(QStringLiteral("Tallymarker"));
  QMenu* menu = window_.MainMenu()->Menu();
  // Some tray hosts only ever show the context menu, so the main menu is that menu.
  icon_.setContextMenu(menu);
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { menu->setEnabled(!Guarded()); });
  connect(menu, &QMenu::aboutToHide, this, [menu] { menu->setEnabled(true); });
  connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
}

void TrayIcon::AddTrayIcon() {
  icon_.show();
}

void TrayIcon::RemoveTrayIcon() {
  icon_.hide();
}

void TrayIcon::SayStillRunning() {
  icon_.showMessage(
      QStringLiteral("Tallymarker"),
      QCoreApplication::translate("TrayIcon", "Tallymarker is still running in the tray; use Exit to quit"),
      QSystemTrayIcon::Information);
}

bool TrayIcon::Available() {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::Guarded() const {
  return window_.FormOptionState() || QApplication::activeModalWidget() != nullptr;
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
  if (Guarded()) return;
  // Every press of the left button toggles; Qt reports the second press of a quick pair as a
  // double click instead of a second trigger.
  if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
    window_.RunMainMenu(ui::MainMenuEntry::ShowHide);
}

}  // namespace shell
