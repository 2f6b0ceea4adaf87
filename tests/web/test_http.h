// SPDX-License-Identifier: GPL-3.0-or-later
// A small HTTP/1.1 server and an HTTP proxy on 127.0.0.1 for the web tests: real sockets, one
// request per connection, every request recorded.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <vector>

class QSslCertificate;
class QSslKey;
class QTcpSocket;

namespace web_testing {

struct Request {
  QByteArray method;
  QByteArray target;
  QList<QPair<QByteArray, QByteArray>> headers;

  // The value of the first header with this name (case-insensitive); empty when absent.
  QByteArray Header(const QByteArray& name) const;
  bool HasHeader(const QByteArray& name) const;
};

struct Response {
  int status = 200;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // Content-Length is sent unless this is off; the body then ends with the connection.
  bool sendLength = true;
  // Read the request and never answer.
  bool silent = false;
  // When above 0 the body goes out in pieces of this size, one every pieceIntervalMs, until the
  // client hangs up.
  int pieceSize = 0;
  int pieceIntervalMs = 1;
  // Sent as it stands instead of the fields above (a proxy's forwarded answer).
  QByteArray raw;

  void AddHeader(const QByteArray& name, const QByteArray& value) { headers.append(qMakePair(name, value)); }

  static Response Ok(const QByteArray& body);
  static Response Status(int status);
};

// What one connection of a paced answer saw.
struct Delivery {
  qint64 bodySize = 0;
  qint64 bodyBytesSent = 0;
  bool complete = false;
};

class Server : public QObject {
  Q_OBJECT

 public:
  using Respond = std::function<void(const Response&)>;
  // Called for each request; answers through `respond`, now or later.
  using Handler = std::function<void(const Request&, const Respond& respond)>;

  explicit Server(QObject* parent = nullptr);
  ~Server() override;

  // Listens on 127.0.0.1 with a free port; the server answers every request with `response`.
  bool Listen(const Response& response);
  bool Listen(Handler handler);
  // The same over TLS with this certificate: an https server.
  bool ListenTls(const Response& response, const QSslCertificate& certificate, const QSslKey& key);
  quint16 Port() const { return server_->serverPort(); }
  QByteArray Address(const QByteArray& path = {}) const;

  const std::vector<Request>& Requests() const { return requests_; }
  // Connections that ended, closed by either side.
  int ClosedConnections() const { return closed_; }
  // One per paced answer, filled in when its connection ended.
  const std::vector<Delivery>& Deliveries() const { return deliveries_; }

 private:
  void Accept();
  void Serve(QTcpSocket* socket);

  std::unique_ptr<QTcpServer> server_;
  QByteArray scheme_ = "http";
  Handler handler_;
  std::vector<Request> requests_;
  std::vector<Delivery> deliveries_;
  int closed_ = 0;
};

// An HTTP proxy that wants Basic credentials: a request without the expected Proxy-Authorization
// gets 407 with a Basic challenge; one with it is forwarded to the server it names (127.0.0.1
// only), without the proxy's own headers, as a real proxy does.
class Proxy : public QObject {
  Q_OBJECT

 public:
  explicit Proxy(QObject* parent = nullptr);

  bool Listen(const QByteArray& user, const QByteArray& password);
  quint16 Port() const { return server_.Port(); }
  const std::vector<Request>& Requests() const { return server_.Requests(); }
  int Challenges() const { return challenges_; }
  int Forwarded() const { return forwarded_; }

 private:
  void Handle(const Request& request, const Server::Respond& respond);

  Server server_;
  QByteArray expected_;
  int challenges_ = 0;
  int forwarded_ = 0;
};

}  // namespace web_testing
