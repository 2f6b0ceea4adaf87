// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <optional>
#include <utility>

#include "shell/settings.h"
#include "toolkit/spaces.h"

namespace shell {

namespace {

// Per manager, so the application-wide proxy stays untouched. On Linux the system configuration
// comes from the desktop's settings and the http_proxy family of variables.
class SystemProxyFactory : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    return systemProxyForQuery(query);
  }
};

bool IsFetchedScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == u"http" || scheme == u"https";
}

// A proxy that serves no HTTP request: Qt fails each one with ProxyNotFoundError before it
// connects anywhere.
class RefusingProxyFactory : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery&) override {
    return {QNetworkProxy(QNetworkProxy::FtpCachingProxy)};
  }
};

}  // namespace

void UseSystemProxy(QNetworkAccessManager& manager) {
  // Credentials and connections of the configuration before must not carry over.
  manager.clearAccessCache();
  manager.setProxyFactory(new SystemProxyFactory);
}

bool ApplyProxySettings(QNetworkAccessManager& manager, const ProxyOptions& options) {
  if (toolkit::TrimSpaces(options.state) == u"0") {
    UseSystemProxy(manager);
    return true;
  }
  const std::optional<quint16> port = ProxyPort(options.remotePort);
  if (!port) {
    // Neither a proxy on a port nobody meant nor a direct connection the user did not ask for.
    manager.clearAccessCache();
    manager.setProxyFactory(new RefusingProxyFactory);
    return false;
  }
  manager.clearAccessCache();
  // The user name and password belong to this proxy: Qt answers its 407 challenge with them and
  // never sends them to the web server.
  manager.setProxy(
      QNetworkProxy(QNetworkProxy::HttpProxy, options.proxy, *port, options.userName, options.password));
  return true;
}

VersionFetch::VersionFetch(QNetworkAccessManager& manager, QObject* parent)
    : QObject(parent), manager_(manager) {
  refused_.setSingleShot(true);
  refused_.setInterval(0);
  connect(&refused_, &QTimer::timeout, this, [this] { Finish({false, {}, {}, refusedError_}); });
  deadline_.setSingleShot(true);
  deadline_.setInterval(DefaultFetchDeadlineMs);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    // A manager that went first took its reply with it; there is nothing left to end.
    if (reply_) Fail(QStringLiteral("no whole answer within %1 ms").arg(deadline_.interval()));
  });
}

VersionFetch::~VersionFetch() {
  DropReply();
}

bool VersionFetch::Start(const QString& baseAddress, const QString& path) {
  if (IsRunning()) return false;
  body_.clear();
  const QUrl url(baseAddress + toolkit::TrimSpaces(path), QUrl::StrictMode);
  if (!url.isValid() || !IsFetchedScheme(url) || url.host().isEmpty()) {
    refusedError_ = QStringLiteral("not an http or https address: ") + baseAddress + path;
    refused_.start();
    return true;
  }

  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent());
  // Redirects may keep or raise the security, never lower it (https to http).
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(MaxRedirects);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setTransferTimeout(transferTimeout_);
  // Certificates are checked as Qt does by default; sslErrors is deliberately left unanswered.
  reply_ = manager_.get(request);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &VersionFetch::OnMetaDataChanged);
  connect(reply_, &QNetworkReply::readyRead, this, &VersionFetch::OnReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &VersionFetch::OnReplyFinished);
  deadline_.start();
  return true;
}

bool VersionFetch::GetLatestVersion(const QString& baseAddress) {
  return Start(baseAddress, QString::fromLatin1(VersionDocumentPath));
}

void VersionFetch::Abort() {
  refused_.stop();
  DropReply();
  body_.clear();
}

bool VersionFetch::IsRunning() const {
  return reply_ != nullptr || refused_.isActive();
}

void VersionFetch::OnMetaDataChanged() {
  // A declared length over the cap fails before any of the body is read.
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (status >= 200 && status <= 299 && length.isValid() && length.toLongLong() > MaxDocumentBytes) {
    Fail(QStringLiteral("the document is larger than %1 bytes").arg(MaxDocumentBytes));
  }
}

void VersionFetch::OnReadyRead() {
  body_ += reply_->read(MaxDocumentBytes + 1 - body_.size());
  if (body_.size() > MaxDocumentBytes) {
    Fail(QStringLiteral("the document is larger than %1 bytes").arg(MaxDocumentBytes));
  }
}

void VersionFetch::OnReplyFinished() {
  if (reply_->error() != QNetworkReply::NoError) {
    Fail(reply_->errorString());
    return;
  }
  // Every answer but a success is a failure, a proxy's error page included.
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid() || status.toInt() < 200 || status.toInt() > 299) {
    Fail(QStringLiteral("HTTP status %1").arg(status.toInt()));
    return;
  }
  body_ += reply_->read(MaxDocumentBytes + 1 - body_.size());
  if (body_.size() > MaxDocumentBytes) {
    Fail(QStringLiteral("the document is larger than %1 bytes").arg(MaxDocumentBytes));
    return;
  }
  FetchResult result;
  result.ok = true;
  result.body = std::exchange(body_, {});
  result.text = toolkit::TrimSpaces(QString::fromUtf8(result.body));
  Finish(std::move(result));
}

void VersionFetch::Fail(const QString& error) {
  Finish({false, {}, {}, error});
}

void VersionFetch::Finish(FetchResult result) {
  DropReply();
  body_.clear();
  emit Finished(result);
}

void VersionFetch::DropReply() {
  deadline_.stop();
  QNetworkReply* reply = reply_.data();
  reply_.clear();
  if (!reply) return;
  // Disconnected first: abort() emits finished, which must not come back here.
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
}

}  // namespace shell
