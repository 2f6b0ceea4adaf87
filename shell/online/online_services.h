// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window reaches outside itself: the information menu, help, the banner, the
// options window and About. Owns the online backend (the network with its proxy, the version check
// and the keyring, made the first time one of them is needed); the version check is
// VersionChecker's, the proxy password's course ProxyPassword's, and what opens on the desktop
// DesktopLinks'. The main window hears what it shows of them (a check running, the options window
// open) through signals this connects.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "shell/app_paths.h"
#include "shell/online/desktop_links.h"
#include "shell/online/online_backend.h"
#include "shell/online/online_loader.h"
#include "shell/online/password_settings.h"
#include "shell/online/proxy_password.h"
#include "shell/online/version_check.h"
#include "shell/online/version_checker.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/help_window.h"

class QSettings;

namespace ui {
class MainWindow;
enum class InformationEntry;
}  // namespace ui

namespace shell {

class AppSettings;

// How long Exit waits for the keyring at most.
inline constexpr int DefaultKeyringWaitMs = 3000;

class OnlineServices : public QObject {
  Q_OBJECT

 public:
  // Connects to the main window's commands. `settings` and `store` outlive this object.
  OnlineServices(ui::MainWindow& window, AppSettings& settings, QSettings& store, ProgramPaths paths,
                 QObject* parent = nullptr);
  ~OnlineServices() override;

  // Where the backend comes from the first time it is needed: by default the online module of
  // this program. Before Start.
  using BackendSource = std::function<std::unique_ptr<OnlineBackend>()>;
  void SetBackendSource(BackendSource source) { backendSource_ = std::move(source); }

  // Start-up: the stored proxy values are the ones the network will use (nothing is written), then
  // the password is read, from the keyring where the settings say it lies.
  void Start();
  // Exit and the end of the session: a running check stops without a word, open windows close,
  // a password the keyring has not confirmed is offered to it once more, and the keyring gets at
  // most `keyringWaitMs` to finish. Nothing is shown from here on.
  void PrepareForExit(int keyringWaitMs = DefaultKeyringWaitMs);

  // The commands, as the main window's buttons and menus call them.
  void OpenOptions();
  void ShowAbout();
  void ShowHelp();
  void RunInformation(ui::InformationEntry entry);
  void CheckNew();
  void OpenHomePage();

  // Tests open nothing on the desktop.
  void SetOpener(Opener opener) { links_.SetOpener(std::move(opener)); }
  // The help opens in this language where it is translated; RunLanguage() unless set.
  void SetLanguage(const QString& language) { language_ = language; }
  // The backend, made now if it was not yet, with the proxy in use; null when it cannot be had.
  OnlineBackend* Backend();
  bool BackendMade() const { return backendTried_; }
  bool CheckRunning() const { return versionCheck_.IsRunning(); }
  OptionsWindow* Options() const { return options_.data(); }
  AboutWindow* About() const { return about_.data(); }
  // The program's own help window, once the opener could not show the help; else null.
  ui::HelpWindow* Help() const { return help_.data(); }
  // False until the stored password has been read, and when the keyring that holds it could not
  // be asked.
  bool PasswordKnown() const { return password_.Known(); }

 signals:
  // The start-up read of the password has ended.
  void PasswordLoaded();
  // A password handed to the keyring by OK or Default has been answered.
  void PasswordStored(bool inKeyring);
  // The options window's "Keep the session between starts" changed.
  void KeepSessionChanged(bool keep);
  // A version check started or ended; "Check New" waits while one runs.
  void VersionCheckRunning(bool running);
  // The options window opened or closed; the tray icon waits while it is open.
  void OptionsOpen(bool open);

 private:
  // The information menu's entries with what each does.
  struct InformationCommands;

  void OpenReadme();
  void OpenChanges();
  void MailBugReport();
  void MailSuggestion();
  void ApplyOptions(bool withPassword);
  // Hands applied_ to the backend, once no check is running.
  void ApplyProxy();
  ProxyOptions CurrentOptions() const;
  // The help document in the program's own window, made the first time.
  void ShowHelpWindow(const QString& path);

  ui::MainWindow& window_;
  AppSettings& settings_;
  QSettings& store_;
  // The documents, web pages and mail links the commands open.
  DesktopLinks links_;
  BackendSource backendSource_;
  std::unique_ptr<OnlineBackend> backend_;
  bool backendTried_ = false;
  // The proxy options in use, once Start or the options window has set them; until then the
  // system's configuration.
  ProxyOptions applied_;
  bool proxySet_ = false;
  // The keyring of the backend, reached only when a password needs it.
  KeyringOnDemand passwords_;
  ProxyPassword password_;
  QPointer<OptionsWindow> options_;
  QPointer<AboutWindow> about_;
  VersionChecker versionCheck_;
  QPointer<ui::HelpWindow> help_;
  QString language_;

  bool exiting_ = false;
  bool proxyPending_ = false;
};

}  // namespace shell
