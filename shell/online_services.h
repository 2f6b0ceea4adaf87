// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window reaches outside itself: the information menu, help, the banner, the
// options window and About. Owns the online backend (the network with its proxy, the version check
// and the keyring, made the first time one of them is needed), the password in the keyring and the
// desktop's opener for files, web addresses and mail links.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "shell/about_window.h"
#include "shell/app_paths.h"
#include "shell/online_backend.h"
#include "shell/online_loader.h"
#include "shell/options_window.h"
#include "shell/password_settings.h"
#include "shell/version_check.h"
#include "ui/main/help_window.h"

class QSettings;

namespace ui {
class MainWindow;
}

namespace shell {

class AppSettings;

// Opens a URL with the desktop's handler and says whether it did, now or later.
using Opener = std::function<void(const QUrl& url, std::function<void(bool opened)> done)>;

// xdg-open may stay as long as the browser it started; one that has run this long without failing
// has handed the address on.
inline constexpr int DefaultOpenerSettleMs = 3000;

// Runs `program` (looked up on PATH when it names no folder) with the URL as its one argument,
// never through a shell. Opened when the program exits with status 0 or is still running after
// `settleMs`; not opened when it is missing, or fails or crashes before then. Answers once: what
// the program does later is not reported, nor is a program still running when the application
// ends.
Opener DesktopOpener(const QString& program = QStringLiteral("xdg-open"),
                     int settleMs = DefaultOpenerSettleMs);

// "mailto:" + address + "?subject=" + subject, with spaces in the subject as %20.
QUrl MailLink(const QString& address, const QString& subject);
// The text as an http or https address with a host; nothing for any other text.
std::optional<QUrl> WebAddress(const QString& text);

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
  void RunInformation(int entry);
  void CheckNew();
  void OpenHomePage();

  // Tests open nothing on the desktop.
  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  // The backend, made now if it was not yet, with the proxy in use; null when it cannot be had.
  OnlineBackend* Backend();
  bool BackendMade() const { return backendTried_; }
  bool CheckRunning() const;
  OptionsWindow* Options() const { return options_.data(); }
  AboutWindow* About() const { return about_.data(); }
  // The program's own help window, once the opener could not show the help; else null.
  ui::HelpWindow* Help() const { return help_.data(); }
  // False until the stored password has been read, and when the keyring that holds it could not
  // be asked.
  bool PasswordKnown() const { return passwordKnown_; }

 signals:
  // The start-up read of the password has ended.
  void PasswordLoaded();
  // A password handed to the keyring by OK or Default has been answered.
  void PasswordStored(bool inKeyring);
  // The options window's "Keep the session between starts" changed.
  void KeepSessionChanged(bool keep);

 private:
  void ApplyOptions(bool withPassword);
  // Hands applied_ to the backend, once no check is running.
  void ApplyProxy();
  void SavePassword();
  ProxyOptions CurrentOptions() const;
  void VersionFetched(const FetchResult& result);
  void SetCheckEnabled(bool enabled);
  // `failed` runs when the opener could not open it; without one, a notice says so.
  void OpenDocument(const QString& name, const QString& missingText, std::function<void()> failed = {});
  void OpenWebAddress(const QString& address);
  void Open(const QUrl& url, std::function<void()> failed = {});
  // The help document in the program's own window, made the first time.
  void ShowHelpWindow(const QString& path);
  void Notice(const QString& text, const QString& title);

  ui::MainWindow& window_;
  AppSettings& settings_;
  QSettings& store_;
  ProgramPaths paths_;
  Opener opener_;
  BackendSource backendSource_;
  std::unique_ptr<OnlineBackend> backend_;
  bool backendTried_ = false;
  // A check that cannot run without the backend fails from the event loop, as a fetch does.
  QTimer checkFailed_;
  // The proxy options in use, once Start or the options window has set them; until then the
  // system's configuration.
  ProxyOptions applied_;
  bool proxySet_ = false;
  // The keyring of the backend, reached only when a password needs it.
  KeyringOnDemand passwords_;
  QPointer<OptionsWindow> options_;
  QPointer<AboutWindow> about_;
  QPointer<ui::HelpWindow> help_;

  bool exiting_ = false;
  bool proxyPending_ = false;
  bool passwordKnown_ = false;
  // The user gave a password this session; from then on it is the one that counts.
  bool passwordGiven_ = false;
  bool passwordInKeyring_ = false;
  int passwordWrites_ = 0;
  // Only the answer to the latest write says where the password is.
  int passwordGeneration_ = 0;
  bool keyringNoticeShown_ = false;
};

}  // namespace shell
