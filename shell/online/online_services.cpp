// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online/online_services.h"

#include <QSettings>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "shell/settings.h"
#include "shell/translations.h"
#include "toolkit/dialogs.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/catalogue.h"
#include "ui/main/main_window.h"

namespace shell {

struct OnlineServices::InformationCommands {
  struct Entry {
    ui::InformationEntry id;
    void (OnlineServices::*run)();
  };
  // In the order of the menu's own table, nothing for a separator.
  static constexpr std::array<Entry, ui::kInformationMenu.entries.size()> kEntries = {{
      {ui::InformationEntry::Readme, &OnlineServices::OpenReadme},
      {ui::InformationEntry::Changes, &OnlineServices::OpenChanges},
      {ui::InformationEntry::Separator1, nullptr},
      {ui::InformationEntry::BugReport, &OnlineServices::MailBugReport},
      {ui::InformationEntry::Suggest, &OnlineServices::MailSuggestion},
      {ui::InformationEntry::Separator2, nullptr},
      {ui::InformationEntry::HomePage, &OnlineServices::OpenHomePage},
      {ui::InformationEntry::CheckNew, &OnlineServices::CheckNew},
      {ui::InformationEntry::Separator3, nullptr},
      {ui::InformationEntry::About, &OnlineServices::ShowAbout},
  }};

  static_assert(ui::EntriesInIdOrder(kEntries),
                "kEntries lists the entries of kInformationMenu in its order");
};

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
      password_(settings, store, passwords_),
      versionCheck_(window, settings, links_, [this] { return Backend(); }) {
  connect(&versionCheck_, &VersionChecker::Running, this, &OnlineServices::VersionCheckRunning);
  // A proxy changed during the check is handed on once it has ended.
  connect(&versionCheck_, &VersionChecker::Running, this, [this](bool running) {
    if (!running && proxyPending_ && !exiting_) ApplyProxy();
  });
  connect(&window_, &ui::MainWindow::OptionsRequested, this, &OnlineServices::OpenOptions);
  connect(&window_, &ui::MainWindow::InformationPicked, this, &OnlineServices::RunInformation);
  connect(&window_, &ui::MainWindow::HelpRequested, this, &OnlineServices::ShowHelp);
  connect(&window_, &ui::MainWindow::AboutRequested, this, &OnlineServices::ShowAbout);
  connect(&window_, &ui::MainWindow::HomePageRequested, this, &OnlineServices::OpenHomePage);
  connect(this, &OnlineServices::VersionCheckRunning, &window_, &ui::MainWindow::SetVersionCheckRunning);
  connect(this, &OnlineServices::OptionsOpen, &window_, &ui::MainWindow::SetFormOptionState);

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
  // The windows belong to the main window but call back here.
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
  versionCheck_.Stop();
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
    emit OptionsOpen(false);
  });
  emit OptionsOpen(true);
  options_->Open();
}

void OnlineServices::ApplyOptions(bool withPassword) {
  applied_ = CurrentOptions();
  ApplyProxy();
  settings_.WriteOptions(store_);
  // The language is read at the next start, before the settings are: it must be stored by then.
  static constexpr std::array kChoices = {SettingKey::Language, SettingKey::DecimalComma};
  settings_.WriteChanged(store_, kChoices);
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
  const QString language = language_.isEmpty() ? RunLanguage() : language_;
  links_.OpenDocument(HelpDocumentName(language, links_.Documents()), tr("Can not find the file %1"),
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
  if (const auto run = InformationCommands::kEntries[static_cast<std::size_t>(entry)].run) (this->*run)();
}

void OnlineServices::OpenReadme() {
  links_.OpenDocument(QStringLiteral("ReadMe.txt"), tr("Can not find the Readme file %1"));
}

void OnlineServices::OpenChanges() {
  links_.OpenDocument(QStringLiteral("ChangesLog.txt"), tr("Can not find the file %1"));
}

void OnlineServices::MailBugReport() {
  links_.Open(MailLink(settings_.Value(SettingKey::BugMail), QStringLiteral("Tallymarker Bug Report")));
}

void OnlineServices::MailSuggestion() {
  links_.Open(MailLink(settings_.Value(SettingKey::SuggestMail),
                       QStringLiteral("Suggest a feature for Tallymarker")));
}

void OnlineServices::OpenHomePage() {
  links_.OpenWebAddress(settings_.Value(SettingKey::HomeURL));
}

void OnlineServices::CheckNew() {
  if (exiting_) return;
  versionCheck_.Check(applied_);
}

}  // namespace shell
