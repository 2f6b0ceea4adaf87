// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_http.h"

#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace web_testing {

namespace {

// Also the body of Response::Status(): a 404 gets the body "Not Found", 9 bytes. Codes not listed
// share the word "Status".
QByteArray Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 401:
      return "Unauthorized";
    case 404:
      return "Not Found";
    case 407:
      return "Proxy Authentication Required";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    default:
      return "Status";
  }
}

QByteArray Head(const Response& response) {
  QByteArray head =
      "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + Reason(response.status) + "\r\n";
  for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  // Without this field the client finds the end of the body only by the close. With it the whole
  // body is counted, even when Serve() sends it in pieces, so an early end is noticeable.
  if (response.sendLength) head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  return head;
}

QByteArray Whole(const Response& response) {
  return Head(response) + response.body;
}

// Request line and header fields up to the empty line; a GET has no body.
bool ParseRequest(const QByteArray& head, Request& request) {
  const QList<QByteArray> lines = head.split('\n');
  if (lines.isEmpty()) return false;
  const QList<QByteArray> first = lines[0].trimmed().split(' ');
  // Method, target and version, as in "GET /a HTTP/1.1"; trimmed() has taken off the carriage
  // return that splitting at the line feed leaves.
  if (first.size() != 3) return false;
  request.method = first[0];
  request.target = first[1];
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    if (line.isEmpty()) continue;
    const qsizetype colon = line.indexOf(':');
    // Refuses a line without a colon (-1) and one with an empty name (0). Only the first colon
    // splits, so "Host: localhost:80" keeps its port in the value.
    if (colon <= 0) return false;
    request.headers.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
  }
  return true;
}

}  // namespace

// The first field of that name wins. A missing field and an empty one both give an empty result;
// HasHeader() tells them apart.
QByteArray Request::Header(const QByteArray& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

bool Request::HasHeader(const QByteArray& name) const {
  for (const auto& header : headers) {
    if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

Response Response::Ok(const QByteArray& body) {
  Response response;
  response.body = body;
  return response;
}

Response Response::Status(int status) {
  Response response;
  response.status = status;
  response.body = Reason(status);
  return response;
}

Server::Server(QObject* parent) : QObject(parent), server_(std::make_unique<QTcpServer>()) {}

Server::~Server() {
  server_->close();
}

bool Server::Listen(const Response& response) {
  return Listen([response](const Request&, const Respond& respond) { respond(response); });
}

bool Server::Listen(Handler handler) {
  handler_ = std::move(handler);
  // Connected here and not in the constructor, because ListenTls() may have replaced server_ by
  // then. For a QSslServer the signal comes after the handshake.
  connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &Server::Accept);
  return server_->listen(QHostAddress::LocalHost, 0);
}

bool Server::ListenTls(const Response& response, const QSslCertificate& certificate, const QSslKey& key) {
  auto tls = std::make_unique<QSslServer>();
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(certificate);
  configuration.setPrivateKey(key);
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  tls->setSslConfiguration(configuration);
  server_ = std::move(tls);
  scheme_ = "https";
  return Listen(response);
}

QByteArray Server::Address(const QByteArray& path) const {
  return scheme_ + "://127.0.0.1:" + QByteArray::number(Port()) + path;
}

void Server::Accept() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    socket->setParent(this);
    Serve(socket);
  }
}

void Server::Serve(QTcpSocket* socket) {
  auto buffer = std::make_shared<QByteArray>();
  auto answered = std::make_shared<bool>(false);
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    ++closed_;
    socket->deleteLater();
  });
  connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, answered] {
    *buffer += socket->readAll();
    const qsizetype end = buffer->indexOf("\r\n\r\n");
    // One request is answered per connection; whatever follows the first head is not parsed.
    if (*answered || end < 0) return;
    *answered = true;
    Request request;
    if (!ParseRequest(buffer->left(end), request)) {
      socket->write(Whole(Response::Status(500)));
      socket->disconnectFromHost();
      return;
    }
    // Recorded before the handler runs, so a request left unanswered is kept too; one that cannot
    // be parsed is not.
    requests_.push_back(request);
    // The handler may respond later, as Proxy does once its upstream is done; by then the client
    // may have gone and the socket been deleted.
    QPointer<QTcpSocket> alive(socket);
    handler_(request, [this, alive](const Response& response) {
      if (!alive || response.silent) return;
      QTcpSocket* out = alive.data();
      if (!response.raw.isEmpty()) {
        out->write(response.raw);
        out->disconnectFromHost();
        return;
      }
      if (response.pieceSize <= 0) {
        out->write(Whole(response));
        out->disconnectFromHost();
        return;
      }
      // Paced, so that a client that hangs up early is seen to do so.
      const std::size_t index = deliveries_.size();
      // The timer keeps the index and looks the record up at each tick, so it does not depend on
      // the record staying in place when later deliveries are added.
      deliveries_.push_back({response.body.size(), 0, false});
      auto* pace = new QTimer(out);
      pace->setInterval(response.pieceIntervalMs);
      connect(pace, &QTimer::timeout, this, [this, out, pace, index, response] {
        Delivery& delivery = deliveries_[index];
        if (out->state() != QAbstractSocket::ConnectedState) {
          pace->stop();
          return;
        }
        // mid() shortens the last piece: 10 bytes in pieces of 4 go out as 4, 4 and 2. An empty
        // body completes at the first tick, 0 being equal to 0.
        const QByteArray piece = response.body.mid(delivery.bodyBytesSent, response.pieceSize);
        delivery.bodyBytesSent += piece.size();
        out->write(piece);
        if (delivery.bodyBytesSent == delivery.bodySize) {
          delivery.complete = true;
          pace->stop();
          out->disconnectFromHost();
        }
      });
      pace->start();
      // Still goes out before the first piece, since the timer fires only once control is back in
      // the event loop.
      out->write(Head(response));
    });
  });
}

Proxy::Proxy(QObject* parent) : QObject(parent) {}

bool Proxy::Listen(const QByteArray& user, const QByteArray& password) {
  expected_ = "Basic " + (user + ':' + password).toBase64();
  return server_.Listen(
      [this](const Request& request, const Server::Respond& respond) { Handle(request, respond); });
}

void Proxy::Handle(const Request& request, const Server::Respond& respond) {
  // A request without the field gives an empty value and is challenged like one with wrong
  // credentials.
  if (request.Header("Proxy-Authorization") != expected_) {
    ++challenges_;
    Response challenge = Response::Status(407);
    challenge.AddHeader("Proxy-Authenticate", "Basic realm=\"test proxy\"");
    respond(challenge);
    return;
  }
  const QUrl target(QString::fromLatin1(request.target));
  if (target.scheme() != u"http" || target.host() != u"127.0.0.1") {
    respond(Response::Status(502));
    return;
  }
  ++forwarded_;
  QByteArray forward = request.method + ' ' + target.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\n";
  for (const auto& [name, value] : request.headers) {
    // The proxy's own fields end here, as at any proxy.
    const QByteArray lower = name.toLower();
    if (lower == "proxy-authorization" || lower == "proxy-connection" || lower == "connection" ||
        lower == "keep-alive") {
      continue;
    }
    forward += name + ": " + value + "\r\n";
  }
  // The close this asks for marks the end of the answer, which finish waits for.
  forward += "Connection: close\r\n\r\n";

  auto* upstream = new QTcpSocket(this);
  auto answer = std::make_shared<QByteArray>();
  auto done = std::make_shared<bool>(false);
  // A server closing the connection raises errorOccurred as well as disconnected, so finish can
  // run twice; done lets only the first run respond. A refused connection raises only the error,
  // so both signals are needed.
  auto finish = [upstream, answer, done, respond] {
    if (*done) return;
    *done = true;
    *answer += upstream->readAll();
    Response forwarded;
    // raw passes the server's answer on unchanged, its status and headers included. If not a
    // single byte came, the client gets a 502 instead.
    forwarded.raw = answer->isEmpty() ? Whole(Response::Status(502)) : *answer;
    respond(forwarded);
    // finish runs inside a signal of upstream, so deleting it directly would destroy the object
    // that is still emitting.
    upstream->deleteLater();
  };
  connect(upstream, &QTcpSocket::connected, upstream, [upstream, forward] { upstream->write(forward); });
  connect(upstream, &QTcpSocket::readyRead, upstream, [upstream, answer] { *answer += upstream->readAll(); });
  connect(upstream, &QTcpSocket::disconnected, this, finish);
  connect(upstream, &QTcpSocket::errorOccurred, this, finish);
  upstream->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(target.port(80)));
}

}  // namespace web_testing
