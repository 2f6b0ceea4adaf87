// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password in a real Secret Service: a keyring daemon on a session bus of the test's
// own (tests/web/with-keyring).
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include "password_test_support.h"
#include "shell/online/password_store.h"

using password_testing::InSecretService;
using password_testing::ReadAnswer;
using password_testing::SettingsFile;
using shell::PasswordStore;

namespace {}  // namespace

class PasswordKeyringTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void storedPasswordReadsBack_data();
  void storedPasswordReadsBack();
  void plainPasswordMoves_data();
  void plainPasswordMoves();
  void emptyPasswordClearsTheKeyring();
  void pendingWriteEndsBeforeExit();
  void heldSettingsLockDoesNotHoldTheProgram_data();
  void heldSettingsLockDoesNotHoldTheProgram();
};

void PasswordKeyringTest::init() {
  // Each test starts with an empty keyring.
  PasswordStore store;
  QCOMPARE(password_testing::Await<bool>([&](auto done) { store.Remove(done); }), std::optional<bool>(true));
  QCOMPARE(InSecretService(), std::nullopt);
}

void PasswordKeyringTest::storedPasswordReadsBack_data() {
  QTest::addColumn<QString>("password");
  QTest::newRow("letters and digits") << QStringLiteral("Kx7qWerty2024");
  // Spaces at the ends, and the characters the settings file format treats specially.
  QTest::newRow("spaces and symbols") << QStringLiteral("  Kx7 p@ss w:rd, ;=\"x\" \\ ");
  QTest::newRow("beyond ASCII") << QString::fromUtf8("Kx7 p\xc3\xa4ssw\xc3\xb6rd \xe2\x9c\x93");
}

void PasswordKeyringTest::storedPasswordReadsBack() {
  QFETCH(QString, password);
  SettingsFile file;
  {
    PasswordStore store;
    QCOMPARE(password_testing::Store(file.Open(), store, password), std::optional<bool>(true));
    QVERIFY(!store.KeyringUnavailable());
  }

  // The file says where the password is and holds nothing of it; neither does any other file.
  QSettings& settings = file.Open();
  QCOMPARE(settings.value(QStringLiteral("Option/PasswordStorage")).toString(), QStringLiteral("keyring"));
  QVERIFY(!settings.contains(QStringLiteral("Option/Password")));
  QVERIFY(!file.Text().contains(password.trimmed().toUtf8()));
  QCOMPARE(password_testing::FilesHolding(password.trimmed()), QStringList());
  QCOMPARE(InSecretService(), std::optional<QString>(password));

  // A later session finds it again.
  PasswordStore later;
  QCOMPARE(password_testing::Load(settings, later), std::optional<QString>(password));
  QCOMPARE(password_testing::Read(later), std::optional<ReadAnswer>({true, password}));
}

void PasswordKeyringTest::plainPasswordMoves_data() {
  QTest::addColumn<QByteArray>("fileText");
  QTest::addColumn<QString>("password");
  QTest::newRow("left by an older version")
      << QByteArray("[Option]\nState=1\nProxy=proxy.example\nPassword=Kx7old\n") << QStringLiteral("Kx7old");
  // Unquoted, QSettings reads a comma as a list; the password is still the whole text.
  QTest::newRow("hand-written with a comma")
      << QByteArray("[Option]\nState=1\nProxy=proxy.example\nPassword=Kx7a,b\n") << QStringLiteral("Kx7a,b");
}

void PasswordKeyringTest::plainPasswordMoves() {
  QFETCH(QByteArray, fileText);
  QFETCH(QString, password);
  SettingsFile file;
  file.WriteRaw(fileText);
  {
    PasswordStore store;
    QCOMPARE(password_testing::Migrate(file.Open(), store), std::optional<ReadAnswer>({true, password}));
  }

  QSettings& settings = file.Open();
  QVERIFY(!settings.contains(QStringLiteral("Option/Password")));
  QCOMPARE(settings.value(QStringLiteral("Option/PasswordStorage")).toString(), QStringLiteral("keyring"));
  // The other values stay as they were.
  QCOMPARE(settings.value(QStringLiteral("Option/State")).toString(), QStringLiteral("1"));
  QCOMPARE(settings.value(QStringLiteral("Option/Proxy")).toString(), QStringLiteral("proxy.example"));
  QCOMPARE(password_testing::FilesHolding(password), QStringList());
  QCOMPARE(InSecretService(), std::optional<QString>(password));

  PasswordStore later;
  QCOMPARE(password_testing::Load(settings, later), std::optional<QString>(password));
}

void PasswordKeyringTest::emptyPasswordClearsTheKeyring() {
  SettingsFile file;
  PasswordStore store;
  QCOMPARE(password_testing::Store(file.Open(), store, QStringLiteral("Kx7gone")), std::optional<bool>(true));
  QVERIFY(InSecretService());

  QCOMPARE(password_testing::Store(file.Open(), store, QString()), std::optional<bool>(true));
  QCOMPARE(InSecretService(), std::nullopt);
  QSettings& settings = file.Open();
  QVERIFY(!settings.contains(QStringLiteral("Option/PasswordStorage")));
  PasswordStore later;
  QCOMPARE(password_testing::Load(settings, later), std::optional<QString>(QString()));
  QCOMPARE(password_testing::Read(later), std::optional<ReadAnswer>({true, QString()}));
}

void PasswordKeyringTest::pendingWriteEndsBeforeExit() {
  PasswordStore store;
  QVERIFY(store.WaitForPendingJobs(0));
  store.Write(QStringLiteral("Kx7exit"), nullptr);
  QCOMPARE(store.PendingJobs(), 1);
  QVERIFY(store.WaitForPendingJobs(10000));
  QCOMPARE(store.PendingJobs(), 0);
  QCOMPARE(InSecretService(), std::optional<QString>(QStringLiteral("Kx7exit")));
}

void PasswordKeyringTest::heldSettingsLockDoesNotHoldTheProgram_data() {
  QTest::addColumn<bool>("plainBefore");
  QTest::newRow("a new password") << false;
  QTest::newRow("a plain password moving") << true;
}

void PasswordKeyringTest::heldSettingsLockDoesNotHoldTheProgram() {
  QFETCH(bool, plainBefore);
  SettingsFile file;
  const QByteArray before = plainBefore ? "[Option]\nPassword=Kx7plain\n" : "[Option]\nState=1\n";
  file.WriteRaw(before);
  QSettings& settings = file.Open();
  // A folder in the place of the lock file that writing the settings file takes.
  QVERIFY(QDir().mkpath(settings.fileName() + QStringLiteral(".lock")));
  PasswordStore store;
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression(QStringLiteral("Tallymarker.conf.lock cannot be taken")));
  if (plainBefore) {
    QCOMPARE(password_testing::Migrate(settings, store),
             std::optional<ReadAnswer>({true, QStringLiteral("Kx7plain")}));
  } else {
    QVERIFY(password_testing::Store(settings, store, QStringLiteral("Kx7locked")).has_value());
  }
  // The file keeps what it said, the plain password too: it may still be the only copy.
  QCOMPARE(file.Text(), before);
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  PasswordKeyringTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "password_keyring_test.moc"
