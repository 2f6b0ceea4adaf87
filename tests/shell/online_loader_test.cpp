// SPDX-License-Identifier: GPL-3.0-or-later
// The online module: where the program looks for it, the real module loaded and used across its
// edge, a missing or broken module, and the keyring that is reached only when first needed.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <utility>

#include "shell/online_loader.h"
#include "shell/password_settings.h"
#include "shell/settings.h"

namespace {

// The first answer of a request made through `ask`, waited for on the event loop; nothing when
// none came in time.
template <typename Value, typename Ask>
std::optional<Value> Await(Ask ask) {
  std::optional<Value> answer;
  ask([&answer](Value value) { answer = std::move(value); });
  (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
  return answer;
}

using ReadAnswer = std::pair<bool, QString>;

ReadAnswer Read(shell::PasswordAccess& store) {
  return Await<ReadAnswer>([&](auto done) {
           store.Read([done](bool ok, const QString& password) { done(ReadAnswer{ok, password}); });
         })
      .value_or(ReadAnswer{true, QStringLiteral("no answer")});
}

}  // namespace

class OnlineLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init();

  void modulePath_data();
  void modulePath();
  void realModuleWorksAcrossItsEdge();
  void unusableModuleGivesNone_data();
  void unusableModuleGivesNone();
  void keyringOpenedOnlyWhenNeeded();
  void withoutModuleNoKeyringAnswers();

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

void OnlineLoaderTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
}

void OnlineLoaderTest::modulePath_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("madeFolder");
  QTest::addColumn<QString>("expected");
  const QString installed = QStringLiteral("prefix/" TALLYMARKER_MODULE_DIR "/tallymarker-online.so");
  QTest::newRow("installed") << "prefix/bin"
                             << "prefix/" TALLYMARKER_MODULE_DIR << installed;
  QTest::newRow("installed, folder given with a slash") << "prefix/bin/"
                                                        << "prefix/" TALLYMARKER_MODULE_DIR << installed;
  QTest::newRow("bin without the module folder") << "prefix/bin"
                                                 << "prefix/share"
                                                 << "prefix/bin/tallymarker-online.so";
  // Only a program in a bin folder is installed; a copy elsewhere has its module beside it.
  QTest::newRow("copy of the program") << "copy"
                                       << "copy/../" TALLYMARKER_MODULE_DIR << "copy/tallymarker-online.so";
}

void OnlineLoaderTest::modulePath() {
  QFETCH(QString, program);
  QFETCH(QString, madeFolder);
  QFETCH(QString, expected);
  const QDir root(dir_->path());
  QVERIFY(root.mkpath(program));
  QVERIFY(root.mkpath(madeFolder));
  QCOMPARE(shell::OnlineModulePath(root.filePath(program)), QDir::cleanPath(root.filePath(expected)));
}

void OnlineLoaderTest::realModuleWorksAcrossItsEdge() {
  std::unique_ptr<shell::OnlineBackend> backend = shell::LoadOnlineBackend(QStringLiteral(ONLINE_MODULE));
  QVERIFY(backend);
  QVERIFY(!backend->FetchRunning());
  // A refused address fails from the event loop, never inside the start; one fetch at a time.
  std::optional<shell::FetchResult> result;
  QVERIFY(backend->StartVersionFetch(QStringLiteral("ftp://example.org"), 1000,
                                     [&result](const shell::FetchResult& fetched) { result = fetched; }));
  QVERIFY(!result);
  QVERIFY(backend->FetchRunning());
  QVERIFY(!backend->StartVersionFetch(QStringLiteral("http://example.org"), 1000, nullptr));
  QTRY_VERIFY(result.has_value());
  QVERIFY(!result->ok);
  QVERIFY(result->error.contains(QLatin1String("ftp://example.org/ver.kqd")));
  QVERIFY(!backend->FetchRunning());

  // An aborted fetch never answers.
  bool answered = false;
  QVERIFY(backend->StartVersionFetch(QStringLiteral("ftp://example.org"), 1000,
                                     [&answered](const shell::FetchResult&) { answered = true; }));
  backend->AbortFetch();
  QVERIFY(!backend->FetchRunning());
  QTest::qWait(50);
  QVERIFY(!answered);

  // No session bus here: the module's keyring is unavailable, and keeps a written password.
  shell::PasswordAccess& passwords = backend->Passwords();
  QCOMPARE(Read(passwords), ReadAnswer(false, QString()));
  QVERIFY(passwords.KeyringUnavailable());
  QCOMPARE(Await<bool>([&](auto done) { passwords.Write(QStringLiteral("Kx7"), done); }), false);
  QCOMPARE(Read(passwords), ReadAnswer(true, QStringLiteral("Kx7")));
  QVERIFY(passwords.WaitForPendingJobs(1000));
}

void OnlineLoaderTest::unusableModuleGivesNone_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("missing") << QByteArray();
  QTest::newRow("not a library") << QByteArray(
      "\x7f"
      "ELF but not really\n");
}

void OnlineLoaderTest::unusableModuleGivesNone() {
  QFETCH(QByteArray, content);
  const QString path = dir_->filePath(QStringLiteral("tallymarker-online.so"));
  if (!content.isEmpty()) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression(QStringLiteral("no version check and no keyring: cannot load .*") +
                                          QRegularExpression::escape(path)));
  QVERIFY(!shell::LoadOnlineBackend(path));
}

void OnlineLoaderTest::keyringOpenedOnlyWhenNeeded() {
  int opened = 0;
  shell::KeyringOnDemand keyring([&opened]() -> shell::PasswordAccess* {
    ++opened;
    return nullptr;
  });
  // Settings that hold no password, and saving none: the keyring is never asked.
  QSettings settings(dir_->filePath(QStringLiteral("Tallymarker.conf")), QSettings::IniFormat);
  QCOMPARE(Await<QString>([&](auto done) { shell::LoadPassword(settings, keyring, done); }), QString());
  QCOMPARE(Await<bool>([&](auto done) { shell::StorePassword(settings, keyring, QString(), done); }), true);
  QVERIFY(keyring.WaitForPendingJobs(0));
  QVERIFY(!keyring.KeyringUnavailable());
  QCOMPARE(opened, 0);
  QVERIFY(!keyring.Opened());

  // A password marked as in the keyring is read from it; the store is made once.
  settings.setValue(shell::SettingPath(shell::SettingKey::PasswordStorage),
                    QString::fromLatin1(shell::kPasswordInKeyring));
  QCOMPARE(Await<QString>([&](auto done) { shell::LoadPassword(settings, keyring, done); }), QString());
  QCOMPARE(Await<QString>([&](auto done) { shell::LoadPassword(settings, keyring, done); }), QString());
  QCOMPARE(opened, 1);
  QVERIFY(keyring.Opened());
  QVERIFY(keyring.KeyringUnavailable());
}

// As the module's store where no keyring answers: requests fail, a written password lasts for the
// session, and an answer comes from the event loop even when the store goes first.
void OnlineLoaderTest::withoutModuleNoKeyringAnswers() {
  auto keyring = std::make_unique<shell::KeyringOnDemand>([] { return nullptr; });
  QCOMPARE(Read(*keyring), ReadAnswer(false, QString()));
  QCOMPARE(Await<bool>([&](auto done) { keyring->Write(QStringLiteral("Kx7 "), done); }), false);
  QCOMPARE(Read(*keyring), ReadAnswer(true, QStringLiteral("Kx7 ")));
  QCOMPARE(Await<bool>([&](auto done) { keyring->Remove(done); }), false);
  QCOMPARE(Read(*keyring), ReadAnswer(true, QString()));
  keyring->ForgetSessionPassword();
  QCOMPARE(Read(*keyring), ReadAnswer(false, QString()));
  QVERIFY(keyring->KeyringUnavailable());

  // Exit waits for an answer still to come.
  bool written = true;
  keyring->Write(QStringLiteral("late"), [&written](bool ok) { written = ok; });
  QVERIFY(keyring->WaitForPendingJobs(1000));
  QVERIFY(!written);

  bool answered = false;
  keyring->Write(QStringLiteral("dropped"), [&answered](bool) { answered = true; });
  keyring.reset();
  QTest::qWait(20);
  QVERIFY(!answered);
}

QTEST_GUILESS_MAIN(OnlineLoaderTest)
#include "online_loader_test.moc"
