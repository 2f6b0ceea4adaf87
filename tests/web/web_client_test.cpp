// SPDX-License-Identifier: GPL-3.0-or-later
// The version check's web client against real HTTP servers and a proxy on 127.0.0.1.
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <optional>

#include "shell/online/web_client.h"
#include "test_http.h"

using shell::FetchResult;
using shell::VersionFetch;
using shell::VersionOutcome;
using web_testing::Proxy;
using web_testing::Request;
using web_testing::Response;
using web_testing::Server;

// Runs shell::VersionFetch and the proxy settings functions end to end over loopback sockets. A
// typical test scripts a Server, and a Proxy where one is needed, sets up a QNetworkAccessManager,
// builds a VersionFetch on it, and lets Run or RunLatest spin an event loop until Finished
// arrives. It then checks both sides: the FetchResult, and the requests that the servers recorded.
// Proxy settings live in the manager, so they are applied before the fetch starts. The process
// environment is shared by all tests, which is why main clears the proxy variables before anything
// else runs. The two metatype declarations let Response and VersionOutcome travel through the data
// tables.
Q_DECLARE_METATYPE(web_testing::Response)
Q_DECLARE_METATYPE(shell::VersionOutcome)

namespace {

// Tied to the version the program reports about itself: servedDocumentGivesOutcome expects Latest
// for exactly this text, and requestAsSent spells the same numbers in the User-Agent. They have to
// change together.
constexpr char OwnVersion[] = "1.2.6688 Build 1228";
constexpr char ProxyUser[] = "tally";
// The colon and the at sign are deliberate test material. Basic credentials join user and password
// with a colon and are split at the first one, so "tally:p@ss:w0rd" must still give "p@ss:w0rd" as
// the password.
constexpr char ProxyPassword[] = "p@ss:w0rd";

QString Text(const QByteArray& bytes) {
  return QString::fromLatin1(bytes);
}

// Runs one fetch to its end on a plain event loop; empty when Finished never came.
std::optional<FetchResult> Run(VersionFetch& fetch, const QString& base, const QString& path) {
  std::optional<FetchResult> result;
  QEventLoop loop;
  // A guard for a fetch that never reports. The loop is the timer's context object, so a timer
  // that has not fired goes away with the loop when this function returns.
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  // The lambda holds references to locals. With the loop as context the connection ends when the
  // loop is destroyed, so a later Finished of the same fetch cannot write to a dead result, and
  // the caller may run the fetch again.
  QObject::connect(&fetch, &VersionFetch::Finished, &loop, [&](const FetchResult& r) {
    result = r;
    loop.quit();
  });
  // Start refuses while another fetch is running. The caller then gets the same empty result as on
  // a time-out, without the ten seconds of waiting.
  if (!fetch.Start(base, path)) return std::nullopt;
  // Entering the loop only now is sound because Finished is delivered from the event loop and not
  // from inside Start, as onlyWebAddressesAreFetched checks. A quit before exec would be lost and
  // the loop would run until the guard fires.
  loop.exec();
  return result;
}

// The document path is appended to the base, so a base ending in "/old" asks for "/old/ver.kqd";
// redirectIsFollowed relies on this.
std::optional<FetchResult> RunLatest(VersionFetch& fetch, const QByteArray& base) {
  return Run(fetch, Text(base), QString::fromLatin1(shell::VersionDocumentPath));
}

// The fields are filled by position: state, host, port, user, password. State "1" turns the proxy
// on, and the port is handed over as text because ApplyProxySettings parses it itself.
shell::ProxyOptions ThroughProxy(quint16 port) {
  return {QStringLiteral("1"), QStringLiteral("127.0.0.1"), QString::number(port),
          QString::fromLatin1(ProxyUser), QString::fromLatin1(ProxyPassword)};
}

// Looks for both header names, because a proxy password sent to the wrong party could turn up
// under either one. It scans the whole list, since Qt may repeat a request and one copy with
// credentials is enough to fail.
bool SawCredentials(const std::vector<Request>& requests) {
  for (const Request& request : requests) {
    if (request.HasHeader("Authorization") || request.HasHeader("Proxy-Authorization")) return true;
  }
  return false;
}

}  // namespace

// Qt Test runs the private slots in the order of declaration. A slot named with "_data" is not a
// test: it fills the table for the slot of the same name, which then runs once per row with fresh
// locals.
class WebClientTest : public QObject {
  Q_OBJECT

 private slots:
  void servedDocumentGivesOutcome_data();
  void servedDocumentGivesOutcome();
  void documentText_data();
  void documentText();
  void requestAsSent();
  void failedFetches_data();
  void failedFetches();
  void onlyWebAddressesAreFetched_data();
  void onlyWebAddressesAreFetched();
  void bigBodyStopsTheDownload_data();
  void bigBodyStopsTheDownload();
  void redirectIsFollowed();
  void httpsChecksCertificateAndKeepsSecurity_data();
  void httpsChecksCertificateAndKeepsSecurity();
  void slowServerMeetsTheDeadline();
  void abortEndsQuietly();
  void oneFetchAtATime();
  void managerMayGoFirst();
  void remotePortSetsProxyPort_data();
  void remotePortSetsProxyPort();
  void proxyGetsCredentialsOnChallenge();
  void proxyFailures_data();
  void proxyFailures();
  void serverChallengeIsNotAnswered_data();
  void serverChallengeIsNotAnswered();
  void stateZeroLeavesConfiguredProxyAlone_data();
  void stateZeroLeavesConfiguredProxyAlone();
  void stateZeroFollowsSystemConfiguration_data();
  void stateZeroFollowsSystemConfiguration();
  void portBeyondRangeIsNotUsed();
};

// An empty text column goes with Unknown: a document that yields no version text cannot be
// classified.
void WebClientTest::servedDocumentGivesOutcome_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("text");
  QTest::addColumn<VersionOutcome>("outcome");
  QTest::newRow("own version in braces")
      << QByteArray("  {1.2.6688 Build 1228}  \r\n") << Text(OwnVersion) << VersionOutcome::Latest;
  QTest::newRow("own version bare") << QByteArray(OwnVersion) << Text(OwnVersion) << VersionOutcome::Latest;
  // A lower version number is still expected to be Newer. What counts is that the text differs
  // from the program's own, not which number is larger; the next row shows that even a change of
  // letter case counts as a difference.
  QTest::newRow("older version") << QByteArray("{1.2.6000 Build 1100}\r\n")
                                 << QStringLiteral("1.2.6000 Build 1100") << VersionOutcome::Newer;
  QTest::newRow("other letter case") << QByteArray("1.2.6688 build 1228")
                                     << QStringLiteral("1.2.6688 build 1228") << VersionOutcome::Newer;
  QTest::newRow("empty document") << QByteArray() << QString() << VersionOutcome::Unknown;
  // The first line alone would match the program's own version. The whole document is refused
  // instead of being cut at the line end.
  QTest::newRow("two lines") << QByteArray("1.2.6688 Build 1228\r\n1.2.7000 Build 1300\r\n") << QString()
                             << VersionOutcome::Unknown;
  QTest::newRow("portal page") << QByteArray("<html>\r\n<body>Sign in to the network</body>\r\n</html>\r\n")
                               << QString() << VersionOutcome::Unknown;
}

void WebClientTest::servedDocumentGivesOutcome() {
  QFETCH(QByteArray, body);
  QFETCH(QString, text);
  QFETCH(VersionOutcome, outcome);
  Server server;
  QVERIFY(server.Listen(Response::Ok(body)));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result);
  QVERIFY2(result->ok, qPrintable(result->error));
  // The body comes back byte for byte, with its braces, spaces and line end. Cleaning it up is the
  // separate step done by VersionTextFromDocument below.
  QCOMPARE(result->body, body);
  QCOMPARE(shell::VersionTextFromDocument(result->body), text);
  QCOMPARE(shell::ClassifyVersion(shell::VersionTextFromDocument(result->body)), outcome);
  QVERIFY(!fetch.IsRunning());
}

// Rows with an empty expected text are documents that must be refused as a whole; no row expects a
// shortened or repaired version text.
void WebClientTest::documentText_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("text");
  QTest::newRow("LF line end") << QByteArray("1.2.7000 Build 1300\n")
                               << QStringLiteral("1.2.7000 Build 1300");
  QTest::newRow("spaces inside braces") << QByteArray("{ 1.3 }") << QStringLiteral("1.3");
  // Braces are dropped wherever they stand, not just at the two ends.
  QTest::newRow("braces within") << QByteArray("{1.2}.{7000}") << QStringLiteral("1.2.7000");
  QTest::newRow("braces only") << QByteArray(" { } \r\n") << QString();
  QTest::newRow("letters beyond ASCII")
      << QByteArray("1.3 \xd0\x92\xd0\xb5\xd1\x80\xd1\x81\xd0\xb8\xd1\x8f")
      << QString::fromUtf8("1.3 \xd0\x92\xd0\xb5\xd1\x80\xd1\x81\xd0\xb8\xd1\x8f");
  QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{1.2.6688 Build 1228}\r\n") << Text(OwnVersion);
  // Three bytes of text plus MaxDocumentBytes - 3 spaces make exactly MaxDocumentBytes. The next
  // row has one space more and is refused although trimming would leave the same "1.3", so the
  // limit applies to the raw document.
  QTest::newRow("longest document") << QByteArray("1.3") + QByteArray(shell::MaxDocumentBytes - 3, ' ')
                                    << QStringLiteral("1.3");
  QTest::newRow("one byte too long") << QByteArray("1.3") + QByteArray(shell::MaxDocumentBytes - 2, ' ')
                                     << QString();
  // The second limit is on the version text: a text of exactly MaxVersionTextLength is kept, and
  // one character more gives an empty text, not a truncated one.
  QTest::newRow("longest version text")
      << QByteArray(shell::MaxVersionTextLength, '7') << QString(shell::MaxVersionTextLength, u'7');
  QTest::newRow("longer than a version text")
      << QByteArray(shell::MaxVersionTextLength + 1, '7') << QString();
  // Such a letter takes two UTF-16 units in a QString, so a check that looks at single units would
  // see surrogates and wrongly refuse it.
  QTest::newRow("letter beyond the first plane")
      << QByteArray("1.3 \xf0\x9d\x90\x80") << QString::fromUtf8("1.3 \xf0\x9d\x90\x80");
  QTest::newRow("tab") << QByteArray("1.3\tBuild 1300") << QString();
  // The length is given explicitly: 3 bytes of "1.3", the NUL and 10 bytes of "Build 1300" make
  // 14. Without it QByteArray would stop at the NUL and the row would test a plain "1.3".
  QTest::newRow("NUL") << QByteArray("1.3\0Build 1300", 14) << QString();
  QTest::newRow("CR inside") << QByteArray("1.3\rBuild 1300") << QString();
  QTest::newRow("escape sequence") << QByteArray("\x1b[31m1.3") << QString();
  QTest::newRow("C1 control") << QByteArray("1.3\xc2\x85") << QString();
  QTest::newRow("line separator") << QByteArray("1.3\xe2\x80\xa8 Build 1300") << QString();
  // Shown as "1.2.6688 Build 1228[exe.png", with the bracket of the message turned around.
  QTest::newRow("right-to-left override")
      << QByteArray("1.2.6688 Build 1228\xe2\x80\xaegnp.exe") << QString();
  // The space after the last escape matters to the compiler too: a hex escape takes in all hex
  // digits that follow, and the B of "Build" is one.
  QTest::newRow("zero-width space") << QByteArray("1.2.6688\xe2\x80\x8b Build 1228") << QString();
  QTest::newRow("private use") << QByteArray("1.3 \xee\x80\x80") << QString();
  QTest::newRow("unassigned") << QByteArray("1.3 \xf1\x80\x80\x80") << QString();
  QTest::newRow("invalid UTF-8") << QByteArray("1.3 \xff") << QString();
  // The last byte opens a two-byte sequence whose second byte never comes. The text before it is
  // not salvaged.
  QTest::newRow("UTF-8 cut off") << QByteArray("1.3 \xd0") << QString();
}

void WebClientTest::documentText() {
  QFETCH(QByteArray, body);
  QFETCH(QString, text);
  QCOMPARE(shell::VersionTextFromDocument(body), text);
}

void WebClientTest::requestAsSent() {
  Server server;
  QVERIFY(server.Listen(Response::Ok(OwnVersion)));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);

  // The path is trimmed of spaces; the base address is taken as it is.
  const std::optional<FetchResult> result =
      Run(fetch, Text(server.Address()), QStringLiteral("  /ver.kqd  "));
  QVERIFY(result && result->ok);
  QCOMPARE(result->text, Text(OwnVersion));
  // Qt may send a request again when a connection closes under it; every copy must be right.
  QVERIFY(!server.Requests().empty());
  // Requires the loop to have something to look at, which the check above ensures; with an empty
  // list it would pass without testing anything.
  for (const Request& request : server.Requests()) {
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.target, QByteArray("/ver.kqd"));
    QCOMPARE(request.Header("User-Agent"), QByteArray("Tallymarker/1.2.6688 (Build 1228)"));
  }
  QCOMPARE(shell::UserAgent(), QByteArray("Tallymarker/1.2.6688 (Build 1228)"));
  QVERIFY(!SawCredentials(server.Requests()));
}

// The responses differ in why they fail, but failedFetches expects the same shape of result from
// each: not ok, no body, no text, and an error message.
void WebClientTest::failedFetches_data() {
  QTest::addColumn<Response>("response");
  Response loop = Response::Status(302);
  // A relative Location leads back to the same server, which answers with the same redirect again,
  // so only the redirect limit ends the chain.
  loop.AddHeader("Location", "/ver.kqd");
  Response serverError = Response::Status(500);
  // The body is a perfectly good version text, so this row fails if the body is read without
  // regard to the status.
  serverError.body = OwnVersion;
  Response challenge = Response::Status(401);
  challenge.AddHeader("WWW-Authenticate", "Basic realm=\"versions\"");
  Response silent;
  silent.silent = true;

  QTest::newRow("not found") << Response::Status(404);
  QTest::newRow("error page with a version text") << serverError;
  QTest::newRow("redirect to itself") << loop;
  QTest::newRow("server wants a password") << challenge;
  QTest::newRow("no answer") << silent;
}

void WebClientTest::failedFetches() {
  QFETCH(Response, response);
  Server server;
  QVERIFY(server.Listen(response));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);
  // Ends the row whose server never answers. It must stay well below the ten seconds in Run, or
  // that guard would fire first and the result would be empty instead of a failed fetch.
  fetch.SetTransferTimeout(300);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result);
  QVERIFY(!result->ok);
  QVERIFY(result->body.isEmpty());
  QVERIFY(result->text.isEmpty());
  QVERIFY(!result->error.isEmpty());
  QVERIFY(!fetch.IsRunning());
  // A few redirects at most (Qt's own limit would be fifty); Qt may send one again when a
  // connection closes under it.
  QVERIFY2(server.Requests().size() <= 2u * (1u + shell::MaxRedirects),
           qPrintable(QString::number(server.Requests().size())));
}

void WebClientTest::onlyWebAddressesAreFetched_data() {
  QTest::addColumn<QString>("base");
  QTest::addColumn<QString>("path");
  QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1") << QStringLiteral("/ver.kqd");
  QTest::newRow("file") << QStringLiteral("file:///etc") << QStringLiteral("/hostname");
  QTest::newRow("no scheme") << QStringLiteral("127.0.0.1") << QStringLiteral("/ver.kqd");
  QTest::newRow("no host") << QStringLiteral("http://") << QStringLiteral("/ver.kqd");
  // The opening bracket starts an IPv6 host that is never closed, so the address cannot be parsed
  // at all, unlike the rows above that parse but have an unsuitable scheme or no host.
  QTest::newRow("broken address") << QStringLiteral("http://[127.0.0.1") << QStringLiteral("/ver.kqd");
  QTest::newRow("empty") << QString() << QString();
}

void WebClientTest::onlyWebAddressesAreFetched() {
  QFETCH(QString, base);
  QFETCH(QString, path);
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);
  // Connected before Start, so that a signal sent too early, from inside Start, would be counted
  // and caught by the check for 0 below.
  QSignalSpy finished(&fetch, &VersionFetch::Finished);

  // Start returns true even for an address that will be refused. True means that a Finished will
  // follow unless the fetch is aborted; false is kept for a fetch already in progress.
  QVERIFY(fetch.Start(base, path));
  // The failure comes from the event loop, not from inside Start.
  QCOMPARE(finished.count(), 0);
  QVERIFY(fetch.IsRunning());
  QVERIFY(finished.wait(5000));
  QCOMPARE(finished.count(), 1);
  const auto result = finished.front().front().value<FetchResult>();
  QVERIFY(!result.ok);
  QVERIFY(result.text.isEmpty());
  QVERIFY(!fetch.IsRunning());
}

void WebClientTest::bigBodyStopsTheDownload_data() {
  QTest::addColumn<bool>("sendLength");
  QTest::newRow("length announced") << true;
  QTest::newRow("length unknown") << false;
}

void WebClientTest::bigBodyStopsTheDownload() {
  QFETCH(bool, sendLength);
  // 1 << 20 is 1048576 bytes. In pieces of 1024 that makes 1024 pieces with a pause of a
  // millisecond between them, which leaves the client ample time to hang up on the way.
  Response big = Response::Ok(QByteArray(1 << 20, 'v'));
  big.sendLength = sendLength;
  big.pieceSize = 1024;
  Server server;
  QVERIFY(server.Listen(big));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result);
  QVERIFY(!result->ok);
  QVERIFY(result->body.isEmpty());
  // The fetch gave up and hung up long before the megabyte was through.
  QCOMPARE(server.Deliveries().size(), 1u);
  // Read right after the fetch reported and before the event loop runs again, so pieces sent later
  // do not blur how far the server had come at that moment.
  const qint64 sentWhenFinished = server.Deliveries().front().bodyBytesSent;
  QVERIFY2(sentWhenFinished < big.body.size() / 2, qPrintable(QString::number(sentWhenFinished)));
  // The server learns of the hang-up through its own socket events, so the test has to keep the
  // event loop turning. The delivery is checked after that because it is filled in when the
  // connection ends.
  QTRY_COMPARE(server.ClosedConnections(), 1);
  QVERIFY(!server.Deliveries().front().complete);
}

void WebClientTest::redirectIsFollowed() {
  Server target;
  QVERIFY(target.Listen(Response::Ok("{1.2.7000 Build 1300}")));
  Server moved;
  // The handler keeps a reference to target, which is declared before moved and therefore
  // destroyed after it. The redirect is built per request because it needs the port that target
  // was given.
  QVERIFY(moved.Listen([&target](const Request&, const Server::Respond& respond) {
    Response redirect = Response::Status(301);
    redirect.AddHeader("Location", target.Address("/current/ver.kqd"));
    respond(redirect);
  }));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, moved.Address("/old"));
  QVERIFY(result);
  QVERIFY2(result->ok, qPrintable(result->error));
  QCOMPARE(shell::VersionTextFromDocument(result->body), QStringLiteral("1.2.7000 Build 1300"));
  QCOMPARE(moved.Requests().front().target, QByteArray("/old/ver.kqd"));
  QCOMPARE(target.Requests().front().target, QByteArray("/current/ver.kqd"));
}

// The last row accepts the certificate, so its failure can come only from the step down from https
// to http.
void WebClientTest::httpsChecksCertificateAndKeepsSecurity_data() {
  QTest::addColumn<bool>("trusted");
  QTest::addColumn<bool>("redirectToHttp");
  QTest::addColumn<bool>("ok");
  QTest::newRow("unknown certificate") << false << false << false;
  QTest::newRow("trusted certificate") << true << false << true;
  QTest::newRow("redirect down to http") << true << true << false;
}

void WebClientTest::httpsChecksCertificateAndKeepsSecurity() {
  QFETCH(bool, trusted);
  QFETCH(bool, redirectToHttp);
  QFETCH(bool, ok);
  QVERIFY(QSslSocket::supportsSsl());
  QFile certificateFile(QStringLiteral(TEST_FIXTURES "/loopback-cert.pem"));
  QFile keyFile(QStringLiteral(TEST_FIXTURES "/loopback-key.pem"));
  QVERIFY(certificateFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
  const QSslCertificate certificate(&certificateFile, QSsl::Pem);
  const QSslKey key(&keyFile, QSsl::Ec, QSsl::Pem);
  QVERIFY(!certificate.isNull() && !key.isNull());

  // Trusted here means the test's own certificate is among the authorities for a while.
  const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
  // A failing QVERIFY or QCOMPARE returns from the function at once. The guard still puts the
  // process-wide configuration back, so the test certificate does not stay accepted for the tests
  // that follow.
  const auto restore = qScopeGuard([before] { QSslConfiguration::setDefaultConfiguration(before); });
  if (trusted) {
    QSslConfiguration withTestAuthority = before;
    withTestAuthority.addCaCertificate(certificate);
    // Has to happen before the fetch below, because a request takes the default TLS configuration
    // that is in force when it is made.
    QSslConfiguration::setDefaultConfiguration(withTestAuthority);
  }

  // Serves a valid version text, so if the redirect to http were followed the fetch would succeed
  // and be noticed. Its request list must stay empty in all three rows.
  Server plain;
  QVERIFY(plain.Listen(Response::Ok(OwnVersion)));
  Response answer = Response::Ok(OwnVersion);
  if (redirectToHttp) {
    answer = Response::Status(302);
    answer.AddHeader("Location", plain.Address("/ver.kqd"));
  }
  Server secure;
  QVERIFY(secure.ListenTls(answer, certificate, key));
  QVERIFY(secure.Address().startsWith("https://"));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, secure.Address());
  QVERIFY(result);
  QCOMPARE(result->ok, ok);
  QCOMPARE(result->text, ok ? Text(OwnVersion) : QString());
  // An unknown certificate ends the connection before any request is made.
  QCOMPARE(secure.Requests().empty(), !trusted);
  QVERIFY(plain.Requests().empty());
}

// A server that sends a byte a second never stays silent long enough for the transfer time-out;
// the fetch still ends at its deadline.
void WebClientTest::slowServerMeetsTheDeadline() {
  // 600 bytes at one per 1000 ms would take ten minutes, so the deadline of 1500 ms strikes after
  // the first byte or so while data is still arriving.
  Response drip = Response::Ok(QByteArray(600, '1'));
  drip.pieceSize = 1;
  drip.pieceIntervalMs = 1000;
  Server server;
  QVERIFY(server.Listen(drip));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);
  fetch.SetDeadline(1500);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result);
  QVERIFY(!result->ok);
  QVERIFY(result->body.isEmpty());
  // The message must name the deadline that was set, which also proves that the fetch did not end
  // for some other reason, such as a lost connection.
  QVERIFY2(result->error.contains(QLatin1String("1500 ms")), qPrintable(result->error));
  QVERIFY(!fetch.IsRunning());
  QTRY_COMPARE(server.ClosedConnections(), 1);
  QVERIFY(!server.Deliveries().front().complete);
}

void WebClientTest::abortEndsQuietly() {
  Response silent;
  silent.silent = true;
  Server server;
  QVERIFY(server.Listen(silent));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);
  QSignalSpy finished(&fetch, &VersionFetch::Finished);

  QVERIFY(fetch.GetLatestVersion(Text(server.Address())));
  // Waits until the request has reached the server, so that Abort hits a fetch in flight and not
  // one that has yet to connect.
  QTRY_COMPARE(server.Requests().size(), 1u);
  fetch.Abort();
  QVERIFY(!fetch.IsRunning());
  // The connection is given up, and no result follows.
  QTRY_COMPARE(server.ClosedConnections(), 1);
  QCOMPARE(finished.count(), 0);

  // A refused address aborted before the event loop ran reports nothing either.
  QVERIFY(fetch.Start(QStringLiteral("ftp://127.0.0.1"), QString()));
  fetch.Abort();
  QVERIFY(!fetch.IsRunning());

  // The next fetch is a fresh one.
  Server answering;
  QVERIFY(answering.Listen(Response::Ok(OwnVersion)));
  const std::optional<FetchResult> result = RunLatest(fetch, answering.Address());
  QVERIFY(result && result->ok);
  QCOMPARE(result->text, Text(OwnVersion));
  // The spy has been counting since the start of the test. One signal in total means that neither
  // aborted fetch reported, not even while RunLatest ran the event loop again.
  QCOMPARE(finished.count(), 1);
}

void WebClientTest::oneFetchAtATime() {
  Response silent;
  silent.silent = true;
  Server server;
  QVERIFY(server.Listen(silent));
  QNetworkAccessManager manager;
  VersionFetch fetch(manager);

  QVERIFY(fetch.GetLatestVersion(Text(server.Address())));
  QVERIFY(fetch.IsRunning());
  // The second call is turned down and leaves the first fetch untouched; the request counts below
  // confirm that no second request went out.
  QVERIFY(!fetch.GetLatestVersion(Text(server.Address())));
  QTRY_COMPARE(server.Requests().size(), 1u);
  fetch.Abort();
  QCOMPARE(server.Requests().size(), 1u);
}

void WebClientTest::managerMayGoFirst() {
  Response silent;
  silent.silent = true;
  Server server;
  QVERIFY(server.Listen(silent));
  // Held by pointer so that it can be destroyed before the fetch, which keeps working with a
  // manager it does not own.
  auto manager = std::make_unique<QNetworkAccessManager>();
  VersionFetch fetch(*manager);
  QSignalSpy finished(&fetch, &VersionFetch::Finished);

  QVERIFY(fetch.GetLatestVersion(Text(server.Address())));
  QTRY_COMPARE(server.Requests().size(), 1u);
  // The manager takes its replies with it; the fetch must not touch them afterwards.
  manager.reset();
  QVERIFY(!fetch.IsRunning());
  fetch.Abort();
  QCOMPARE(finished.count(), 0);
}

// The port text is read as a leading number, rounded to a whole one with halves going to the even
// neighbour, and then checked against 0 to 65535. In rows that are not applied the port column is
// not looked at.
void WebClientTest::remotePortSetsProxyPort_data() {
  QTest::addColumn<QString>("remotePort");
  QTest::addColumn<bool>("applied");
  QTest::addColumn<int>("port");
  QTest::newRow("plain") << QStringLiteral("80") << true << 80;
  QTest::newRow("leading spaces and sign") << QStringLiteral("  +3128") << true << 3128;
  QTest::newRow("trailing letters") << QStringLiteral("8080abc") << true << 8080;
  QTest::newRow("half rounds to even below") << QStringLiteral("8080.5") << true << 8080;
  QTest::newRow("half rounds to even above") << QStringLiteral("8081.5") << true << 8082;
  QTest::newRow("exponent") << QStringLiteral("1e3") << true << 1000;
  // Text without a number counts as 0, and 0 is in range, so the settings are applied with port 0
  // instead of being refused.
  QTest::newRow("no number") << QStringLiteral("http") << true << 0;
  QTest::newRow("empty") << QString() << true << 0;
  QTest::newRow("small negative rounds to zero") << QStringLiteral("-0.4") << true << 0;
  QTest::newRow("top of range") << QStringLiteral("65535.4") << true << 65535;
  // Halfway between 65535 and 65536 the even neighbour is 65536, which is out of range. The row
  // above, 65535.4, rounds down and just fits.
  QTest::newRow("rounds past the top") << QStringLiteral("65535.5") << false << 0;
  QTest::newRow("past the top") << QStringLiteral("65536") << false << 0;
  QTest::newRow("negative") << QStringLiteral("-1") << false << 0;
  QTest::newRow("beyond double range") << QStringLiteral("1e999") << false << 0;
}

void WebClientTest::remotePortSetsProxyPort() {
  QFETCH(QString, remotePort);
  QFETCH(bool, applied);
  QFETCH(int, port);
  QNetworkAccessManager manager;
  shell::ProxyOptions options{QStringLiteral("1"), QStringLiteral("proxy.example"), remotePort,
                              QStringLiteral("user"), QStringLiteral("secret")};

  QCOMPARE(shell::ApplyProxySettings(manager, options), applied);
  if (applied) {
    const QNetworkProxy proxy = manager.proxy();
    QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
    QCOMPARE(proxy.hostName(), QStringLiteral("proxy.example"));
    QCOMPARE(int(proxy.port()), port);
    QCOMPARE(proxy.user(), QStringLiteral("user"));
    QCOMPARE(proxy.password(), QStringLiteral("secret"));
    // A fixed proxy and a proxy factory exclude each other in the manager; a factory left behind
    // here would mean that the fixed proxy is not the one in use.
    QCOMPARE(manager.proxyFactory(), nullptr);
  } else {
    // Refused settings leave no fixed proxy but a factory in place. What that factory does to a
    // fetch is shown by portBeyondRangeIsNotUsed: nothing reaches either the proxy or the server.
    QCOMPARE(manager.proxy().type(), QNetworkProxy::DefaultProxy);
    QVERIFY(manager.proxyFactory() != nullptr);
  }
}

void WebClientTest::proxyGetsCredentialsOnChallenge() {
  Server server;
  QVERIFY(server.Listen(Response::Ok("{1.2.6688 Build 1228}")));
  Proxy proxy;
  QVERIFY(proxy.Listen(ProxyUser, ProxyPassword));
  QNetworkAccessManager manager;
  QVERIFY(shell::ApplyProxySettings(manager, ThroughProxy(proxy.Port())));
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result);
  QVERIFY2(result->ok, qPrintable(result->error));
  QCOMPARE(shell::ClassifyVersion(shell::VersionTextFromDocument(result->body)), VersionOutcome::Latest);
  // Challenged first, then given the password.
  QVERIFY(proxy.Challenges() >= 1);
  // The first request must go out without the password; it is sent only after the proxy has
  // answered 407.
  QVERIFY(!proxy.Requests().front().HasHeader("Proxy-Authorization"));
  QVERIFY(proxy.Forwarded() >= 1);
  // A client talking to an HTTP proxy puts the whole address in the request line, so the target is
  // the full URL and not just "/ver.kqd".
  QCOMPARE(proxy.Requests().back().target, server.Address("/ver.kqd"));
  // The password went to the proxy and no further.
  QVERIFY(!server.Requests().empty());
  QVERIFY(!SawCredentials(server.Requests()));
}

void WebClientTest::proxyFailures_data() {
  QTest::addColumn<QString>("password");
  QTest::addColumn<bool>("serverUp");
  QTest::newRow("wrong password") << QStringLiteral("guess") << true;
  QTest::newRow("proxy's error page") << QString::fromLatin1(ProxyPassword) << false;
}

void WebClientTest::proxyFailures() {
  QFETCH(QString, password);
  QFETCH(bool, serverUp);
  quint16 serverPort = 0;
  auto server = std::make_unique<Server>();
  // The server is started even for the row where it should be down, to obtain a port number.
  // Destroying it afterwards leaves an address where nothing listens, so the proxy has nowhere to
  // forward to and answers with its own error.
  QVERIFY(server->Listen(Response::Ok(OwnVersion)));
  serverPort = server->Port();
  if (!serverUp) server.reset();
  Proxy proxy;
  QVERIFY(proxy.Listen(ProxyUser, ProxyPassword));
  QNetworkAccessManager manager;
  shell::ProxyOptions options = ThroughProxy(proxy.Port());
  options.password = password;
  QVERIFY(shell::ApplyProxySettings(manager, options));
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result =
      RunLatest(fetch, "http://127.0.0.1:" + QByteArray::number(serverPort));
  QVERIFY(result);
  QVERIFY(!result->ok);
  QVERIFY(result->text.isEmpty());
  // A refused password is not tried over and over.
  QVERIFY(proxy.Challenges() <= 4);
  if (server) QVERIFY(server->Requests().empty());
}

void WebClientTest::serverChallengeIsNotAnswered_data() {
  QTest::addColumn<QString>("state");
  QTest::newRow("direct") << QStringLiteral("0");
  QTest::newRow("through the proxy") << QStringLiteral("1");
}

void WebClientTest::serverChallengeIsNotAnswered() {
  QFETCH(QString, state);
  Response challenge = Response::Status(401);
  challenge.AddHeader("WWW-Authenticate", "Basic realm=\"versions\"");
  Server server;
  QVERIFY(server.Listen(challenge));
  Proxy proxy;
  QVERIFY(proxy.Listen(ProxyUser, ProxyPassword));
  QNetworkAccessManager manager;
  shell::ProxyOptions options = ThroughProxy(proxy.Port());
  // The proxy credentials stay filled in for both states, so the direct row also checks that a
  // stored password is not offered to a server that asks for one.
  options.state = state;
  QVERIFY(shell::ApplyProxySettings(manager, options));
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result);
  QVERIFY(!result->ok);
  // Asked, and never given the proxy's credentials.
  QVERIFY(!server.Requests().empty());
  QVERIFY(!SawCredentials(server.Requests()));
}

void WebClientTest::stateZeroLeavesConfiguredProxyAlone_data() {
  QTest::addColumn<QString>("state");
  QTest::newRow("0") << QStringLiteral("0");
  QTest::newRow("0 with spaces") << QStringLiteral("  0 ");
}

void WebClientTest::stateZeroLeavesConfiguredProxyAlone() {
  QFETCH(QString, state);
  Server server;
  QVERIFY(server.Listen(Response::Ok(OwnVersion)));
  Proxy proxy;
  QVERIFY(proxy.Listen(ProxyUser, ProxyPassword));
  QNetworkAccessManager manager;
  // Through the proxy first, then off again: the second setting must win.
  QVERIFY(shell::ApplyProxySettings(manager, ThroughProxy(proxy.Port())));
  // Same host, port and credentials as before; only the state differs, so the empty request list
  // of the proxy can be put down to the state alone.
  shell::ProxyOptions options = ThroughProxy(proxy.Port());
  options.state = state;
  QVERIFY(shell::ApplyProxySettings(manager, options));
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result && result->ok);
  QVERIFY(proxy.Requests().empty());
  QVERIFY(!server.Requests().empty());
  QCOMPARE(server.Requests().front().target, QByteArray("/ver.kqd"));
  QVERIFY(!SawCredentials(server.Requests()));
}

void WebClientTest::stateZeroFollowsSystemConfiguration_data() {
  QTest::addColumn<bool>("fromOptions");
  QTest::newRow("State 0") << true;
  QTest::newRow("before any options") << false;
}

void WebClientTest::stateZeroFollowsSystemConfiguration() {
  QFETCH(bool, fromOptions);
  Server server;
  QVERIFY(server.Listen(Response::Ok(OwnVersion)));
  // A system proxy that wants no password: whatever reaches it came through the system setting.
  Server systemProxy;
  // Answers with a different version than the real server, so the text of the result tells which
  // of the two was asked.
  QVERIFY(systemProxy.Listen(Response::Ok("{1.2.7000 Build 1300}")));
  // The proxy is found through this variable, and the loopback address is not exempt from it
  // because main has removed no_proxy.
  qputenv("http_proxy", systemProxy.Address());
  const auto unset = qScopeGuard([] { qunsetenv("http_proxy"); });
  QNetworkAccessManager manager;
  if (fromOptions) {
    QVERIFY(shell::ApplyProxySettings(
        manager, {QStringLiteral("0"), QString(), QStringLiteral("80"), QString(), QString()}));
  } else {
    shell::UseSystemProxy(manager);
  }
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result && result->ok);
  // The braces are still there: the text of a result is the document as text, not yet the cleaned
  // version text that VersionTextFromDocument gives.
  QCOMPARE(result->text, QStringLiteral("{1.2.7000 Build 1300}"));
  QVERIFY(!systemProxy.Requests().empty());
  QCOMPARE(systemProxy.Requests().front().target, server.Address("/ver.kqd"));
  QVERIFY(server.Requests().empty());
}

// The user asked for a proxy: without a port for it nothing goes out, not even directly.
void WebClientTest::portBeyondRangeIsNotUsed() {
  Server server;
  QVERIFY(server.Listen(Response::Ok(OwnVersion)));
  Proxy proxy;
  QVERIFY(proxy.Listen(ProxyUser, ProxyPassword));
  QNetworkAccessManager manager;
  // The proxy's port plus 65536: cut to 16 bits it would be the proxy's port again.
  shell::ProxyOptions options = ThroughProxy(proxy.Port());
  // With the proxy on port 40000 this gives 105536, and 105536 - 65536 is 40000 again. A
  // conversion to 16 bits without a range check would therefore reach the proxy and be seen in its
  // request list.
  options.remotePort = QString::number(int(proxy.Port()) + 65536);
  QVERIFY(shell::ProxyWithoutPort(options));
  QVERIFY(!shell::ApplyProxySettings(manager, options));
  VersionFetch fetch(manager);

  const std::optional<FetchResult> result = RunLatest(fetch, server.Address());
  QVERIFY(result);
  QVERIFY(!result->ok);
  QVERIFY(proxy.Requests().empty());
  // Falling back to a direct connection would look like success to the user although the proxy
  // they asked for was bypassed, so the server must not be reached either.
  QVERIFY(server.Requests().empty());

  // A port again: the proxy is used.
  QVERIFY(shell::ApplyProxySettings(manager, ThroughProxy(proxy.Port())));
  // Reuses the same manager and the same fetch, which shows that refused settings leave no lasting
  // block once valid ones are applied.
  const std::optional<FetchResult> through = RunLatest(fetch, server.Address());
  QVERIFY(through && through->ok);
  QVERIFY(proxy.Forwarded() >= 1);
}

// The variables are removed before QCoreApplication exists, while the process has no other threads
// that might be reading the environment. stateZeroFollowsSystemConfiguration sets http_proxy again
// for itself and removes it at its end.
int main(int argc, char** argv) {
  // The machine's proxy settings must not reach these tests: every address is on 127.0.0.1.
  for (const char* name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "no_proxy", "HTTP_PROXY",
                           "HTTPS_PROXY", "FTP_PROXY", "ALL_PROXY", "NO_PROXY"}) {
    unsetenv(name);
  }
  // Nor the desktop's: without a desktop the system configuration is the variables alone.
  for (const char* name :
       {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"}) {
    unsetenv(name);
  }
  QCoreApplication app(argc, argv);
  WebClientTest test;
  // The return value is the number of failed tests, so the exit status is 0 only when none failed.
  return QTest::qExec(&test, argc, argv);
}

#include "web_client_test.moc"
