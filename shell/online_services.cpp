// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online_services.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>
#include <memory>
#include <utility>

#include "shell/about_window.h"
#include "shell/options_window.h"
#include "shell/settings.h"
#include "toolkit/dialogs.h"
#include "toolkit/popup_menu.h"
#include "ui/main/catalogue.h"
#include "ui/main/main_window.h"

namespace shell {

namespace {

// Connects the main window's commands to the settings, the password storage, the desktop's opener
// and the version check. Start loads the proxy options and password, the options window reports
// changes through ApplyOptions, and PrepareForExit ends what still runs. applied_ holds the proxy
// options in use: a backend made later receives them when it is made, and a change during a fetch
// waits for its end. passwordGiven_ lets a password the user entered win over one still loading.
// exiting_ keeps the options and about windows, links and new checks from opening during shutdown.
const QString InformationTitle = QStringLiteral("Information");
const QString ErrorTitle = QStringLiteral("Error");

bool IsWebScheme(const QString& scheme) {
  return scheme.compare(u"http", Qt::CaseInsensitive) == 0 ||
         scheme.compare(u"https", Qt::CaseInsensitive) == 0;
}

}  // namespace

// The returned function reports success when the program is still running after settleMs or has
// ended normally with code 0 before that. A failed start, a crash or another exit code within that
// time reports failure.
Opener DesktopOpener(const QString& program, int settleMs) {
  return [program, settleMs](const QUrl& url, std::function<void(bool opened)> done) {
    // No parent: an opener still running when the program ends is left to finish its work
    // instead of being killed with it.
    auto* process = new QProcess;
    process->setProgram(program);
    // The address is one argument in encoded form, with no shell to split it: a space in a file
    // name arrives as %20.
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The first of start failure, end and settle time answers; the others find `done` empty.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto tell = [answer](bool opened) {
      if (!*answer) return;
      const auto once = std::exchange(*answer, nullptr);
      once(opened);
    };
    auto* settled = new QTimer(process);
    settled->setSingleShot(true);
    QObject::connect(settled, &QTimer::timeout, process, [tell] { tell(true); });
    // The settle time counts from the actual start, so a slow start is not taken for success.
    QObject::connect(process, &QProcess::started, settled, [settled, settleMs] { settled->start(settleMs); });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, tell](QProcess::ProcessError error) {
                       // Any other error is followed by finished.
                       if (error != QProcess::FailedToStart) return;
                       tell(false);
                       process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, tell](int exitCode, QProcess::ExitStatus status) {
                       // Exit code 3 before the settle time reports failure; after it the answer
                       // is already given, and this only leads to the deletion of the process
                       // object.
                       tell(status == QProcess::NormalExit && exitCode == 0);
                       process->deleteLater();
                     });
    process->start();
  };
}

QUrl MailLink(const QString& address, const QString& subject) {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  // Decoded, so that a "?" or "#" in the address stays part of the address.
  url.setPath(address, QUrl::DecodedMode);
  QUrlQuery query;
  // The query takes care of the encoding: "Tallymarker Bug Report" reaches the opener as
  // subject=Tallymarker%20Bug%20Report.
  query.addQueryItem(QStringLiteral("subject"), subject);
  url.setQuery(query);
  return url;
}

// Gives a value only for a strictly valid http or https address with a host. A plain file path, an
// ftp address or a name without a scheme gives nothing, and callers must test for that.
std::optional<QUrl> WebAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || !IsWebScheme(url.scheme()) || url.host().isEmpty()) return std::nullopt;
  return url;
}

OnlineServices::OnlineServices(ui::MainWindow& window, AppSettings& settings, QSettings& store,
                               ProgramPaths paths, QObject* parent)
    : QObject(parent),
      window_(window),
      settings_(settings),
      store_(store),
      paths_(std::move(paths)),
      opener_(DesktopOpener()),
      backendSource_([] { return LoadOnlineBackend(); }),
      passwords_([this]() -> PasswordAccess* {
        // Going through Backend() makes passwords and version checks share one backend, whichever
        // needs it first.
        OnlineBackend* backend = Backend();
        return backend ? &backend->Passwords() : nullptr;
      }) {
  // Without a backend, a check fails through this zero-length timer. CheckNew returns first, as
  // with a real fetch, and CheckRunning stays true until the failure is delivered.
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
  // The values are matched to the fields of ProxyOptions by position, so this order must follow
  // the struct.
  return {settings_.Value(SettingKey::State), settings_.Value(SettingKey::Proxy),
          settings_.Value(SettingKey::Remoteport), settings_.Value(SettingKey::Username),
          settings_.Value(SettingKey::Password)};
}

OnlineBackend* OnlineServices::Backend() {
  if (!backendTried_) {
    // Set before the attempt and never cleared here: a backend that could not be had is not asked
    // for again, and later calls return null.
    backendTried_ = true;
    if (backendSource_) backend_ = backendSource_();
    // Catches up on an ApplyProxy call made while there was no backend. Before the first such call
    // applied_ holds no settings yet, so the backend keeps its own starting proxy.
    if (backend_ && proxySet_) backend_->UseProxy(applied_);
  }
  return backend_.get();
}

bool OnlineServices::CheckRunning() const {
  // Looks at backend_ directly, because Backend() would load one merely to answer this question.
  return checkFailed_.isActive() || (backend_ && backend_->FetchRunning());
}

void OnlineServices::Start() {
  // A proxy set once is used from the start; the store is written only by OK and Default.
  applied_ = CurrentOptions();
  // The proxy is set at once with the password the settings hold, perhaps none; the answer below
  // sets it again if the loaded password differs.
  ApplyProxy();
  // A plain value read from the settings is the password even when the keyring cannot take it.
  const bool plain = !settings_.Value(SettingKey::Password).isEmpty();
  // The answer may come after the user has already entered a password with OK. passwordGiven_ is
  // then true and the loaded value is dropped, but PasswordLoaded is still emitted.
  LoadPassword(store_, passwords_, [this, plain](const QString& password) {
    if (!passwordGiven_) {
      passwordKnown_ = plain || !passwords_.KeyringUnavailable();
      settings_.SetValue(SettingKey::Password, password);
      if (password != applied_.password) {
        applied_.password = password;
        ApplyProxy();
      }
      // An options window opened before the answer was built without a known password and receives
      // it now.
      if (options_ && passwordKnown_) options_->PasswordLoaded(password);
    }
    emit PasswordLoaded();
  });
}

void OnlineServices::ApplyProxy() {
  // Set even when the change has to wait or no backend exists, since Backend() relies on it.
  proxySet_ = true;
  // Changing the proxy drops the network's connections, and a reply in flight on one of them
  // would never finish; the change waits for the check to end.
  if (backend_ && backend_->FetchRunning()) {
    // VersionFetched calls ApplyProxy again. Several changes during one fetch end in a single one,
    // because applied_ then holds the latest.
    proxyPending_ = true;
    return;
  }
  proxyPending_ = false;
  // A backend made later starts with applied_.
  if (backend_) backend_->UseProxy(applied_);
}

// exiting_ comes first, since the wait at the end runs the event loop and answers arriving there
// must not open boxes. The check is stopped before that wait for the same reason. The password is
// tried again only when no write is under way, as a running one will answer during the wait.
void OnlineServices::PrepareForExit(int keyringWaitMs) {
  exiting_ = true;
  checkFailed_.stop();
  if (backend_) backend_->AbortFetch();
  SetCheckEnabled(true);
  if (options_) options_->close();
  if (about_) about_->close();
  if (help_) help_->close();
  // A password the keyring refused earlier may find it now; otherwise it ends with the session.
  if (passwordGiven_ && passwordWrites_ == 0 && !passwordInKeyring_) SavePassword();
  // Also lets the answer of StorePassword run, which records in the settings file where the
  // password is. Requests unanswered after keyringWaitMs are not waited for.
  passwords_.WaitForPendingJobs(keyringWaitMs);
}

void OnlineServices::OpenOptions() {
  if (exiting_) return;
  if (options_) {
    options_->raise();
    options_->activateWindow();
    return;
  }
  // With passwordKnown_ false the window opens before the password has been loaded or could be
  // read.
  options_ = new OptionsWindow(settings_, window_, passwordKnown_,
                               [this](bool withPassword) { ApplyOptions(withPassword); });
  connect(options_, &OptionsWindow::KeepSessionChanged, this, &OnlineServices::KeepSessionChanged);
  // Gone once closed, so the next opening reads the settings afresh.
  connect(options_, &QDialog::finished, this, [this] {
    // Deleted later because the signal comes from this very window. The pointer is cleared at
    // once, so a new opening does not raise the closed one.
    options_->deleteLater();
    options_ = nullptr;
  });
  options_->Open();
}

// Expects settings_ to hold the new values already, since both the proxy and the written options
// are taken from there.
void OnlineServices::ApplyOptions(bool withPassword) {
  if (withPassword) {
    passwordKnown_ = true;
    // From here on a password still being loaded by Start can no longer replace this one.
    passwordGiven_ = true;
  }
  applied_ = CurrentOptions();
  ApplyProxy();
  settings_.WriteOptions(store_);
  if (withPassword) SavePassword();
}

void OnlineServices::SavePassword() {
  // Only the newest save may report. With two saves in a row, the answer to number 1 finds
  // passwordGeneration_ at 2 and stops after lowering the count; the answer to number 2 sets
  // passwordInKeyring_.
  const int generation = ++passwordGeneration_;
  ++passwordWrites_;
  passwordInKeyring_ = false;
  const QString password = settings_.Value(SettingKey::Password);
  StorePassword(store_, passwords_, password, [this, generation, password](bool inKeyring) {
    // Lowered ahead of the generation test, so outdated answers count as well and PrepareForExit
    // can see 0 once all have come.
    --passwordWrites_;
    if (generation != passwordGeneration_) return;
    passwordInKeyring_ = inKeyring;
    // Told at most once in the life of this object, and not for an empty password, where nothing
    // would be lost at the end.
    if (!inKeyring && !password.isEmpty() && !keyringNoticeShown_ && !exiting_) {
      keyringNoticeShown_ = true;
      Notice(QStringLiteral("No keyring is available: Tallymarker keeps the password only until it ends."),
             InformationTitle);
    }
    emit PasswordStored(inKeyring);
  });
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
    Open(MailLink(address, QStringLiteral("Tallymarker Feedback")));
  });
  connect(about_, &AboutWindow::BugReportClicked, this, [this](const QString& address) {
    Open(MailLink(address, QStringLiteral("Tallymarker Bug Report")));
  });
  connect(about_, &AboutWindow::WebsiteClicked, this, &OnlineServices::OpenHomePage);
  about_->Open();
}

void OnlineServices::ShowHelp() {
  // The desktop's browser first; without one that works, the program's own window.
  const QString path = JoinPath(paths_.documents, QStringLiteral("help.html"));
  // The fallback runs only when the file exists and the opener fails. A missing file ends in a
  // notice without the help window.
  OpenDocument(QStringLiteral("help.html"), QStringLiteral("Can not find the file "),
               [this, path] { ShowHelpWindow(path); });
}

void OnlineServices::ShowHelpWindow(const QString& path) {
  // An existing window is shown again as it is, so path matters only when the window is made.
  if (!help_) {
    // A window of its own, not the main window's child: it stays when the main window hides.
    help_ = new ui::HelpWindow(path);
    connect(help_, &ui::HelpWindow::ExternalLinkClicked, this, [this](const QUrl& url) { Open(url); });
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void OnlineServices::RunInformation(int entry) {
  switch (entry) {
    case ui::InfoReadme:
      OpenDocument(QStringLiteral("ReadMe.txt"), QStringLiteral("Can not find the Readme file "));
      break;
    case ui::InfoChanges:
      OpenDocument(QStringLiteral("ChangesLog.txt"), QStringLiteral("Can not find the file "));
      break;
    case ui::InfoBugReport:
      Open(MailLink(settings_.Value(SettingKey::BugMail), QStringLiteral("Tallymarker Bug Report")));
      break;
    case ui::InfoSuggest:
      Open(MailLink(settings_.Value(SettingKey::SuggestMail),
                    QStringLiteral("Suggest a feature for Tallymarker")));
      break;
    case ui::InfoHomePage:
      OpenHomePage();
      break;
    case ui::InfoCheckNew:
      CheckNew();
      break;
    case ui::InfoAbout:
      ShowAbout();
      break;
    default:
      break;
  }
}

void OnlineServices::OpenHomePage() {
  OpenWebAddress(settings_.Value(SettingKey::HomeURL));
}

void OnlineServices::CheckNew() {
  if (exiting_ || CheckRunning()) return;
  const QString base = settings_.Value(SettingKey::VersionURL);
  // Tested with the document path appended, as it will be fetched. An empty setting leaves
  // "/ver.kqd", which has no scheme and ends in the notice.
  if (!WebAddress(base + QLatin1String(VersionDocumentPath))) {
    Notice(QStringLiteral("The address ") + base + QStringLiteral(" is not a web address!"),
           InformationTitle);
    return;
  }
  // Looks at the applied options, not at the settings, because those are what the backend was
  // given.
  if (ProxyWithoutPort(applied_)) {
    Notice(QStringLiteral("The port must be a number from 0 to 65535!\r\n"
                          "Tallymarker does not connect without the proxy it is set to use."),
           ErrorTitle);
    return;
  }
  // The menu entry stays disabled until VersionFetched or PrepareForExit enables it again, so each
  // way out below this line has to reach one of them.
  SetCheckEnabled(false);
  // Asked for only after the address and port have passed, so a refused check loads nothing.
  OnlineBackend* backend = Backend();
  if (!backend) {
    checkFailed_.start();
    return;
  }
  backend->StartVersionFetch(base, DefaultFetchDeadlineMs,
                             [this](const FetchResult& result) { VersionFetched(result); });
}

void OnlineServices::VersionFetched(const FetchResult& result) {
  SetCheckEnabled(true);
  // A waiting proxy change is applied before any box opens, so a check started after this one
  // already uses it.
  if (proxyPending_) ApplyProxy();
  QString text;
  if (result.ok) {
    // A successful fetch can still give an empty text, for instance when the server answers with
    // an HTML page.
    text = VersionTextFromDocument(result.body);
  } else {
    // The one message of a failed fetch; the version text is then empty.
    Notice(QStringLiteral("Some errors occurred when Tallymarker connected Internet!"), ErrorTitle);
  }
  switch (ClassifyVersion(text)) {
    case VersionOutcome::Latest:
      Notice(QStringLiteral("This is the lastest version of Tallymarker!"), InformationTitle);
      break;
    case VersionOutcome::Unknown:
      toolkit::ShowNotice(&window_, QStringLiteral("Can not get the information of the version!"), ErrorTitle,
                          toolkit::Icon::Error);
      break;
    case VersionOutcome::Newer:
      if (toolkit::Ask(&window_,
                       QStringLiteral("The latest version of Tallymarker is [") + text +
                           QStringLiteral("]\r\nUpgrade to the latest version now?"),
                       QStringLiteral("Find new version"))) {
        // The address comes from the settings and is tested again there; one that is no web
        // address gives a notice instead.
        OpenWebAddress(settings_.Value(SettingKey::DownloadURL));
      }
      break;
  }
}

void OnlineServices::SetCheckEnabled(bool enabled) {
  if (QAction* action = window_.InformationMenu()->Action(ui::InfoCheckNew)) action->setEnabled(enabled);
}

void OnlineServices::OpenDocument(const QString& name, const QString& missingText,
                                  std::function<void()> failed) {
  const QString path = JoinPath(paths_.documents, name);
  // A folder of that name counts as missing too. The notice shows the full path, so the user can
  // see where the file was expected.
  if (!QFileInfo(path).isFile()) {
    Notice(missingText + path, InformationTitle);
    return;
  }
  // Built as a local file address, so a "#" in the path stays part of the name and is handed on as
  // %23.
  Open(QUrl::fromLocalFile(path), std::move(failed));
}

void OnlineServices::OpenWebAddress(const QString& address) {
  const std::optional<QUrl> url = WebAddress(address);
  if (!url) {
    Notice(QStringLiteral("The address ") + address + QStringLiteral(" is not a web address!"),
           InformationTitle);
    return;
  }
  Open(*url);
}

void OnlineServices::Open(const QUrl& url, std::function<void()> failed) {
  if (exiting_ || !opener_) return;
  // For a web or mail address the display form leaves out a password contained in it, as this text
  // may appear in a notice.
  const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
  // The answer can outlive this object, since the process DesktopOpener starts has no parent. The
  // guarded pointer turns a late answer into nothing.
  QPointer<OnlineServices> self(this);
  opener_(url, [self, shown, failed = std::move(failed)](bool opened) {
    if (!self || opened || self->exiting_) return;
    // A given fallback takes the place of the notice, so the user sees one or the other.
    if (failed)
      failed();
    else
      self->Notice(QStringLiteral("Can not open ") + shown, InformationTitle);
  });
}

void OnlineServices::Notice(const QString& text, const QString& title) {
  toolkit::ShowNotice(&window_, text, title, toolkit::Icon::Information);
}

}  // namespace shell
