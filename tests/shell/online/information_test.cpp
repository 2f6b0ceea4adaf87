// SPDX-License-Identifier: GPL-3.0-or-later
// The information menu, help and the banner with the opener replaced: the exact URLs, the missing
// documents, addresses that are not web addresses, a failing opener; Check New against a real
// HTTP server on 127.0.0.1; and the desktop's opener as a real program.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "online_test_support.h"
#include "shell/application.h"
#include "shell/online/version_checker.h"
#include "test_http.h"
#include "toolkit/popup_menu.h"
#include "ui/main/catalogue.h"
#include "ui/main/help_window.h"

using gui_testing::Click;
using gui_testing::Find;
using gui_testing::ScriptedDialogs;
using web_testing::Response;

// Compares what reaches the opener and which dialogs appear, each dialog flattened to one string
// so that a whole sequence compares as a string list. Tests on the rig prepare settings and
// documents, call Start, announce the dialogs to come and then trigger an entry by a short name.
// Opening an address is judged right after the trigger, whereas a version check answers from the
// event loop, so those tests wait until the expected number of dialogs has been shown. Other tests
// build an application or a checker of their own, or call the address functions and the desktop
// opener directly.
Q_DECLARE_METATYPE(web_testing::Response)

namespace {

// A dialog as the tests expect it: "title|icon|text", the icon as i, e or q.
QString Describe(const ScriptedDialogs::Shown& shown) {
  // An icon that is neither Error nor Question comes out as "i", whatever it is.
  const char* icon = shown.icon == toolkit::Icon::Error      ? "e"
                     : shown.icon == toolkit::Icon::Question ? "q"
                                                             : "i";
  return shown.title + u'|' + QLatin1String(icon) + u'|' + shown.text;
}

// Keeps the order of showing, so comparing the list checks number and sequence as well as the
// texts.
QStringList Described(const ScriptedDialogs& dialogs) {
  QStringList all;
  for (const ScriptedDialogs::Shown& shown : dialogs.shown()) all << Describe(shown);
  return all;
}

// Comes when the fetch itself fails, with NoVersion after it. NoVersion alone means that a text
// arrived but was not accepted as a version.
const QString Connection =
    QStringLiteral("Error|i|Some errors occurred when Tallymarker connected Internet!");
const QString NoVersion = QStringLiteral("Error|e|Can not get the information of the version!");
const QString Latest = QStringLiteral("Information|i|This is the lastest version of Tallymarker!");

QString Upgrade(const QString& version) {
  return QStringLiteral("Find new version|q|The latest version of Tallymarker is [") + version +
         QStringLiteral("]\r\nUpgrade to the latest version now?");
}

// Ends inside the [Web] section, so a test can append a VersionURL line and have it land in that
// section. Anything added after it must keep that in mind.
const QByteArray Addresses =
    "[Web]\nDownloadURL=https://download.example.org/get?from=1\nHomeURL=https://home.example.org/tally/\n"
    "BugMail=bug.reports@example.org\nSuggestMail=ideas@example.org\n";

QAction* CheckNewEntry(ui::MainWindow& window) {
  return window.InformationMenu()->Action(ui::MenuIndex(ui::InformationEntry::CheckNew));
}

// "menu N" picks entry N of the information menu; "help" and "banner" click those.
void Trigger(ui::MainWindow& window, const QString& how) {
  if (how.startsWith(u"menu ")) {
    // Drops the five characters of "menu " and takes the rest as the position, so "menu 7" picks
    // Check New. The rows thereby pin the order of the menu. Text that is no number would become 0
    // and pick the first entry.
    window.InformationMenu()->Action(how.mid(5).toInt())->trigger();
  } else if (how == u"help") {
    Click(Find<QWidget>(&window, QStringLiteral("cmdHelp")));
  } else if (how == u"banner") {
    Click(Find<QWidget>(&window, QStringLiteral("imgBanner")));
  } else {
    // Marks the test as failed but leaves only this function; the calling test runs on.
    QFAIL(qPrintable(QStringLiteral("no such trigger: ") + how));
  }
}

// A stand-in for xdg-open: writes how many arguments it got and each of them beside itself.
QString WriteOpener(const QString& folder, const QString& name, const QByteArray& ending) {
  QString path = folder + u'/' + name;
  QFile file(path);
  // The empty path tells the caller that no script was written.
  if (!file.open(QIODevice::WriteOnly)) return {};
  // The shell's printf repeats its format for each argument, so one URL gives a log of two lines,
  // "1" and the URL. The log is complete before the ending runs, whatever exit status that ending
  // brings.
  file.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.log\"\n" + ending + "\n");
  // Closed before it is run, since Linux refuses to execute a file that is still open for writing.
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

}  // namespace

class InformationTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void entriesOpenTheirAddresses_data();
  void entriesOpenTheirAddresses();
  void missingDocumentsAreReported_data();
  void missingDocumentsAreReported();
  void addressesThatAreNotWebAddresses_data();
  void addressesThatAreNotWebAddresses();
  void failingOpenerIsReported_data();
  void failingOpenerIsReported();
  void helpWithoutAnOpenerShowsItsOwnWindow();
  void helpOpensInTheLanguageOfTheRun();

  void checkNewOutcomes_data();
  void checkNewOutcomes();
  void unreachableServerGivesBothMessages();
  void missingModuleFailsLikeTheNetwork();
  void proxyWithoutPortDoesNotConnect();
  void checkNewIsDisabledWhileItRuns();
  void optionsAppliedDuringACheckLetItFinish();
  void exitDuringACheckEndsItQuietly();
  void checkerAloneRunsOneCheckAtATime();

  void webAddresses_data();
  void webAddresses();
  void mailLinks_data();
  void mailLinks();
  void desktopOpenerRunsTheProgram_data();
  void desktopOpenerRunsTheProgram();

 private:
  // Made by init for each row. Tests that need no main window leave the rig unstarted.
  std::unique_ptr<online_testing::Rig> rig_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
};

void InformationTest::init() {
  dialogs_ = std::make_unique<ScriptedDialogs>();
  rig_ = std::make_unique<online_testing::Rig>();
}

void InformationTest::cleanup() {
  // Asked after each row, so the scripted dialogs have their say also in tests that never look at
  // them.
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  rig_.reset();
  dialogs_.reset();
}

void InformationTest::entriesOpenTheirAddresses_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("url");
  // A url that begins with a slash is completed by the test. The documents folder is not known
  // here, because QtTest builds the table before init makes the rig.
  QTest::newRow("Readme") << "menu 0"
                          << "/ReadMe.txt";
  QTest::newRow("Changes") << "menu 1"
                           << "/ChangesLog.txt";
  QTest::newRow("help button") << "help"
                               << "/help.html";
  QTest::newRow("Bug report") << "menu 3"
                              << "mailto:bug.reports@example.org?subject=Tallymarker%20Bug%20Report";
  QTest::newRow("Suggest a feature")
      << "menu 4"
      << "mailto:ideas@example.org?subject=Suggest%20a%20feature%20for%20Tallymarker";
  QTest::newRow("home page entry") << "menu 6"
                                   << "https://home.example.org/tally/";
  QTest::newRow("banner") << "banner"
                          << "https://home.example.org/tally/";
}

void InformationTest::entriesOpenTheirAddresses() {
  QFETCH(QString, how);
  QFETCH(QString, url);
  rig_->WriteSettings(Addresses);
  // With all three documents present, picking the wrong one shows as a wrong URL and not as a
  // notice.
  for (const char* name : {"ReadMe.txt", "ChangesLog.txt", "help.html"})
    rig_->AddDocument(QLatin1String(name));
  rig_->Start();
  Trigger(rig_->Window(), how);
  // Documents open by their full path.
  if (url.startsWith(u'/')) url = rig_->DocumentsUrl() + url;
  QCOMPARE(rig_->Opened(), QStringList{url});
}

void InformationTest::missingDocumentsAreReported_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  // The messages end in a space because the test appends the full path of the document.
  QTest::newRow("help") << "help"
                        << "help.html"
                        << "Can not find the file ";
  QTest::newRow("Readme") << "menu 0"
                          << "ReadMe.txt"
                          << "Can not find the Readme file ";
  QTest::newRow("Changes") << "menu 1"
                           << "ChangesLog.txt"
                           << "Can not find the file ";
}

void InformationTest::missingDocumentsAreReported() {
  QFETCH(QString, how);
  QFETCH(QString, name);
  QFETCH(QString, message);
  // The other two are there; a folder in the document's place is no document.
  for (const char* other : {"ReadMe.txt", "ChangesLog.txt", "help.html"}) {
    if (name != QLatin1String(other)) rig_->AddDocument(QLatin1String(other));
  }
  QVERIFY(QDir(rig_->Documents()).mkdir(name));
  rig_->Start();
  dialogs_->ExpectNotice();
  Trigger(rig_->Window(), how);
  QCOMPARE(Described(*dialogs_),
           QStringList{QStringLiteral("Information|i|") + message + rig_->Documents() + u'/' + name});
  // The document is looked for first; the opener is not even asked.
  QCOMPARE(rig_->Opened(), QStringList());
}

void InformationTest::addressesThatAreNotWebAddresses_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("address");
  QTest::newRow("home page on the disk") << QByteArray("[Web]\nHomeURL=file:///etc/passwd\n") << "menu 6"
                                         << "file:///etc/passwd";
  QTest::newRow("home page as a script") << QByteArray("[Web]\nHomeURL=javascript:alert(1)\n") << "banner"
                                         << "javascript:alert(1)";
  // A permitted scheme is not enough: the host between the second and the third slash is empty.
  QTest::newRow("home page with no host") << QByteArray("[Web]\nHomeURL=https:///tally\n") << "menu 6"
                                          << "https:///tally";
  // The address of the version check is held to the same rule as the home page and gives the same
  // notice.
  QTest::newRow("version over ftp") << QByteArray("[Web]\nVersionURL=ftp://example.org/update\n") << "menu 7"
                                    << "ftp://example.org/update";
}

void InformationTest::addressesThatAreNotWebAddresses() {
  QFETCH(QByteArray, settings);
  QFETCH(QString, how);
  QFETCH(QString, address);
  rig_->WriteSettings(settings);
  rig_->Start();
  dialogs_->ExpectNotice();
  Trigger(rig_->Window(), how);
  QCOMPARE(Described(*dialogs_), QStringList{QStringLiteral("Information|i|The address ") + address +
                                             QStringLiteral(" is not a web address!")});
  QCOMPARE(rig_->Opened(), QStringList());
  // The refusal comes before a check begins, so nothing is left running and the entry is not left
  // disabled.
  QVERIFY(!rig_->Services().CheckRunning());
  QVERIFY(CheckNewEntry(rig_->Window())->isEnabled());
}

void InformationTest::failingOpenerIsReported_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("shown");
  QTest::newRow("home page") << "menu 6"
                             << "https://home.example.org/tally/";
  // The notice shows the subject with plain spaces, while the opener is given the same link with
  // %20.
  QTest::newRow("mail link") << "menu 3"
                             << "mailto:bug.reports@example.org?subject=Tallymarker Bug Report";
  QTest::newRow("document") << "menu 1"
                            << "/ChangesLog.txt";
}

void InformationTest::failingOpenerIsReported() {
  QFETCH(QString, how);
  QFETCH(QString, shown);
  rig_->WriteSettings(Addresses);
  rig_->AddDocument(QStringLiteral("ChangesLog.txt"));
  rig_->Start();
  rig_->BreakOpener();
  dialogs_->ExpectNotice();
  Trigger(rig_->Window(), how);
  // The notice names the document by its plain path, whereas Opened holds it as a URL.
  if (shown.startsWith(u'/')) shown = rig_->Documents() + shown;
  QCOMPARE(Described(*dialogs_), QStringList{QStringLiteral("Information|i|Can not open ") + shown});
  // The failed attempt is recorded too: the opener was asked once and not tried again.
  QCOMPARE(rig_->Opened().size(), 1);
}

void InformationTest::helpWithoutAnOpenerShowsItsOwnWindow() {
  // The fixture has a title of its own, which the window title below uses to prove that this
  // document was loaded.
  QVERIFY(QFile::copy(QStringLiteral(TEST_FIXTURES "/help/help.html"), rig_->Documents() + "/help.html"));
  rig_->Start();
  // None made before it is needed.
  QVERIFY(!rig_->Services().Help());
  rig_->BreakOpener();
  Trigger(rig_->Window(), QStringLiteral("help"));
  // The desktop's opener first; on its failure, the help in the program's own window, no box.
  QCOMPARE(rig_->Opened(), QStringList{rig_->DocumentsUrl() + QStringLiteral("/help.html")});
  ui::HelpWindow* help = rig_->Services().Help();
  QVERIFY(help);
  QVERIFY(QTest::qWaitForWindowExposed(help));
  QCOMPARE(help->windowTitle(), QStringLiteral("Fixture Help"));
  QVERIFY(dialogs_->shown().empty());
  // Once made it is the one shown again.
  help->close();
  Trigger(rig_->Window(), QStringLiteral("help"));
  // The same pointer means that the closed window was kept and shown again, not replaced.
  QCOMPARE(rig_->Services().Help(), help);
  QVERIFY(help->isVisible());
  // A link out of the document goes to the opener, which says when it fails.
  dialogs_->ExpectNotice();
  // Sent directly in place of a click on a link inside the help. The opener is still broken, hence
  // the notice.
  emit help->ExternalLinkClicked(QUrl(QStringLiteral("https://example.org/more")));
  QCOMPARE(rig_->Opened().last(), QStringLiteral("https://example.org/more"));
  QCOMPARE(Described(*dialogs_), QStringList{"Information|i|Can not open https://example.org/more"});
}

void InformationTest::helpOpensInTheLanguageOfTheRun() {
  rig_->AddDocument(QStringLiteral("help.html"));
  QFile german(rig_->Documents() + QStringLiteral("/help_de.html"));
  QVERIFY(german.open(QIODevice::WriteOnly));
  // The title differs from that of the other document, so the window title tells which of the two
  // was loaded.
  german.write("<html lang=\"de\"><head><title>Hilfe zur Vorlage</title></head><body></body></html>");
  german.close();
  rig_->Start();
  rig_->Services().SetLanguage(QStringLiteral("de"));
  rig_->BreakOpener();
  Trigger(rig_->Window(), QStringLiteral("help"));
  QCOMPARE(rig_->Opened(), QStringList{rig_->DocumentsUrl() + QStringLiteral("/help_de.html")});
  // The program's own window shows the same document.
  ui::HelpWindow* help = rig_->Services().Help();
  QVERIFY(help);
  QCOMPARE(help->windowTitle(), QStringLiteral("Hilfe zur Vorlage"));
  help->close();
  // A language whose help is not translated gets the English one.
  rig_->Start();
  // The folder holds no help_ja.html, which is what leads to the plain help.html.
  rig_->Services().SetLanguage(QStringLiteral("ja"));
  Trigger(rig_->Window(), QStringLiteral("help"));
  // Looks at the last entry only, so it does not matter whether the earlier openings are still in
  // the list.
  QCOMPARE(rig_->Opened().last(), rig_->DocumentsUrl() + QStringLiteral("/help.html"));
}

void InformationTest::checkNewOutcomes_data() {
  // Response can be a column because it is declared as a metatype at the top.
  QTest::addColumn<Response>("response");
  // Matters only in rows whose dialogs include a question; in the others nothing reads it.
  QTest::addColumn<bool>("yes");
  QTest::addColumn<QStringList>("dialogs");
  QTest::addColumn<QStringList>("opened");
  const QStringList none;
  // Blanks, line end and braces all have to go before the comparison: what remains is "1.2.6688
  // Build 1228", the program's own version.
  QTest::newRow("own version in braces with spaces")
      << Response::Ok("  {1.2.6688 Build 1228}  \r\n") << false << QStringList{Latest} << none;
  // The check asks whether the version differs, not whether it is higher: 1.2.6000 is below
  // 1.2.6688 and is offered all the same. Yes opens the download address with its query intact.
  QTest::newRow("older version, Yes")
      << Response::Ok("{1.2.6000 Build 1100}") << true
      << QStringList{Upgrade(QStringLiteral("1.2.6000 Build 1100"))}
      << QStringList{QStringLiteral("https://download.example.org/get?from=1")};
  QTest::newRow("older version, No") << Response::Ok("{1.2.6000 Build 1100}") << false
                                     << QStringList{Upgrade(QStringLiteral("1.2.6000 Build 1100"))} << none;
  // Fetched text is shown as it came, markup and all.
  QTest::newRow("text that looks like markup")
      << Response::Ok("<b>2.0</b>") << false << QStringList{Upgrade(QStringLiteral("<b>2.0</b>"))} << none;
  QTest::newRow("empty document") << Response::Ok("") << false << QStringList{NoVersion} << none;
  // The program's own version stands in the page, yet a text of several lines is not searched for
  // it. The fetch succeeded, so the connection notice does not appear.
  QTest::newRow("web page instead of the document")
      << Response::Ok("<html>\n<body>1.2.6688 Build 1228</body>\n</html>\n") << false
      << QStringList{NoVersion} << none;
  QTest::newRow("not found") << Response::Status(404) << false << QStringList{Connection, NoVersion} << none;
  // The body alone would give the Latest notice; the status 500 makes the check a failed fetch and
  // the body is ignored.
  QTest::newRow("server error with a version in the body") << [] {
    Response r = Response::Ok("{1.2.6688 Build 1228}");
    r.status = 500;
    return r;
  }() << false << QStringList{Connection, NoVersion} << none;
  // 5000 bytes exceed the limit of 4096 and count as a failed fetch, hence both notices. The row
  // with 2000 bytes stays below the limit and is refused only as a version.
  QTest::newRow("over 4 KiB") << Response::Ok(QByteArray(5000, '1')) << false
                              << QStringList{Connection, NoVersion} << none;
  // The three bytes are U+202E in UTF-8, which makes the text after it display from right to left.
  // One such character is enough to refuse the whole text, though it begins with the right
  // version.
  QTest::newRow("right-to-left override")
      << Response::Ok("1.2.6688 Build 1228\xe2\x80\xaegnp.exe") << false << QStringList{NoVersion} << none;
  QTest::newRow("a page of text on one line")
      << Response::Ok(QByteArray(2000, 'x')) << false << QStringList{NoVersion} << none;
}

void InformationTest::checkNewOutcomes() {
  QFETCH(Response, response);
  QFETCH(bool, yes);
  QFETCH(QStringList, dialogs);
  QFETCH(QStringList, opened);
  web_testing::Server server;
  QVERIFY(server.Listen(response));
  rig_->WriteSettings(Addresses + "VersionURL=" + server.Address() + "\n");
  rig_->Start();
  for (const QString& dialog : dialogs) {
    // The icon field tells a question, which needs an answer, from a notice. The script is filled
    // in the order in which the dialogs are to appear.
    if (dialog.contains(QLatin1String("|q|")))
      dialogs_->AnswerNextQuestion(yes);
    else
      dialogs_->ExpectNotice();
  }
  Trigger(rig_->Window(), QStringLiteral("menu 7"));
  // The answer travels over a real connection, so the test waits for the number of dialogs and
  // compares their texts afterwards.
  QTRY_COMPARE_WITH_TIMEOUT(dialogs_->shown().size(), static_cast<std::size_t>(dialogs.size()), 10000);
  QCOMPARE(Described(*dialogs_), dialogs);
  QCOMPARE(rig_->Opened(), opened);
  // One pick makes one request, also when the answer is an error: nothing is retried.
  QCOMPARE(server.Requests().size(), std::size_t{1});
  QCOMPARE(server.Requests().front().target, QByteArray("/ver.kqd"));
  QVERIFY(CheckNewEntry(rig_->Window())->isEnabled());
}

void InformationTest::unreachableServerGivesBothMessages() {
  quint16 port = 0;
  {
    // Takes a port and gives it up at the end of the block, which leaves a number that was free a
    // moment ago and on which nobody should be listening.
    web_testing::Server gone;
    QVERIFY(gone.Listen(Response::Ok("")));
    port = gone.Port();
  }
  rig_->WriteSettings("[Web]\nVersionURL=http://127.0.0.1:" + QByteArray::number(port) + "\n");
  rig_->Start();
  dialogs_->ExpectNotice();
  dialogs_->ExpectNotice();
  Trigger(rig_->Window(), QStringLiteral("menu 7"));
  QTRY_COMPARE_WITH_TIMEOUT(dialogs_->shown().size(), std::size_t{2}, 10000);
  QCOMPARE(Described(*dialogs_), (QStringList{Connection, NoVersion}));
}

// Without the online module the check ends as one that cannot connect, and can be run again.
void InformationTest::missingModuleFailsLikeTheNetwork() {
  // Would answer with the program's own version, so a Latest notice or a recorded request would
  // reveal a check that got through after all.
  web_testing::Server server;
  QVERIFY(server.Listen(Response::Ok("1.2.6688 Build 1228\r\n")));
  rig_->WriteSettings(Addresses + "VersionURL=" + server.Address() + "\n");
  rig_->BreakBackend();
  rig_->Start();
  // Starting the program does not make the backend; it is first wanted when a check runs.
  QVERIFY(!rig_->Services().BackendMade());
  // The second round shows that a failed check leaves the entry usable and ends in the same way
  // again.
  for (int round = 0; round < 2; ++round) {
    dialogs_->ExpectNotice();
    dialogs_->ExpectNotice();
    Trigger(rig_->Window(), QStringLiteral("menu 7"));
    // From the event loop, as a fetch answers.
    QVERIFY(rig_->Services().CheckRunning());
    QVERIFY(!CheckNewEntry(rig_->Window())->isEnabled());
    // The list of shown dialogs grows over both rounds: 2 after the first, 4 after the second.
    QTRY_COMPARE(dialogs_->shown().size(), std::size_t(2 * (round + 1)));
    QVERIFY(CheckNewEntry(rig_->Window())->isEnabled());
    QVERIFY(!rig_->Services().CheckRunning());
  }
  QCOMPARE(Described(*dialogs_), (QStringList{Connection, NoVersion, Connection, NoVersion}));
  QVERIFY(server.Requests().empty());
}

// A hand-edited port with the proxy on: the check neither goes through the proxy nor around it.
void InformationTest::proxyWithoutPortDoesNotConnect() {
  web_testing::Server server;
  QVERIFY(server.Listen(Response::Ok("{1.2.6000 Build 1100}")));
  web_testing::Proxy proxy;
  QVERIFY(proxy.Listen("tally", "Kx7pw"));
  // Adding 65536 gives a number that turns back into the live proxy's port when cut to 16 bits:
  // 40000 becomes 105600, and 105600 - 65536 is 40000. Code that merely narrowed the number would
  // reach the proxy, and its request list would show it.
  rig_->WriteSettings(
      "[Option]\nState=1\nProxy=127.0.0.1\nRemoteport=" + QByteArray::number(int(proxy.Port()) + 65536) +
      "\nUsername=tally\n\n[Web]\nVersionURL=" + server.Address() + "\n");
  rig_->Start();
  dialogs_->ExpectNotice();
  Trigger(rig_->Window(), QStringLiteral("menu 7"));
  // A single notice replaces the usual pair, since no connection was attempted.
  QTRY_COMPARE(dialogs_->shown().size(), std::size_t{1});
  QCOMPARE(Described(*dialogs_),
           QStringList{QStringLiteral("Error|i|The port must be a number from 0 to 65535!\r\n"
                                      "Tallymarker does not connect without the proxy it is set to use.")});
  QVERIFY(!rig_->Services().CheckRunning());
  QVERIFY(CheckNewEntry(rig_->Window())->isEnabled());
  // Time for a request that should not come.
  QTest::qWait(300);
  QVERIFY(server.Requests().empty());
  QVERIFY(proxy.Requests().empty());
}

void InformationTest::checkNewIsDisabledWhileItRuns() {
  web_testing::Server server;
  // Receives the server's reply function when the request arrives. Until the test calls it the
  // check stays unanswered, so the test decides how long the check runs.
  web_testing::Server::Respond answer;
  QVERIFY(server.Listen(
      [&](const web_testing::Request&, const web_testing::Server::Respond& respond) { answer = respond; }));
  rig_->WriteSettings("[Web]\nVersionURL=" + server.Address() + "\n");
  rig_->Start();
  QAction* entry = CheckNewEntry(rig_->Window());
  entry->trigger();
  // Read straight after the trigger: the entry must be disabled within that call, before the event
  // loop can take a second pick.
  QVERIFY(!entry->isEnabled());
  QVERIFY(rig_->Services().CheckRunning());
  QTRY_VERIFY(answer);
  // The window goes on taking input meanwhile.
  rig_->Window().InsertToken(QStringLiteral("1+2"));
  rig_->Window().Evaluate();
  QCOMPARE(rig_->Window().LastResultText(), QStringLiteral("3"));
  // A second pick while it runs starts nothing.
  rig_->Services().CheckNew();
  QVERIFY(!entry->isEnabled());

  dialogs_->ExpectNotice();
  answer(Response::Ok("1.2.6688 Build 1228"));
  QTRY_COMPARE_WITH_TIMEOUT(dialogs_->shown().size(), std::size_t{1}, 10000);
  QCOMPARE(Described(*dialogs_), QStringList{Latest});
  QVERIFY(entry->isEnabled());
  QVERIFY(!rig_->Services().CheckRunning());
  // Counted at the end, when a request from the second pick would have had time to arrive.
  QCOMPARE(server.Requests().size(), std::size_t{1});
}

// OK in the options window while a check waits for its answer: the new proxy waits for the check.
void InformationTest::optionsAppliedDuringACheckLetItFinish() {
  web_testing::Server server;
  web_testing::Server::Respond answer;
  QVERIFY(server.Listen(
      [&](const web_testing::Request&, const web_testing::Server::Respond& respond) { answer = respond; }));
  // An ordinary server serves as the proxy, since a proxy request for plain HTTP is an ordinary
  // request. It offers 1.2.6000 while the real server answers 1.2.6688, so the dialog tells which
  // road a check took.
  web_testing::Server proxy;
  QVERIFY(proxy.Listen(Response::Ok("{1.2.6000 Build 1100}")));
  rig_->WriteSettings("[Web]\nVersionURL=" + server.Address() + "\n");
  rig_->Start();
  rig_->Services().CheckNew();
  QTRY_VERIFY(answer);

  rig_->Services().OpenOptions();
  shell::OptionsWindow* options = rig_->Services().Options();
  QVERIFY(options);
  Click(Find<QWidget>(options, QStringLiteral("chkProxy")));
  Find<QLineEdit>(options, QStringLiteral("txtProxy"))->setText(QStringLiteral("127.0.0.1"));
  Find<QLineEdit>(options, QStringLiteral("txtPort"))->setText(QString::number(proxy.Port()));
  // Applied while the first request is still open; the check must neither be dropped nor be sent
  // again through the proxy.
  Click(Find<QWidget>(options, QStringLiteral("cmdOK")));

  dialogs_->ExpectNotice();
  answer(Response::Ok("{1.2.6688 Build 1228}"));
  QTRY_COMPARE_WITH_TIMEOUT(dialogs_->shown().size(), std::size_t{1}, 10000);
  // Latest can only come from the direct server, so the running check finished on the road it had
  // started on.
  QCOMPARE(Described(*dialogs_), QStringList{Latest});

  // The next check goes through the new proxy.
  dialogs_->AnswerNextQuestion(false);
  rig_->Services().CheckNew();
  QTRY_COMPARE_WITH_TIMEOUT(dialogs_->shown().size(), std::size_t{2}, 10000);
  QCOMPARE(Described(*dialogs_).last(), Upgrade(QStringLiteral("1.2.6000 Build 1100")));
  QCOMPARE(proxy.Requests().size(), std::size_t{1});
  // A request to an HTTP proxy carries the whole address as its target, where a direct one carries
  // just the path.
  QCOMPARE(proxy.Requests().front().target, server.Address("/ver.kqd"));
}

// The Exit button during a check: the program ends and nothing more is shown.
void InformationTest::exitDuringACheckEndsItQuietly() {
  web_testing::Server server;
  web_testing::Server::Respond answer;
  QVERIFY(server.Listen(
      [&](const web_testing::Request&, const web_testing::Server::Respond& respond) { answer = respond; }));
  QTemporaryDir dir;
  QSettings store(dir.filePath(QStringLiteral("Tallymarker.conf")), QSettings::IniFormat);
  store.setValue(QStringLiteral("Web/VersionURL"), QString::fromLatin1(server.Address()));
  store.sync();
  shell::Application app(
      store, shell::ProgramPaths{dir.path(),
                                 QFile::encodeName(dir.filePath(QStringLiteral("functions"))).toStdString()});
  int quits = 0;
  // Counts instead of quitting, so the test process lives on to look at the state after Exit.
  app.SetQuit([&quits] { ++quits; });
  app.StartApplication();
  // The menus are among the parts of the window that are made later; they are asked for here
  // because the entry is looked up next.
  app.Window().Later().Ensure(ui::StartPart::Menus);

  CheckNewEntry(app.Window())->trigger();
  QTRY_VERIFY(answer);
  QVERIFY(app.Online().CheckRunning());
  Click(Find<QWidget>(&app.Window(), QStringLiteral("cmdExit")));
  QCOMPARE(quits, 1);
  // Exit ends the check itself, without waiting for the server's answer.
  QVERIFY(!app.Online().CheckRunning());

  // The answer that comes after finds nobody listening.
  answer(Response::Ok("{1.2.6000 Build 1100}"));
  // Waits until the server is done with the connection, then lets pending events run, so that a
  // late dialog would have its chance before the count of zero is taken.
  QTRY_COMPARE(server.ClosedConnections(), 1);
  QCoreApplication::processEvents();
  QCOMPARE(dialogs_->shown().size(), std::size_t{0});
  // The way out must not leave a password entry in the settings either.
  QVERIFY(!store.contains(QStringLiteral("Option/Password")));
}

// The checker without the services: whoever listens hears a check start and end, a second
// Check while one runs does nothing, and after Stop none starts.
void InformationTest::checkerAloneRunsOneCheckAtATime() {
  QWidget over;
  shell::AppSettings settings;
  shell::DesktopLinks links(over, {});
  int asked = 0;
  // The source of the backend counts its calls and returns null, so the count tells how many
  // checks really began and each of them ends as a failed connection.
  shell::VersionChecker checker(over, settings, links, [&asked]() -> shell::OnlineBackend* {
    ++asked;
    return nullptr;
  });
  QSignalSpy running(&checker, &shell::VersionChecker::Running);
  checker.Check({});
  checker.Check({});
  QVERIFY(checker.IsRunning());
  // Both calls came before the event loop ran, so the second met a check still in progress and did
  // not ask for a backend.
  QCOMPARE(asked, 1);
  // Announced after Check and still in time: the failure is delivered from the event loop, which
  // first runs in the wait below.
  dialogs_->ExpectNotice();
  dialogs_->ExpectNotice();
  QTRY_VERIFY(!checker.IsRunning());
  // One signal with true and one with false, for two calls of Check.
  QCOMPARE(running.count(), 2);
  QCOMPARE(running.at(0).at(0).toBool(), true);
  QCOMPARE(running.at(1).at(0).toBool(), false);
  QCOMPARE(Described(*dialogs_), (QStringList{Connection, NoVersion}));

  checker.Stop();
  // Leaves only signals sent after Stop to be counted.
  running.clear();
  checker.Check({});
  QCOMPARE(asked, 1);
  QVERIFY(!checker.IsRunning());
  QCOMPARE(running.count(), 0);
}

void InformationTest::webAddresses_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("https") << "https://tallymarker.org/" << true;
  QTest::newRow("http with a port") << "http://127.0.0.1:8080/update" << true;
  // The case of the scheme does not matter.
  QTest::newRow("upper-case scheme") << "HTTPS://Tallymarker.org/" << true;
  QTest::newRow("ftp") << "ftp://tallymarker.org/" << false;
  QTest::newRow("file") << "file:///home/user/page.html" << false;
  QTest::newRow("mail") << "mailto:someone@example.org" << false;
  QTest::newRow("no host") << "https://" << false;
  // Refused as it stands; no scheme is put in front of it.
  QTest::newRow("no scheme") << "tallymarker.org" << false;
  QTest::newRow("space inside") << "https://tallymarker.org/a b" << false;
  QTest::newRow("empty") << "" << false;
}

void InformationTest::webAddresses() {
  QFETCH(QString, text);
  QFETCH(bool, accepted);
  // Refusal is an empty optional. Only acceptance is compared here, not the URL that is made from
  // the text.
  QCOMPARE(shell::WebAddress(text).has_value(), accepted);
}

void InformationTest::mailLinks_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("subject");
  QTest::addColumn<QString>("url");
  QTest::newRow("plain") << "hello@example.org"
                         << "Tallymarker Feedback"
                         << "mailto:hello@example.org?subject=Tallymarker%20Feedback";
  // What the settings hold stays the address: it cannot add a query of its own.
  QTest::newRow("address with a query")
      << "a@example.org?cc=b@example.org"
      << "Tallymarker Bug Report"
      << "mailto:a@example.org%3Fcc=b@example.org?subject=Tallymarker%20Bug%20Report";
  QTest::newRow("address with a fragment and a space")
      << "a b@example.org#x"
      << "Tallymarker Feedback"
      << "mailto:a%20b@example.org%23x?subject=Tallymarker%20Feedback";
}

void InformationTest::mailLinks() {
  QFETCH(QString, address);
  QFETCH(QString, subject);
  QFETCH(QString, url);
  // Compared in encoded form, where the difference shows: a "?" or "#" from the address appears as
  // %3F or %23, so the only bare "?" is the one that starts the subject. A decoded string could
  // hide a cut address.
  QCOMPARE(shell::MailLink(address, subject).toString(QUrl::FullyEncoded), url);
}

void InformationTest::desktopOpenerRunsTheProgram_data() {
  QTest::addColumn<QByteArray>("ending");
  QTest::addColumn<QString>("url");
  QTest::addColumn<bool>("opened");
  const QString mail = QStringLiteral("mailto:bug.reports@example.org?subject=Tallymarker%20Bug%20Report");
  QTest::newRow("exits with 0") << QByteArray("exit 0") << mail << true;
  QTest::newRow("exits with 4") << QByteArray("exit 4") << mail << false;
  // The shell kills itself, and SIGKILL cannot be trapped, so this is an opener that ends without
  // any exit status of its own.
  QTest::newRow("killed") << QByteArray("kill -9 $$") << mail << false;
  // No shell ever reads the address.
  QTest::newRow("shell characters stay text")
      << QByteArray("exit 0") << QStringLiteral("file:///tmp/a;touch%20pwned;$(touch%20pwned)'%22") << true;
  // The empty ending tells the test to write no script and to name a path where nothing exists.
  QTest::newRow("missing program") << QByteArray() << mail << false;
  // As xdg-open waits for some browsers: the page is open long before the opener ends, whatever
  // it ends with.
  QTest::newRow("still running after the settle time") << QByteArray("sleep 2; exit 3") << mail << true;
  // With a settle time of 1000 ms, an end after 0.2 s with status 3 is still a failure; the row
  // above sleeps 2 s, is taken as opened at the settle time, and its status 3 no longer counts.
  QTest::newRow("fails before the settle time") << QByteArray("sleep 0.2; exit 3") << mail << false;
}

void InformationTest::desktopOpenerRunsTheProgram() {
  QFETCH(QByteArray, ending);
  QFETCH(QString, url);
  QFETCH(bool, opened);
  QTemporaryDir dir;
  const QString program = ending.isEmpty() ? dir.filePath(QStringLiteral("no-such-opener"))
                                           : WriteOpener(dir.path(), QStringLiteral("opener"),
                                                         "trap 'touch \"$0.ended\"' EXIT\n" + ending);
  QVERIFY(!program.isEmpty());
  // A list and not a single flag, so that a second answer would be seen.
  QList<bool> answers;
  // Strict parsing keeps the percent signs of the row as they are; the log is later compared with
  // the same text.
  shell::DesktopOpener(program, 1000)(QUrl(url, QUrl::StrictMode), [&answers](bool ok) { answers << ok; });
  QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), 10000);
  QCOMPARE(answers.front(), opened);
  // A script ended by SIGKILL never runs its exit trap, so waiting for its .ended file would time
  // out.
  if (!ending.isEmpty() && !ending.startsWith("kill")) {
    // One answer only, also from an opener that ends after it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + QStringLiteral(".ended")), 10000);
    // The file appears just before the shell is gone; this leaves time for its end to be noticed
    // and for a wrong second answer to arrive.
    QTest::qWait(100);
  }
  QCOMPARE(answers.size(), 1);
  if (opened) {
    QFile log(program + QStringLiteral(".log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The first line is the number of arguments: the URL arrived as one argument, unchanged, with
    // nothing beside it.
    QCOMPARE(QString::fromUtf8(log.readAll()), QStringLiteral("1\n") + url + u'\n');
  }
  // Looks in the working directory of the test and in the script's folder, the two places where a
  // shell running the address would most likely have left the file.
  QVERIFY(!QFile::exists(QStringLiteral("pwned")));
  QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InformationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "information_test.moc"
