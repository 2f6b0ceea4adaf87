// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online/desktop_links.h"

#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrlQuery>
#include <memory>
#include <utility>

#include "toolkit/dialogs.h"

namespace shell {

namespace {

// Hands documents, web addresses and mail links to an external program and tells the user when
// that does not work. The public calls check or build a URL and pass it to Open, which gives it to
// opener_ together with a callback; the answer may arrive long after Open has returned. The
// default opener starts one process for each URL and turns its start, end or survival into a
// single yes or no. Once exiting_ is set, Open starts nothing and answers still on their way are
// dropped.
bool IsWebScheme(const QString& scheme) {
  return scheme.compare(u"http", Qt::CaseInsensitive) == 0 ||
         scheme.compare(u"https", Qt::CaseInsensitive) == 0;
}

}  // namespace

Opener DesktopOpener(const QString& program, int settleMs) {
  return [program, settleMs](const QUrl& url, std::function<void(bool opened)> done) {
    // No parent: an opener still running when the program ends is left to finish its work
    // instead of being killed with it.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The first of start failure, end and settle time answers; the others find `done` empty.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto tell = [answer](bool opened) {
      if (!*answer) return;
      // The shared function is emptied before it is called, so a callback that leads back here
      // finds nothing left to run.
      const auto once = std::exchange(*answer, nullptr);
      once(opened);
    };
    auto* settled = new QTimer(process);
    settled->setSingleShot(true);
    // Surviving the settle time only gives the answer; the process object stays until finished
    // deletes it, and the timer goes with it as its child.
    QObject::connect(settled, &QTimer::timeout, process, [tell] { tell(true); });
    QObject::connect(process, &QProcess::started, settled, [settled, settleMs] { settled->start(settleMs); });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, tell](QProcess::ProcessError error) {
                       // Any other error is followed by finished.
                       if (error != QProcess::FailedToStart) return;
                       // A program that never started emits no finished, so this branch has to
                       // answer and clean up itself. The deletion is deferred because the process
                       // is still emitting this signal.
                       tell(false);
                       process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, tell](int exitCode, QProcess::ExitStatus status) {
                       // With a settle time of 3000, an exit with status 3 after 200 ms answers
                       // false; the same exit after 5000 ms changes nothing, as the timer has
                       // already answered true.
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
  query.addQueryItem(QStringLiteral("subject"), subject);
  url.setQuery(query);
  return url;
}

std::optional<QUrl> WebAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // Text without a scheme, such as a bare host name, is refused here too: no scheme is guessed for
  // it.
  if (!url.isValid() || !IsWebScheme(url.scheme()) || url.host().isEmpty()) return std::nullopt;
  return url;
}

DesktopLinks::DesktopLinks(QWidget& noticeOver, ProgramPaths paths, QObject* parent)
    : QObject(parent), noticeOver_(noticeOver), paths_(std::move(paths)), opener_(DesktopOpener()) {}

void DesktopLinks::OpenDocument(const QString& name, const QString& missingText,
                                std::function<void(const QString& path)> failed) {
  const QString path = JoinPath(paths_.documents, name);
  // A folder of that name counts as missing as well. `failed` is not called in this case; it
  // stands only for an opener that did not succeed.
  if (!QFileInfo(path).isFile()) {
    Notice(missingText.arg(path), toolkit::InformationTitle());
    return;
  }
  // An empty `failed` must not be wrapped in the lambda below: the wrapper would count as set, so
  // Open would call it instead of showing its own box.
  if (!failed) {
    Open(QUrl::fromLocalFile(path));
    return;
  }
  Open(QUrl::fromLocalFile(path), [path, failed = std::move(failed)] { failed(path); });
}

QString DesktopLinks::NotWebAddressText(const QString& address) {
  return tr("The address %1 is not a web address!").arg(address);
}

void DesktopLinks::OpenWebAddress(const QString& address) {
  const std::optional<QUrl> url = WebAddress(address);
  if (!url) {
    Notice(NotWebAddressText(address), toolkit::InformationTitle());
    return;
  }
  Open(*url);
}

void DesktopLinks::Open(const QUrl& url, std::function<void()> failed) {
  if (exiting_ || !opener_) return;
  const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
  // The opener may answer after this object is gone, so the callback holds a guarded pointer and
  // tests it before touching exiting_, which may also have been set in the meantime.
  QPointer<DesktopLinks> self(this);
  opener_(url, [self, shown, failed = std::move(failed)](bool opened) {
    if (!self || opened || self->exiting_) return;
    if (failed)
      failed();
    else
      self->Notice(tr("Can not open %1").arg(shown), toolkit::InformationTitle());
  });
}

void DesktopLinks::Notice(const QString& text, const QString& title) {
  toolkit::ShowNotice(&noticeOver_, text, title, toolkit::Icon::Information);
}

}  // namespace shell
