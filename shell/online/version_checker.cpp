// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online/version_checker.h"

#include <utility>

#include "shell/online/desktop_links.h"
#include "shell/online/version_check.h"
#include "shell/settings.h"
#include "toolkit/dialogs.h"

namespace shell {

// Runs one version check at a time and tells the result in boxes. Check refuses a bad address or
// proxy port first, then asks for the backend and starts the fetch; without a backend the failed_
// timer delivers a failure instead. Both ways lead to Fetched, which reads the document's text,
// classifies it and offers the download page for a newer version. Running(true) goes out before
// the backend is asked for, and Running(false) comes from Fetched or Stop.
VersionChecker::VersionChecker(QWidget& boxesOver, AppSettings& settings, DesktopLinks& links,
                               BackendOf backend, QObject* parent)
    : QObject(parent),
      boxesOver_(boxesOver),
      settings_(settings),
      links_(links),
      backend_(std::move(backend)) {
  failed_.setSingleShot(true);
  failed_.setInterval(0);
  connect(&failed_, &QTimer::timeout, this, [this] {
    Fetched({false, {}, {}, QStringLiteral("the online module is missing")});
  });
}

bool VersionChecker::IsRunning() const {
  return failed_.isActive() || (fetcher_ && fetcher_->FetchRunning());
}

void VersionChecker::Stop() {
  // Set before the signal goes out, so a listener that calls Check in response starts nothing.
  stopped_ = true;
  failed_.stop();
  if (fetcher_) fetcher_->AbortFetch();
  emit Running(false);
}

void VersionChecker::Check(const ProxyOptions& proxy) {
  if (stopped_ || IsRunning()) return;
  const QString base = settings_.Value(SettingKey::VersionURL);
  // The whole document address is tested: an empty base leaves only "/ver.kqd", which has no
  // scheme and is refused.
  if (!WebAddress(base + QLatin1String(VersionDocumentPath))) {
    links_.Notice(DesktopLinks::NotWebAddressText(base), toolkit::InformationTitle());
    return;
  }
  // The options serve only this test; Check does not pass them to the backend.
  if (ProxyWithoutPort(proxy)) {
    links_.Notice(tr("The port must be a number from 0 to 65535!\r\n"
                     "Tallymarker does not connect without the proxy it is set to use."),
                  toolkit::ErrorTitle());
    return;
  }
  emit Running(true);
  fetcher_ = backend_ ? backend_() : nullptr;
  if (!fetcher_) {
    failed_.start();
    return;
  }
  fetcher_->StartVersionFetch(base, DefaultFetchDeadlineMs,
                              [this](const FetchResult& result) { Fetched(result); });
}

void VersionChecker::Fetched(const FetchResult& result) {
  // Sent before a box opens, so listeners need not wait for the user to close one.
  emit Running(false);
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
      toolkit::ShowNotice(&boxesOver_, tr("Can not get the information of the version!"),
                          toolkit::ErrorTitle(), toolkit::Icon::Error);
      break;
    case VersionOutcome::Newer:
      if (toolkit::Ask(
              &boxesOver_,
              tr("The latest version of Tallymarker is [%1]\r\nUpgrade to the latest version now?").arg(text),
              tr("Find new version"))) {
        links_.OpenWebAddress(settings_.Value(SettingKey::DownloadURL));
      }
      break;
  }
}

}  // namespace shell
