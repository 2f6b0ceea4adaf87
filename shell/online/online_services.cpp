// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online/online_services.h"

#include <QSettings>
#include <QTimer>
#include <memory>
#include <utility>

#include "shell/settings.h"
#include "toolkit/dialogs.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/catalogue.h"
#include "ui/main/main_window.h"

namespace shell {

OnlineServices::OnlineServices(ui::MainWindow& window, AppSettings& settings, QSettings& store,
                               ProgramPaths paths, QObject* parent)
    : QObject(parent),
      window_(window),
      settings_(settings),
      store_(store),
      links_(window, std::move(paths)),
      backendSource_([] { return LoadOnlineBackend(); }),
      passwords_([this]() -> PasswordAccess* {
        OnlineBackend* backend = Backend();
        return backend ? &backend->Passwords() : nullptr;
      }),
      password_(settings, store, passwords_) {
  checkFailed_.setSingleShot(true);
  checkFailed_.setInterval(0);
  connect(&checkFailed_, &QTimer::timeout, this, [this] {
    VersionFetched({false, {}, {}, QStringLiteral("the online module is missing")});
  });
  connect(&window_, &ui::MainWindow::OptionsRequested, this, &OnlineServices::OpenOptions);
  connect(&window_, &ui::MainWindow::InformationPicked, this, &OnlineServices::RunInformation);
  connect(&window_, &ui::MainWindow::HelpRequested, this, &OnlineServices::ShowHelp);
  connect(&window_, &ui::MainWindow::AboutRequested, this, &OnlineServices::ShowAbout);
  connect(&window_, &ui::MainWindow::HomePageRequested, this, &OnlineServices::OpenHomePage);
  connect(this, &OnlineServices::VersionCheckRunning, &window_, &ui::MainWindow::SetVersionCheckRunning);

  connect(&password_, &ProxyPassword::Loaded, this, [this](const QString& password) {
    if (password != applied_.password) {
      applied_.password = password;
      ApplyProxy();
    }
    if (options_ && password_.Known()) options_->PasswordLoaded(password);
  });
  connect(&password_, &ProxyPassword::ReadEnded, this, &OnlineServices::PasswordLoaded);
  connect(&password_, &ProxyPassword::Stored, this, &OnlineServices::PasswordStored);
  connect(&password_, &ProxyPassword::KeptForSessionOnly, this, [this] {
    links_.Notice(tr("No keyring is available: Tallymarker keeps the password only until it ends."),
                  toolkit::InformationTitle());
  });
}

OnlineServices::~OnlineServices() {
  // The windows belong to the main window but call back here. However the options window goes,
  // the tray listens again.
  if (options_) window_.SetFormOptionState(false);
  delete options_.data();
  delete about_.data();
  delete help_.data();
}

ProxyOptions OnlineServices::CurrentOptions() const {
  return {settings_.Value(SettingKey::State), settings_.Value(SettingKey::Proxy),
          settings_.Value(SettingKey::Remoteport), settings_.Value(SettingKey::Username),
          settings_.Value(SettingKey::Password)};
}

OnlineBackend* OnlineServices::Backend() {
  if (!backendTried_) {
    backendTried_ = true;
    if (backendSource_) backend_ = backendSource_();
    if (backend_ && proxySet_) backend_->UseProxy(applied_);
  }
  return backend_.get();
}

bool OnlineServices::CheckRunning() const {
  return checkFailed_.isActive() || (backend_ && backend_->FetchRunning());
}

void OnlineServices::Start() {
  // A proxy set once is used from the start; the store is written only by OK and Default.
  applied_ = CurrentOptions();
  ApplyProxy();
  password_.Load();
}

void OnlineServices::ApplyProxy() {
  proxySet_ = true;
  // Changing the proxy drops the network's connections, and a reply in flight on one of them
  // would never finish; the change waits for the check to end.
  if (backend_ && backend_->FetchRunning()) {
    proxyPending_ = true;
    return;
  }
  proxyPending_ = false;
  // A backend made later starts with applied_.
  if (backend_) backend_->UseProxy(applied_);
}

void OnlineServices::PrepareForExit(int keyringWaitMs) {
  exiting_ = true;
  links_.PrepareForExit();
  checkFailed_.stop();
  if (backend_) backend_->AbortFetch();
  emit VersionCheckRunning(false);
  if (options_) options_->close();
  if (about_) about_->close();
  if (help_) help_->close();
  // A password the keyring refused earlier may find it now; otherwise it ends with the session.
  password_.PrepareForExit();
  passwords_.WaitForPendingJobs(keyringWaitMs);
}

void OnlineServices::OpenOptions() {
  if (exiting_) return;
  if (options_) {
    options_->raise();
    options_->activateWindow();
    return;
  }
  options_ = new OptionsWindow(settings_, window_, password_.Known(),
                               [this](bool withPassword) { ApplyOptions(withPassword); });
  connect(options_, &OptionsWindow::KeepSessionChanged, this, &OnlineServices::KeepSessionChanged);
  // Gone once closed, so the next opening reads the settings afresh.
  connect(options_, &QDialog::finished, this, [this] {
    options_->deleteLater();
    options_ = nullptr;
  });
  options_->Open();
}

void OnlineServices::ApplyOptions(bool withPassword) {
  applied_ = CurrentOptions();
  ApplyProxy();
  settings_.WriteOptions(store_);
  if (withPassword) password_.Give();
}

void OnlineServices::ShowAbout() {
  if (exiting_) return;
  if (about_) {
    about_->raise();
    about_->activateWindow();
    return;
  }
  about_ = new AboutWindow(settings_, window_.palette().color(QPalette::Window), &window_);
  connect(about_, &QDialog::finished, this, [this] {
    about_->deleteLater();
    about_ = nullptr;
  });
  connect(about_, &AboutWindow::MailClicked, this, [this](const QString& address) {
    links_.Open(MailLink(address, QStringLiteral("Tallymarker Feedback")));
  });
  connect(about_, &AboutWindow::BugReportClicked, this, [this](const QString& address) {
    links_.Open(MailLink(address, QStringLiteral("Tallymarker Bug Report")));
  });
  connect(about_, &AboutWindow::WebsiteClicked, this, &OnlineServices::OpenHomePage);
  about_->Open();
}

void OnlineServices::ShowHelp() {
  // The desktop's browser first; without one that works, the program's own window.
  links_.OpenDocument(QStringLiteral("help.html"), tr("Can not find the file %1"),
                      [this](const QString& path) { ShowHelpWindow(path); });
}

void OnlineServices::ShowHelpWindow(const QString& path) {
  if (!help_) {
    // A window of its own, not the main window's child: it stays when the main window hides.
    help_ = new ui::HelpWindow(path);
    connect(help_, &ui::HelpWindow::ExternalLinkClicked, this, [this](const QUrl& url) { links_.Open(url); });
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void OnlineServices::RunInformation(ui::InformationEntry entry) {
  switch (entry) {
    case ui::InformationEntry::Readme:
      links_.OpenDocument(QStringLiteral("ReadMe.txt"), tr("Can not find the Readme file %1"));
      break;
    case ui::InformationEntry::Changes:
      links_.OpenDocument(QStringLiteral("ChangesLog.txt"), tr("Can not find the file %1"));
      break;
    case ui::InformationEntry::BugReport:
      links_.Open(MailLink(settings_.Value(SettingKey::BugMail), QStringLiteral("Tallymarker Bug Report")));
      break;
    case ui::InformationEntry::Suggest:
      links_.Open(MailLink(settings_.Value(SettingKey::SuggestMail),
                           QStringLiteral("Suggest a feature for Tallymarker")));
      break;
    case ui::InformationEntry::HomePage:
      OpenHomePage();
      break;
    case ui::InformationEntry::CheckNew:
      CheckNew();
      break;
    case ui::InformationEntry::About:
      ShowAbout();
      break;
    case ui::InformationEntry::Separator1:
    case ui::InformationEntry::Separator2:
    case ui::InformationEntry::Separator3:
      break;
  }
}

void OnlineServices::OpenHomePage() {
  links_.OpenWebAddress(settings_.Value(SettingKey::HomeURL));
}

void OnlineServices::CheckNew() {
  if (exiting_ || CheckRunning()) return;
  const QString base = settings_.Value(SettingKey::VersionURL);
  if (!WebAddress(base + QLatin1String(VersionDocumentPath))) {
    links_.Notice(DesktopLinks::NotWebAddressText(base), toolkit::InformationTitle());
    return;
  }
  if (ProxyWithoutPort(applied_)) {
    links_.Notice(tr("The port must be a number from 0 to 65535!\r\n"
                     "Tallymarker does not connect without the proxy it is set to use."),
                  toolkit::ErrorTitle());
    return;
  }
  emit VersionCheckRunning(true);
  OnlineBackend* backend = Backend();
  if (!backend) {
    checkFailed_.start();
    return;
  }
  backend->StartVersionFetch(base, DefaultFetchDeadlineMs,
                             [this](const FetchResult& result) { VersionFetched(result); });
}

void OnlineServices::VersionFetched(const FetchResult& result) {
  emit VersionCheckRunning(false);
  if (proxyPending_) ApplyProxy();
  QString text;
  if (result.ok) {
    text = VersionTextFromDocument(result.body);
  } else {
    // The one message of a failed fetch; the version text is then empty.
    links_.Notice(tr("Some errors occurred when Tallymarker connected Internet!"), toolkit::ErrorTitle());
  }
  switch (ClassifyVersion(text)) {
    case VersionOutcome::Latest:
      links_.Notice(tr("This is the lastest version of Tallymarker!"), toolkit::InformationTitle());
      break;
    case VersionOutcome::Unknown:
      toolkit::ShowNotice(&window_, tr("Can not get the information of the version!"), toolkit::ErrorTitle(),
                          toolkit::Icon::Error);
      break;
    case VersionOutcome::Newer:
      if (toolkit::Ask(
              &window_,
              tr("The latest version of Tallymarker is [%1]\r\nUpgrade to the latest version now?").arg(text),
              tr("Find new version"))) {
        links_.OpenWebAddress(settings_.Value(SettingKey::DownloadURL));
      }
      break;
  }
}

}  // namespace shell
